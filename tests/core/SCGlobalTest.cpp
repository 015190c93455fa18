/*
 * Checks the shared state of SCGlobal: its place in the scene, the corrected clock, the once-a-day
 * renewal of the player's counters and the countdown text. The fixture supplies a clock, a store
 * and a profile that the tests drive by hand. Clock tests set a server time and then move the
 * device clock, while reset tests change the static server date in QVServerAction and read the
 * counters back. Since the profile's getters can trigger the renewal themselves, the order of
 * reads and writes matters throughout.
 */
#include "core/SCGlobal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "lobby/SC_PopupMessage.h"
#include "server/QVServerAction.h"
#include "support/ProfileClockFixture.h"

namespace {

using SCGlobalTest = testing_support::ProfileClockTest;

// 86,400 seconds. A server time divided by it, remainder dropped, gives the day number that the
// reset compares.
constexpr int64_t kDay = SCGlobal::ONE_DAY_SECOND;

// ---- Singleton and dialog ------------------------------------------------------------

TEST_F(SCGlobalTest, LivesOnItsNamedObjectAndPublishesTheSceneDialogWhenItStarts) {
    engine::GameObject* host = scene().CreateGameObject("SCGlobal");
    auto* placed = host->AddComponent<SCGlobal>();
    auto* dialog = scene().CreateGameObject("PopupMessage")->AddComponent<SC_PopupMessage>();
    placed->scPopupMessage = dialog;
    EXPECT_EQ(&SCGlobal::Ins(), placed);
    // The dialog is published when SCGlobal starts on the first frame, not when the field is set,
    // so code running earlier finds the pointer empty.
    EXPECT_FALSE(SC_PopupMessage::Ins);
    frames(1);
    EXPECT_EQ(SC_PopupMessage::Ins.get(), dialog);
    EXPECT_EQ(&placed->dbPlayerData(), &profile());
}

// ---- Clock ---------------------------------------------------------------------------

TEST_F(SCGlobalTest, ClockIsTheDeviceLocalTimeUntilAServerDifferenceIsSet) {
    clock->setUtc(1'700'000'000.75);
    clock->setLocalOffset(int64_t{9} * 3600);
    EXPECT_EQ(now(), 1'700'000'000 + int64_t{9} * 3600) << "local seconds, fraction dropped";

    SCGlobal::setDiffServerClientTimeSec(1'800'000'000.0);
    EXPECT_EQ(now(), 1'800'000'000);
    // The device clock stands at .75, so 10.5 seconds bring it to 11.25 and the reading moves by
    // 11. This holds because the difference was taken against whole seconds; one that kept the
    // fraction would give 10.
    clock->advance(10.5);
    EXPECT_EQ(now(), 1'800'000'011) << "the corrected clock runs with the device clock";

    // A second server reading re-bases without drift, earlier or later.
    SCGlobal::setDiffServerClientTimeSec(1'800'000'005.0);
    // The new difference must be measured from the raw device time. Measured from the already
    // corrected 1,800,000,011, it would be a mere -6 and lose the earlier correction.
    EXPECT_EQ(now(), 1'800'000'005);
    clock->advance(100.0);
    SCGlobal::setDiffServerClientTimeSec(1'900'000'000.0);
    EXPECT_EQ(now(), 1'900'000'000);

    // The device's time zone changing under it moves the reading like any clock change.
    clock->setLocalOffset(0);
    // The difference is held against local time, so losing the nine-hour offset takes 32,400
    // seconds off the reading until the next server time is set.
    EXPECT_EQ(now(), 1'900'000'000 - 9 * 3600);
}

// ---- Daily reset ---------------------------------------------------------------------

// Counters as a player leaves them at the end of a day.
void SpendTheDay(DB_PlayerGameData& p) {
    p.setResurrectionFreeCount(0);
    p.setActionpointAdsRemainingCount(-1);
    p.setDailyPakageSupplyAds(QVConfig::PAKAGE_PURCHASED);
    p.setDailyPakageGrowth(QVConfig::PAKAGE_PURCHASED);
    p.setDailyPakageAdvance(QVConfig::PAKAGE_PURCHASED);
}

// These getters may run the reset themselves, so a pass does not show which call renewed the
// counters. Callers check the stored day or commit count first.
void ExpectRenewed(DB_PlayerGameData& p) {
    EXPECT_EQ(p.getResurrectionFreeCount(), QVConfig::USER_FIRST_FREE_RESURRECTION_COUNT);
    EXPECT_EQ(p.getActionpointAdsRemainingCount(), QVConfig::USER_FIRST_ACTIONPOINT_RIMAINING_COUNT);
    EXPECT_EQ(p.getDailyPakageSupplyAds(), QVConfig::PAKAGE_DONT_PURCHASED);
    EXPECT_EQ(p.getDailyPakageGrowth(), QVConfig::PAKAGE_DONT_PURCHASED);
    EXPECT_EQ(p.getDailyPakageAdvance(), QVConfig::PAKAGE_DONT_PURCHASED);
}

// Reading through the getters gives the reset another chance to run, so a pass means that neither
// the earlier call nor these reads renewed anything.
void ExpectSpent(DB_PlayerGameData& p) {
    EXPECT_EQ(p.getResurrectionFreeCount(), 0);
    EXPECT_EQ(p.getActionpointAdsRemainingCount(), -1);
    EXPECT_EQ(p.getDailyPakageSupplyAds(), QVConfig::PAKAGE_PURCHASED);
    EXPECT_EQ(p.getDailyPakageGrowth(), QVConfig::PAKAGE_PURCHASED);
    EXPECT_EQ(p.getDailyPakageAdvance(), QVConfig::PAKAGE_PURCHASED);
}

TEST_F(SCGlobalTest, NoDailyResetBeforeAGoodServerTimeFetch) {
    SpendTheDay(profile());
    // Without a fetch the server day is far below the stored default of 0, so it never counts as a
    // newer day.
    EXPECT_EQ(QVServerAction::GetIUnternetServerDays(), -719162);
    EXPECT_EQ(SCGlobal::Ins().getDailyRewardDay(), 0);
    ExpectSpent(profile());
    // The key must stay absent: even writing the default 0 would be a change made without a server
    // date.
    EXPECT_FALSE(stored(QVConfig::USER_DAILY_REWARD_TIME.data()));

    // A failed fetch clears the server date again: still no reset, whatever the clock says.
    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
    // Renewal follows the server day alone, so thirty days on the device clock must not bring it
    // about.
    clock->advance(30.0 * kDay);
    EXPECT_EQ(SCGlobal::Ins().getDailyRewardDay(), 0);
    ExpectSpent(profile());
}

TEST_F(SCGlobalTest, DailyResetRunsOncePerServerDayInOneSave) {
    const int64_t day = 19'700;
    SpendTheDay(profile());
    // One hour into the day: 1,702,083,600 / 86,400 gives 19,700 with the remainder dropped.
    ServerTimeFetched(day * kDay + 3600);

    // Exactly one commit is allowed. With two, an interruption between them could leave the new
    // day stored beside spent counters, and that day's renewal would be lost.
    const int commits = store.commitCount();
    EXPECT_EQ(SCGlobal::Ins().getDailyRewardDay(), day);
    EXPECT_EQ(store.commitCount(), commits + 1) << "the day and its counters are saved together";
    EXPECT_EQ(storedLong("USER_DAILY_REWARD_TIME", 0), day);
    ExpectRenewed(profile());

    // Spent again the same day: later calls that day change nothing.
    SpendTheDay(profile());
    // The last second of day 19,700; the next second, used below, already belongs to 19,701.
    QVServerAction::TIME_SERVER_DATETIME = day * kDay + kDay - 1;
    EXPECT_EQ(SCGlobal::Ins().getDailyRewardDay(), day);
    ExpectSpent(profile());

    // The next server day renews them once more.
    QVServerAction::TIME_SERVER_DATETIME = (day + 1) * kDay;
    EXPECT_EQ(SCGlobal::Ins().getDailyRewardDay(), day + 1);
    ExpectRenewed(profile());

    // A server day behind the stored one (another device moved it on) resets nothing.
    SpendTheDay(profile());
    QVServerAction::TIME_SERVER_DATETIME = (day - 3) * kDay;
    // The stored day is returned, not the server's, and it never moves back. Otherwise day 19,701
    // could be renewed a second time.
    EXPECT_EQ(SCGlobal::Ins().getDailyRewardDay(), day + 1);
    ExpectSpent(profile());
}

TEST_F(SCGlobalTest, FirstReadOfEachDailyCounterOnANewServerDayReturnsTheRenewedValue) {
    // Yesterday's spent counters are in the store; the profile has not read them yet.
    auto yesterday = [this] {
        // Written straight to the store, past the profile's setters, so the values are not cached.
        // Raw keys need the U1 prefix.
        store.setLong("U1USER_DAILY_REWARD_TIME", 19'699);
        store.setInt("U1USER_GAME_FREE_RESURECTION", 0);
        store.setInt("U1USER_ACTIONPOINT_REMAINING_COUNT", 0);
        store.setInt("U1USER_DAILY_PAKAGE_SUPPLY", QVConfig::PAKAGE_PURCHASED);
        store.setInt("U1USER_DAILY_PAKAGE_GROWTH", QVConfig::PAKAGE_PURCHASED);
        store.setInt("U1USER_DAILY_PAKAGE_ADVANCE", QVConfig::PAKAGE_PURCHASED);
        store.save();
    };
    ServerTimeFetched(19'700 * kDay);

    using Read = int32_t (DB_PlayerGameData::*)();
    // The names give the order inside each getter. Where loading comes first, yesterday's value is
    // already cached when the reset runs, so the reset must replace the cached value too or the
    // first read returns the old one.
    const struct {
        const char* name;
        Read read;
        int32_t renewed;
    } cases[] = {
        {"free resurrections (reset, then load)", &DB_PlayerGameData::getResurrectionFreeCount,
         QVConfig::USER_FIRST_FREE_RESURRECTION_COUNT},
        {"ad refills (reset, then load)", &DB_PlayerGameData::getActionpointAdsRemainingCount,
         QVConfig::USER_FIRST_ACTIONPOINT_RIMAINING_COUNT},
        {"supply package (load, then reset)", &DB_PlayerGameData::getDailyPakageSupplyAds,
         QVConfig::PAKAGE_DONT_PURCHASED},
        {"growth package (load, then reset)", &DB_PlayerGameData::getDailyPakageGrowth,
         QVConfig::PAKAGE_DONT_PURCHASED},
        {"advance package (load, then reset)", &DB_PlayerGameData::getDailyPakageAdvance,
         QVConfig::PAKAGE_DONT_PURCHASED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each counter first read by a fresh profile and reward-day cache.
        scene().DestroyImmediate(&profile().gameObject());
        // A surviving SCGlobal would still hold day 19,700 from the previous case and skip the
        // reset.
        scene().DestroyImmediate(&SCGlobal::Ins().gameObject());
        yesterday();
        EXPECT_EQ((profile().*c.read)(), c.renewed);
        EXPECT_EQ(storedLong("USER_DAILY_REWARD_TIME", 0), 19'700);
    }
}

TEST_F(SCGlobalTest, DailyPackageWithNoStoredValueOnTheSameDayIsPurchased) {
    ServerTimeFetched(19'700 * kDay);
    // With the reward day already current, reading triggers no reset, so the values below are the
    // defaults for missing keys. For a package that default is purchased, the opposite of what a
    // renewal sets.
    SCGlobal::Ins().setDailyRewardDay(19'700);
    EXPECT_EQ(profile().getDailyPakageGrowth(), QVConfig::PAKAGE_PURCHASED);
    EXPECT_EQ(profile().getResurrectionFreeCount(), QVConfig::USER_FIRST_FREE_RESURRECTION_COUNT);
}

// ---- Countdown text --------------------------------------------------------------------

TEST_F(SCGlobalTest, TimerFormsAtTheirBoundaries) {
    // Styles 1 and 2 drop leading fields that are zero, 3 and 4 keep the hours, and 5 keeps the
    // minutes. Division truncates toward zero: -3725 is -1 hour, -2 minutes and -5 seconds, hence
    // -01:-02 in style 0, which leaves the seconds out.
    const struct {
        int64_t remaining;
        int status;
        std::string text;
    } cases[] = {
        // More than a day, or style 0: days in green, then hours and minutes.
        {kDay + 1, 1, "[B][55ff55]1d [ffffff]00:00"},
        {90'000, 1, "[B][55ff55]1d [ffffff]01:00"},
        {90'000, 2, "[B][55ff55]1d [ffffff]01:00"},
        {90'000, 5, "[B][55ff55]1d [ffffff]01:00"},
        {100, 0, "[B][55ff55]0d [ffffff]00:01"},
        {0, 0, "[B][55ff55]0d [ffffff]00:00"},
        {-3725, 0, "[B][55ff55]0d [ffffff]-01:-02"},
        // Exactly one day is not more than a day.
        {kDay, 1, "[B]24h00m00s"},
        {kDay, 2, "[B]24:00:00"},
        // One hour and around it.
        {3725, 1, "[B]01h02m05s"},
        {3725, 2, "[B]01:02:05"},
        {3600, 1, "[B]01h00m00s"},
        {3600, 2, "[B]01:00:00"},
        {3600, 5, "[B]01h00m00s"},
        {3599, 1, "[B]59:59"},
        {3599, 2, "[B]59:59"},
        {125, 2, "[B]02:05"},
        {125, 3, "[B]00h02m05s"},
        {125, 4, "[B]00h02m05s"},
        // One minute and around it.
        {60, 1, "[B]01:00"},
        {59, 1, "[B]59s"},
        {59, 5, "[B]00m59s"},
        {1, 1, "[B]1s"},
        {5, -1, "[B]5s"},
        // Zero: nothing, except in the styles that always show their fields.
        {0, 1, ""},
        {0, 2, ""},
        {0, 3, "[B]00h00m00s"},
        {0, 4, "[B]00h00m00s"},
        {0, 5, "[B]00m00s"},
        // Passed.
        {-5, 1, ""},
        {-5, -1, ""},
        {-kDay * 2, -1, ""},
        {-5, 3, "[B]00h00m-05s"},
        {-5, 5, "[B]00m-05s"},
        {-3725, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remaining << " s in style " << c.status);
        // Timer reads the clock again, so the exact seconds depend on the test clock standing
        // still between the two readings.
        EXPECT_EQ(SCGlobal::Timer(now() + c.remaining, c.status), c.text);
    }
}

TEST_F(SCGlobalTest, TimerCountsOnTheCorrectedClockAndNeverWrapsAtTheRangeEnds) {
    const int64_t due = 2'000'000'000;
    SCGlobal::setDiffServerClientTimeSec(static_cast<double>(due - 59));
    EXPECT_EQ(SCGlobal::Timer(due, 1), "[B]59s");
    clock->advance(59.0);
    EXPECT_EQ(SCGlobal::Timer(due, 1), "");

    // A damaged stored time: far past shows nothing, far future a day count.
    EXPECT_EQ(SCGlobal::Timer(std::numeric_limits<int64_t>::min(), 1), "");
    // The largest int64 holds about 106,751,991,167,300 days. Searching backward from position 0
    // tests only the prefix, so the later digits, which depend on now(), stay open.
    EXPECT_EQ(SCGlobal::Timer(std::numeric_limits<int64_t>::max(), 1).rfind("[B][55ff55]1067519", 0), 0u);
    EXPECT_EQ(SCGlobal::Timer(SCGlobal::getTimeInfinitySec(), 1).rfind("[B][55ff55]", 0), 0u);
}

TEST_F(SCGlobalTest, TimerUsesTheUnitWordsOfTheCurrentLanguage) {
    TD& td = TD::Ins();
    td.HOUR = " Std. ";
    td.MINUTE = " Min. ";
    td.SECOND = " Sek.";
    // The words are inserted as they stand, spaces included, so the language text must bring its
    // own gaps.
    EXPECT_EQ(SCGlobal::Timer(now() + 3725, 1), "[B]01 Std. 02 Min. 05 Sek.");
}

}  // namespace
