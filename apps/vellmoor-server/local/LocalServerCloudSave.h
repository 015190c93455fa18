#pragma once

// The local server's side of the cloud save and restore.
//
// A save keeps, per user id, every member the client sent after the envelope's
// own (the check digest left out), together with the envelope's uid and uidGPGS.
// A start check of a device that asks for a copy (firstLogin "1") finds the
// newest save of its games-service id, or else of its uid, and answers with it
// as the restore reads it: the ring and helmet scrolls under the restore's
// names, the roulette count less what the client added on the way out.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "local/LocalServerStore.h"

namespace localserver {

// The record a "game_cloud_save" envelope carries.
nlohmann::ordered_json CloudSaveRecord(const nlohmann::ordered_json& envelope);

// A kept record as the restore reads it.
nlohmann::ordered_json CloudRestoreRecord(const nlohmann::ordered_json& saved);

// The kept record for a start check's envelope: by its games-service id when it
// has one (neither empty nor "null") and a save was made under it, else by its
// uid; none when there is no such save or it does not read as an object.
std::optional<nlohmann::ordered_json> FindCloudSave(LocalServerStore& store,
                                                    const nlohmann::ordered_json& envelope);

// Adds the restore record to a start-check or cloud-load result, with save "1".
// The server's own members (RESULT, lk, the settings, ...) stay as they are.
void AddCloudRestore(nlohmann::ordered_json& result, const nlohmann::ordered_json& saved);

}  // namespace localserver
