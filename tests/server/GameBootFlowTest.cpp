// The game's start as the application runs it: the stores in a data folder,
// sign-in without a games service, the start check and clock against the local
// server, the profile load and the lobby; then a second launch on the same folder.
#include <gtest/gtest.h>

#include <string>

#include "LocalServerFixture.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/DataDirectory.h"
#include "lobby/GameBoot.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerTitle.h"
#include "support/NoticePopup.h"
#include "support/TempDirectory.h"

namespace {

using localserver::ScriptedReply;
using server_testing::LocalServerTest;

class GameBootFlowTest : public LocalServerTest {
  protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        engine::SetDataDirectoryOverride(folder.path());
    }
    void TearDown() override {
        quit();
        engine::SetDataDirectoryOverride({});
        LocalServerTest::TearDown();
    }

    // One launch of the application until the lobby is open and the start check
    // has ended; false when it never gets there.
    bool launch() {
        quit();
        OS_Support::ResetProcessState();
        OpenGameStores();
        addNotificationWrapper();
        BootGame(scene());
        // This scene has no layout: the boot made the notice popup bare.
        testing_support::GiveNoticeLabels(*UIManagerMain::Ins()->popUpNotice);
        // A launch after the first waits for the player's touch on the title.
        UIManagerTitle::Ins()->PressLoginStartGame();
        return framesUntil([] {
            return DB_PlayerGameData::isLoaded && UIManagerTitle::Ins() == nullptr && rescheduleStarted();
        });
    }
    void quit() {
        engine::Scene::reset();
        ShutdownGame();
    }
    int startChecks() const {
        int n = 0;
        for (const auto& r : server->received()) n += r.action == "game_start_checker";
        return n;
    }
    std::string lastFirstLogin() const {
        std::string value = "<not sent>";
        for (const auto& r : server->received())
            if (r.action == "game_start_checker") value = r.envelope.value("firstLogin", "<none>");
        return value;
    }

    testing_support::TempDirectory folder;
};

TEST_F(GameBootFlowTest, FirstLaunchRegistersAndTheSecondFindsTheSameProfile) {
    ASSERT_TRUE(launch());
    const std::string uid = OS_Support::UID;
    EXPECT_EQ(startChecks(), 1);
    EXPECT_EQ(lastFirstLogin(), "1");
    EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 1);
    DB_PlayerGameData::Ins().setCoin(777);
    // The sign-in retries stop with the title; no further check goes out.
    seconds(5);
    EXPECT_EQ(startChecks(), 1);

    ASSERT_TRUE(launch());
    EXPECT_EQ(OS_Support::UID, uid);
    EXPECT_EQ(startChecks(), 2);
    EXPECT_EQ(lastFirstLogin(), "0");
    EXPECT_EQ(DB_PlayerGameData::Ins().getCoin(), 777);
}

TEST_F(GameBootFlowTest, AServerThatFailsTheReturningStartStillOpensTheLobbyOnTheKeptProfile) {
    ASSERT_TRUE(launch());
    const std::string uid = OS_Support::UID;
    DB_PlayerGameData::Ins().setCoin(321);

    struct Case {
        const char* name;
        ScriptedReply reply;
    };
    const Case cases[] = {{"refused", ScriptedReply::Refused("some_error")},
                          {"maintenance", ScriptedReply::MaintenanceFor(600)},
                          {"HTTP error", ScriptedReply::Http(503)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->script("game_start_checker", c.reply);
        ASSERT_TRUE(launch());
        EXPECT_EQ(OS_Support::UID, uid);
        EXPECT_EQ(DB_PlayerGameData::Ins().getCoin(), 321);
        EXPECT_FALSE(QVServerAction::Ins().IS_START_CHECKER_SUCCESS);
        EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 1);
    }
}

TEST_F(GameBootFlowTest, TheFirstStartChecksSettingsShowTheirNoticeAndOutliveTheLaunch) {
    localserver::GameSettingsScript settings;
    settings.gsv = 2;
    settings.noticeOrder = 1;
    settings.notice = "Welcome to the first season";
    settings.values["rrpc"] = "8";
    server->scriptGameSettings(settings);
    ASSERT_TRUE(launch());
    PopUpNotice* notice = UIManagerMain::Ins()->popUpNotice.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->gameObject().activeSelf());
    EXPECT_EQ(notice->Label_Text->text, "Welcome to the first season");
    EXPECT_EQ(QVConfig::SHOW_RATE_PANEL_TARGET_PLAY_CNT, 8);

    // The next launch finds the version in the data folder: it stores nothing, shows
    // no notice and reads the same values back.
    QVConfig::RestoreBuiltInRemoteSettings();
    ASSERT_TRUE(launch());
    EXPECT_FALSE(UIManagerMain::Ins()->popUpNotice->gameObject().activeSelf());
    EXPECT_EQ(QVConfig::SHOW_RATE_PANEL_TARGET_PLAY_CNT, 8);
}

TEST_F(GameBootFlowTest, ANewDeviceWithTheServerDownPlaysAFreshProfileAndRegistersLater) {
    const std::string up = server->baseUrl();
    QVServerSettings s = QVServerSettings::Current();
    s.baseUrl = "http://127.0.0.1:9";  // nothing listens there
    QVServerSettings::Set(s);
    ASSERT_TRUE(launch());
    const std::string uid = OS_Support::UID;
    EXPECT_EQ(DB_PlayerGameData::Ins().getCoin(), QVConfig::USER_FIRST_ACCOUNT_COIN);
    EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 0);
    DB_PlayerGameData::Ins().setCoin(55);

    s.baseUrl = up;
    QVServerSettings::Set(s);
    ASSERT_TRUE(launch());
    EXPECT_EQ(OS_Support::UID, uid);
    EXPECT_EQ(lastFirstLogin(), "1") << "never registered, so the server is asked for a copy";
    EXPECT_EQ(DB_PlayerGameData::Ins().getCoin(), 55);
    EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 1);
}

}  // namespace
