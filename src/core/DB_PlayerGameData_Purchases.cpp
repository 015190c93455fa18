// The device-wide record of the store transactions whose goods were granted.

#include <string>

#include "core/DB_PlayerGameData.h"
#include "engine/PreferencesStore.h"

namespace {

// Gives each transaction its own key, the shared prefix followed by the id, so one mark never
// overwrites another.
std::string GrantedKey(std::string_view transactionId) {
    std::string key(DB_PlayerGameData::PURCHASE_GRANTED_KEY);
    key += transactionId;
    return key;
}

}  // namespace

bool DB_PlayerGameData::IsPurchaseGranted(std::string_view transactionId) {
    // An empty id is refused first, before the bare prefix could be looked up as a key.
    return !transactionId.empty() && ProfileStore().getInt(GrantedKey(transactionId), 0) == 1;
}

void DB_PlayerGameData::SetPurchaseGranted(std::string_view transactionId) {
    ProfileStore().setInt(GrantedKey(transactionId), 1);
    Save();
}
