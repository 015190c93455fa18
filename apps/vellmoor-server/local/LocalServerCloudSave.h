#pragma once

// The local server's side of the cloud save and restore.
//
// A save keeps, per user id, every member the client sent after the envelope's
// own (the check digest left out), together with the envelope's uid and uidGPGS.
// A start check of a device that asks for a copy (firstLogin "1") finds the save
// of its own uid, or else that of its games-service player's account (the user
// id the player first signed in with), and answers with it as the restore reads
// it: the ring and helmet scrolls under the restore's names, the roulette count
// less what the client added on the way out.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "local/LocalServerStore.h"

namespace localserver {

// The record a "game_cloud_save" envelope carries.
nlohmann::ordered_json CloudSaveRecord(const nlohmann::ordered_json& envelope);

// A kept record as the restore reads it.
nlohmann::ordered_json CloudRestoreRecord(const nlohmann::ordered_json& saved);

// A games-service player id: neither empty nor "null" (a guest's).
bool IsGamesServiceId(const std::string& id);

// The kept record for a start check's envelope: its uid's, else the account's of
// its games-service id; none when there is no such save or it does not read as an
// object. The record's uid is the user id it was saved under.
std::optional<nlohmann::ordered_json> FindCloudSave(LocalServerStore& store,
                                                    const nlohmann::ordered_json& envelope);

// Adds the restore record to a start-check or cloud-load result, with save "1".
// The server's own members (RESULT, lk, the settings, ...) stay as they are.
void AddCloudRestore(nlohmann::ordered_json& result, const nlohmann::ordered_json& saved);

}  // namespace localserver
