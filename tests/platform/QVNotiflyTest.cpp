// Given the notification wrapper on a simulated notification service and share
// sheet, with the wall clock held still while the tasks' game time runs: what
// the set-up, the reschedule, the scheduling pass and the action-point reminder
// ask of the service, and what the shares send.
#include "platform/QVNotifly.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlatformFixture.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/DataDirectory.h"
#include "harness/UIHarness.h"
#include "platform/QVFirebase.h"
#include "platform/SimulatedLocalNotificationService.h"
#include "platform/SimulatedShareSheet.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Service = SimulatedLocalNotificationService;
// A scheduled reminder as the test reads it: its body and its delay.
using Reminder = std::pair<std::string, double>;
using Reminders = std::vector<Reminder>;

constexpr int64_t HOUR = 3'600;
constexpr int64_t DAY = SCGlobal::ONE_DAY_SECOND;
constexpr int64_t WEEK = SCGlobal::ONE_WEEK_SECOND;

// Delays pass through single precision on their way to the service, and the expected values have
// to lose the same digits. A float holds whole numbers exactly up to 2^24: 16'777'217 becomes
// 16'777'216, while 3'600 stays as it is.
double AsFloat(int64_t seconds) {
    return static_cast<double>(static_cast<float>(seconds));
}

class NotiflyTest : public platform_testing::PlatformTest {
  protected:
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
    // PlatformServices owns the share sheet from then on, and the test keeps the pointer just to
    // read the recorded calls.
    void SetUp() override {
        PlatformTest::SetUp();
        auto s = std::make_unique<SimulatedShareSheet>();
        share = s.get();
        PlatformServices::SetShare(std::move(s));
        newServiceAndTexts();
    }
    void TearDown() override {
        // The recovery time and the data directory are static and outlive the test. Left changed,
        // a recovery time of 600 would break the scene test below, which counts on 720 seconds a
        // point.
        QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER = 720;
        engine::SetDataDirectoryOverride({});
        PlatformTest::TearDown();
    }

    // A launch on the same stores, with a new service; texts short and fixed.
    void relaunch() {
        // The order matters: the service and the texts are put in place after the restart, so the
        // new launch runs with them. The call record starts empty again, which lets a loop over
        // cases compare complete lists.
        restart();
        newServiceAndTexts();
    }
    void newServiceAndTexts() {
        // Replaces the service and the pointer to it together. A pointer or reference to the
        // earlier service must not be used after this.
        auto n = std::make_unique<Service>();
        notifications = n.get();
        PlatformServices::SetNotifications(std::move(n));
        TD& td = TD::Ins();
        td.APP_NAME = "Vellmoor";
        td.NICKNAME = "Nickname";
        td.NOTIFICATION_FREE_NORMAL_BOX = "normal";
        td.NOTIFICATION_FREE_PREMIUM_BOX = "premium";
        td.NOTIFICATION_ATTENDANCE_CHECK = "attendance";
        td.NOTIFICATION_FULL_ACTION_POINT = "points";
        // Three entries, so chapter indexes 0 to 2 have a text of their own and a larger one shows
        // what happens past the end.
        td.CHAPTER_PLANETS_INFOMATION = {"forest", "quarry", "tomb"};
    }

    DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }
    static int64_t now() { return SCGlobal::getTimeNowSec(); }
    QVNotifly& addWrapper() { return *scene().CreateGameObject("QVNotifly")->AddComponent<QVNotifly>(); }
    // Another object to run a task on, as the settings panel or the server client does.
    engine::Component& caller(const char* name) {
        return *scene().CreateGameObject(name)->AddComponent<engine::Component>();
    }
    // Game time runs; the wall clock stands still, so the delays read exactly.
    void gameSeconds(double s) {
        // Steps whole frames at 60 to the second: 2.5 s is 150 steps, and 0.2 s is 12. Rounding
        // keeps a product such as 1.9 * 60 from losing a frame to floating-point error.
        for (int64_t i = std::llround(s * 60.0); i > 0; --i) scene().Step(loop.frameSeconds());
    }
    void analyticsReady() {
        // The wrapper's set-up gets past its polling only once analytics is initialised. The
        // instance is touched before the wait, and the result is checked here so that a later
        // failure points at the notifications and not at this step.
        SimulatedAnalyticsService& analytics = useAnalytics(false);
        QVFirebase::Ins();
        analytics.waitForCompletion();
        ASSERT_TRUE(QVFirebase::Ins().isFirebaseInitialized());
    }

    Reminders reminders() const {
        Reminders out;
        // Reads the record of calls, not the pending list, so reminders that were cancelled or
        // delivered at once are still in it, in the order they were asked for.
        for (const Service::Call& c : notifications->callsNamed("ScheduleAfter"))
            out.emplace_back(c.content.body, c.delaySeconds);
        return out;
    }
    // The calls that ask for something, without the set-up's own polls.
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        // Adds the request id when there is one, giving "Cancel null" or "ScheduleAfter 1" but
        // plain "CancelAll". Leaving the polls out keeps the lists independent of how far the
        // set-up has come.
        for (const Service::Call& c : notifications->calls())
            if (c.name != "IsInitialized" && c.name != "Initialize")
                out.push_back(c.name + (c.requestId.empty() ? "" : " " + c.requestId));
        return out;
    }
    size_t callCount(const char* name) const { return notifications->callsNamed(name).size(); }
    // Reads the stored id straight from the store. The fallback "null" is also the id that the
    // first reminder cancels when nothing has been stored yet.
    std::string storedRequestId() const { return plain.getString(QVNotifly::REQUEST_ID_TO_CANCEL, "null"); }
    // Seven claims done, the normal box free in an hour, the premium one in three days.
    void workedExampleProfile() {
        // With seven claims done no slot goes to attendance, so the box timers alone decide. Both
        // setters take seconds from now, which is why the expected delays equal these values.
        profile().setDailyAttendanceReward(7);
        profile().setGachaNormalFreeTimer(HOUR);
        profile().setGachaPrimiumFreeTimer(3 * DAY);
    }
    // The last three slots of a pass: the premium box one, two and three weeks after it becomes
    // free. For 3 days that is 864'000, 1'468'800 and 2'073'600 s. The sum is made in whole
    // seconds and rounded once, so the argument has to be an unrounded delay.
    static Reminders Weekly(double fromNow) {
        return {{"premium", AsFloat(static_cast<int64_t>(fromNow) + WEEK)},
                {"premium", AsFloat(static_cast<int64_t>(fromNow) + 2 * WEEK)},
                {"premium", AsFloat(static_cast<int64_t>(fromNow) + 3 * WEEK)}};
    }
    // Takes the first list by value and extends that copy, so a list such as the shared example
    // can be joined again in the next case.
    static Reminders Join(Reminders a, const Reminders& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // Both point into objects that PlatformServices owns; they are for reading and setting up, not
    // for deleting.
    Service* notifications = nullptr;
    SimulatedShareSheet* share = nullptr;
};

// ---- The scheduling pass -------------------------------------------------------------

TEST_F(NotiflyTest, TheWorkedExampleGivesTenRemindersTwoSecondsApartAfterTheReschedulesCancel) {
    workedExampleProfile();
    QVNotifly& notifly = addWrapper();
    // The task runs up to its first wait inside StartCoroutine, so the clearing and the mark can
    // be checked before a frame has passed.
    caller("QVServerAction").StartCoroutine(notifly.ResetNormalNotifications());
    EXPECT_EQ(requests(), (std::vector<std::string>{"ClearDelivered", "CancelAll"}));
    EXPECT_TRUE(notifly.isNormalNotificationsPushed);

    // The reschedule holds its mark for about a second and then starts the pass, which waits two
    // more. Slots therefore fall near 3, 5, 7 s and so on, and the samples at 4.5, 6.5 and 8.5 s
    // lie between them, clear of the frame where a slot runs.
    gameSeconds(1.5);
    EXPECT_FALSE(notifly.isNormalNotificationsPushed) << "the pass has started";
    gameSeconds(1.0);
    EXPECT_TRUE(reminders().empty()) << "the pass waits 2 s before its first slot";
    for (size_t made = 1; made <= 10; ++made) {
        gameSeconds(2.0);
        EXPECT_EQ(reminders().size(), made) << "at " << 2.5 + 2.0 * static_cast<double>(made) << " s";
    }
    // Time for two more slots, to show that the pass ends after the tenth.
    gameSeconds(4.0);
    // Box slot n compares the normal box plus n days with the premium box. Slot 2 gives 2 days and
    // 1 hour, which is sooner than 3 days, so it is normal. Slot 3 gives 3 days and 1 hour, so the
    // premium box takes it and the slots after it. The weekly three follow.
    EXPECT_EQ(reminders(), Join({{"normal", HOUR},
                                 {"normal", DAY + HOUR},
                                 {"normal", 2 * DAY + HOUR},
                                 {"premium", 3 * DAY},
                                 {"premium", 3 * DAY},
                                 {"premium", 3 * DAY},
                                 {"premium", 3 * DAY}},
                                Weekly(3 * DAY)));
    // Premium reminders carry the normal box's category too, so the category cannot tell the two
    // boxes apart.
    for (const Service::Notification& n : notifications->pending())
        EXPECT_EQ(n.content.categoryId, "notification.category.normalbox");
}

TEST_F(NotiflyTest, AttendanceSlotsComeFirstWhileRewardsRemain) {
    struct Case {
        const char* given;
        int32_t claimed;
        int64_t lastClaimAgo;
        Reminders expected;
    };
    const Reminder box6 = {"premium", 3 * DAY};  // slot 6: normal 1 h + 6 days loses to premium 3 days
    const Reminders example = {{"normal", HOUR},     {"normal", DAY + HOUR}, {"normal", 2 * DAY + HOUR},
                               {"premium", 3 * DAY}, {"premium", 3 * DAY},   {"premium", 3 * DAY},
                               {"premium", 3 * DAY}};
    // With an hour since the last claim, the next is due in 24 - 1 = 23 hours, and the six
    // attendance slots repeat that same delay rather than adding days. After two days the claim is
    // already open and those slots schedule nothing, which leaves the single box slot and the
    // weekly three.
    const Case cases[] = {
        {"none claimed, the next claim in 23 h", 0, HOUR,
         Join(Join(Reminders(6, {"attendance", DAY - HOUR}), {box6}), Weekly(3 * DAY))},
        {"none claimed, the claim already open", 0, 2 * DAY, Join({box6}, Weekly(3 * DAY))},
        {"six claimed: no slot is an attendance slot", 6, HOUR, Join(example, Weekly(3 * DAY))},
        {"seven claimed", 7, HOUR, Join(example, Weekly(3 * DAY))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // Each case needs a new launch, as the comparison below covers all calls since the service
        // was made. The profile is set after it, so that the new launch sees the values.
        relaunch();
        workedExampleProfile();
        profile().setDailyAttendanceReward(c.claimed);
        // The timer holds the moment of the last claim, so the age of the claim is taken off the
        // present time.
        profile().setDailyAttendanceRewardTimer(now() - c.lastClaimAgo);
        // Starts the pass directly, without the reschedule before it. Its slots then come at 2, 4
        // and so on up to 20 s, and 23 s covers them all.
        addWrapper().StartCoroutine(QVNotifly::NotificationsPoiority_Doing());
        gameSeconds(23);
        EXPECT_EQ(reminders(), c.expected);
    }
}

TEST_F(NotiflyTest, AnOpenClaimSchedulesNothingButEachOfItsSlotsStillTakesTwoSeconds) {
    workedExampleProfile();
    profile().setDailyAttendanceReward(0);
    profile().setDailyAttendanceRewardTimer(now() - 2 * DAY);
    addWrapper().StartCoroutine(QVNotifly::NotificationsPoiority_Doing());
    // Slots 0 to 5 fall at 2 to 12 s and stay silent. If they were skipped without their wait,
    // slot 6 would come at 2 s and already be visible here.
    gameSeconds(13.5);
    EXPECT_TRUE(reminders().empty());
    gameSeconds(1.0);
    EXPECT_EQ(reminders(), (Reminders{{"premium", 3 * DAY}})) << "slot 6 comes at 14 s";
}

TEST_F(NotiflyTest, BoxSlotsPickThePremiumBoxOnlyWhenItComesStrictlyFirst) {
    struct Case {
        const char* given;
        std::optional<int64_t> normalIn, premiumIn;  // none: the timer was never set
        Reminders expected;
    };
    // An unset timer reads as -1, so the delay is far below zero. The weekly values for that case
    // are written out below because Weekly would add its weeks to this number after rounding, and
    // the result could differ from a sum that is rounded once.
    const double unset = AsFloat(-1 - now());
    // In the tie, slot 0 is 5'000 against 5'000 and goes to normal; slot 1 is 5'000 + 86'400 =
    // 91'400, so premium wins from there on. In the last case even slot 6, at 17'295'617 s, comes
    // before 40'000'000, so the premium box gets no slot until the weekly ones.
    const Case cases[] = {
        {"a tie goes to the normal box", 5'000, 5'000,
         Join(Join({{"normal", 5'000}}, Reminders(6, {"premium", 5'000})), Weekly(5'000))},
        {"timers never set: slot 0 ties, later slots add days to the normal box", std::nullopt, std::nullopt,
         Join(Join({{"normal", unset}}, Reminders(6, {"premium", unset})),
              {{"premium", AsFloat(-1 - now() + WEEK)},
               {"premium", AsFloat(-1 - now() + 2 * WEEK)},
               {"premium", AsFloat(-1 - now() + 3 * WEEK)}})},
        {"a delay past 2^24 s is rounded to single precision", 16'777'217, 40'000'000,
         Join({{"normal", 16'777'216},
               {"normal", AsFloat(16'777'217 + DAY)},
               {"normal", AsFloat(16'777'217 + 2 * DAY)},
               {"normal", AsFloat(16'777'217 + 3 * DAY)},
               {"normal", AsFloat(16'777'217 + 4 * DAY)},
               {"normal", AsFloat(16'777'217 + 5 * DAY)},
               {"normal", AsFloat(16'777'217 + 6 * DAY)}},
              Weekly(40'000'000))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        relaunch();
        // A relaunch keeps the stores, so the timers of the case before are still there. Removing
        // the keys is what makes a timer count as never set when the case gives no value for it.
        for (std::string_view timer :
             {QVConfig::USER_GACHA_BOX_NORMAL_FREE, QVConfig::USER_GACHA_BOX_PRIMIUM_FREE})
            prefs.deleteKey(DB_PlayerGameData::AccountKey(timer));
        prefs.save();
        profile().setDailyAttendanceReward(7);
        if (c.normalIn) profile().setGachaNormalFreeTimer(*c.normalIn);
        if (c.premiumIn) profile().setGachaPrimiumFreeTimer(*c.premiumIn);
        addWrapper().StartCoroutine(QVNotifly::NotificationsPoiority_Doing());
        gameSeconds(23);
        EXPECT_EQ(reminders(), c.expected);
    }
}

// ---- The reschedule ------------------------------------------------------------------

TEST_F(NotiflyTest, ARescheduleWithinASecondOfAnotherEndsAtOnceAndClearsTheMark) {
    workedExampleProfile();
    QVNotifly& notifly = addWrapper();
    caller("first").StartCoroutine(notifly.ResetNormalNotifications());
    gameSeconds(0.5);
    // The mark of the first task is still up at half a second. The second task takes that as a
    // reschedule under way, lowers the mark and ends, while the first carries on after its wait.
    caller("second").StartCoroutine(notifly.ResetNormalNotifications());
    EXPECT_FALSE(notifly.isNormalNotificationsPushed);
    EXPECT_EQ(requests(), (std::vector<std::string>{"ClearDelivered", "CancelAll"}))
        << "the second cancels nothing";

    gameSeconds(25);
    // Two passes would have made 20 reminders. The run counter still says 2, as it also counts the
    // task that ended at once.
    EXPECT_EQ(reminders().size(), 10U) << "the first goes on with one pass";
    EXPECT_EQ(notifly.resetNormalNotificationsRuns, 2);
}

TEST_F(NotiflyTest, WithTheSettingOffNothingIsEverScheduled) {
    testing_support::LogCapture log;
    OS_Support::LOG_NOTIFLY = true;
    workedExampleProfile();
    profile().setUserGameSettingNotification(false);
    // From 20 points the spend of 10 below would bring a reminder with the setting on, and the
    // wrapper is there to run it. So the empty list is due to the setting and not to a missing
    // condition.
    profile().setActionPoint(20);
    QVNotifly& notifly = addWrapper();
    caller("QVServerAction").StartCoroutine(notifly.ResetNormalNotifications());
    EXPECT_FALSE(notifly.isNormalNotificationsPushed);
    notifly.StartCoroutine(QVNotifly::NotificationsPoiority_Doing());
    notifly.StartCoroutine(QVNotifly::PushLocalNotification_NormalBox_Doing());
    profile().subActionPoint(10);
    QVNotifly::PushLocalNotification_AttendaceCheck(60);
    // Long enough for the reschedule's wait and a full pass of ten slots, so a late request would
    // be seen too.
    gameSeconds(25);

    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(storedRequestId(), "null");
    EXPECT_TRUE(
        log.contains("[ QVNotifly ] -> PushLocalNotification_AttendaceCheck() - notifications are off"));
}

// ---- Action points -------------------------------------------------------------------

TEST_F(NotiflyTest, ASpendRemindsWhenMoreThanThreePointsAreMissingByWholeRecoverySteps) {
    struct Case {
        int32_t before, spent;
        std::optional<double> delay;
    };
    QVConfig::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER = 600;  // a remote value
    // Points are full at 20, and the delay counts the points missing after the spend: 20 less 4
    // misses 4, so 4 * 600 = 2'400 s. Three missing is still too few, and 25 less 1 leaves 24,
    // above full, with nothing to wait for.
    const Case cases[] = {
        {20, 3, std::nullopt}, {20, 4, 4 * 600.0}, {20, 5, 5 * 600.0}, {25, 1, std::nullopt}};
    addWrapper();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " less " + std::to_string(c.spent));
        // The cases share one service, so the reminders made so far are counted first and cut from
        // the list later, leaving those of this spend.
        const size_t before = reminders().size();
        profile().setActionPoint(c.before);
        profile().subActionPoint(c.spent);
        // The two steps end just before and just after the 2 s wait, at 1.9 and 2.1 s, so both a
        // missing wait and a longer one would fail.
        gameSeconds(1.9);
        EXPECT_EQ(reminders().size(), before) << "the reminder waits 2 s";
        gameSeconds(0.2);
        Reminders made = reminders();
        made.erase(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(before));
        if (c.delay)
            EXPECT_EQ(made, (Reminders{{"points", *c.delay}}));
        else
            EXPECT_TRUE(made.empty());
    }
}

TEST_F(NotiflyTest, EachActionPointReminderCancelsThePreviousOneByItsStoredId) {
    QVNotifly& notifly = addWrapper();
    profile().setActionPoint(20);
    profile().subActionPoint(5);
    gameSeconds(2.1);
    // Nothing is stored before the first reminder, so it cancels the fallback id "null" and then
    // schedules. The cancel comes first each time, because scheduling replaces the stored id that
    // it needs.
    EXPECT_EQ(requests(), (std::vector<std::string>{"Cancel null", "ScheduleAfter 1"}));
    EXPECT_EQ(storedRequestId(), "1");

    profile().setActionPoint(18);
    profile().subActionPoint(1);  // 3 missing
    gameSeconds(2.1);
    EXPECT_EQ(requests().size(), 2U) << "nothing scheduled, the old reminder kept";
    ASSERT_EQ(notifications->pending().size(), 1U);
    EXPECT_EQ(notifications->pending()[0].requestId, "1");

    // 17 less 2 leaves 15, so 5 points are missing and the reminder is made anew. The cancel of id
    // 1 keeps the count of pending reminders at one.
    profile().subActionPoint(2);
    gameSeconds(2.1);
    EXPECT_EQ(requests(),
              (std::vector<std::string>{"Cancel null", "ScheduleAfter 1", "Cancel 1", "ScheduleAfter 2"}));
    ASSERT_EQ(notifications->pending().size(), 1U);
    EXPECT_EQ(notifications->pending()[0].requestId, "2");

    // Switching off cancels the reminder but leaves its id; the next one cancels
    // that stale id, which does nothing, and keeps its own.
    notifly.StartCoroutine(QVNotifly::OffNotifications());
    EXPECT_TRUE(notifications->pending().empty());
    EXPECT_EQ(storedRequestId(), "2");
    profile().subActionPoint(1);
    gameSeconds(2.1);
    EXPECT_EQ(requests(),
              (std::vector<std::string>{"Cancel null", "ScheduleAfter 1", "Cancel 1", "ScheduleAfter 2",
                                        "ClearDelivered", "CancelAll", "Cancel 2", "ScheduleAfter 3"}));
    EXPECT_EQ(storedRequestId(), "3");
    EXPECT_EQ(notifications->pending().size(), 1U);
}

TEST_F(NotiflyTest, WithoutTheWrapperASpendStartsNothing) {
    profile().setActionPoint(20);
    profile().subActionPoint(10);
    gameSeconds(3);
    // The reminder task needs the wrapper to run on. The spend itself must not depend on it, so
    // the points still drop to 10.
    EXPECT_TRUE(notifications->calls().empty());
    EXPECT_EQ(profile().getActionPoint(), 10);
}

TEST(NotiflySceneTest, TheGamesSceneCarriesTheWrapperSoALobbySpendReminds) {
    ui_harness::UIHarness ui;
    ASSERT_TRUE(QVNotifly::Ins);
    EXPECT_EQ(QVNotifly::Ins->gameObject().path(), "QVNotifly");
    auto n = std::make_unique<Service>();
    // The reference is taken before the move and stays valid, since the move hands over the
    // pointer and leaves the object where it is.
    Service& service = *n;
    PlatformServices::SetNotifications(std::move(n));
    DB_PlayerGameData::Ins().setActionPoint(20);
    DB_PlayerGameData::Ins().subActionPoint(5);
    ui.seconds(2.5);
    ASSERT_EQ(service.callsNamed("ScheduleAfter").size(), 1U);
    // Five points missing at the standard 720 s each give 3'600 s, one hour.
    EXPECT_EQ(service.callsNamed("ScheduleAfter")[0].delaySeconds, 5.0 * 720);
}

// ---- Set-up --------------------------------------------------------------------------

TEST_F(NotiflyTest, OffAtLaunchTheSetUpYieldsOnceLaterItOnlyInitialises) {
    analyticsReady();
    profile().setUserGameSettingNotification(false);
    QVNotifly& notifly = addWrapper();
    gameSeconds(5);
    // With the setting off, the set-up leaves before it counts a pass or polls the service.
    EXPECT_EQ(notifly.iLoopMax, 0);
    EXPECT_TRUE(notifications->calls().empty());

    profile().setUserGameSettingNotification(true);
    // Switching the setting on does not start the set-up again; a caller has to run Init, and it
    // may do so on an object of its own.
    caller("UIManager (Main Setting)").StartCoroutine(notifly.Init());
    gameSeconds(5);
    EXPECT_EQ(notifly.iLoopMax, QVNotifly::SETUP_DONE);
    EXPECT_TRUE(notifly.isInitialized_Notification);
    std::vector<std::string> names;
    for (const Service::Call& c : notifications->calls()) names.push_back(c.name);
    // The first poll says no and leads to Initialize, and the second confirms it. That answer is
    // what ends the loop and marks the set-up as done.
    EXPECT_EQ(names, (std::vector<std::string>{"IsInitialized", "Initialize", "IsInitialized"}))
        << "initialisation only: nothing is scheduled";

    // Every later set-up ends at its first check.
    caller("PopUpMainShopGacha").StartCoroutine(notifly.Init());
    caller("Attendance_Reward").StartCoroutine(notifly.Init());
    gameSeconds(5);
    EXPECT_EQ(notifications->calls().size(), 3U);
    EXPECT_EQ(notifly.iLoopMax, QVNotifly::SETUP_DONE);
}

TEST_F(NotiflyTest, WithAnalyticsNeverReadyTheSetUpGivesUpAfterThirtyPassesForGood) {
    useAnalytics(false, AnalyticsDependencyStatus::UnavailableOther);
    QVNotifly& notifly = addWrapper();
    gameSeconds(10.5);
    // The passes begin at 0, 1, 2 and so on up to 10 s, which makes eleven of them by 10.5 s.
    EXPECT_EQ(notifly.iLoopMax, 11) << "one pass a second";
    gameSeconds(25);
    EXPECT_EQ(notifly.iLoopMax, QVNotifly::SETUP_TRIES);
    EXPECT_EQ(callCount("IsInitialized"), 30U);
    EXPECT_EQ(callCount("Initialize"), 0U);

    // The counter stays at its limit, so a new Init stops at its first check and does not poll
    // again, even from another object.
    caller("UIManager (Main Setting)").StartCoroutine(notifly.Init());
    gameSeconds(5);
    EXPECT_EQ(callCount("IsInitialized"), 30U);
    EXPECT_EQ(notifly.iLoopMax, QVNotifly::SETUP_TRIES);
}

TEST_F(NotiflyTest, AnInitialiseThatRaisesCountsOneTryAndIsRetried) {
    testing_support::LogCapture log;
    OS_Support::LOG_NOTIFLY = true;
    analyticsReady();
    // The exception has to stay inside the set-up: it is logged, and the loop goes on to its next
    // pass instead of ending the task.
    notifications->initOutcome = Service::InitOutcome::Throws;
    QVNotifly& notifly = addWrapper();
    gameSeconds(2.5);
    EXPECT_EQ(callCount("Initialize"), 1U);
    EXPECT_EQ(notifly.iLoopMax, 2) << "the failed try took its pass; the next one has begun";
    EXPECT_TRUE(log.contains("initialise failed : the notification service could not be initialised"));

    // Changed while the second pass is under way and before it asks again, so the next Initialize
    // succeeds and the total is exactly two.
    notifications->initOutcome = Service::InitOutcome::Succeeds;
    gameSeconds(5);
    EXPECT_EQ(callCount("Initialize"), 2U);
    EXPECT_EQ(notifly.iLoopMax, QVNotifly::SETUP_DONE);
}

TEST_F(NotiflyTest, ASetUpOnAnotherObjectEndsWhenTheWrapperGoes) {
    analyticsReady();
    QVNotifly& notifly = addWrapper();
    gameSeconds(0.5);
    caller("UIManager (Main Setting)").StartCoroutine(notifly.Init());
    // The set-up runs on the caller's object, which lives on, so removing the wrapper does not
    // stop the task by itself; it has to notice that the wrapper is gone. This happens at half a
    // second, before the first poll. The reference notifly must not be used from here on.
    scene().DestroyImmediate(&notifly.gameObject());
    gameSeconds(10);
    EXPECT_FALSE(QVNotifly::Ins);
    EXPECT_EQ(callCount("IsInitialized"), 0U);
}

// ---- Contents and the test operation -------------------------------------------------

TEST_F(NotiflyTest, EachContentCarriesItsTextNumberAndCategoryUnderTheCurrentTitle) {
    struct Case {
        // A pointer to a static builder, so one loop can call each of them and compare the whole
        // content at once.
        NotificationContent (*build)();
        const char* body;
        int32_t number;
        const char* category;
    };
    // Chapter 1 picks the second text, "quarry", so the index counts from zero.
    profile().setOpenChapter(1);
    const Case cases[] = {
        {&QVNotifly::PrepareNotificationContent_NormalBox, "normal", 1, "notification.category.normalbox"},
        {&QVNotifly::PrepareNotificationContent_PremiumBox, "premium", 1, "notification.category.normalbox"},
        {&QVNotifly::PrepareNotificationContent_AttendanceCheck, "attendance", 1,
         "notification.category.daily"},
        {&QVNotifly::PrepareNotificationContent_ActionPointFull, "points", 2,
         "notification.category.actionpoint"},
        {&QVNotifly::PrepareNotificationContent_JustDaily, "quarry", 2, "notification.category.daily"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Set back in each round, because the end of the round before leaves the other language's
        // title in place.
        TD::Ins().APP_NAME = "Vellmoor";
        NotificationContent expected{"Vellmoor",
                                     c.body,
                                     {{"string", std::string("OK")}, {"number", c.number}, {"bool", true}},
                                     c.category};
        EXPECT_EQ(c.build(), expected);
        TD::Ins().APP_NAME = "Vellmoor KR";  // another language's title, read when the content is built
        EXPECT_EQ(c.build().title, "Vellmoor KR");
    }
    profile().setOpenChapter(12);
    EXPECT_EQ(QVNotifly::PrepareNotificationContent_JustDaily().body, "tomb")
        << "past the table: its last entry";
}

TEST_F(NotiflyTest, TheTestOperationSchedulesFiveAtOnceWhateverTheSetting) {
    testing_support::LogCapture log;
    OS_Support::LOG_NOTIFLY = true;
    profile().setUserGameSettingNotification(false);
    // Needs neither the wrapper nor game time: the five requests are made within the call. It
    // leaves the stored id alone, so a later action-point reminder will not cancel the test's
    // "points" reminder.
    QVNotifly::Test_StartLocalNotification();
    EXPECT_EQ(reminders(),
              (Reminders{{"forest", 3}, {"forest", 10}, {"forest", 15}, {"normal", 20}, {"points", 25}}));
    EXPECT_TRUE(log.contains("TEST LOCAL NOTIFICATION!!!"));
    EXPECT_EQ(storedRequestId(), "null");
}

TEST(SimulatedLocalNotificationServiceTest, ADelayOfZeroOrLessDeliversAtOnce) {
    Service service;
    NotificationContent content{"t", "b", {}, "notification.category.daily"};
    // Zero and a negative delay both count as due, so neither reaches the pending list. The box
    // slots above rely on this being accepted, as a timer that was not set gives a negative delay.
    service.ScheduleAfter(content, 0);
    service.ScheduleAfter(content, -5);
    const std::string later = service.ScheduleAfter(content, 10);
    EXPECT_EQ(service.delivered().size(), 2U);
    ASSERT_EQ(service.pending().size(), 1U);
    EXPECT_EQ(service.pending()[0].requestId, later);
    // The two calls clear different lists: ClearDelivered empties what has been shown, and Cancel
    // removes a waiting one by its id. With the three schedules this makes the five recorded
    // calls.
    service.ClearDelivered();
    service.Cancel(later);
    EXPECT_TRUE(service.delivered().empty());
    EXPECT_TRUE(service.pending().empty());
    EXPECT_EQ(service.calls().size(), 5U);
}

// ---- Sharing ---------------------------------------------------------------------------

TEST_F(NotiflyTest, TheFriendTextNamesTheAndroidStoreOnlyForOsTypeOne) {
    OS_Support::GPGS_NICKNAME = "Ria";
    const std::string android = OS_Support::Settings().androidMarketUrl;
    const std::string ios = OS_Support::Settings().iosAppStoreUrl;
    // Besides 1 the values are chosen around it, with a negative one, to show that whatever is not
    // 1 here falls to the iOS store.
    const std::pair<int32_t, std::string> cases[] = {{1, android}, {0, ios}, {2, ios}, {-1, ios}};
    for (const auto& [osType, store] : cases) {
        QVNotifly::SharingText_FriendRecommendation(osType);
        ASSERT_FALSE(share->calls().empty());
        EXPECT_EQ(share->calls().back().name, "ShareText");
        EXPECT_EQ(share->calls().back().content, store + "\nNickname : Ria") << "OS_TYPE " << osType;
        EXPECT_EQ(share->calls().back().subject, "");
    }
    EXPECT_EQ(QVNotifly::GetStoreURL(), android) << "on every platform";
}

TEST_F(NotiflyTest, TheUrlAndImageSharesWaitATenthOfASecond) {
    testing_support::LogCapture log;
    testing_support::TempDirectory folder;
    // The folder is new and empty, so the image file is sure to be missing in the first half of
    // the test. TearDown takes the override back.
    engine::SetDataDirectoryOverride(folder.path());
    engine::Component& shop = caller("UIManager (Main Shop)");
    shop.StartCoroutine(QVNotifly::SharingGame_URL());
    shop.StartCoroutine(QVNotifly::SharingGame_Image());
    EXPECT_TRUE(share->calls().empty());
    // Passes the tenth of a second that both tasks wait. They then send in the order they were
    // started, so the link is call 0 and the image is call 1.
    gameSeconds(0.2);
    ASSERT_EQ(share->calls().size(), 2U);
    EXPECT_EQ(share->calls()[0].name, "ShareURL");
    EXPECT_EQ(share->calls()[0].content, OS_Support::Settings().androidMarketUrl);
    const SimulatedShareSheet::Call& image = share->calls()[1];
    EXPECT_EQ(image.name, "ShareImage");
    EXPECT_EQ(image.content, folder.path().string() + "/Resources/share_quillfang_gif.gif");
    EXPECT_EQ(image.message, "Vellmoor - " + OS_Support::Settings().shareStorePageUrl);
    EXPECT_EQ(image.subject, "");
    // The share is recorded although the file is missing; the flag tells whether the sheet really
    // opened.
    EXPECT_FALSE(image.shown) << "the game does not make the image";
    EXPECT_TRUE(log.contains("no image file at"));

    std::filesystem::create_directories(folder.path() / "Resources");
    // The stream is a temporary, so it is closed and the bytes are on disk at the end of this
    // statement, before the share looks for the file. A bare header is enough, because the sheet
    // asks for a file that exists and not for a valid picture.
    std::ofstream(folder.path() / "Resources" / "share_quillfang_gif.gif") << "GIF89a";
    shop.StartCoroutine(QVNotifly::SharingGame_Image());
    gameSeconds(0.2);
    EXPECT_TRUE(share->calls().back().shown);
}

TEST(SimulatedShareSheetTest, AnImageThatIsNotThereIsReportedAndNothingShown) {
    testing_support::LogCapture log;
    SimulatedShareSheet sheet;
    // Called without the wrapper's wait, so the call and the log line are there as soon as it
    // returns.
    sheet.ShareImage("/no/such/folder/picture.gif", "message", "");
    ASSERT_EQ(sheet.calls().size(), 1U);
    EXPECT_FALSE(sheet.calls()[0].shown);
    EXPECT_TRUE(log.contains("no image file at /no/such/folder/picture.gif"));
}

}  // namespace
