/*
 * Runs the OS_Support sign-in against simulated games services and checks the ids it publishes,
 * the ids it stores and what it hands on. Each sign-in test installs its service before calling
 * startSignIn with a try state, then advances time with seconds() or frames() and reads the
 * results. The fixture records the hand-over in startChecks and startGames, so comparing a whole
 * vector checks the number of calls as well as their values. Tests about a later start call
 * restart(), which keeps the stored ids but begins with empty records.
 */
#include <gtest/gtest.h>

#include <thread>

#include "PlatformFixture.h"
#include "support/LogCapture.h"

namespace {

using Outcome = SimulatedGamesService::Outcome;
using platform_testing::PlatformTest;

class SignInTest : public PlatformTest {
  protected:
    // The fallback text lets a test tell a key that was never written from one stored as an empty
    // string.
    std::string stored(const char* key) { return prefs.getString(key, "<absent>"); }
};

// ---- A new device, try state 1, for each answer of the games service ---------------------

struct NewDeviceCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    Outcome outcome;
    // True when the player ends up with the service's id and name, false when the result is a
    // guest.
    bool gamesIdentity;
    friend void PrintTo(const NewDeviceCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds just the parameter; TestWithParam would bring a second testing::Test
// base beside the one SignInTest already has.
class NewDeviceSignIn : public SignInTest, public testing::WithParamInterface<NewDeviceCase> {};

TEST_P(NewDeviceSignIn, GetsItsIdsStoredAndOneStartCheckWithCloudLoad) {
    const NewDeviceCase& c = GetParam();
    useGames(c.outcome);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(2);

    EXPECT_TRUE(OS_Support::GAME_SERVICE_LOGINED);
    // The user id comes from the device, not from the games service, so it is the same for a guest
    // and a signed-in player.
    EXPECT_EQ(OS_Support::UID, deviceId(1));
    if (c.gamesIdentity) {
        EXPECT_EQ(OS_Support::UID_GPGS, "g-player-7");
        EXPECT_EQ(OS_Support::GPGS_NICKNAME, "Ria");
        // This is the four-letter word, not an empty value; a guest's UID_GPGS holds the same
        // word.
        EXPECT_EQ(OS_Support::GAME_SERVICE_TOKEN, "null");
        EXPECT_EQ(prefs.getInt("UID_GPGS_NEW", 0), 1);
    } else {
        EXPECT_EQ(OS_Support::UID_GPGS, "null");
        EXPECT_EQ(OS_Support::GPGS_NICKNAME, "GUEST");
        EXPECT_EQ(OS_Support::GAME_SERVICE_TOKEN, "GUEST_TOKEN_" + deviceId(1));
        EXPECT_FALSE(prefs.hasKey("UID_GPGS_NEW"));
    }
    // Saved, not only pending: a crash right after sign-in keeps the ids.
    EXPECT_EQ(std::get<std::string>(prefs.saved().at("UID")), OS_Support::UID);
    EXPECT_EQ(std::get<std::string>(prefs.saved().at("UID_GPGS")), OS_Support::UID_GPGS);
    EXPECT_EQ(std::get<std::string>(prefs.saved().at("GPGS_NICKANME_CURRENT")), OS_Support::GPGS_NICKNAME);
    // The id is also kept in a second store, under another key.
    EXPECT_EQ(std::get<std::string>(plain.saved().at("DEVICE_UNIQUE_ID")), OS_Support::UID);

    EXPECT_EQ(startChecks, std::vector<bool>{true});
    // A new device waits for the start check's reply before the game starts.
    if (c.outcome != Outcome::Unavailable) {
        // A set-up that throws is tried again, and those later identity steps find the device
        // known and start the game, so that case is left out here.
        EXPECT_TRUE(startGames.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, NewDeviceSignIn,
                         testing::Values(NewDeviceCase{"AlreadySignedIn", Outcome::AlreadySignedIn, true},
                                         NewDeviceCase{"Succeeds", Outcome::Succeeds, true},
                                         NewDeviceCase{"Refuses", Outcome::Refuses, false},
                                         NewDeviceCase{"RequestThrows", Outcome::RequestThrows, false},
                                         NewDeviceCase{"SetupThrows", Outcome::Unavailable, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInTest, SetUpThatThrowsGivesAGuestAtOnceAndIsRetriedWhileTheTitleRuns) {
    SimulatedGamesService& games = useGames(Outcome::Unavailable);
    UIManagerTitle& titleScreen = startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    // The request would go out at about 0.8 s, so a guest seen after 0.2 s can come only from the
    // failed set-up itself.
    seconds(0.2);
    EXPECT_EQ(OS_Support::GPGS_NICKNAME, "GUEST");
    EXPECT_FALSE(OS_Support::Ins().isNativeGameServiceLoginProcessing);

    seconds(2);
    // The first attempt and at least two retries within 2.2 s; the lower bound leaves their exact
    // spacing open.
    EXPECT_GE(games.setupCalls, 3);
    // Later identity steps find the device known: same ids, no second start check,
    // and they ask the title to start the game.
    EXPECT_EQ(OS_Support::UID, deviceId(1));
    EXPECT_EQ(deviceIdsMade, 1);
    EXPECT_EQ(startChecks, std::vector<bool>{true});
    EXPECT_FALSE(startGames.empty());

    scene().Destroy(&titleScreen.gameObject());
    frames(1);
    // Read one frame after Destroy, so a retry made during that frame does not count as a late
    // one.
    const int setupsWhenTitleWent = games.setupCalls;
    seconds(3);
    EXPECT_EQ(games.setupCalls, setupsWhenTitleWent);
}

TEST_F(SignInTest, RequestThatThrowsClearsTheSetUpGuard) {
    useGames(Outcome::RequestThrows);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(2);
    // A guard left set would end a later sign-in task before its set-up.
    EXPECT_FALSE(OS_Support::Ins().isNativeGameServiceLoginProcessing);
    EXPECT_EQ(OS_Support::Ins().LoginTryState, 1);
}

// A service that answers from a thread of its own, as a real one may.
class ThreadAnsweringGamesService final : public GamesService {
  public:
    // Destroying a std::thread that is still joinable terminates the process.
    ~ThreadAnsweringGamesService() override { join(); }
    // May be called again after the thread was joined: joinable() is then false, so the test and
    // the destructor can both call it.
    void join() {
        if (worker.joinable()) worker.join();
    }
    void Initialize() override {}
    bool IsAuthenticated() const override { return false; }
    // The callback moves into the thread, so it outlives this call and runs off the main loop.
    // Assigning to a joinable std::thread terminates the process, so join() must come before a
    // second request.
    void Authenticate(AuthenticateResult onResult) override {
        worker = std::thread([onResult = std::move(onResult)] { onResult(true, ""); });
    }
    std::string UserId() const override { return "g-thread"; }
    std::string UserName() const override { return "Tam"; }
    void SignOut() override {}
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}

    std::thread worker;
};

TEST_F(SignInTest, AnswerFromAnotherThreadIsActedOnInTheMainLoop) {
    auto owned = std::make_unique<ThreadAnsweringGamesService>();
    // Taken before the move; the object keeps its address when the unique_ptr hands over
    // ownership.
    ThreadAnsweringGamesService& games = *owned;
    PlatformServices::SetGames(std::move(owned));
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    // A joinable worker shows that the request was made.
    ASSERT_TRUE(loop.runUntil(
        scene(), [&] { return games.worker.joinable(); }, 120));
    // After the join the callback has run to its end, so the false below shows that the answer is
    // waiting for the main loop, not that it has yet to arrive.
    games.join();
    EXPECT_FALSE(OS_Support::GAME_SERVICE_LOGINED);
    frames(1);
    EXPECT_TRUE(OS_Support::GAME_SERVICE_LOGINED);
    EXPECT_EQ(OS_Support::UID_GPGS, "g-thread");
}

// ---- A games-service request that is never answered ---------------------------------------

TEST_F(SignInTest, UnansweredRequestEndsAfterTheTimeOutAsARefusal) {
    OS_SupportSettings settings;
    settings.signInTimeoutSeconds = 5;
    OS_Support::SetSettings(settings);
    SimulatedGamesService& games = useGames(Outcome::NeverAnswers);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);

    seconds(5);  // the request went out at about 0.8 s
    EXPECT_EQ(games.authenticateCalls, 1);
    EXPECT_FALSE(OS_Support::GAME_SERVICE_LOGINED);
    EXPECT_TRUE(startChecks.empty());

    // With the request at about 0.8 s and a limit of 5 s, the time-out falls near 5.8 s: after the
    // first wait of 5 s and before this one ends at 6 s.
    seconds(1);
    EXPECT_TRUE(OS_Support::GAME_SERVICE_LOGINED);
    EXPECT_EQ(OS_Support::GPGS_NICKNAME, "GUEST");
    EXPECT_EQ(startChecks, std::vector<bool>{true});

    // The answer that finally comes changes nothing.
    ASSERT_TRUE(games.answerKeptRequest(true));
    seconds(1);
    EXPECT_EQ(OS_Support::UID_GPGS, "null");
    EXPECT_EQ(prefs.getString("UID_GPGS", ""), "null");
    EXPECT_TRUE(startGames.empty());
    // The settings are static, so the defaults go back for later tests, such as the one that
    // expects 30 seconds.
    OS_Support::SetSettings({});
}

TEST_F(SignInTest, TimeOutRunsOnRealTimeAndDefaultsToThirtySeconds) {
    EXPECT_EQ(OS_Support::Settings().signInTimeoutSeconds, 30.0f);
    useGames(Outcome::NeverAnswers);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(1);
    // At this scale 29 real seconds are about 0.0003 s of game time, so a wait on scaled time
    // would not end here. The request is already out, which puts the time-out near 30.8 s, between
    // the checks at 30 s and 31 s.
    engine::Time::setTimeScale(0.00001f);  // a pause must not stretch the wait
    seconds(29);
    EXPECT_FALSE(OS_Support::GAME_SERVICE_LOGINED);
    seconds(1);
    EXPECT_TRUE(OS_Support::GAME_SERVICE_LOGINED);
}

// ---- The ids on the next start --------------------------------------------------------------

TEST_F(SignInTest, GuestIdsAreReusedOnTheNextStartEvenWhenTheGamesServiceNowSignsIn) {
    useGames(Outcome::Refuses);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(2);
    const std::string guestUid = OS_Support::UID;

    restart();
    useGames(Outcome::Succeeds);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(2);
    EXPECT_EQ(OS_Support::UID, guestUid);
    EXPECT_EQ(OS_Support::UID_GPGS, "null");
    EXPECT_EQ(OS_Support::GPGS_NICKNAME, "GUEST");
    // The count runs on across restart(), so 1 means that the second start made no new id.
    EXPECT_EQ(deviceIdsMade, 1);
    // The device is known now, so its start check does not ask for a cloud load.
    EXPECT_EQ(startChecks, std::vector<bool>{false});
    EXPECT_EQ(startGames, std::vector<int32_t>{1});
}

TEST_F(SignInTest, ReturningPlayerIsSignedInWithoutWaitingForTheGamesService) {
    useGames(Outcome::Succeeds);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(2);

    restart();
    // A service that stays silent proves that the stored ids alone are enough.
    SimulatedGamesService& games = useGames(Outcome::NeverAnswers);
    startSignIn(OS_Support::LOGIN_TRY_STATE_RETURNING);
    seconds(0.5);
    EXPECT_FALSE(OS_Support::GAME_SERVICE_LOGINED);
    seconds(0.5);
    EXPECT_TRUE(OS_Support::GAME_SERVICE_LOGINED);
    EXPECT_EQ(OS_Support::UID, deviceId(1));
    EXPECT_EQ(OS_Support::UID_GPGS, "g-player-7");
    EXPECT_EQ(OS_Support::GPGS_NICKNAME, "Ria");
    EXPECT_EQ(startChecks, std::vector<bool>{false});
    EXPECT_EQ(startGames, std::vector<int32_t>{1});

    // A late refusal, or the time-out, changes nothing for a returning player.
    ASSERT_TRUE(games.answerKeptRequest(false));
    // Longer than the default limit of 30 s, so the time-out would have struck by now.
    seconds(40);
    EXPECT_EQ(OS_Support::UID_GPGS, "g-player-7");
    EXPECT_EQ(startGames, std::vector<int32_t>{1});
}

TEST_F(SignInTest, MissingNicknameOfAReturningDeviceIsStoredBackEmpty) {
    // A usable UID alone makes the device known. The missing nickname then becomes empty rather
    // than GUEST, while the missing games id becomes the word null.
    prefs.setString("UID", "known-player");
    prefs.save();
    useGames(Outcome::Refuses);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(2);
    EXPECT_EQ(OS_Support::UID, "known-player");
    EXPECT_EQ(OS_Support::GPGS_NICKNAME, "");
    EXPECT_EQ(stored("GPGS_NICKANME_CURRENT"), "");
    EXPECT_EQ(stored("UID_GPGS"), "null");
    EXPECT_EQ(deviceIdsMade, 0);
}

TEST_F(SignInTest, UnusableStoredUserIdIsKeptAsideAndTheDeviceSignsInAsNew) {
    testing_support::LogCapture log;
    prefs.setString("UID", "");
    prefs.save();
    useGames(Outcome::Refuses);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(2);
    EXPECT_EQ(OS_Support::UID, deviceId(1));
    EXPECT_EQ(stored("UID"), deviceId(1));
    // The copy of the empty id is itself empty; without a copy this would read <absent>.
    EXPECT_EQ(stored("UID_BACKUP"), "");
    EXPECT_EQ(startChecks, std::vector<bool>{true});
    EXPECT_TRUE(log.contains("stored user id unusable"));

    // Another unusable id later keeps the first copy; the same one is kept once.
    for (const char* unusable : {"null\n", "", "null\n"}) {
        // UID_BACKUP already holds the empty id, so the first pass writes UID_BACKUP_1. The second
        // pass matches UID_BACKUP and the third matches UID_BACKUP_1, so UID_BACKUP_2 is not
        // created.
        prefs.setString("UID", unusable);
        OS_Support::Ins().StartGuestLogin(OS_Support::CALLER_REFUSED);
    }
    EXPECT_EQ(stored("UID_BACKUP"), "");
    EXPECT_EQ(stored("UID_BACKUP_1"), "null\n");
    EXPECT_EQ(stored("UID_BACKUP_2"), "<absent>");
}

// Covers both sides of the length limit, 128 accepted and 129 refused. A space passes, but a line
// break, a byte outside ASCII, the empty string and the bare word null do not.
TEST(UsableUserIdTest, FollowsTheIdentityRule) {
    EXPECT_TRUE(OS_Support::IsUsableUserId("0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9"));
    EXPECT_TRUE(OS_Support::IsUsableUserId(std::string(128, 'a')));
    EXPECT_TRUE(OS_Support::IsUsableUserId("a b"));
    EXPECT_FALSE(OS_Support::IsUsableUserId(std::string(129, 'a')));
    EXPECT_FALSE(OS_Support::IsUsableUserId(""));
    EXPECT_FALSE(OS_Support::IsUsableUserId("null"));
    EXPECT_FALSE(OS_Support::IsUsableUserId("line\nbreak"));
    EXPECT_FALSE(OS_Support::IsUsableUserId("caf\xC3\xA9"));
}

// ---- Once per process ---------------------------------------------------------------------

TEST_F(SignInTest, TwoIdentityStepsOfOneProcessPostOneStartCheck) {
    prefs.setString("UID", deviceId(1));
    prefs.setString("UID_GPGS", "g-player-7");
    prefs.save();
    useGames(Outcome::AlreadySignedIn);
    startSignIn(OS_Support::LOGIN_TRY_STATE_RETURNING);
    seconds(2);
    // The immediate sign-in (caller 100) and the returning step (caller 300) both ran.
    EXPECT_EQ(startGames, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(startChecks, std::vector<bool>{false});
}

TEST_F(SignInTest, SecondSignInTaskEndsAtTheSetUpGuard) {
    SimulatedGamesService& games = useGames(Outcome::Succeeds);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(2);
    // The second task stops before the set-up, not merely before the request.
    EXPECT_EQ(games.setupCalls, 1);
    EXPECT_EQ(games.authenticateCalls, 1);
    EXPECT_EQ(startChecks.size(), 1u);
}

TEST_F(SignInTest, TryStateOtherThanOneOrTwoSignsNobodyIn) {
    SimulatedGamesService& games = useGames(Outcome::Succeeds);
    startSignIn(0);
    seconds(2);
    // The set-up runs for this try state too; what is left out is the request and the identity
    // step.
    EXPECT_EQ(games.setupCalls, 1);
    EXPECT_EQ(games.authenticateCalls, 0);
    EXPECT_FALSE(OS_Support::GAME_SERVICE_LOGINED);
}

// ---- Hand-over to the server client and the title ------------------------------------------

TEST_F(SignInTest, WithoutRecordersTheIdentityStepReachesTheServerClientAndTheTitle) {
    // Emptying the hand-over takes away the fixture's recorders, so the calls go through to the
    // server client and the title.
    OS_Support::handOver = {};
    testing_support::LogCapture log;
    OS_Support::LOG_LOGIN = true;
    prefs.setString("UID", "known-player");
    prefs.save();
    useGames(Outcome::Refuses);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(2);
    EXPECT_TRUE(log.contains("[ UIManagerTitle ] -> StartGame() - CALLER : 1"));
    EXPECT_NE(scene().Find("QVServerAction"), nullptr);
}

// ---- Diagnostics ------------------------------------------------------------------------------

TEST_F(SignInTest, LogSwitchesAreTheEngineLogSwitches) {
    testing_support::LogCapture log;
    EXPECT_FALSE(OS_Support::LOG_LOGIN);
    // Checked in both directions: a switch set by name shows in the field, and a value assigned to
    // the field shows under the name.
    engine::DiagnosticLog::setSwitch("LOG_LOGIN", true);
    EXPECT_TRUE(OS_Support::LOG_LOGIN);
    OS_Support::LOG_DB = true;
    EXPECT_TRUE(engine::DiagnosticLog::isOn("LOG_DB"));
    OS_Support::LOG_DB = false;
    EXPECT_FALSE(engine::DiagnosticLog::isOn("LOG_DB"));
}

TEST_F(SignInTest, SignInLogsNeitherTheTokenNorTheIds) {
    testing_support::LogCapture log;
    OS_Support::LOG_LOGIN = true;
    // This outcome takes the guest path, whose token contains the device id, so both texts exist
    // and could leak into the log.
    useGames(Outcome::Unavailable);
    startSignIn(OS_Support::LOGIN_TRY_STATE_NEW);
    seconds(1);
    // Without this line an empty log would pass the loop below unnoticed.
    ASSERT_TRUE(log.contains("GPGS_LOGIN_FAILED - E1"));
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("GUEST_TOKEN_"), std::string::npos) << line;
        EXPECT_EQ(line.find(deviceId(1)), std::string::npos) << line;
    }
}

}  // namespace
