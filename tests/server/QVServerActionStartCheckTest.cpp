// The start check against the local game server: what it sends, what it keeps,
// the popups of each outcome and when it asks the title screen to start.
#include <gtest/gtest.h>

#include <algorithm>

#include "LocalServerFixture.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerTitle.h"
#include "platform/PlatformServices.h"
#include "platform/SimulatedLocalNotificationService.h"
#include "support/LogCapture.h"

namespace {

using localserver::ScriptedReply;
using server_testing::LocalServerTest;
using Json = nlohmann::ordered_json;

// Every test starts signed in, with a title object whose isLoginStart is already true and a
// notification wrapper in the scene. A test scripts the reply, runs the check and then reads three
// kinds of evidence: the requests the server received, the captured log lines and the recorded
// popups.
class StartCheckTest : public LocalServerTest {
  protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        // The check polls for sign-in before it sends, so the flag must be true here or each test
        // would sit through that wait.
        OS_Support::GAME_SERVICE_LOGINED = true;
        OS_Support::LOG_SERVER = true;
        engine::DiagnosticLog::setSwitch("LOG_LOGIN", true);
        // The title only receives the start; it starts no sign-in of its own here.
        scene().CreateGameObject("UIManager (Title)")->AddComponent<UIManagerTitle>()->isLoginStart = true;
        // The wrapper makes the end of a check visible, since ended() looks for the reschedule it
        // starts. A test that removes it needs another end signal.
        addNotificationWrapper();
        // The hook records "title|text" and drops the callback, so a dialog counts as shown but is
        // never answered.
        ServerClientHooks::Get().PopUpOK_CANCEL = [this](const std::string& title, const std::string& text,
                                                         std::function<void()>) {
            okCancel.push_back(title + "|" + text);
        };
    }
    void TearDown() override {
        // The flag is static and outlives the fixture object, so it is put back before the next
        // test.
        OS_Support::LOG_SERVER = false;
        LocalServerTest::TearDown();
    }

    // The check ends with the notification reschedule.
    bool ended() { return rescheduleStarted(); }
    // Drives one check from the call to the reschedule. A timeout is an EXPECT failure, not an
    // ASSERT, so the caller's own expectations still run and show how far the check got.
    void runStartCheck(bool newDevice) {
        QVServerAction::Ins().game_start_checker_doing(newDevice);
        EXPECT_TRUE(framesUntil([this] { return ended(); })) << "start check did not end";
    }
    // Counts the log lines that name both StartGame() and this caller; each match adds 1 to n.
    // Caller 1 is the start a test makes itself, caller 2 the one the check makes.
    int startGames(int caller) const {
        int n = 0;
        for (const std::string& line : log.lines)
            n += line.find("StartGame()") != std::string::npos &&
                 line.find("CALLER : " + std::to_string(caller)) != std::string::npos;
        return n;
    }
    // Returns the index of the first matching line, so two results can be compared as an order of
    // events. npos is the largest size_t: a missing line would compare as later than any found
    // one, so callers must rule it out.
    size_t lineOf(const std::string& part) const {
        for (size_t i = 0; i < log.lines.size(); ++i)
            if (log.lines[i].find(part) != std::string::npos) return i;
        return std::string::npos;
    }
    // Reads the flag from the first start check request. The two fallback texts tell a request
    // without the field from no request at all.
    std::string sentFirstLogin() const {
        for (const auto& r : server->received())
            if (r.action == "game_start_checker") return r.envelope.value("firstLogin", "<none>");
        return "<not sent>";
    }

    testing_support::LogCapture log;
    std::vector<std::string> okCancel;
};

TEST_F(StartCheckTest, NewDeviceWaitsForTheCheckThenStartsAfterSettingsAndRestore) {
    // The delayed reply leaves a window in which the check is pending; the ten frames below fall
    // inside it.
    server->script("game_start_checker", ScriptedReply::Ok({{"lk", "key-1"}, {"save", "1"}}).after(300));
    QVServerAction& sa = QVServerAction::Ins();
    sa.game_start_checker_doing(true);
    // No frame has run yet, so the call itself must set this flag.
    EXPECT_TRUE(sa.STATE_TRY_TO_ACCESS_SERVER);
    frames(10);
    EXPECT_EQ(startGames(2), 0) << "the profile must not load before the reply";

    ASSERT_TRUE(framesUntil([this] { return ended(); }));
    EXPECT_EQ(sentFirstLogin(), "1");
    EXPECT_EQ(startGames(2), 1);
    EXPECT_EQ(sa.LK, "key-1");
    EXPECT_TRUE(sa.IS_START_CHECKER_SUCCESS);
    EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 1);
    EXPECT_FALSE(sa.IsCheckServerValidationFailed(false));
    // These lines mark three stages that must keep their order: settings from the server, then the
    // cloud restore, then the start that loads the profile. The asserts stop a missing restore
    // line from passing as "later"; a missing start line is caught by the startGames(2) count
    // above.
    const size_t settings = lineOf("InitGameSettingVersion : FROM_SERVER true");
    const size_t restore = lineOf("CloudLoadToSaveClinet");
    const size_t start = lineOf("CALLER : 2");
    ASSERT_NE(settings, std::string::npos);
    ASSERT_NE(restore, std::string::npos);
    EXPECT_LT(settings, restore);
    EXPECT_LT(restore, start);
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(log.contains("key-1")) << "the login key is never logged";
}

TEST_F(StartCheckTest, KnownRegisteredDeviceSendsFirstLoginZeroAndDoesNotStartAgain) {
    // This mark alone turns firstLogin to "0" for a known device; the next test leaves it unset
    // and gets "1".
    DB_PlayerGameData::Ins().SERVER_REGISTERED(1);
    // Sign-in itself asks for the start of a known device's game.
    UIManagerTitle::Ins()->StartGame(1);
    runStartCheck(false);
    EXPECT_EQ(sentFirstLogin(), "0");
    // One start from caller 1 and none from caller 2 shows that the check added no second start.
    EXPECT_EQ(startGames(1), 1);
    EXPECT_EQ(startGames(2), 0);
    // The search text keeps the spelling used in the log; a corrected spelling here would match
    // nothing and the expectation would pass for no reason.
    EXPECT_FALSE(log.contains("CloudLoadToSaveClinet"));
}

// The argument says the device is known, yet the registered mark is still 0, so the check goes out
// as a first login and takes the same path as a new device.
TEST_F(StartCheckTest, KnownButUnregisteredDeviceAsksForACloudLoadAndStartsAgain) {
    runStartCheck(false);
    EXPECT_EQ(sentFirstLogin(), "1");
    EXPECT_EQ(startGames(2), 1);
    EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 1);
}

TEST_F(StartCheckTest, LoginKeyOfTheServerGoesInTheNextEnvelope) {
    // No reply is scripted, so the local server answers by itself and issues a 32-character key.
    runStartCheck(true);
    QVServerAction& sa = QVServerAction::Ins();
    ASSERT_EQ(sa.LK.size(), 32u);

    // The server accepts a later action only with the key it issued.
    bool done = false;
    std::string reply;
    // A coroutine that captures nothing: its parameters are copied into its frame, while captures
    // would live in the lambda object. The two pointers refer to locals of the test, which stay
    // alive because the test waits for done.
    auto send = [](std::string* out, bool* finished) -> engine::Task {
        QVServerAction& client = QVServerAction::Ins();
        Json json = client.MakeSendingJsonClass("game_supply_get");
        QVHttpPost post = client.MakeHttpPost(json);
        QVHttpTransfer transfer = post.connectToServer_IE();
        engine::WaitAwaitable wait = QVWaitForTransfer(transfer);
        // The transfer and the awaitable are named locals, so both live in the coroutine frame
        // across this wait. The result is written before the finished flag, so the waiting test
        // never sees done with an empty reply.
        co_await wait;
        *out = post.getResult();
        *finished = true;
    };
    sa.StartCoroutine(send(&reply, &done));
    ASSERT_TRUE(framesUntil([&] { return done; }));
    // The start check's StartGame also loads the profile, whose server-time fetch
    // may come in between; the action's own request is the one to look at.
    const auto received = server->received();
    const auto action = std::find_if(received.begin(), received.end(),
                                     [](const auto& r) { return r.action == "game_supply_get"; });
    ASSERT_NE(action, received.end());
    // The "" fallback can't equal a 32-character key, so an envelope without the field fails here.
    EXPECT_EQ(action->envelope.value("lk", ""), sa.LK);
    EXPECT_EQ(action->refusal, "");
    EXPECT_EQ(sa.RefineData(reply), 1);
    EXPECT_FALSE(log.contains(sa.LK));
}

TEST_F(StartCheckTest, RefusalReadsStoredSettingsShowsToastAndErrorButStartsTheNewGame) {
    const TD& td = TD::Ins();
    // A refusal is still an answer from the server, unlike the failures in the next test: the
    // stored settings are read and a toast appears beside the popup.
    server->script("game_start_checker", ScriptedReply::Refused("korvane_champs_checking_server"));
    runStartCheck(true);
    QVServerAction& sa = QVServerAction::Ins();
    // Whole vectors are compared, so a second toast or popup fails as well.
    EXPECT_EQ(toasts, std::vector<std::string>{td.MESSAGE_INTERNET_CONNECTION_ERROR});
    EXPECT_EQ(popups, std::vector<std::string>{td.SERVER + "|" + td.SERVER_MAINTAINANCE});
    EXPECT_TRUE(log.contains("InitGameSettingVersion : FROM_SERVER false"));
    EXPECT_TRUE(sa.LK.empty());
    EXPECT_FALSE(sa.IS_START_CHECKER_SUCCESS);
    EXPECT_TRUE(sa.IsCheckServerValidationFailed(false));
    EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 0);
    EXPECT_EQ(startGames(2), 1);
}

TEST_F(StartCheckTest, FailedCheckShowsOnlyItsPopupLeavesSettingsAndStartsTheNewGame) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        // The number of popups expected: 1 for maintenance and for no connection, 0 for the other
        // two.
        size_t popups;
    };
    const std::vector<Case> cases = {
        {"maintenance", ScriptedReply::MaintenanceFor(60), 1},
        {"no connection", ScriptedReply::Empty(), 1},
        {"SE", ScriptedReply::ServerSE(), 0},
        {"not JSON", ScriptedReply::GarbageBody(server_testing::Wrapped("x")), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset drops the objects made by SetUp or by the case before, so the title and the
        // wrapper have to be made again.
        engine::Scene::reset();
        scene().CreateGameObject("UIManager (Title)")->AddComponent<UIManagerTitle>()->isLoginStart = true;
        addNotificationWrapper();
        popups.clear();
        toasts.clear();
        // startGames counts over the whole log; without this clear the second case would find 2
        // starts instead of 1.
        log.lines.clear();
        server->script("game_start_checker", c.reply);
        runStartCheck(true);
        EXPECT_EQ(popups.size(), c.popups);
        EXPECT_TRUE(toasts.empty());
        EXPECT_FALSE(log.contains("InitGameSettingVersion"));
        EXPECT_FALSE(QVServerAction::Ins().IS_START_CHECKER_SUCCESS);
        EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 0);
        EXPECT_EQ(startGames(2), 1);
    }
}

TEST_F(StartCheckTest, UpdateNeededShowsTheButtonAndTheDialogAndTheGameGoesOn) {
    const TD& td = TD::Ins();
    UIManagerMain* lobby = scene().CreateGameObject("UIManager (Main)")->AddComponent<UIManagerMain>();
    lobby->Button_Need_Client_Update =
        scene().CreateGameObject("Button_Need_Client_Update", &lobby->gameObject());
    // Hidden first, so that finding it active later proves the check showed it.
    lobby->Button_Need_Client_Update->SetActive(false);
    server->script("game_start_checker", ScriptedReply::Ok({{"lk", "k"}, {"nup", "1"}}));
    runStartCheck(true);
    EXPECT_TRUE(lobby->Button_Need_Client_Update->activeSelf());
    EXPECT_EQ(okCancel, std::vector<std::string>{td.UPDATE_NEEDED + "|" + td.UPDATE_GOTO_MARKET});
    EXPECT_EQ(quits, 0);  // nothing pressed yet
    EXPECT_TRUE(QVServerAction::Ins().IS_START_CHECKER_SUCCESS);
    // The dialog is still unanswered at this point, so the start doesn't wait for the player's
    // choice.
    EXPECT_EQ(startGames(2), 1);
}

TEST_F(StartCheckTest, WaitsForSignInBeforeSending) {
    OS_Support::GAME_SERVICE_LOGINED = false;
    QVServerAction::Ins().game_start_checker_doing(true);
    seconds(1.0);
    EXPECT_TRUE(server->received().empty());
    OS_Support::GAME_SERVICE_LOGINED = true;
    EXPECT_TRUE(framesUntil([this] { return ended(); }));
    // Polling for sign-in must not pile up requests: one check sends one, however long it waited.
    EXPECT_EQ(server->received().size(), 1u);
}

TEST_F(StartCheckTest, SendsAnywayAfterAThousandPolls) {
    OS_Support::GAME_SERVICE_LOGINED = false;
    QVServerAction::Ins().game_start_checker_doing(true);
    // The two waits bracket the limit. A thousand polls at about 0.15 s come to 150 s, so nothing
    // may be sent by 149 s, and the check goes on once 150 s have passed, still without a sign-in.
    seconds(149.0);
    EXPECT_TRUE(server->received().empty());
    seconds(1.5);
    EXPECT_TRUE(framesUntil([this] { return ended(); }));
    EXPECT_EQ(server->received().size(), 1u);
}

TEST_F(StartCheckTest, TheEndOfTheCheckReschedulesTheReminders) {
    auto service = std::make_unique<SimulatedLocalNotificationService>();
    // The reference is taken before the move, because the unique_ptr is null afterwards and
    // PlatformServices owns the object.
    SimulatedLocalNotificationService& notifications = *service;
    PlatformServices::SetNotifications(std::move(service));
    runStartCheck(true);
    EXPECT_EQ(notifications.callsNamed("ClearDelivered").size(), 1u);
    EXPECT_EQ(notifications.callsNamed("CancelAll").size(), 1u);
    // Clearing and cancelling are done by the end of the check, but the scheduling comes later, so
    // the test lets more time pass.
    seconds(25.0);
    EXPECT_FALSE(notifications.callsNamed("ScheduleAfter").empty()) << "the scheduling pass ran";
}

TEST_F(StartCheckTest, ASceneWithoutTheNotificationWrapperStillEndsTheCheck) {
    // The wrapper must be gone before the check starts. runStartCheck can't be used here, since it
    // waits for the reschedule, so the success mark serves as the end signal.
    scene().DestroyImmediate(&QVNotifly::Ins->gameObject());
    QVServerAction::Ins().game_start_checker_doing(true);
    // Nothing waits after the success mark: once it is set the check has ended.
    ASSERT_TRUE(framesUntil([] { return QVServerAction::Ins().IS_START_CHECKER_SUCCESS; }));
    frames(2);
    EXPECT_EQ(scene().FindObjectOfType<QVNotifly>(true), nullptr) << "nothing makes the wrapper";
    EXPECT_EQ(startGames(2), 1);
}

}  // namespace
