#include <gtest/gtest.h>

#include "core/DB_PlayerGameData.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerTitle.h"
#include "platform/OS_Support.h"
#include "support/ProfileFixture.h"

namespace {

class UIManagerTitleTest : public testing_support::ProfileTest {
  protected:
    void TearDown() override {
        OS_Support::GAME_SERVICE_LOGINED = false;
        ProfileTest::TearDown();
    }
};

TEST_F(UIManagerTitleTest, StartingTheGameLoadsTheProfileOnceAndOpensTheLobbyWhenItIsInitialised) {
    auto* lobby = scene().CreateGameObject("Lobby")->AddComponent<UIManagerMain>();
    auto* title = scene().CreateGameObject("Title")->AddComponent<UIManagerTitle>();
    title->StartGame(1);
    title->StartGame(2);  // a second request is harmless
    seconds(2);
    EXPECT_FALSE(DB_PlayerGameData::isInited) << "waits for the login";
    EXPECT_EQ(lobby->mainTabShows, 0);

    OS_Support::GAME_SERVICE_LOGINED = true;
    seconds(2);
    EXPECT_TRUE(DB_PlayerGameData::isLoaded);
    EXPECT_EQ(lobby->mainTabShows, 2) << "each request opens the lobby once";
}

}  // namespace
