// The lobby walk: the game boots as the application starts it, opens the lobby
// on the Dungeon tab once the profile is loaded, and a player opens every tab by
// tapping the bottom bar, and walks the character tab, the left column and
// the shop.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "harness/UIHarness.h"
#include "lobby/GameBoot.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerTitle.h"

namespace {

const std::string kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
const std::string kBot = kLobby + "/Panel_Bot_UI";

// The application starts at its title screen.
ui_harness::HarnessOptions WithTitle() {
    ui_harness::HarnessOptions o;
    o.titleScreen = true;
    return o;
}

class LobbyWalkTest : public testing::Test {
  protected:
    void TearDown() override { DB_PlayerGameData::isLoaded = false; }
    // The application's start, until the title has handed the lobby over (at most a minute).
    bool boot() {
        BootGame(ui.scene());
        return ui.framesUntil([] { return DB_PlayerGameData::isLoaded && UIManagerTitle::Ins() == nullptr; },
                              int64_t{60} * 60);
    }
    ui_harness::UIHarness ui{WithTitle()};
};

TEST_F(LobbyWalkTest, TheGameBootsIntoTheLobbyAndEveryTabOpensFromTheBottomBar) {
    EXPECT_FALSE(ui.active(kLobby)) << "the lobby waits for the profile";
    ASSERT_TRUE(boot());
    EXPECT_TRUE(ui.active(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet"));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Top_UI"));

    const std::pair<const char*, const char*> tabs[] = {
        {"TabButton_Shop", "Panel_Main_Shop"},
        {"TabButton_Character", "Panel_Main_Character"},
        {"TabButton_Skill", "Panel_Main_Skill"},
        {"TabButton_Setting", "Panel_Main_Setting"},
        {"TabButton_Dungeon", "UIManager (Main Chapter)/Panel_Main_Planet"}};
    for (const auto& [tab, panel] : tabs) {
        SCOPED_TRACE(tab);
        ui.tap(kBot + "/" + tab);
        EXPECT_TRUE(ui.active(kLobby + "/" + panel));
        EXPECT_EQ(ui.find(kBot + "/" + tab).transform().localScale().x, 1.2f) << "the open tab stands out";
    }
    EXPECT_EQ(ui.plainText(kBot + "/TabButton_Shop/Label_Shop"), TD::Ins().SHOP);
    EXPECT_EQ(ui.labelText(kLobby + "/Panel_Top_UI/ActionPoint/Label_Main_User_ActionPoint"), "[B]25/20");
}

TEST_F(LobbyWalkTest, TheCharacterTabSortsOpensItsSkinViewAndTheLeftColumnOpensItsPopups) {
    ASSERT_TRUE(boot());
    const std::string tab = kLobby + "/Panel_Main_Character/Obj_Character";
    ui.tap(kBot + "/TabButton_Character");
    ASSERT_TRUE(ui.active(tab));
    EXPECT_EQ(ui.find(tab + "/Part_Equipment/Equip_Weapon").GetComponent<SC_Equipment>()->equipmentItem,
              DB_PlayerGameData::Ins().listEquipment.at(0).item)
        << "the first account's weapon is worn";
    const std::string sort = tab + "/Part_Inventory/Button_Item_Sort";
    EXPECT_EQ(ui.labelText(sort + "/Label_User_Item_Sort"), TD::Ins().ITEM_SORT_SLOT);
    ui.tap(sort);
    EXPECT_EQ(ui.labelText(sort + "/Label_User_Item_Sort"), TD::Ins().ITEM_SORT_RARE);
    ui.tap(sort);
    EXPECT_EQ(ui.labelText(sort + "/Label_User_Item_Sort"), TD::Ins().ITEM_SORT_SLOT);

    ui.tap(tab + "/Part_Stats/Button_Skin");
    ui.seconds(0.5);
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_Character/Obj_Skin"));
    EXPECT_FALSE(ui.activeSelf(tab));
    ui.tap(kLobby + "/Panel_SkinBot_UI/Button_SkinBack");
    ui.seconds(0.5);
    EXPECT_TRUE(ui.active(tab));
    EXPECT_TRUE(ui.active(kBot));

    // A fresh account with the server clock connected has every left-column button.
    ui.setServerClock(ui_harness::ServerClock::Connected);
    ui.tap(kBot + "/TabButton_Dungeon");
    const std::string column = kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet/Grid_LeftButton";
    const std::pair<const char*, const char*> buttons[] = {
        {"Obj_FirstBuyReward", "UI Root/PopupFirstBuyReward"},
        {"Obj_Daily_Attendance_Check_Btn", "UI Root/PopupDailyAttendance"},
        {"Obj_PopUpADFree_Btn", "UI Root/PopUpADFree"}};
    for (const auto& [button, popup] : buttons) {
        SCOPED_TRACE(button);
        ui.tap(column + "/" + button);
        EXPECT_TRUE(ui.active(popup));
        ui.tap(std::string(popup) + "/Button_Close");
        EXPECT_FALSE(ui.activeSelf(popup));
    }
}

TEST_F(LobbyWalkTest, APlayWhoseRoomsAreMissingLeavesThePlayerInTheLobbyWithThePointsKept) {
    ASSERT_TRUE(boot());
    // Every openable row has its rooms: take the lead-in room of row 2 away.
    ui.scene().registerTemplate(
        "Bramblekeep/Prefabs/InGame/Chapter/Chapter001/Chapter_01_Stage_00_A",
        [](engine::Scene&, engine::GameObject*) -> engine::GameObject* { return nullptr; });
    DB_PlayerGameData::Ins().setSelectedChapter(2);
    const int32_t points = DB_PlayerGameData::Ins().getActionPoint();
    ui.tap(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet/Button_Main_Planet_Start");
    EXPECT_TRUE(ui.active(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet"));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Top_UI"));
    EXPECT_FALSE(ui.activeSelf("UI Root/Panel_PlayScreen"));
    EXPECT_EQ(DB_PlayerGameData::Ins().getActionPoint(), points);
    EXPECT_EQ(DB_PlayerGameData::Ins().PlayCnt(), 0);
}

TEST_F(LobbyWalkTest, APlayerWalksTheShopsTabsBuysGoldAndExchangesEachKindOfPiece) {
    ASSERT_TRUE(boot());
    ui.setServerClock(ui_harness::ServerClock::Connected);  // no game server answers here
    const std::string shop = kLobby + "/Panel_Main_Shop";
    const std::string dialogOk = "UI Root/SC_PopupMessage/Grid_PopupButtonGrid/Button_Ok";
    const std::string acquiredExit = "UI Root/PopUpAcheiveItem/Button_Exit";
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();

    ui.tap(kBot + "/TabButton_Shop");
    EXPECT_TRUE(ui.active(shop + "/shopPanels/Panel_Shop_Pakage"));
    const std::pair<const char*, const char*> tabs[] = {{"Tap_Box", "Panel_Shop_Box"},
                                                        {"Tap_Diamond", "Panel_Shop_Diamond"},
                                                        {"Tap_Gold", "Panel_Shop_Gold"},
                                                        {"Tap_ItemPiece", "Panel_Shop_ItemPiece"},
                                                        {"Tap_Pakage", "Panel_Shop_Pakage"}};
    for (const auto& [tab, panel] : tabs) {
        SCOPED_TRACE(tab);
        ui.tap(shop + "/shopTaps/" + tab);
        EXPECT_TRUE(ui.active(shop + "/shopPanels/" + panel));
    }

    // The top bar's ten-box shortcut opens the shop on its boxes.
    ui.tap(kBot + "/TabButton_Dungeon");
    ui.tap(kLobby + "/Panel_Top_UI/Button_Shop_Gacha10");
    ui.seconds(0.2);
    EXPECT_TRUE(ui.active(shop + "/shopPanels/Panel_Shop_Box"));
    EXPECT_TRUE(ui.active(shop + "/shopPanels/Panel_Shop_Box/Card_Primium10/Button_Open"));

    // The smallest gold pack, confirmed.
    profile.setGem(100);
    const int32_t coins = profile.getCoin();
    ui.tap(shop + "/shopTaps/Tap_Gold");
    ui.tap(shop + "/shopPanels/Panel_Shop_Gold/Card_Gold_1/Button_Buy");
    ui.tap(dialogOk);
    EXPECT_EQ(profile.getGem(), 70);
    EXPECT_GT(profile.getCoin(), coins);
    ui.tap(acquiredExit);

    // Each exchange with exactly the pieces it needs.
    profile.setGemPiece(100);
    profile.setUserRandomScrollPiece(100);
    profile.setSilverKeyPiece(200);
    const int32_t keys = profile.getSilverKey();
    ui.tap(shop + "/shopTaps/Tap_ItemPiece");
    for (int card = 1; card <= 3; ++card) {
        SCOPED_TRACE(card);
        ui.tap(shop + "/shopPanels/Panel_Shop_ItemPiece/Card_Exchange_" + std::to_string(card) +
               "/Button_Exchange");
        ui.tap(acquiredExit);
    }
    EXPECT_EQ(profile.getGemPiece() + profile.getUserRandomScrollPiece() + profile.getSilverKeyPiece(), 0);
    EXPECT_EQ(profile.getGem(), 71);
    EXPECT_EQ(profile.getSilverKey(), keys + 1);
}

}  // namespace
