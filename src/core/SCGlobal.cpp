/*
 * Keeps a server-corrected clock, formats countdowns against it, and renews the profile's daily
 * counters when the server's day number moves on. The clock's offset is static, so reading the
 * time or a countdown needs no instance. The profile and the reward day are fetched on first use
 * and then kept in the instance; a new day goes through setDailyRewardDay, which keeps the stored
 * and the cached value equal.
 */
#include "core/SCGlobal.h"

#include <cstdio>
#include <limits>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/Clock.h"
#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "lobby/SC_PopupMessage.h"
#include "server/QVServerAction.h"

namespace {
const auto kSCGlobalData =
    engine::data::ComponentClass<SCGlobal>("SCGlobal").required("scPopupMessage", &SCGlobal::scPopupMessage);
}

SCGlobal& SCGlobal::Ins() {
    SCGlobal& global = engine::FindOrCreateSingleton<SCGlobal>("SCGlobal");
    initSCGlobal = true;
    return global;
}

// Fetches the profile again whenever the cached reference is empty, so callers need no set-up call
// first.
DB_PlayerGameData& SCGlobal::dbPlayerData() {
    if (DB_PlayerGameData* profile = _dbPlayerData.get()) return *profile;
    _dbPlayerData = &DB_PlayerGameData::Ins();
    initDBPlayer = true;
    return *_dbPlayerData;
}

void SCGlobal::Awake() {
    // An empty reference leaves whichever dialog is already published in place.
    if (scPopupMessage) SC_PopupMessage::Ins = scPopupMessage;
}

void SCGlobal::Start() {
    // Code that places the object assigns the dialog after the component is
    // added, so it is published again here.
    if (scPopupMessage) SC_PopupMessage::Ins = scPopupMessage;
}

// ---- Clock ---------------------------------------------------------------------------

int64_t SCGlobal::getTimeNowSec() {
    const engine::WallClock& clock = engine::wallClock();
    timeSpan = clock.utcSeconds() + static_cast<double>(clock.localOffsetSeconds());
    return static_cast<int64_t>(timeSpan - SERVER_CLIENT_TIME_SEC_DIFF);
}

void SCGlobal::setDiffServerClientTimeSec(double SERVER_TIME_SEC) {
    // The reading already has the old offset taken off, so the difference is only the error still
    // left, hence the addition. With offset 0, a reading of 1000 and a server time of 940, the
    // offset becomes 60 and the clock reads 940.
    SERVER_CLIENT_TIME_SEC_DIFF += static_cast<double>(getTimeNowSec()) - SERVER_TIME_SEC;
}

// ---- Daily reset ---------------------------------------------------------------------

int64_t SCGlobal::getailyRewardDay() {
    if (_DAILY_REWARD_DAY == -1)
        _DAILY_REWARD_DAY = dbPlayerData().GetPrefLong(QVConfig::USER_DAILY_REWARD_TIME, 0);
    return _DAILY_REWARD_DAY;
}

void SCGlobal::setDailyRewardDay(int64_t value) {
    dbPlayerData().SetPrefLong(QVConfig::USER_DAILY_REWARD_TIME, value);
    _DAILY_REWARD_DAY = value;
}

int64_t SCGlobal::getDailyRewardDay() {
    const int64_t serverDay = QVServerAction::GetIUnternetServerDays();
    // An absent day loads as 0, so a fresh profile is renewed at the first positive server day. A
    // server day equal to or below the stored one changes nothing.
    if (getailyRewardDay() < serverDay) {
        // One save for the new day and its renewed counters: a crash in between must
        // not keep the day while losing the renewal.
        DB_PlayerGameData& profile = dbPlayerData();
        // Must stand before the first setter, since the scope covers only what runs from here to
        // the end of the block.
        DB_PlayerGameData::SaveScope together;
        setDailyRewardDay(serverDay);
        profile.setResurrectionFreeCount(QVConfig::USER_FIRST_FREE_RESURRECTION_COUNT);
        profile.setActionpointAdsRemainingCount(QVConfig::USER_FIRST_ACTIONPOINT_RIMAINING_COUNT);
        profile.setDailyPakageSupplyAds(QVConfig::PAKAGE_DONT_PURCHASED);
        profile.setDailyPakageGrowth(QVConfig::PAKAGE_DONT_PURCHASED);
        profile.setDailyPakageAdvance(QVConfig::PAKAGE_DONT_PURCHASED);
    }
    return getailyRewardDay();
}

// ---- Countdown text --------------------------------------------------------------------

namespace {

// At least two digits, the sign in front: 5 -> "05", -5 -> "-05".
std::string TwoDigits(int64_t value) {
    // Negating in unsigned arithmetic also works for the lowest int64_t, where -value would
    // overflow.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char text[32];
    std::snprintf(text, sizeof text, "%s%02llu", value < 0 ? "-" : "",
                  static_cast<unsigned long long>(magnitude));
    return text;
}

// A stored time from a damaged profile may lie at the ends of the range; the
// countdown then saturates instead of wrapping.
int64_t SecondsUntil(int64_t Sec, int64_t now) {
    int64_t remaining = 0;
    // The subtraction overflows only when the operands have opposite signs, so comparing them
    // tells which end was passed.
    if (__builtin_sub_overflow(Sec, now, &remaining))
        return Sec < now ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return remaining;
}

}  // namespace

std::string SCGlobal::Timer(int64_t Sec, int timerStatus) {
    const int64_t remaining = SecondsUntil(Sec, getTimeNowSec());
    const TD& td = TD::Ins();
    const std::string bold = "[B]";

    // With 90061 s left, days is 1 and rest is 3661, shown as "01:01". Exactly 86400 s is not more
    // than a day, so style 1 shows it as 24 hours below.
    if (timerStatus == 0 || remaining > ONE_DAY_SECOND) {
        const int64_t days = remaining / ONE_DAY_SECOND;
        const int64_t rest = remaining % ONE_DAY_SECOND;
        return bold + "[55ff55]" + std::to_string(days) + td.DAY + " [ffffff]" +
               TwoDigits(rest / ONE_HOUR_SECOND) + ":" + TwoDigits((rest / ONE_MINITE_SECOND) % 60);
    }
    if (timerStatus < 0 && remaining < 0) return {};

    // Division truncates toward zero, so hours stays 0 until a full hour has passed, and style 3
    // still prints a time just gone by.
    const int64_t hours = remaining / ONE_HOUR_SECOND;
    const int64_t minutes = (remaining / ONE_MINITE_SECOND) % 60;
    const int64_t seconds = remaining % 60;
    if (timerStatus == 2 && hours >= 1)
        return bold + TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    if ((timerStatus == 3 && hours >= 0) || timerStatus == 4 || hours >= 1)
        return bold + TwoDigits(hours) + td.HOUR + TwoDigits(minutes) + td.MINUTE + TwoDigits(seconds) +
               td.SECOND;
    if (timerStatus == 5 && minutes >= 0)
        return bold + TwoDigits(minutes) + td.MINUTE + TwoDigits(seconds) + td.SECOND;
    // In style 1, 65 s gives "01:05", 9 s gives an unpadded "9" with the unit word, and 0 gives
    // the empty text.
    if (minutes >= 1) return bold + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    if (seconds >= 1) return bold + std::to_string(seconds) + td.SECOND;
    return {};
}
