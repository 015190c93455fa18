/*
 * Exercises the action points of the profile, their recovery time and the daily counters, against
 * a store and a clock the test controls. Most cases write the stored values directly, drop the
 * profile so its caches go with it, and then call the getter or setter under test. Results are
 * checked both in the profile and in the store, because the two can differ. Times are absolute
 * seconds, written in the tables as offsets from now().
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "lobby/UIManagerMain.h"
#include "server/QVServerAction.h"
#include "support/LobbyTopBar.h"
#include "support/ProfileClockFixture.h"

namespace {

using ActionPointsTest = testing_support::ProfileClockTest;

constexpr int32_t kMax = QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX;
// Marks that no recovery is running. It is an absolute value, so the tables below pass it through
// without adding now().
constexpr int64_t kNone = QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER;
const int64_t kPeriod = QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER;

TEST_F(ActionPointsTest, ANewAccountStartsWithTheFirstAccountPointsAndNoRecoveryPending) {
    EXPECT_EQ(profile().getActionPoint(), QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT);
    EXPECT_EQ(profile().getActionPointRecoveryTime(), kNone);
    // The default is handed out without being stored, so the key stays absent until something sets
    // it.
    EXPECT_FALSE(stored("USER_ACTIONPOINT")) << "a read writes nothing back";
}

// The count is compared before and after paying. With a maximum of 20, paying 6 from 25 leaves 19
// and starts a full period, while paying 5 leaves 20 and starts nothing. Below the maximum a
// running recovery keeps its time, since restarting it on every payment would push the next point
// away.
TEST_F(ActionPointsTest, PayingStartsRecoveryOnlyWhenItTakesTheCountBelowTheMaximum) {
    const struct {
        const char* name;
        int32_t points;
        int64_t recoveryIn;  // seconds from now, or kNone
        int32_t pay;
        int64_t expectedIn;
    } cases[] = {
        {"from exactly the maximum down by one", kMax, kNone, 1, kPeriod},
        {"from above the maximum to below it", kMax + 5, kNone, 6, kPeriod},
        {"from above the maximum to exactly it", kMax + 5, kNone, 5, kNone},
        {"while below the maximum the running recovery keeps its time", kMax - 5, 100, 3, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroying the profile's object discards its cached values; the next profile() call
        // works with a new one that loads what is stored below.
        scene().DestroyImmediate(&profile().gameObject());
        store.setInt("U1USER_ACTIONPOINT", c.points);
        store.setLong("U1USER_ACTIONPOINT_RECOVERY_TIMER",
                      c.recoveryIn == kNone ? kNone : now() + c.recoveryIn);
        store.save();

        profile().subActionPoint(c.pay);
        EXPECT_EQ(profile().getActionPoint(), c.points - c.pay);
        EXPECT_EQ(store.getInt("U1USER_ACTIONPOINT", 0), c.points - c.pay);
        const int64_t expected = c.expectedIn == kNone ? kNone : now() + c.expectedIn;
        EXPECT_EQ(profile().getActionPointRecoveryTime(), expected);
        EXPECT_EQ(storedLong("USER_ACTIONPOINT_RECOVERY_TIMER", 0), expected);
    }
}

TEST_F(ActionPointsTest, AddingPassesTheMaximumAndTheTopBarShowsIt) {
    // The top bar has to exist before the points change, because its label is read right after the
    // addition.
    auto* lobby = &testing_support::MakeLobbyWithTopBar(scene());
    profile().setActionPoint(kMax);
    profile().plusActionPoint(5);
    EXPECT_EQ(profile().getActionPoint(), kMax + 5);
    EXPECT_EQ(testing_support::Text(lobby->Label_Main_User_ActionPoint), "[B]25/20");
    // A huge grant stops at the top of the range rather than wrapping into a debt.
    profile().plusActionPoint(INT32_MAX);
    EXPECT_EQ(profile().getActionPoint(), INT32_MAX);
}

// The recovery-time setter while the server clock is not connected shifts a time
// that is not later than the stored one by the time since the disconnected note.
TEST_F(ActionPointsTest, RecoveryTimeSetterFollowsTheOfflineRule) {
    const struct {
        const char* name;
        int32_t status;
        int64_t storedIn;  // stored recovery time, seconds from now (or kNone)
        bool noted;        // a disconnected note exists
        int64_t notedIn;   // its time, seconds from now
        int64_t value;     // relative to now unless kNone
        int64_t writtenIn;
    } cases[] = {
        {"connected: the marker as given", QVConfig::SERVER_TIME_CONNECTED, 500, true, -100, kNone, kNone},
        {"disconnected: the marker shifted by the note", QVConfig::SERVER_TIME_DISCONNECTED, 500, true, -100,
         kNone, kNone - 100},
        {"disconnected without a note: unchanged", QVConfig::SERVER_TIME_DISCONNECTED, 500, false, 0, kNone,
         kNone},
        {"disconnected, a later time: unchanged", QVConfig::SERVER_TIME_DISCONNECTED, 500, true, -100, 1000,
         1000},
        {"pending counts as not connected", -1, 500, true, -50, 100, 50},
        {"disconnected, an equal time is shifted", QVConfig::SERVER_TIME_DISCONNECTED, 500, true, -20, 500,
         480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene().DestroyImmediate(&profile().gameObject());
        // The store outlives each case, so the previous note must go or the case without a note
        // would still find one.
        store.deleteKey("U1DISCONNECTED_INTERNET_TIMER");
        QVServerAction::TIME_SERVER_STATUS = c.status;
        store.setLong("U1USER_ACTIONPOINT_RECOVERY_TIMER", c.storedIn == kNone ? kNone : now() + c.storedIn);
        if (c.noted) store.setLong("U1DISCONNECTED_INTERNET_TIMER", now() + c.notedIn);
        store.save();

        // Worked for the equal time: the value and the stored time are both 500 ahead and the note
        // lies 20 back, so now() minus the note is 20 and 480 is written. With status -1, a value
        // of 100 and a note 50 back give 50.
        const int64_t value = c.value == kNone ? kNone : now() + c.value;
        // The shifted marker, kNone - 100, is absolute like the marker itself, so now() is added
        // only when the given value was a real time.
        const int64_t written = c.writtenIn == kNone || c.value == kNone ? c.writtenIn : now() + c.writtenIn;
        profile().setActionPointRecoveryTime(value);
        EXPECT_EQ(profile().getActionPointRecoveryTime(), written);
        EXPECT_EQ(storedLong("USER_ACTIONPOINT_RECOVERY_TIMER", 0), written);
    }
}

// On the first read a stored time more than a period ahead is moved by the age of the disconnected
// note: 2000 with a note 300 seconds old becomes 2300. This needs the connected status; in the
// other cases the stored time is taken as it is.
TEST_F(ActionPointsTest, FirstReadMovesAFarAheadStoredTimeOnlyWhenConnected) {
    const struct {
        const char* name;
        int32_t status;
        int64_t storedIn;
        int64_t cachedIn;
        bool rewritten;
    } cases[] = {
        {"more than a period ahead, connected", QVConfig::SERVER_TIME_CONNECTED, 2000, 2300, true},
        {"more than a period ahead, disconnected", QVConfig::SERVER_TIME_DISCONNECTED, 2000, 2000, false},
        {"within a period, connected", QVConfig::SERVER_TIME_CONNECTED, 700, 700, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene().DestroyImmediate(&profile().gameObject());
        QVServerAction::TIME_SERVER_STATUS = c.status;
        store.setLong("U1USER_ACTIONPOINT_RECOVERY_TIMER", now() + c.storedIn);
        store.setLong("U1DISCONNECTED_INTERNET_TIMER", now() - 300);
        store.save();
        // Taken after the test's own save, so the difference below counts only what the getter
        // commits.
        const int commits = store.commitCount();

        EXPECT_EQ(profile().getActionPointRecoveryTime(), now() + c.cachedIn);
        EXPECT_EQ(storedLong("USER_ACTIONPOINT_RECOVERY_TIMER", 0), now() + c.cachedIn);
        EXPECT_EQ(store.commitCount(), commits + (c.rewritten ? 1 : 0));
        // Later reads come from the cache.
        clock->advance(10.0);
        // Plants a wrong value behind the profile's back; a getter that went to the store again
        // would return 1.
        store.setLong("U1USER_ACTIONPOINT_RECOVERY_TIMER", 1);
        // The clock has moved on by 10 seconds, so now() - 10 is the moment the cached time was
        // based on.
        EXPECT_EQ(profile().getActionPointRecoveryTime(), now() - 10 + c.cachedIn);
    }
}

// Subtracting 2 from 1 gives -1, and that is also what gets stored. Code that reads these counters
// has to treat zero and below alike instead of testing for exactly zero.
TEST_F(ActionPointsTest, DailyCountersGoBelowZeroWithoutClamping) {
    profile().setResurrectionFreeCount(1);
    profile().subResurrectionFreeCount(2);
    EXPECT_EQ(profile().getResurrectionFreeCount(), -1);
    profile().setActionpointAdsRemainingCount(0);
    profile().subActionpointAdsRemainingCount(1);
    EXPECT_EQ(profile().getActionpointAdsRemainingCount(), -1);
    EXPECT_EQ(store.getInt("U1USER_ACTIONPOINT_REMAINING_COUNT", 0), -1);
}

}  // namespace
