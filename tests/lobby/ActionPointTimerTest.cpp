/*
 * Checks how action points recover over time, driven by a wall clock that the tests move by hand.
 * Setting the count on the profile starts a timer in the lobby, which compares the clock with the
 * stored due time, adds the points that have fallen due and updates the labels. Two kinds of time
 * matter: away() moves the clock alone, while seconds() and frames() also let the timer run. A
 * test therefore sees missed periods made up only after it has run some frames or set the count
 * again.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "lobby/UIManagerMain.h"
#include "server/QVServerAction.h"
#include "support/LobbyTopBar.h"
#include "support/ProfileClockFixture.h"

namespace {

constexpr int32_t kMax = QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX;
// The recovery time holds this marker, not a moment, while no point is due to come back.
constexpr int64_t kNone = QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER;

class ActionPointTimerTest : public testing_support::ProfileClockTest {
  protected:
    void SetUp() override {
        ProfileClockTest::SetUp();
        // The lobby has to exist before a test sets the points, because without one no timer
        // starts.
        lobby = &testing_support::MakeLobbyWithTopBar(scene());
        period = QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER;
    }
    // The game closed or in the background: the wall clock moves, no frame runs.
    void away(double s) { clock->advance(s); }
    int32_t points() { return profile().getActionPoint(); }
    int64_t recovery() { return profile().getActionPointRecoveryTime(); }

    UIManagerMain* lobby = nullptr;
    int64_t period = 0;
};

TEST_F(ActionPointTimerTest, RecoversOnePointPerPeriodAndCountsDownInBetween) {
    const int64_t start = now();
    profile().setActionPoint(kMax - 3);
    EXPECT_TRUE(lobby->isTimer);
    EXPECT_TRUE(lobby->Label_Main_User_ActionPoint_Timer->gameObject().activeSelf());
    EXPECT_EQ(recovery(), start + period) << "no time was pending: the first point is due one period on";

    // The label follows every 0.33 s of game time.
    seconds(1.5);
    // After 1.5 s one whole second has gone from the 12 minute period, which leaves 11:59. At
    // 718.5 s in all, two seconds are left.
    EXPECT_EQ(testing_support::Text(lobby->Label_Main_User_ActionPoint_Timer), "[B]11:59");
    seconds(static_cast<double>(period) - 3.0);
    EXPECT_EQ(points(), kMax - 3);
    EXPECT_EQ(testing_support::Text(lobby->Label_Main_User_ActionPoint_Timer), "[B]2s");

    // This brings the total to half a second past the due time, enough for one check to run after
    // it.
    seconds(2.0);
    EXPECT_EQ(points(), kMax - 2);
    EXPECT_EQ(recovery(), start + 2 * period) << "the next point counts from the due time, not from now";
    EXPECT_EQ(testing_support::Text(lobby->Label_Main_User_ActionPoint), "[B]18/20");
    seconds(static_cast<double>(period));
    EXPECT_EQ(points(), kMax - 1);
}

TEST_F(ActionPointTimerTest, CatchesUpEveryMissedPeriodAfterALongPause) {
    const int64_t start = now();
    profile().setActionPoint(5);
    away(5.0 * static_cast<double>(period) + 10.0);
    seconds(0.5);  // the first check after the pause
    // Five whole periods fit into the pause, so 5 points become 10; the 10 s left over already
    // count towards the sixth.
    EXPECT_EQ(points(), 10);
    EXPECT_EQ(recovery(), start + 6 * period) << "the rest of the running period is kept";
    EXPECT_TRUE(lobby->isTimer);
    EXPECT_EQ(scene().tasks().count(), 1u) << "the nested starts ended; one timer remains";
}

TEST_F(ActionPointTimerTest, TheTopBarShowsThePointsCaughtUpWhenTheCountIsLoaded) {
    // The game comes back after a long time away: the start-up sets the stored count,
    // and the timer that this starts catches the missed periods up at once.
    store.setLong("U1USER_ACTIONPOINT_RECOVERY_TIMER", now() - 3 * period - 10);
    // The stored due time lies three periods and 10 s back. The point due then and the three
    // periods since make four, so 5 becomes 9. It must be in the store before the count is set, as
    // setting the count starts the catching up.
    profile().setActionPoint(5);
    EXPECT_EQ(points(), 9);
    EXPECT_EQ(testing_support::Text(lobby->Label_Main_User_ActionPoint), "[B]9/20");
}

TEST_F(ActionPointTimerTest, StopsAtTheMaximumWithTheMarkerValue) {
    profile().setActionPoint(kMax - 2);
    // Ten periods have passed but only two points are missing, so the catching up must end at the
    // maximum and drop the rest.
    away(10.0 * static_cast<double>(period));
    seconds(0.5);
    EXPECT_EQ(points(), kMax);
    EXPECT_EQ(recovery(), kNone);
    EXPECT_EQ(storedLong("USER_ACTIONPOINT_RECOVERY_TIMER", 0), kNone);
    EXPECT_FALSE(lobby->isTimer);
    EXPECT_FALSE(lobby->Label_Main_User_ActionPoint_Timer->gameObject().activeSelf());
    // The timer's task leaves the list only when the next frame runs, so the count is read after
    // one.
    frames(1);
    EXPECT_EQ(scene().tasks().count(), 0u);

    away(10.0 * static_cast<double>(period));
    seconds(1.0);
    EXPECT_EQ(points(), kMax) << "nothing is added at the maximum";
}

TEST_F(ActionPointTimerTest, PointsAboveTheMaximumStayAndStartNoRecovery) {
    profile().setActionPoint(kMax + 7);
    frames(2);
    EXPECT_EQ(points(), kMax + 7);
    EXPECT_EQ(recovery(), kNone);
    EXPECT_FALSE(lobby->isTimer);
}

TEST_F(ActionPointTimerTest, RepeatedSetsKeepOneTimer) {
    profile().setActionPoint(10);
    profile().setActionPoint(9);
    // The three calls end at 10 points, and each could have started a timer of its own.
    profile().plusActionPoint(1);
    frames(2);
    EXPECT_EQ(scene().tasks().count(), 1u);
    away(static_cast<double>(period));
    seconds(0.5);
    EXPECT_EQ(points(), 11) << "one timer, one point per period";
}

TEST_F(ActionPointTimerTest, PayingFromTheMaximumStartsTheRecovery) {
    profile().setActionPoint(kMax);
    frames(1);
    // The recovery must be at rest here, or the due time below could come from an earlier timer.
    ASSERT_FALSE(lobby->isTimer);
    const int64_t paid = now();
    profile().subActionPoint(QVConfig::PLAY_CHAPTER_CONSUMER_ACTIONPOINT);
    // The period counts from the payment, as the marker held until then gives no moment to go on
    // from.
    EXPECT_EQ(recovery(), paid + period);
    EXPECT_TRUE(lobby->isTimer);
    away(static_cast<double>(period));
    seconds(0.5);
    EXPECT_EQ(points(), kMax - QVConfig::PLAY_CHAPTER_CONSUMER_ACTIONPOINT + 1);
}

TEST_F(ActionPointTimerTest, EveryCheckNotesTheTimeWhileTheServerClockIsDisconnected) {
    profile().setActionPoint(10);
    away(static_cast<double>(period) - 1.0);
    seconds(0.5);
    EXPECT_FALSE(stored("DISCONNECTED_INTERNET_TIMER")) << "no refill yet";

    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_CONNECTED;
    seconds(1.0);
    ASSERT_EQ(points(), 11);
    EXPECT_FALSE(stored("DISCONNECTED_INTERNET_TIMER")) << "connected: nothing noted";

    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
    away(static_cast<double>(period));
    // Just longer than the 0.33 s between two checks, so at least one falls within it.
    seconds(0.34);
    ASSERT_EQ(points(), 12);
    const int64_t refilledAt = storedLong("DISCONNECTED_INTERNET_TIMER", 0);
    // The clock may pass into the next second after the check, hence the one second of slack.
    EXPECT_GE(refilledAt, now() - 1);
    EXPECT_LE(refilledAt, now());

    // Still disconnected, no point due: each check notes the time again.
    seconds(30.0);
    ASSERT_EQ(points(), 12);
    // The note made at the refill is 30 s old by now and would fail this, so a later check must
    // have written a new one.
    EXPECT_GE(storedLong("DISCONNECTED_INTERNET_TIMER", 0), now() - 1);
}

TEST_F(ActionPointTimerTest, ATimerStoppedWithItsOwnerDoesNotBlockTheNext) {
    profile().setActionPoint(10);
    ASSERT_TRUE(lobby->isTimer);
    profile().gameObject().SetActive(false);
    // The flag has to fall along with the stopped timer; left set, it would make the next start
    // look like a second timer.
    EXPECT_FALSE(lobby->isTimer);
    profile().gameObject().SetActive(true);
    // The count is the same as before, yet setting it must start the timer again.
    profile().setActionPoint(10);
    away(static_cast<double>(period));
    seconds(0.5);
    EXPECT_EQ(points(), 11);
}

TEST_F(ActionPointTimerTest, WithoutALobbyThereIsNoTimer) {
    // From here on the lobby pointer refers to a destroyed object, so the rest of the test reads
    // only the scene and the profile.
    scene().DestroyImmediate(&lobby->gameObject());
    profile().setActionPoint(10);
    EXPECT_EQ(scene().tasks().count(), 0u);
    EXPECT_EQ(points(), 10);
}

}  // namespace
