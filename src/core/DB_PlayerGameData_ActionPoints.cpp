/*
 * Keeps the player's action points, the time the next point is due, and several daily counters in
 * memory, with the profile store behind them. A getter loads its value on first use, marked by -1
 * in the counts and -2 in the recovery time; a setter writes memory and store together through
 * WriteThrough. Spending or adding action points goes through setActionPoint, which also restarts
 * the lobby timer and refreshes the top bar. The daily getters call getDailyRewardDay during their
 * first load, before they return a value.
 */
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/SaturatingInt.h"
#include "lobby/UIManagerMain.h"
#include "platform/QVNotifly.h"
#include "server/QVServerAction.h"

namespace {

// The recovery time's getter and setter both ask this, so a time shifted while the server clock is
// absent can be shifted back once it is connected.
bool ServerClockConnected() {
    return QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_CONNECTED;
}

}  // namespace

// ---- Action points -------------------------------------------------------------------

int32_t DB_PlayerGameData::getActionPoint() {
    return LoadOnce(user_actionpoint, -1, QVConfig::USER_ACTIONPOINT,
                    QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT);
}

void DB_PlayerGameData::setActionPoint(int32_t value) {
    // Stored before the timer starts: the timer can add points on its first check, and a write
    // after it would overwrite them.
    WriteThrough(user_actionpoint, QVConfig::USER_ACTIONPOINT, value);
    // The timer and the top bar belong to the lobby; before it exists there is
    // nothing to run or refresh.
    if (UIManagerMain* lobby = UIManagerMain::Ins()) {
        StartCoroutine(lobby->USER_ACTIONPOINTER_TIMER());
        // The timer's first check runs at once and may already have caught up missed
        // points, so the top bar shows the count held now, not the one set.
        lobby->UserDataInit(UIManagerMain::MAIN_USER_ACTIONPOINT, getActionPoint());
    }
}

void DB_PlayerGameData::plusActionPoint(int32_t amount) {
    // Rewards add through here like the goods: a huge grant stops at the range's end.
    setActionPoint(SaturatingSum(getActionPoint(), amount));
}

// Starts a fresh recovery period only when the spend crosses from full to below full. With a
// maximum of 30, going from 32 to 27 starts one; going from 27 to 22 leaves the running period
// alone, and going from 40 to 35 needs none.
void DB_PlayerGameData::subActionPoint(int32_t amount) {
    const int32_t max = QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX;
    if (getActionPoint() >= max && SaturatingDifference(getActionPoint(), amount) < max)
        setActionPointRecoveryTime(SCGlobal::getTimeNowSec() +
                                   QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER);
    // Comes after the recovery time is set, because this call starts the lobby timer, whose
    // immediate check could otherwise run against the old time.
    setActionPoint(SaturatingDifference(getActionPoint(), amount));
    // The points-full reminder follows every spend; without the notification
    // wrapper (a scene that has none) there is nothing to remind with.
    if (QVNotifly::Ins) StartCoroutine(QVNotifly::PushLocalNotification_ActionPointFull_Doing());
}

int64_t DB_PlayerGameData::getActionPointRecoveryTime() {
    // The first read also takes back the shift that setActionPointRecoveryTime adds without the
    // server clock. With the clock connected, stored 1100, disconnected 1000, now 400 and a period
    // of 300, the stored time lies 700 ahead, so 1100 - (1000 - 400) = 500 is written instead.
    if (user_actionpoint_recovery_timer == -2) {
        const int64_t now = SCGlobal::getTimeNowSec();
        const int64_t stored = GetPrefLong(QVConfig::USER_ACTIONPOINT_REACOVERY_TIER,
                                           QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER);
        // Without a stored disconnect time the default is now, which makes the shift zero.
        const int64_t disconnected = GetPrefLong(QVConfig::DIS_CONNECTED_INTERNET_TIMER, now);
        // Stored times may lie at the ends of the range (a damaged or restored
        // profile): the sums saturate there instead of wrapping.
        if (SaturatingDifference64(stored, now) > QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER &&
            ServerClockConnected())
            setActionPointRecoveryTime(
                SaturatingDifference64(stored, SaturatingDifference64(disconnected, now)));
        else
            user_actionpoint_recovery_timer = stored;
    }
    // Both branches above have filled the field by here, the first one through the setter.
    return user_actionpoint_recovery_timer;
}

void DB_PlayerGameData::setActionPointRecoveryTime(int64_t value) {
    const int64_t now = SCGlobal::getTimeNowSec();
    const int64_t stored = GetPrefLong(QVConfig::USER_ACTIONPOINT_REACOVERY_TIER,
                                       QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER);
    const int64_t disconnected = GetPrefLong(QVConfig::DIS_CONNECTED_INTERNET_TIMER, now);
    // A value later than the stored one is written as it is, and so is any value under the server
    // clock; otherwise it moves by the distance from now to the disconnect time. Offline with
    // stored 800, disconnected 1000 and now 400, the value 900 stays 900, while 500 becomes 1000 +
    // 500 - 400 = 1100.
    const int64_t written = (stored < value || ServerClockConnected())
                                ? value
                                : SaturatingDifference64(SaturatingSum64(disconnected, value), now);
    WriteThrough(user_actionpoint_recovery_timer, QVConfig::USER_ACTIONPOINT_REACOVERY_TIER, written);
}

void DB_PlayerGameData::plusActionPointRecoveryTime(int64_t seconds) {
    setActionPointRecoveryTime(SaturatingSum64(getActionPointRecoveryTime(), seconds));
}

// ---- Daily counters ------------------------------------------------------------------

int32_t DB_PlayerGameData::getResurrectionFreeCount() {
    // The day check runs before the load, so a count it writes is the one returned below.
    if (user_free_resurrection_count == -1) SCGlobal::Ins().getDailyRewardDay();
    return LoadOnce(user_free_resurrection_count, -1, QVConfig::USER_GAME_FREE_RESURECTION,
                    QVConfig::USER_FIRST_FREE_RESURRECTION_COUNT);
}

void DB_PlayerGameData::setResurrectionFreeCount(int32_t value) {
    WriteThrough(user_free_resurrection_count, QVConfig::USER_GAME_FREE_RESURECTION, value);
}

void DB_PlayerGameData::subResurrectionFreeCount(int32_t amount) {
    setResurrectionFreeCount(getResurrectionFreeCount() - amount);
}

int32_t DB_PlayerGameData::getActionpointAdsRemainingCount() {
    if (user_actionpoint_ads_remaining_count == -1) SCGlobal::Ins().getDailyRewardDay();
    return LoadOnce(user_actionpoint_ads_remaining_count, -1, QVConfig::USER_ACTIONPOINT_REMAINING_COUNT,
                    QVConfig::USER_FIRST_ACTIONPOINT_RIMAINING_COUNT);
}

void DB_PlayerGameData::setActionpointAdsRemainingCount(int32_t value) {
    WriteThrough(user_actionpoint_ads_remaining_count, QVConfig::USER_ACTIONPOINT_REMAINING_COUNT, value);
}

void DB_PlayerGameData::subActionpointAdsRemainingCount(int32_t amount) {
    setActionpointAdsRemainingCount(getActionpointAdsRemainingCount() - amount);
}

int32_t DB_PlayerGameData::getDailyPakageSupplyAds() {
    if (daily_pakage_supply_ads == -1) {
        // Loaded before the day check, the reverse of the counters above. The return reads the
        // field again after the check, so a change the check makes to it is not missed.
        LoadOnce(daily_pakage_supply_ads, -1, QVConfig::USER_DAILY_PAKAGE_SUPPLY, QVConfig::PAKAGE_PURCHASED);
        SCGlobal::Ins().getDailyRewardDay();
    }
    return daily_pakage_supply_ads;
}

void DB_PlayerGameData::setDailyPakageSupplyAds(int32_t value) {
    WriteThrough(daily_pakage_supply_ads, QVConfig::USER_DAILY_PAKAGE_SUPPLY, value);
}

int32_t DB_PlayerGameData::getDailyPakageGrowth() {
    if (daily_pakage_growth == -1) {
        LoadOnce(daily_pakage_growth, -1, QVConfig::USER_DAILY_PAKAGE_GROWTH, QVConfig::PAKAGE_PURCHASED);
        SCGlobal::Ins().getDailyRewardDay();
    }
    return daily_pakage_growth;
}

void DB_PlayerGameData::setDailyPakageGrowth(int32_t value) {
    WriteThrough(daily_pakage_growth, QVConfig::USER_DAILY_PAKAGE_GROWTH, value);
}

int32_t DB_PlayerGameData::getDailyPakageAdvance() {
    if (daily_pakage_advance == -1) {
        LoadOnce(daily_pakage_advance, -1, QVConfig::USER_DAILY_PAKAGE_ADVANCE, QVConfig::PAKAGE_PURCHASED);
        SCGlobal::Ins().getDailyRewardDay();
    }
    return daily_pakage_advance;
}

void DB_PlayerGameData::setDailyPakageAdvance(int32_t value) {
    WriteThrough(daily_pakage_advance, QVConfig::USER_DAILY_PAKAGE_ADVANCE, value);
}
