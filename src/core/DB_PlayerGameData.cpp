#include "core/DB_PlayerGameData.h"

#include "core/QVConfig.h"
#include "engine/DiagnosticLog.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/PreferencesBackup.h"
#include "engine/PreferencesStore.h"
#include "engine/Singleton.h"
#include "platform/OS_Support.h"

namespace {

engine::PreferencesStore* gProfileStore = nullptr;
engine::PreferencesStore* gPlainPreferences = nullptr;

// Stands in until the application has opened its stores, so a stray early access
// neither crashes nor touches the player's file. It is reported once.
engine::PreferencesStore& NotYetOpened(engine::MemoryPreferencesStore& standIn) {
    // Shared by both stores, so a single line is logged even if both are used too early.
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::DiagnosticLog::error(
            engine::DiagnosticLog::line("DB_PlayerGameData", "Store", "used before the stores were opened"));
    }
    return standIn;
}

}  // namespace

DB_PlayerGameData& DB_PlayerGameData::Ins() {
    DB_PlayerGameData& profile = engine::FindOrCreateSingleton<DB_PlayerGameData>("DB_PlayerGameData");
    isDBPlayerGameData = true;
    return profile;
}

void DB_PlayerGameData::UseStores(engine::PreferencesStore* profile, engine::PreferencesStore* plain) {
    gProfileStore = profile;
    gPlainPreferences = plain;
}

engine::PreferencesStore& DB_PlayerGameData::ProfileStore() {
    static engine::MemoryPreferencesStore standIn;
    return gProfileStore ? *gProfileStore : NotYetOpened(standIn);
}

engine::PreferencesStore& DB_PlayerGameData::PlainPreferences() {
    static engine::MemoryPreferencesStore standIn;
    return gPlainPreferences ? *gPlainPreferences : NotYetOpened(standIn);
}

std::string DB_PlayerGameData::AccountKey(std::string_view KEY) {
    // The id is read afresh on every call, so the same KEY reaches another entry once the id
    // changes.
    std::string key = OS_Support::UID;
    key += KEY;
    return key;
}

// The two literal zeros are the recovery rate and the damage reduction, which Hero_BaseStat_Init
// takes from QVConfig instead. The HP argument fills both maxHP and hp.
DB_PlayerGameData::DB_PlayerGameData()
    : Base_Stat(QVConfig::USER_FIRST_BASE_ATTACK, QVConfig::USER_FIRST_BASE_HP, 0,
                QVConfig::USER_FIRST_BASE_CRITICAL_RATE, QVConfig::USER_FIRST_BASE_CRITICAL_POWER,
                QVConfig::USER_FIRST_BASE_ATTACK_SPEED, QVConfig::STATS_CHARACTER_MOVING_SPEED, 0,
                QVConfig::USER_FIRST_BASE_AVOID_RATE) {}

// ---- Saving ------------------------------------------------------------------------

void DB_PlayerGameData::Save() {
    // The value has already been handed to the store by now; only the commit is put off.
    if (saveScopeDepth_ > 0) {
        saveWanted_ = true;
        return;
    }
    // A failed save keeps the changes pending in the store, so the next save retries them.
    // A store that refuses saves after a failed read has said so once already.
    if (!ProfileStore().save() && !ProfileStore().readFailed()) {
        engine::DiagnosticLog::error(engine::DiagnosticLog::line("DB_PlayerGameData", "Save",
                                                                 "failed, changes kept for the next save"));
    }
}

DB_PlayerGameData::SaveScope::SaveScope() {
    ++saveScopeDepth_;
}

DB_PlayerGameData::SaveScope::~SaveScope() {
    // The depth drops first, so an inner scope leaves the note for the outer one: from depth 2 the
    // first exit returns at 1, the second reaches 0 and saves once. A scope without writes saves
    // nothing. Leaving by an early return or an exception runs this as well.
    if (--saveScopeDepth_ > 0 || !saveWanted_) return;
    // Cleared before saving, so the next scope starts without an old request. The depth is 0 here,
    // so Save goes through to the store.
    saveWanted_ = false;
    Save();
}

// ---- Typed store operations --------------------------------------------------------

int32_t DB_PlayerGameData::GetPrefInt(std::string_view KEY, int32_t BASE) const {
    return ProfileStore().getInt(AccountKey(KEY), BASE);
}

// In the setters BASE is the new value, while in the getters it is the default.
void DB_PlayerGameData::SetPrefInt(std::string_view KEY, int32_t BASE) {
    ProfileStore().setInt(AccountKey(KEY), BASE);
    Save();
}

int64_t DB_PlayerGameData::GetPrefLong(std::string_view KEY, int64_t BASE) const {
    return ProfileStore().getLong(AccountKey(KEY), BASE);
}

void DB_PlayerGameData::SetPrefLong(std::string_view KEY, int64_t BASE) {
    ProfileStore().setLong(AccountKey(KEY), BASE);
    Save();
}

bool DB_PlayerGameData::GetPrefBool(std::string_view KEY, bool BASE) const {
    return ProfileStore().getBool(AccountKey(KEY), BASE);
}

void DB_PlayerGameData::SetPrefBool(std::string_view KEY, bool BASE) {
    ProfileStore().setBool(AccountKey(KEY), BASE);
    Save();
}

float DB_PlayerGameData::GetPrefFloat(std::string_view KEY, float BASE) const {
    return ProfileStore().getFloat(AccountKey(KEY), BASE);
}

void DB_PlayerGameData::SetPrefFloat(std::string_view KEY, float BASE) {
    ProfileStore().setFloat(AccountKey(KEY), BASE);
    Save();
}

double DB_PlayerGameData::GetPrefDouble(std::string_view KEY, double BASE) const {
    return ProfileStore().getDouble(AccountKey(KEY), BASE);
}

void DB_PlayerGameData::SetPrefDouble(std::string_view KEY, double BASE) {
    ProfileStore().setDouble(AccountKey(KEY), BASE);
    Save();
}

std::string DB_PlayerGameData::GetPrefString(std::string_view KEY, std::string_view BASE) const {
    return ProfileStore().getString(AccountKey(KEY), BASE);
}

std::string DB_PlayerGameData::SetPrefString(std::string_view KEY, std::string_view BASE) {
    ProfileStore().setString(AccountKey(KEY), BASE);
    Save();
    return std::string(BASE);
}

// Does not set the save note either: a SaveScope holding nothing but deletions ends without a
// save.
void DB_PlayerGameData::DeletePref(std::string_view KEY) {
    ProfileStore().deleteKey(AccountKey(KEY));
}

std::string DB_PlayerGameData::BackUpPrefString(std::string_view KEY, std::string_view text) {
    const std::string kept = engine::KeepBackupCopy(ProfileStore(), AccountKey(KEY), text);
    Save();
    // Cuts the user id off again, so the result fits the other calls here, which add it
    // themselves: with id "abc", "abcNOTES_1" becomes "NOTES_1". An empty result is returned
    // before the cut, since substr throws when the start lies past the end.
    return kept.empty() ? kept : kept.substr(OS_Support::UID.size());
}

// ---- Values ------------------------------------------------------------------------

int32_t DB_PlayerGameData::getUserMoveButtonType() {
    // -1 marks the cache as not loaded, so it cannot serve as a layout value: a stored -1 would be
    // read from the store again on every call. With no entry the layout is 0.
    return LoadOnce(userMoveButtonType, -1, QVConfig::USER_MOVE_BUTTON_TYPE, 0);
}

void DB_PlayerGameData::setUserMoveButtonType(int32_t value) {
    // The cache changes only after the store call returns; if that throws, the getter goes on
    // giving the old layout.
    WriteThrough(userMoveButtonType, QVConfig::USER_MOVE_BUTTON_TYPE, value);
}
