/*
 * Runs QVFirebase against a simulated analytics service whose set-up completion can be held back,
 * fail its dependency check or throw on logging. The tests install the service with useAnalytics
 * before they first call Ins, then wait for the completion, which arrives on another thread,
 * before they read the ready flag or the recorded events. Events sent before readiness are lost
 * rather than queued. The parameterised test at the end drives the same path from a guest login in
 * OS_Support, which checks for readiness over a limited time.
 */
#include "platform/QVFirebase.h"

#include <gtest/gtest.h>

#include <thread>

#include "PlatformFixture.h"
#include "support/LogCapture.h"

namespace {

using Outcome = SimulatedGamesService::Outcome;
using platform_testing::PlatformTest;

class AnalyticsTest : public PlatformTest {
  protected:
    // Keeps the order of logging, so comparing the result with a list checks count and order as
    // well as names.
    static std::vector<std::string> names(const SimulatedAnalyticsService& service) {
        std::vector<std::string> n;
        for (const auto& e : service.events()) n.push_back(e.name);
        return n;
    }
};

TEST_F(AnalyticsTest, EventsBeforeTheSetUpHasCompletedAreDroppedAndNeverReplayed) {
    // Held completion keeps the set-up pending, so the three calls below surely arrive while the
    // ready flag is false.
    SimulatedAnalyticsService& service = useAnalytics(/*holdCompletion=*/true);
    QVFirebase& analytics = QVFirebase::Ins();
    analytics.LogEvent("START_PLAYING_NORMAL");
    analytics.LogEvent("SHOP", "IAP_START", "diamond_1");
    analytics.LogEvent_Login();
    EXPECT_FALSE(analytics.isFirebaseInitialized());

    // Releasing only lets the worker go on; without the wait, the checks below would race with it.
    service.releaseCompletion();
    service.waitForCompletion();
    EXPECT_TRUE(analytics.isFirebaseInitialized());
    EXPECT_TRUE(service.events().empty());

    analytics.LogEvent("GACHA_NORMAL_FREE");
    EXPECT_EQ(names(service), std::vector<std::string>{"GACHA_NORMAL_FREE"});
}

TEST_F(AnalyticsTest, SetUpRunsOnTheServiceWorkerAndItsReadyFlagReachesTheMainThread) {
    SimulatedAnalyticsService& service = useAnalytics(/*holdCompletion=*/true);
    QVFirebase& analytics = QVFirebase::Ins();
    frames(3);
    EXPECT_FALSE(analytics.isFirebaseInitialized());

    service.releaseCompletion();
    service.waitForCompletion();
    // A default thread id stands for no thread, so this check tells a completion that never ran
    // from one that ran on a worker.
    EXPECT_NE(service.completionThread(), std::thread::id());
    EXPECT_NE(service.completionThread(), std::this_thread::get_id());
    EXPECT_TRUE(analytics.isFirebaseInitialized());
    EXPECT_TRUE(service.collectionEnabled());
    EXPECT_EQ(service.signUpMethod(), "Google");
    EXPECT_EQ(service.sessionTimeout(), std::chrono::minutes(30));
    EXPECT_TRUE(service.crashReportingStarted());
}

TEST_F(AnalyticsTest, ParameterFormsPassTheirNameAndValue) {
    SimulatedAnalyticsService& service = useAnalytics(false);
    QVFirebase& analytics = QVFirebase::Ins();
    service.waitForCompletion();
    analytics.LogEvent("SHOP", "IAP_PURCHASED", "diamond_1");
    // The explicit integer types select the overload. std::get throws when the variant holds
    // another type, so the reads below check the stored type too. 9'000'000'000 does not fit in 32
    // bits and would show any narrowing.
    analytics.LogEvent("E_INT", "P", int32_t{7});
    analytics.LogEvent("E_LONG", "P", int64_t{9'000'000'000});
    analytics.LogEvent("E_DOUBLE", "P", 2.5);
    analytics.LogEvent_Login();

    const auto events = service.events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].parameter->name, "IAP_PURCHASED");
    EXPECT_EQ(std::get<std::string>(events[0].parameter->value), "diamond_1");
    EXPECT_EQ(std::get<int32_t>(events[1].parameter->value), 7);
    EXPECT_EQ(std::get<int64_t>(events[2].parameter->value), 9'000'000'000);
    EXPECT_EQ(std::get<double>(events[3].parameter->value), 2.5);
    EXPECT_TRUE(events[4].isLogin);
}

TEST_F(AnalyticsTest, FailingDependencyCheckLeavesAnalyticsOffForGood) {
    testing_support::LogCapture log;
    OS_Support::LOG_NATIVE = true;
    SimulatedAnalyticsService& service = useAnalytics(false, AnalyticsDependencyStatus::UnavailableMissing);
    QVFirebase& analytics = QVFirebase::Ins();
    // The completion arrives for a failed check too, so this wait returns and the flag is read
    // after the outcome is known.
    service.waitForCompletion();
    analytics.LogEvent("START_PLAYING_NORMAL");
    EXPECT_FALSE(analytics.isFirebaseInitialized());
    EXPECT_TRUE(service.events().empty());
    EXPECT_FALSE(service.collectionEnabled());
    EXPECT_TRUE(log.contains("UnavailableMissing"));
    EXPECT_TRUE(log.contains("START_PLAYING_NORMAL / ready : false"));
}

TEST_F(AnalyticsTest, FailingServiceCallsAreSwallowed) {
    SimulatedAnalyticsService& service = useAnalytics(false);
    QVFirebase& analytics = QVFirebase::Ins();
    service.waitForCompletion();
    // Switched on after the set-up has finished, so that the logging calls alone meet the
    // exception.
    service.setLogThrows(true);
    EXPECT_NO_THROW(analytics.LogEvent("A"));
    EXPECT_NO_THROW(analytics.LogEvent("A", "P", "x"));
    EXPECT_NO_THROW(analytics.LogEvent("A", "P", 1.5));
    EXPECT_NO_THROW(analytics.LogEvent("A", "P", int64_t{1}));
    EXPECT_NO_THROW(analytics.LogEvent_Login());
}

// ---- The login event of sign-in ------------------------------------------------------------

class LoginEventTest : public AnalyticsTest, public testing::WithParamInterface<std::pair<double, bool>> {};

TEST_P(LoginEventTest, IsLoggedWhenAnalyticsIsReadyWithinFifteenChecks) {
    const auto [readyAfterSeconds, logged] = GetParam();
    SimulatedAnalyticsService& service = useAnalytics(/*holdCompletion=*/true);
    QVFirebase::Ins();
    prefs.setString("UID", "known-player");
    OS_Support::Ins().StartGuestLogin(OS_Support::CALLER_RETURNING);

    seconds(readyAfterSeconds);
    service.releaseCompletion();
    service.waitForCompletion();
    // Leaves time for a check that is still to come. In the 20.0 case 40 seconds pass in all, and
    // still no event may appear.
    seconds(20);
    const auto events = service.events();
    // The exact size also catches a login event logged more than once.
    EXPECT_EQ(events.size(), logged ? 1u : 0u);
    if (logged) {
        EXPECT_TRUE(events[0].isLogin);
    }
}

// The values lie on both sides of the limit: ready at 14.5 seconds still gets the event, ready at
// 16 does not.
INSTANTIATE_TEST_SUITE_P(ReadyTimes, LoginEventTest,
                         testing::Values(std::pair{0.0, true}, std::pair{14.5, true}, std::pair{16.0, false},
                                         std::pair{20.0, false}));

}  // namespace
