#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "engine/DiagnosticLog.h"
#include "platform/OS_Support.h"

// The focus snapshot: the memory image of the values at focus loss, under keys of
// their own.

namespace {

using P = DB_PlayerGameData;

struct SnapshotValue {
    std::string_view key;
    std::variant<int32_t P::*, int64_t P::*> cache;
};

// Table order is write and read order. Values whose profile accessors do not exist
// yet join the table with them.
const SnapshotValue SNAPSHOT[] = {
    {"openChapter", &P::openChapter},
    {"selectedChapter", &P::selectedChapter},
    {"eventPakageBuyCount", &P::eventPackageBuyCount},
    {"user_game_play_count", &P::user_game_play_count},
    {"gacha_random_seed_normal", &P::gachaRandomSeedNormal},
    {"gacha_random_using_count_normal", &P::gachaRandomUsingCountNormal},
    {"gacha_random_seed_premium", &P::gachaRandomSeedPremium},
    {"gacha_random_using_count_premium", &P::gachaRandomUsingCountPremium},
    {"gacha_premium_open_count", &P::gachaPremiumOpenCount},
    {"gacha_random_seed_supply", &P::gachaRandomSeedSupply},
    {"gacha_random_using_count_supply", &P::gachaRandomUsingCountSupply},
    {"gacha_random_seed_scroll", &P::gachaRandomSeedScroll},
    {"gacha_random_using_count_scroll", &P::gachaRandomUsingCountScroll},
    {"playingTotalCountNormal", &P::playingTotalCountNormal},
    {"user_exp", &P::user_exp},
    {"user_actionpoint", &P::user_actionpoint},
    {"user_actionpoint_recovery_timer", &P::user_actionpoint_recovery_timer},
    {"user_gacha_normal_free_timer", &P::user_gacha_normal_free_timer},
    {"user_gacha_primium_free_timer", &P::user_gacha_primium_free_timer},
    {"user_supply_timer", &P::user_supply_timer},
    {"user_gem", &P::user_gem},
    {"user_gem_piece", &P::user_gem_piece},
    {"user_coin", &P::user_coin},
    {"user_SilverKey", &P::user_SilverKey},
    {"user_SilverKeyPiece", &P::user_SilverKeyPiece},
    {"user_GoldKey", &P::user_GoldKey},
    {"resurectionKit", &P::resurectionKit},
    {"user_scroll_weapon", &P::user_scroll_weapon},
    {"user_scroll_armor", &P::user_scroll_armor},
    {"user_scroll_accessory", &P::user_scroll_ring},
    {"user_scroll_helmat", &P::user_scroll_helmat},
    {"user_scroll_bracelet", &P::user_scroll_bracelet},
    {"user_scroll_necklace", &P::user_scroll_necklace},
    {"user_scroll_sub_weapon", &P::user_scroll_sub_weapon},
    {"user_random_scroll_piece", &P::user_random_scroll_piece},
    {"userGameAutoSaveCount", &P::userGameAutoSaveCount},
    {"daily_attendance_reward", &P::daily_attendance_reward},
    {"daily_attendance_reward_timer", &P::daily_attendance_reward_timer},
    {"daily_pakage_supply", &P::daily_pakage_supply_ads},
    {"daily_pakage_growth", &P::daily_pakage_growth},
    {"daily_pakage_advance", &P::daily_pakage_advance},
    {"userBattlePassSeason", &P::userBattlePassSeason},
    {"userBattlePassTimeRemaining", &P::userBattlePassTimeRemaining},
    {"userBattlePassLevel", &P::userBattlePassLevel},
    {"userBattlePassFreeGetRewardedLevel", &P::userBattlePassFreeGetRewardedLevel},
    {"userBattlePassPaidGetRewardedLevel", &P::userBattlePassPaidGetRewardedLevel},
    {"userBattlePassKillCount", &P::userBattlePassKillCount},
    {"userBattlePassBuy", &P::userBattlePassBuy},
    {"userAdFree", &P::userAdFree},
};

constexpr std::string_view ACCOUNT_LEVEL_KEY = "getUserLevel";
constexpr std::string_view CLOCK_OFFSET_KEY = "SCGlobal.SERVER_CLIENT_TIME_SEC_DIFF";

void LogKeptNewer(std::string_view key) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line(
        "DB_PlayerGameData", "GameDataTempLoad", std::string(key) + " changed since the snapshot, kept"));
}

}  // namespace

void DB_PlayerGameData::GameDataTempSave() {
    // One transaction on the focus-loss path, which may be the last moment the
    // process gets.
    SaveScope scope;
    SetPrefBool(GAME_DATA_TEMP, true);
    // Caches at their not-loaded sentinel are written as such, so they come back
    // unloaded and their next read loads the regular key.
    for (const SnapshotValue& value : SNAPSHOT) {
        if (auto* field = std::get_if<int32_t P::*>(&value.cache)) {
            SetPrefInt(value.key, this->**field);
        } else {
            SetPrefLong(value.key, this->*std::get<int64_t P::*>(value.cache));
        }
    }
    // The account level is read through its property, so an unread level loads first.
    SetPrefInt(ACCOUNT_LEVEL_KEY, getUserLevel());
    SetPrefDouble(CLOCK_OFFSET_KEY, SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF);
}

void DB_PlayerGameData::GameDataTempLoad() {
    if (!GetPrefBool(GAME_DATA_TEMP, false)) return;
    // Memory only ever moves forward from the snapshot: the setters of these values
    // write their regular keys at once. So a cache
    // that still holds its snapshot value already is the snapshot, and one that
    // differs was written while the game was away (a purchase completing, say) and
    // keeps that newer value rather than taking back the older image. The snapshot is
    // only read to report such values, so without the log nothing is read.
    const bool report = OS_Support::LOG_DB;
    if (report) {
        for (const SnapshotValue& value : SNAPSHOT) {
            bool changed = false;
            if (auto* field = std::get_if<int32_t P::*>(&value.cache)) {
                changed = this->**field != GetPrefInt(value.key, 0);
            } else {
                changed = this->*std::get<int64_t P::*>(value.cache) != GetPrefLong(value.key, 0);
            }
            if (changed) LogKeptNewer(value.key);
        }
    }
    // The level goes through its setter, which also refreshes the lobby's level display.
    const int32_t level = getUserLevel();
    if (report && level != GetPrefInt(ACCOUNT_LEVEL_KEY, 0)) LogKeptNewer(ACCOUNT_LEVEL_KEY);
    setUserLevel(level);
    if (report && SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF != GetPrefDouble(CLOCK_OFFSET_KEY, 0.0))
        LogKeptNewer(CLOCK_OFFSET_KEY);
    SetPrefBool(GAME_DATA_TEMP, false);
    LoadEquipmentItemFromDBToList(true);
}
