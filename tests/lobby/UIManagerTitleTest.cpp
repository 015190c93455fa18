#include <gtest/gtest.h>

#include "core/DB_PlayerGameData.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerTitle.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "support/LogCapture.h"
#include "support/ProfileFixture.h"

namespace {

class UIManagerTitleTest : public testing_support::ProfileTest {
  protected:
    void TearDown() override {
        OS_Support::GAME_SERVICE_LOGINED = false;
        ProfileTest::TearDown();
        OS_Support::ResetProcessState();
        PlatformServices::ResetAll();
    }
};

TEST_F(UIManagerTitleTest, StartingTheGameLoadsTheProfileOnceAndOpensTheLobbyWhenItIsInitialised) {
    auto* lobby = scene().CreateGameObject("Lobby")->AddComponent<UIManagerMain>();
    auto* title = scene().CreateGameObject("Title")->AddComponent<UIManagerTitle>();
    title->StartGame(1);
    title->StartGame(2);  // a second request is harmless
    seconds(2);
    EXPECT_FALSE(DB_PlayerGameData::isInited) << "waits for the login";
    EXPECT_EQ(lobby->iMainMenu_BeforeType, -1) << "the lobby is not open yet";

    OS_Support::GAME_SERVICE_LOGINED = true;
    seconds(2);
    EXPECT_TRUE(DB_PlayerGameData::isLoaded);
    EXPECT_EQ(lobby->iMainMenu_BeforeType, UIManagerMain::MAIN_MENU_TYPE_DUNGEON);
}

TEST_F(UIManagerTitleTest, OpeningTheLobbyRemovesTheTitleAndSoEndsTheSignInItRuns) {
    testing_support::LogCapture log;
    engine::DiagnosticLog::setSwitch("LOG_LOGIN", true);
    auto identitySteps = [&log] {
        int n = 0;
        for (const std::string& line : log.lines) n += line.find("StartGuestLogin()") != std::string::npos;
        return n;
    };
    auto* lobby = scene().CreateGameObject("Lobby")->AddComponent<UIManagerMain>();
    auto* title = scene().CreateGameObject("Title")->AddComponent<UIManagerTitle>();
    // Without a games service the set-up is retried, with a guest identity step
    // each time, for as long as the title runs the sign-in.
    title->StartCoroutine(OS_Support::Ins().StartLoginInit(OS_Support::LOGIN_TRY_STATE_NEW));
    seconds(5);
    ASSERT_TRUE(DB_PlayerGameData::isInited);
    EXPECT_EQ(lobby->iMainMenu_BeforeType, UIManagerMain::MAIN_MENU_TYPE_DUNGEON);
    EXPECT_EQ(UIManagerTitle::Ins(), nullptr);

    const int steps = identitySteps();
    lobby->PressTabButton_Setting();
    seconds(10);
    EXPECT_EQ(identitySteps(), steps) << "sign-in goes on after the lobby opened";
    EXPECT_EQ(lobby->iMainMenu_BeforeType, UIManagerMain::MAIN_MENU_TYPE_SETTING)
        << "the lobby is switched back to its main tab again and again";
}

}  // namespace
