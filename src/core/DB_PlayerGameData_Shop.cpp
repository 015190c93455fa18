/*
 * Keeps what the player has bought or may claim: purchase counts, free-box times, battle pass
 * progress and the ad-free state. Each value has a cache member with a mark for not loaded, which
 * is an empty vector for the count lists and -1 or -2 for the numbers. The battle pass and ad-free
 * getters load through their own setters, so a first read also writes the value back. For the
 * season that path matters most, because its setter resets the whole pass when the stored season
 * is too old. Pass level and progress are not stored but derived from the kill count.
 */
#include <algorithm>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/SaturatingInt.h"

// Purchase counts, the first-purchase reward, the box timers, the battle pass and
// the ad-free state.

namespace {

// The key array handed to LoadCounts must have at least this many names, since the loader indexes
// it without a check.
constexpr size_t DIAMOND_PACKS = 6;
constexpr size_t DAILY_PACKAGES = 2;  // of the five key names, only the first two are in use
// Kills per pass level when the setting is unusable: the division needs a positive value.
constexpr int32_t BUILT_IN_KILLS_PER_PASS_LEVEL = 300;

// An empty cache means not loaded yet. The caller must keep entries within N, the number of keys.
template <size_t N>
void LoadCounts(DB_PlayerGameData& profile, std::vector<int32_t>& cache, size_t entries,
                const std::array<std::string_view, N>& keys) {
    // A shorter array set earlier (a restored record, say) is padded, so every
    // reader may index each pack.
    if (!cache.empty()) {
        // With six entries wanted, {3, 1} becomes {3, 1, 0, 0, 0, 0}. A longer array is never cut,
        // and the store is not consulted.
        if (cache.size() < entries) cache.resize(entries, 0);
        return;
    }
    cache.assign(entries, 0);
    for (size_t i = 0; i < entries; ++i) cache[i] = profile.GetPrefInt(keys[i], 0);
}

// Writes at most N counts, so a longer list cannot run past the keys, though the cache still takes
// it whole. An empty list writes nothing and empties the cache, which makes the next getter load
// from the store again. Passing back the vector obtained from the getter is allowed: the last line
// is then a self-assignment, which std::vector handles.
template <size_t N>
void StoreCounts(DB_PlayerGameData& profile, std::vector<int32_t>& cache, const std::vector<int32_t>& counts,
                 const std::array<std::string_view, N>& keys) {
    // Gathers the writes of the loop into one save, so the counts are stored together.
    const DB_PlayerGameData::SaveScope oneSave;
    for (size_t i = 0; i < std::min(counts.size(), N); ++i) profile.SetPrefInt(keys[i], counts[i]);
    cache = counts;
}

}  // namespace

// ---- Plain values ------------------------------------------------------------------

int32_t DB_PlayerGameData::getAdvertisingRoulettePlayCount() {
    return LoadOnce(advertisingRoulettePlayCount, -1, QVConfig::ADVERTISING_ROULETTE_COUNT, 0);
}

void DB_PlayerGameData::setAdvertisingRoulettePlayCount(int32_t value) {
    WriteThrough(advertisingRoulettePlayCount, QVConfig::ADVERTISING_ROULETTE_COUNT, value);
}

int32_t DB_PlayerGameData::getEventPackageBuyCount() {
    return LoadOnce(eventPackageBuyCount, -1, QVConfig::EVENT_PACKAGE_BUY_COUNT, 0);
}

void DB_PlayerGameData::setEventPackageBuyCount(int32_t value) {
    WriteThrough(eventPackageBuyCount, QVConfig::EVENT_PACKAGE_BUY_COUNT, value);
}

int32_t DB_PlayerGameData::getFirstBuyRewardStatus() {
    return LoadOnce(user_first_Buy_RewardStatus, -1, QVConfig::FIRST_BUY_REWARD_STATUS,
                    QVConfig::PAKAGE_DONT_PURCHASED);
}

void DB_PlayerGameData::setFirstBuyRewardStatus(int32_t value) {
    WriteThrough(user_first_Buy_RewardStatus, QVConfig::FIRST_BUY_REWARD_STATUS, value);
}

// ---- Purchase counts ---------------------------------------------------------------

std::vector<int32_t>& DB_PlayerGameData::getBuyDiamondCount() {
    // The caller receives the cache itself, not a copy. A change made through the reference
    // reaches the store only when the list is passed to setBuyDiamondCount.
    LoadCounts(*this, buyDiamondCount, DIAMOND_PACKS, QVConfig::BUY_DIAMOND_COUNT);
    return buyDiamondCount;
}

void DB_PlayerGameData::setBuyDiamondCount(const std::vector<int32_t>& counts) {
    StoreCounts(*this, buyDiamondCount, counts, QVConfig::BUY_DIAMOND_COUNT);
}

std::vector<int32_t>& DB_PlayerGameData::getBuyDailyPakagePurchaseCount() {
    LoadCounts(*this, buyDailyPakagePurchaseCount, DAILY_PACKAGES,
               QVConfig::BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION);
    return buyDailyPakagePurchaseCount;
}

void DB_PlayerGameData::setBuyDailyPakagePurchaseCount(const std::vector<int32_t>& counts) {
    StoreCounts(*this, buyDailyPakagePurchaseCount, counts, QVConfig::BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION);
}

bool DB_PlayerGameData::isFirstCashItemBuy() {
    // 64 bits wide, so adding up several 32-bit counts cannot overflow.
    int64_t sum = getEventPackageBuyCount();
    for (int32_t count : getBuyDiamondCount()) sum += count;
    for (int32_t count : getBuyDailyPakagePurchaseCount()) sum += count;
    // True once something has been bought, not while the first purchase is still to come. No event
    // package, diamond counts {0, 1, 0, 0, 0, 0} and daily counts {0, 0} sum to 1 and give true.
    return sum != 0;
}

// ---- Box timers --------------------------------------------------------------------

int64_t DB_PlayerGameData::getGachaNormalFreeTimer() {
    // The mark is -2 because -1 is already the default for a timer that was never set.
    return LoadOnce(user_gacha_normal_free_timer, int64_t{-2}, QVConfig::USER_GACHA_BOX_NORMAL_FREE,
                    int64_t{-1});
}

// Takes a duration and stores a moment: at clock time 1000, a call with 600 stores 1600.
void DB_PlayerGameData::setGachaNormalFreeTimer(int64_t seconds) {
    // One reading of the clock, so the store and the cache agree.
    WriteThrough(user_gacha_normal_free_timer, QVConfig::USER_GACHA_BOX_NORMAL_FREE,
                 SCGlobal::getTimeNowSec() + seconds);
}

int64_t DB_PlayerGameData::getGachaPrimiumFreeTimer() {
    return LoadOnce(user_gacha_primium_free_timer, int64_t{-2}, QVConfig::USER_GACHA_BOX_PRIMIUM_FREE,
                    int64_t{-1});
}

void DB_PlayerGameData::setGachaPrimiumFreeTimer(int64_t seconds) {
    WriteThrough(user_gacha_primium_free_timer, QVConfig::USER_GACHA_BOX_PRIMIUM_FREE,
                 SCGlobal::getTimeNowSec() + seconds);
}

int64_t DB_PlayerGameData::getSupplyTimer() {
    return LoadOnce(user_supply_timer, int64_t{-2}, QVConfig::USER_GACHA_BOX_SUPPLY_FREE, int64_t{-1});
}

// Stores the argument unchanged. Unlike the two gacha setters it adds no clock time, so the caller
// must not expect a duration to be converted.
void DB_PlayerGameData::setSupplyTimer(int64_t time) {
    WriteThrough(user_supply_timer, QVConfig::USER_GACHA_BOX_SUPPLY_FREE, time);
}

// ---- Battle pass -------------------------------------------------------------------

int32_t DB_PlayerGameData::getBattlePassSeasonNo() {
    if (userBattlePassSeason == -1) {
        // Loading through the setter lets a stored season that is too old trigger the reset on the
        // first read.
        setBattlePassSeasonNo(GetPrefInt(QVConfig::BATTLE_PASS_SEASON, QVConfig::BATTLE_PASS_SEASON_INIT));
    }
    return userBattlePassSeason;
}

void DB_PlayerGameData::setBattlePassSeasonNo(int32_t season) {
    // With an initial season of 3, a 3 or 4 is simply stored, while a 2 leads to the reset and
    // leaves season 3.
    if (season >= QVConfig::BATTLE_PASS_SEASON_INIT) {
        WriteThrough(userBattlePassSeason, QVConfig::BATTLE_PASS_SEASON, season);
        return;
    }
    // An older season: the pass starts afresh. One save, so a crash half-way leaves
    // the old season stored and the reset runs again at the next start.
    const SaveScope oneSave;
    // Set before the other setters run, so that a season read during the reset finds a loaded
    // value and does not start the reset again.
    userBattlePassSeason = QVConfig::BATTLE_PASS_SEASON_INIT;
    setBattlePassBuy(QVConfig::BATTLE_PASS_DONT_PURCHASED);
    setBattlePassFreeGetRewardedLevel(0);
    setBattlePassPaidGetRewardedLevel(0);
    setBattlePassKillCount(0);
    // Written directly, since the cache already holds this season. Calling the season setter from
    // here would not be needed.
    SetPrefInt(QVConfig::BATTLE_PASS_SEASON, QVConfig::BATTLE_PASS_SEASON_INIT);
}

int32_t DB_PlayerGameData::getBattlePassBuy() {
    // The setter fills the cache as well as the store, so the return below has a loaded value even
    // on the first call.
    if (userBattlePassBuy == -1) {
        setBattlePassBuy(
            GetPrefInt(QVConfig::BATTLE_PASS_PURCHASE_HISTORY, QVConfig::BATTLE_PASS_DONT_PURCHASED));
    }
    return userBattlePassBuy;
}

void DB_PlayerGameData::setBattlePassBuy(int32_t value) {
    WriteThrough(userBattlePassBuy, QVConfig::BATTLE_PASS_PURCHASE_HISTORY, value);
}

int32_t DB_PlayerGameData::getBattlePassFreeGetRewardedLevel() {
    if (userBattlePassFreeGetRewardedLevel == -1) {
        setBattlePassFreeGetRewardedLevel(
            GetPrefInt(QVConfig::BATTLE_PASS_FREE_REWARDED_LEVEL, QVConfig::BATTLE_PASS_REWARDED_LEVEL_INIT));
    }
    return userBattlePassFreeGetRewardedLevel;
}

void DB_PlayerGameData::setBattlePassFreeGetRewardedLevel(int32_t value) {
    WriteThrough(userBattlePassFreeGetRewardedLevel, QVConfig::BATTLE_PASS_FREE_REWARDED_LEVEL, value);
}

int32_t DB_PlayerGameData::getBattlePassPaidGetRewardedLevel() {
    if (userBattlePassPaidGetRewardedLevel == -1) {
        setBattlePassPaidGetRewardedLevel(
            GetPrefInt(QVConfig::BATTLE_PASS_PAID_REWARDED_LEVEL, QVConfig::BATTLE_PASS_REWARDED_LEVEL_INIT));
    }
    return userBattlePassPaidGetRewardedLevel;
}

void DB_PlayerGameData::setBattlePassPaidGetRewardedLevel(int32_t value) {
    WriteThrough(userBattlePassPaidGetRewardedLevel, QVConfig::BATTLE_PASS_PAID_REWARDED_LEVEL, value);
}

int32_t DB_PlayerGameData::getBattlePassKillCount() {
    if (userBattlePassKillCount == -1) {
        setBattlePassKillCount(
            GetPrefInt(QVConfig::BATTLE_PASS_KILL_COUNT, QVConfig::BATTLE_PASS_KILL_COUNT_INIT));
    }
    return userBattlePassKillCount;
}

void DB_PlayerGameData::setBattlePassKillCount(int32_t value) {
    WriteThrough(userBattlePassKillCount, QVConfig::BATTLE_PASS_KILL_COUNT, value);
}

void DB_PlayerGameData::plusBattlePassKillCount(int32_t amount) {
    // Saturates at the 32-bit maximum; a wrap to a negative count would throw the pass level back.
    setBattlePassKillCount(SaturatingSum(amount, getBattlePassKillCount()));
}

// Shared by level and progress, so both divide by the same positive number even when the setting
// is 0 or negative.
int32_t DB_PlayerGameData::BattlePassKillsPerLevel() {
    return QVConfig::BATTLE_PASS_LEVEL_UP_MAX_EXP > 0 ? QVConfig::BATTLE_PASS_LEVEL_UP_MAX_EXP
                                                      : BUILT_IN_KILLS_PER_PASS_LEVEL;
}

int32_t DB_PlayerGameData::getBattlePassLevel() {
    // Whole division drops the started level: at 300 kills per level, 650 kills give 2, added to
    // the initial level. The member only holds the latest result and is recalculated on each call.
    userBattlePassLevel =
        getBattlePassKillCount() / BattlePassKillsPerLevel() + QVConfig::BATTLE_PASS_LEVEL_INIT;
    return userBattlePassLevel;
}

float DB_PlayerGameData::getBattlePassLevelProgress() {
    const int32_t perLevel = BattlePassKillsPerLevel();
    // Continuing with 650 kills at 300 per level, 50 remain and the result is about 0.17. At
    // exactly 600 it is 0, because the level itself has just risen. The casts prevent a
    // whole-number division, which would give 0 for each partly filled level.
    return static_cast<float>(getBattlePassKillCount() % perLevel) / static_cast<float>(perLevel);
}

int64_t DB_PlayerGameData::getBattlePassTimeRemaining() {
    if (userBattlePassTimeRemaining == -1) {
        setBattlePassTimeRemaining(
            GetPrefLong(QVConfig::BATTLE_PASS_TIMER_REMAINING, QVConfig::BATTLE_PASS_TIME_REMAINING_INIT));
    }
    return userBattlePassTimeRemaining;
}

void DB_PlayerGameData::setBattlePassTimeRemaining(int64_t value) {
    // Stored as given; no clock time is added or subtracted.
    WriteThrough(userBattlePassTimeRemaining, QVConfig::BATTLE_PASS_TIMER_REMAINING, value);
}

int32_t DB_PlayerGameData::getAdFree() {
    // A first read stores the not-purchased default if no status was saved before.
    if (userAdFree == -1) setAdFree(GetPrefInt(QVConfig::AD_FREE_STATUS, QVConfig::AD_FREE_DONT_PURCHASED));
    return userAdFree;
}

void DB_PlayerGameData::setAdFree(int32_t value) {
    WriteThrough(userAdFree, QVConfig::AD_FREE_STATUS, value);
}
