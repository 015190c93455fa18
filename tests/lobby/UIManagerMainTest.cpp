/*
 * Checks that the lobby can be reached through its instance only once the scene holds one, and
 * that each kind of user value is written to its own label.
 */
#include "lobby/UIManagerMain.h"

#include <gtest/gtest.h>

#include "support/LobbyTopBar.h"
#include "support/SceneFixture.h"

namespace {

class LobbyTopBarTest : public testing_support::SceneTest {};

TEST_F(LobbyTopBarTest, AbsentUntilTheSceneHasALobby) {
    EXPECT_EQ(UIManagerMain::Ins(), nullptr);
    auto* lobby = scene().CreateGameObject("UIManager (Main)")->AddComponent<UIManagerMain>();
    EXPECT_EQ(UIManagerMain::Ins(), lobby);
}

TEST_F(LobbyTopBarTest, EachKindRewritesItsOwnLabel) {
    UIManagerMain& m = testing_support::MakeLobbyWithTopBar(scene());
    using testing_support::Text;
    m.UserDataInit(UIManagerMain::MAIN_USER_LEVEL, 12);
    m.UserDataInit(UIManagerMain::MAIN_USER_ACTIONPOINT, 25);
    m.UserDataInit(UIManagerMain::MAIN_USER_COIN, 1500000);
    m.UserDataInit(UIManagerMain::MAIN_USER_GEM, -3);
    EXPECT_EQ(Text(m.Label_Main_User_Level), "[B]LV12");
    // 25 against 20: a count above the second number is shown as it is, not cut down.
    EXPECT_EQ(Text(m.Label_Main_User_ActionPoint), "[B]25/20");
    EXPECT_EQ(Text(m.Label_Main_User_Coin), "[B]1500000");
    EXPECT_EQ(Text(m.Label_Main_User_Gem), "[B]-3");
    // Kind 7 belongs to no label here, so the level and gem texts must stay.
    m.UserDataInit(7, 99);
    EXPECT_EQ(Text(m.Label_Main_User_Level), "[B]LV12");
    EXPECT_EQ(Text(m.Label_Main_User_Gem), "[B]-3");
}

}  // namespace
