// The lobby walk: the game boots as the application starts it, opens the lobby
// on the Dungeon tab once the profile is loaded, and a player opens every tab by
// tapping the bottom bar, walks the character tab, its info popups, the left
// column, the shop, the action-point purchase and the battle pass, fuses
// three pieces, and buys packages and claims the first-purchase gift.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "harness/UIHarness.h"
#include "lobby/GameBoot.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerTitle.h"
#include "lobby/UI_TouchBlock.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/QVADs.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedAdVideo.h"
#include "platform/SimulatedStoreService.h"
#include "server/QVServerAction.h"
#include "support/LobbyTabs.h"
#include "support/SignedSimulatedStore.h"

namespace {

// Object paths run from the scene root down through child names. Lobby paths hang off this one;
// popups sit directly under "UI Root", so hiding a lobby panel does not hide them.
const std::string kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
const std::string kBot = kLobby + "/Panel_Bot_UI";

// The application starts at its title screen.
ui_harness::HarnessOptions WithTitle() {
    // The harness is asked for the title screen because boot() waits for the title to disappear.
    ui_harness::HarnessOptions o;
    o.titleScreen = true;
    return o;
}

// googletest builds a new fixture for each test, so each walk has its own harness and boots its
// own game. Static state outlives the fixture and has to be put back by hand.
class LobbyWalkTest : public testing::Test {
  protected:
    // isLoaded is static. Left true, it would meet half of the next test's boot condition before
    // that test's profile had loaded.
    void TearDown() override { DB_PlayerGameData::isLoaded = false; }
    // The application's start, until the title has handed the lobby over (at most a minute).
    bool boot() {
        // The wait needs both conditions: a loaded profile alone would let a test tap while the
        // title is still up. The limit is 60 * 60 = 3600 frames, a minute at 60 frames a second,
        // and the result tells whether the lobby was reached, so callers assert it.
        BootGame(ui.scene());
        return ui.framesUntil([] { return DB_PlayerGameData::isLoaded && UIManagerTitle::Ins() == nullptr; },
                              int64_t{60} * 60);
    }
    // Built with the fixture, so it exists before any derived SetUp runs and is destroyed only
    // after TearDown.
    ui_harness::UIHarness ui{WithTitle()};
};

// The check before boot() shows that the lobby is really hidden at first, so the later checks
// prove that booting opened it.
TEST_F(LobbyWalkTest, TheGameBootsIntoTheLobbyAndEveryTabOpensFromTheBottomBar) {
    EXPECT_FALSE(ui.active(kLobby)) << "the lobby waits for the profile";
    ASSERT_TRUE(boot());
    EXPECT_TRUE(ui.active(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet"));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Top_UI"));

    // The table pairs a bottom-bar button with the panel it opens. The trace names the tab in a
    // failure, since the checks are the same on each pass.
    for (const auto& [tab, panel] : testing_support::kLobbyTabs) {
        SCOPED_TRACE(tab);
        ui.tap(kBot + "/" + tab);
        EXPECT_TRUE(ui.active(kLobby + "/" + panel));
        EXPECT_EQ(ui.find(kBot + "/" + tab).transform().localScale().x, 1.2f) << "the open tab stands out";
    }
    EXPECT_EQ(ui.plainText(kBot + "/TabButton_Shop/Label_Shop"), TD::Ins().SHOP);
    // labelText keeps the markup, so the [B] tag is part of the expected string. The 25 points a
    // new account holds stand above the 20 after the slash.
    EXPECT_EQ(ui.labelText(kLobby + "/Panel_Top_UI/ActionPoint/Label_Main_User_ActionPoint"), "[B]25/20");
}

TEST_F(LobbyWalkTest, TheCharacterTabSortsOpensItsSkinViewAndTheLeftColumnOpensItsPopups) {
    ASSERT_TRUE(boot());
    const std::string tab = kLobby + "/Panel_Main_Character/Obj_Character";
    ui.tap(kBot + "/TabButton_Character");
    ASSERT_TRUE(ui.active(tab));
    // Compares pointers: the slot must hold the very item object of the profile's first entry, not
    // an equal copy.
    EXPECT_EQ(ui.find(tab + "/Part_Equipment/Equip_Weapon").GetComponent<SC_Equipment>()->equipmentItem,
              DB_PlayerGameData::Ins().listEquipment.at(0).item)
        << "the first account's weapon is worn";
    const std::string sort = tab + "/Part_Inventory/Button_Item_Sort";
    EXPECT_EQ(ui.labelText(sort + "/Label_User_Item_Sort"), TD::Ins().ITEM_SORT_SLOT);
    // The sort button switches between two orders, so a second tap has to bring the slot order
    // back.
    ui.tap(sort);
    EXPECT_EQ(ui.labelText(sort + "/Label_User_Item_Sort"), TD::Ins().ITEM_SORT_RARE);
    ui.tap(sort);
    EXPECT_EQ(ui.labelText(sort + "/Label_User_Item_Sort"), TD::Ins().ITEM_SORT_SLOT);

    ui.tap(tab + "/Part_Stats/Button_Skin");
    // Half a second lets the change of view finish before its result is checked.
    ui.seconds(0.5);
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_Character/Obj_Skin"));
    // activeSelf reads the object's own flag. With active, a hidden parent would also give false,
    // and the check could pass without the tab itself having been switched off.
    EXPECT_FALSE(ui.activeSelf(tab));
    ui.tap(kLobby + "/Panel_SkinBot_UI/Button_SkinBack");
    ui.seconds(0.5);
    EXPECT_TRUE(ui.active(tab));
    EXPECT_TRUE(ui.active(kBot));

    // A fresh account with the server clock connected has every left-column button.
    ui.setServerClock(ui_harness::ServerClock::Connected);
    // The clock is connected before this tap, so the Dungeon tab opens with the server time
    // already available to its left column.
    ui.tap(kBot + "/TabButton_Dungeon");
    const std::string column = kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet/Grid_LeftButton";
    const std::pair<const char*, const char*> buttons[] = {
        {"Obj_FirstBuyReward", "UI Root/PopupFirstBuyReward"},
        {"Obj_Daily_Attendance_Check_Btn", "UI Root/PopupDailyAttendance"},
        {"Obj_PopUpADFree_Btn", "UI Root/PopUpADFree"}};
    // Each popup is closed in the same pass that opened it, so the next button is tapped with the
    // column uncovered.
    for (const auto& [button, popup] : buttons) {
        SCOPED_TRACE(button);
        ui.tap(column + "/" + button);
        EXPECT_TRUE(ui.active(popup));
        ui.tap(std::string(popup) + "/Button_Close");
        EXPECT_FALSE(ui.activeSelf(popup));
    }
}

TEST_F(LobbyWalkTest, ThreeIdenticalPiecesFuseIntoOneOfTheNextGradeThatTheCharacterTabShows) {
    ASSERT_TRUE(boot());
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The copies differ only in level, 1 to 3, so the level of the fused piece shows which value
    // is carried over.
    for (int32_t level = 1; level <= 3; ++level)
        profile.AddEquipmentItemFromGetting(0, 100001, 1, 2, level, true);
    ui.setServerClock(ui_harness::ServerClock::Connected);
    ui.tap(kBot + "/TabButton_Character");
    ui.tap(kLobby + "/Panel_Main_Character/Obj_Character/Part_Inventory/Button_EquipmentMix");
    const std::string mix = kLobby + "/Panel_Main_Character_EquipementMix";
    const std::string grid =
        mix + "/EquipmentMixObjs/Part_List/Scroll_EquipmentMix/Grid_EquipmentMixInventory";

    // The three copies are marked and lead the list, side by side (they share one name).
    const engine::Vec2 first = ui.position(grid + "/" + ui.gridOrder(grid).at(0));
    // The cells share one name, so a path could not tell them apart and they are touched by
    // position. The step is 128 * 0.85 = 108.8 units, which puts the three cells at offsets 0,
    // 108.8 and 217.6 from the first.
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 at{first.x + 128 * 0.85f * static_cast<float>(i), first.y};
        const SC_Equipment* cell = ui.objectAt(at)->GetComponent<SC_Equipment>();
        // Checked before the touch, so a changed list order stops the test here instead of feeding
        // other items into the fusion. The null checks come first because the item is dereferenced
        // last.
        ASSERT_TRUE(cell && cell->equipmentItem && cell->equipmentItem->iItemType == 100001);
        ui.touchDown(at);
        ui.touchUp(at);
    }
    ui.tap(mix + "/EqupmentMixBotUnderUI/Obj_EquipmentItemButton");
    // Five seconds carry the result sequence through to its exit label.
    ui.seconds(5);
    EXPECT_TRUE(ui.active(mix + "/targetEquipmentsResultObject/Part_Tap/Label_Tap_Exit"));
    // The result is dismissed by a touch at the origin, not on a named button; the label only
    // marks when it can be left.
    ui.touchDown({0, 0});
    ui.touchUp({0, 0});
    EXPECT_TRUE(ui.active(kBot));
    ui.tap(mix + "/EquipmentMixObjs/Button_Close");

    ASSERT_TRUE(ui.active(kLobby + "/Panel_Main_Character/Obj_Character"));
    // One starting weapon plus three copies, minus the three used, plus one result gives 2. The
    // starting weapon stays at the front, so back() below is the fused piece.
    ASSERT_EQ(profile.listEquipment.size(), 2u) << "the first account's weapon and the new piece";
    const auto& fused = profile.listEquipment.back();
    EXPECT_EQ(fused.item->iItemType, 100001);
    EXPECT_EQ(fused.item->iItemGrade, 1);
    // The result has level 3, the highest among the copies put in.
    EXPECT_EQ(fused.item->iItemLevel, 3);
    EXPECT_TRUE(fused.cell->gameObject().activeInHierarchy()) << "in the character tab's grid";
}

TEST_F(LobbyWalkTest, AnItemIsEquippedUpgradedAndReleasedAndAPieceLeadsToTheShop) {
    ASSERT_TRUE(boot());
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // What rewards would have brought: a second weapon, scrolls, coins and gem pieces.
    const auto sword = profile.AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, 100000, 2, 3, 1, true);
    // The amounts exceed what one upgrade costs, so the checks below can read the exact price from
    // what is left.
    profile.setUser_Scroll_Weapon(5);
    profile.setCoin(10000);
    profile.setGemPiece(20);
    ui.setServerClock(ui_harness::ServerClock::Connected);
    const std::string tab = kLobby + "/Panel_Main_Character/Obj_Character";
    const std::string info = "UI Root/PopUpMainCharacterEquipmentInfo";
    ui.tap(kBot + "/TabButton_Character");
    ui.frames(1);

    // Finds the cell through the profile entry that holds this item object. The path is looked up
    // at each call and not stored, so it stays right if equipping rebuilds or moves the cell.
    auto cellOf = [&](const std::shared_ptr<SC_EquipmentItem>& item) {
        for (const auto& entry : profile.listEquipment)
            if (entry.item == item) return entry.cell->gameObject().path();
        return std::string("<no cell>");
    };
    ui.tap(cellOf(sword));
    ASSERT_TRUE(ui.active(info));
    // Equipping closes the info popup and puts the sword in place of the starting weapon, with no
    // need to take that off first.
    ui.tap(info + "/Grid_Buttons/Obj_Button_Equip");
    EXPECT_FALSE(ui.active(info));
    const std::string slot = tab + "/Part_Equipment/Equip_Weapon";
    EXPECT_EQ(ui.find(slot).GetComponent<SC_Equipment>()->equipmentItem, sword);

    // Tapping the worn slot opens the same info popup as tapping the item in the inventory.
    ui.tap(slot);
    ui.tap(info + "/Grid_Buttons/Obj_Button_Upgrade");
    // One upgrade raises the level from 1 to 2 and costs one scroll (5 to 4) and 200 coins (10000
    // to 9800). The popup stays open afterwards, unlike after equipping or unequipping.
    EXPECT_EQ(sword->iItemLevel, 2);
    EXPECT_EQ(profile.getUser_Scroll_Weapon(), 4);
    EXPECT_EQ(profile.getCoin(), 9800);
    EXPECT_TRUE(ui.active(info));
    ui.tap(info + "/Grid_Buttons/Obj_Button_Unequip");
    EXPECT_FALSE(ui.active(info));
    // The slot is left empty: the starting weapon that the sword replaced does not come back by
    // itself.
    EXPECT_EQ(ui.find(slot).GetComponent<SC_Equipment>()->equipmentItem, nullptr);
    EXPECT_TRUE(ui.active(cellOf(sword)));

    const std::string goods =
        tab +
        "/Part_Inventory/Scroll_Inventory/Content/Obj_Character_Inventory_SplitLine/Grid_Character_Scroll";
    const std::string etc = "UI Root/PopUpMainCharacterEtcItemInfo";
    // One popup serves both kinds of goods. It hides the shop button for the weapon scroll and
    // shows it for the gem piece, so both are opened to cover the two cases.
    ui.tap(goods + "/EtcItem_Scroll_Weapon");
    EXPECT_TRUE(ui.active(etc));
    EXPECT_FALSE(ui.active(etc + "/Obj_Button_Shop"));
    ui.tap(etc + "/Button_Close");
    ui.tap(goods + "/EtcItem_GemPiece");
    ui.tap(etc + "/Obj_Button_Shop");
    EXPECT_FALSE(ui.active(etc));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_Shop"));
}

TEST_F(LobbyWalkTest, APlayWhoseRoomsAreMissingLeavesThePlayerInTheLobbyWithThePointsKept) {
    ASSERT_TRUE(boot());
    // Every openable row has its rooms: take the lead-in room of row 2 away.
    ui.scene().registerTemplate(
        "Bramblekeep/Prefabs/InGame/Chapter/Chapter001/Chapter_01_Stage_00_A",
        [](engine::Scene&, engine::GameObject*) -> engine::GameObject* { return nullptr; });
    // With row 2 selected, the start button needs the room whose template now yields nullptr, so
    // the play cannot be built.
    DB_PlayerGameData::Ins().setSelectedChapter(2);
    // Read just before the tap, so the comparison below holds only if the failed start costs
    // nothing in the end.
    const int32_t points = DB_PlayerGameData::Ins().getActionPoint();
    ui.tap(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet/Button_Main_Planet_Start");
    EXPECT_TRUE(ui.active(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet"));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Top_UI"));
    EXPECT_FALSE(ui.activeSelf("UI Root/Panel_PlayScreen"));
    EXPECT_EQ(DB_PlayerGameData::Ins().getActionPoint(), points);
    // The play counter must not move either: a start that never reached its rooms does not count
    // as a play.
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
    for (const auto& [tab, panel] : testing_support::kShopTabs) {
        SCOPED_TRACE(tab);
        ui.tap(shop + "/shopTaps/" + tab);
        EXPECT_TRUE(ui.active(shop + "/shopPanels/" + panel));
    }

    // The top bar's ten-box shortcut opens the shop on its boxes.
    ui.tap(kBot + "/TabButton_Dungeon");
    // Starting from the Dungeon tab makes the shortcut do the whole way: open the shop and choose
    // the box tab.
    ui.tap(kLobby + "/Panel_Top_UI/Button_Shop_Gacha10");
    ui.seconds(0.2);
    EXPECT_TRUE(ui.active(shop + "/shopPanels/Panel_Shop_Box"));
    EXPECT_TRUE(ui.active(shop + "/shopPanels/Panel_Shop_Box/Card_Primium10/Button_Open"));

    // The smallest gold pack, confirmed.
    profile.setGem(100);
    // Coins are compared with this value because the test fixes the price of the pack, 100 - 70 =
    // 30 gems, but not the number of coins it brings.
    const int32_t coins = profile.getCoin();
    ui.tap(shop + "/shopTaps/Tap_Gold");
    ui.tap(shop + "/shopPanels/Panel_Shop_Gold/Card_Gold_1/Button_Buy");
    ui.tap(dialogOk);
    EXPECT_EQ(profile.getGem(), 70);
    EXPECT_GT(profile.getCoin(), coins);
    // The window showing what was acquired is closed before the walk goes on to the next tab.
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
    // A single sum covers the three counters: they start at exactly 100, 100 and 200, so a card
    // that did nothing would leave its pieces in the total.
    EXPECT_EQ(profile.getGemPiece() + profile.getUserRandomScrollPiece() + profile.getSilverKeyPiece(), 0);
    // The gem exchange adds one gem to the 70 left after the gold pack, and the key exchange below
    // adds one silver key.
    EXPECT_EQ(profile.getGem(), 71);
    EXPECT_EQ(profile.getSilverKey(), keys + 1);
}

// The store signs its deliveries with a key the game checks, the ad network's
// videos play as the window's overlay; neither answers before a frame.
class LobbyPurchaseWalkTest : public LobbyWalkTest {
  protected:
    // The services are installed before the test body calls boot(), so the game starts with them
    // in place. A failed ASSERT here makes googletest skip the body.
    void SetUp() override {
        store = testing_support::InstallSignedSimulatedStore();
        ASSERT_TRUE(store);
        auto madeAds = std::make_unique<SimulatedAdNetwork>(SimulatedAdNetwork::Script{.videoSeconds = 3},
                                                            SimulatedAdNetwork::Clock::Manual);
        // The pointer is taken before the move, which hands ownership to PlatformServices. It must
        // not be used once TearDown has set the ads to null.
        network = madeAds.get();
        network->setPresenter(SimulatedAdVideo::Present);
        PlatformServices::SetAds(std::move(madeAds));
    }
    // The battle pass lists are static like the loaded flag, so they are released here to keep
    // this season out of later tests. The base TearDown has to be called explicitly because this
    // one overrides it.
    void TearDown() override {
        testing_support::RemoveSignedSimulatedStore();
        PlatformServices::SetAds(nullptr);
        DB_Item::ReleaseBattlePassLists();
        LobbyWalkTest::TearDown();
    }
    // What the ad network raised by now, applied on the next frame.
    void deliver() {
        // Waiting comes first: the frame can only apply events that the network has already
        // raised.
        network->waitIdle();
        ui.frames(1);
    }

    SimulatedStoreService* store = nullptr;
    SimulatedAdNetwork* network = nullptr;
};

TEST_F(LobbyPurchaseWalkTest, APlayerBuysPointsWithGemsAndAnAdAndClaimsAndBuysTheBattlePass) {
    ASSERT_TRUE(boot());
    ui.setServerClock(ui_harness::ServerClock::Connected);  // no game server answers here
    // Marks the start check as passed, which no server can do in this test.
    QVServerAction::Ins().IS_START_CHECKER_SUCCESS = true;
    ASSERT_TRUE(ui.framesUntil(
        [] { return OS_Support::Ins().myIAPManager && OS_Support::Ins().myIAPManager->isInitiated; }, 600))
        << "the store is set up";
    ui.seconds(1.1);  // the first video has loaded
    deliver();
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const std::string popup = "UI Root/PopUpMainActionPoint";
    const std::string acquiredExit = "UI Root/PopUpAcheiveItem/Button_Exit";
    const std::string video = "UI Root/SimulatedAdVideo";

    // Twenty points for a hundred gems from the top bar's action-point button.
    profile.setGem(150);
    const int32_t points = profile.getActionPoint();
    ui.tap(kLobby + "/Panel_Top_UI/ActionPoint/Button_ActionPoint");
    ui.tap(popup + "/popUpActionpointGrid/Sprite_Button_Buy_BG");
    EXPECT_EQ(profile.getActionPoint(), points + 20);
    // 150 gems less the price of 100 leaves 50. The paid battle pass reward is added to this
    // remainder further down.
    EXPECT_EQ(profile.getGem(), 50);
    ui.tap(acquiredExit);

    // Five more for a video watched to its end.
    profile.setActionPoint(10);
    ui.tap(popup + "/popUpActionpointGrid/Obj_Ads_ActionPoint/Sprite_Button_Ads_BG");
    ASSERT_TRUE(ui.active(video));
    // Runs just past the three-second video scripted in SetUp, so closing it counts as having
    // watched to the end.
    ui.seconds(3.1);
    deliver();
    ui.tap(video + "/Btn_Close");
    ui.seconds(0.5);
    // The points were set to 10 before the video, and its reward of 5 makes 15.
    EXPECT_EQ(profile.getActionPoint(), 15);
    EXPECT_EQ(profile.getActionpointAdsRemainingCount(), 3);
    EXPECT_TRUE(ui.active(popup)) << "open again with the new count";
    ui.tap(acquiredExit);
    ui.tap(popup + "/Button_Close");

    // A season with rewards, as the remote settings store it, one level reached.
    DB_Item::ReleaseBattlePassLists();
    // The length is the number of levels, and the reward keys count from 00, so a length of 2
    // needs the keys 00 and 01. They are written before the pass is opened.
    ui.profileStore().setInt("BATTLE_PASS_REWARD_LENGTH", 2);
    ui.profileStore().setString("BATTLE_PASS_NORMAL_REWARD_00", "GOL:500");
    ui.profileStore().setString("BATTLE_PASS_NORMAL_REWARD_01", "GOL:600");
    ui.profileStore().setString("BATTLE_PASS_PAID_REWARD_00", "DIA:50");
    ui.profileStore().setString("BATTLE_PASS_PAID_REWARD_01", "DIA:60");
    // The value stored is a moment, not a duration: now plus 86400 seconds, so the season ends a
    // day from now.
    profile.setBattlePassTimeRemaining(SCGlobal::getTimeNowSec() + 86400);
    const std::string pass = kLobby + "/Panel_Main_BattlePass";
    const std::string row = pass + "/Scroll_BattlePass/Content/Grid_BattlePass/Prefab_BattlePass_01";
    ui.tap(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet/Obj_BattlePass");
    ASSERT_TRUE(ui.active(pass));

    const int32_t coins = profile.getCoin();
    ui.tap(row + "/Obj_Free_Get");
    // Rows count from 01 while reward keys count from 00, so row 01 pays the reward stored under
    // 00: 500 coins, not 600.
    EXPECT_EQ(profile.getCoin(), coins + 500);
    ui.tap(acquiredExit);

    // The pass bought through the store; its paid reward claimed.
    ui.tap(pass + "/Obj_BattlePassBuy");
    ui.tap(pass + "/Obj_PopupBattlePassBuy/Button_Buy");
    // Waits for both sides of the purchase: the profile records the pass, and the store has no
    // delivery left that the game has not confirmed.
    ASSERT_TRUE(ui.framesUntil([&] {
        return profile.getBattlePassBuy() == QVConfig::BATTLE_PASS_PURCHASED && store->Unconfirmed().empty();
    })) << "the store delivered the pass";
    EXPECT_FALSE(ui.active(pass + "/Obj_BattlePassBuy"));
    ui.tap(row + "/Obj_BattlePass_Get");
    // The 50 gems left after buying points plus the 50 of the first paid reward.
    EXPECT_EQ(profile.getGem(), 50 + 50);
    ui.tap(acquiredExit);

    ui.tap(pass + "/Button_Close");
    EXPECT_TRUE(ui.active(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet"));
    EXPECT_TRUE(ui.active(kBot));
}

TEST_F(LobbyWalkTest, APlayerOpensAFreeBoxAKeyBoxAGemBoxAReOpenAndTenBoxesThenGoesBackToTheShop) {
    ASSERT_TRUE(boot());
    // No game server answers here: the clock and the start check as a reachable one leaves them.
    ui.setServerClock(ui_harness::ServerClock::Connected);
    QVServerAction& server = QVServerAction::Ins();
    server.STATE_TRY_TO_ACCESS_SERVER = server.IS_START_CHECKER_SUCCESS = true;
    const std::string shop = kLobby + "/Panel_Main_Shop";
    const std::string boxes = shop + "/shopPanels/Panel_Shop_Box";
    const std::string gacha = kLobby + "/Panel_Popup_inShop_Gacha";
    const std::string dialogOk = "UI Root/SC_PopupMessage/Grid_PopupButtonGrid/Button_Ok";
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    profile.setGem(5000);
    profile.setSilverKey(1);
    profile.setGachaNormalFreeTimer(0);                                  // the free box is due
    profile.setGachaPrimiumFreeTimer(SCGlobal::getTimeNowSec() + 3600);  // the premium one is not
    const size_t items = profile.listEquipment.size();
    // The opening plays out: the box jumps and opens, the result shows, then the buttons.
    const auto watch = [&] {
        // An ASSERT inside a lambda leaves only the lambda, so after a timeout the test goes on
        // and may report follow-up failures. The limit is 60 * 8 = 480 frames, eight seconds at 60
        // a second.
        EXPECT_TRUE(ui.active(gacha));
        EXPECT_FALSE(ui.active(kBot)) << "the popup has the screen without the tab bar";
        // The touch block goes in the frame after the reveal's end.
        ASSERT_TRUE(ui.framesUntil(
            [&] { return ui.active(gacha + "/Obj_Button_Back") && !UI_TouchBlock::isTouchBlocking; },
            int64_t{60} * 8));
        EXPECT_TRUE(ui.active(gacha + "/Obj_Button_ReOpen"));
    };
    const auto back = [&] {
        // The box tab is chosen again after returning, so the next card can be tapped straight
        // away.
        ui.tap(gacha + "/Obj_Button_Back");
        EXPECT_TRUE(ui.active(shop));
        EXPECT_TRUE(ui.active(kBot));
        ui.tap(shop + "/shopTaps/Tap_Box");
    };

    ui.tap(kBot + "/TabButton_Shop");
    ui.tap(shop + "/shopTaps/Tap_Box");
    ui.tap(boxes + "/Card_Basic/Button_Open");  // free
    watch();
    back();
    ui.setServerClock(ui_harness::ServerClock::Connected);  // after the free box's clock refresh
    ui.tap(boxes + "/Card_Basic/Button_Open");              // the silver key
    // With the free box used, the same button now takes the only silver key, which leaves 0.
    watch();
    EXPECT_EQ(profile.getSilverKey(), 0);
    back();
    ui.tap(boxes + "/Card_Primium/Button_Open");  // gems, confirmed
    ui.tap(dialogOk);
    watch();
    EXPECT_EQ(profile.getGem(), 5000 - 300);
    // The re-open charges its 280 gems without a confirmation, unlike the first purchase, so no
    // dialog is tapped here.
    ui.tap(gacha + "/Obj_Button_ReOpen");  // the re-open, at its lower price
    watch();
    EXPECT_EQ(profile.getGem(), 5000 - 300 - 280);
    back();
    ui.tap(boxes + "/Card_Primium10/Button_Open");
    ui.tap(dialogOk);
    watch();
    // 5000 - 300 - 280 - 2600 leaves 1820 gems.
    EXPECT_EQ(profile.getGem(), 5000 - 300 - 280 - 2600);
    // Slots count from 0, so Slot_9 is the tenth and shows that the whole row is there.
    EXPECT_TRUE(ui.active(gacha + "/Obj_Gacha_Ten/gachaSlots/Slot_9"));
    ui.tap(gacha + "/Obj_Button_Back");
    EXPECT_TRUE(ui.active(shop));
    // Fourteen new items: one each from the free, key, gem and re-opened boxes, and ten from the
    // last.
    EXPECT_EQ(profile.listEquipment.size(), items + 14);
}

// The store and the ad network the walk buys through: a signed simulated store
// that delivers each purchase, and ads on a clock the walk moves.
class PackageWalkTest : public LobbyWalkTest {
  protected:
    void SetUp() override {
        // Settings and server time are static, so both are saved here for TearDown to restore. The
        // settings are copied before the store with new keys is installed.
        settings = OS_Support::Settings();
        ASSERT_TRUE(SimulatedStoreService::InstallWithNewKeys({}));
        // The cast is valid because the line above has just installed a simulated store as the
        // platform's store.
        store = static_cast<SimulatedStoreService*>(&PlatformServices::Store());
        auto made = std::make_unique<SimulatedAdNetwork>(SimulatedAdNetwork::Script{},
                                                         SimulatedAdNetwork::Clock::Manual);
        ads = made.get();
        PlatformServices::SetAds(std::move(made));
        serverTime = QVServerAction::TIME_SERVER_DATETIME;
    }
    void TearDown() override {
        QVServerAction::TIME_SERVER_DATETIME = serverTime;
        OS_Support::SetSettings(settings);
        LobbyWalkTest::TearDown();
    }
    // Game and ad network time pass together.
    void settle(double seconds) {
        // Both clocks advance in steps of a tenth of a second, so neither runs ahead of the other.
        // settle(1.5) makes 15 steps; a time below 0.1 makes none.
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            ads->advanceTime(0.1);
            ads->waitIdle();
            ui.seconds(0.1);
        }
    }
    // Taps the cell's price button and waits for what it brings.
    void buy(const std::string& cell, const std::string& price, const std::function<bool()>& arrived) {
        // The wait ends as soon as the purchase shows, after at most 300 steps of 0.1, thirty
        // seconds of game time. The condition is checked once more afterwards so that a timeout is
        // reported.
        ui.tap(kPackages + "/" + cell + "/Obj_Pakage_Price/" + price);
        for (int i = 0; i < 300 && !arrived(); ++i) settle(0.1);
        EXPECT_TRUE(arrived());
        settle(1);  // the reward's short spinner goes
        // The acquired window is closed only if it is up, so the helper also works for a purchase
        // that shows none.
        if (ui.active(kAcquired)) ui.tap(kAcquired + "/Button_Exit");
    }
    const std::string kPackages =
        kLobby + "/Panel_Main_Shop/shopPanels/Panel_Shop_Pakage/Pakage_List/pakageGrid";
    const std::string kAcquired = "UI Root/PopUpAcheiveItem";
    OS_SupportSettings settings;
    SimulatedStoreService* store = nullptr;
    SimulatedAdNetwork* ads = nullptr;
    int64_t serverTime = 0;
};

TEST_F(PackageWalkTest, APlayerBuysThePackagesTakesTheFreePackByAdAndClaimsTheFirstPurchaseGift) {
    ASSERT_TRUE(boot());
    ui.setServerClock(ui_harness::ServerClock::Connected);
    // The server time is set to the harness's own clock in whole seconds, so the two agree on the
    // current day.
    QVServerAction::TIME_SERVER_DATETIME = static_cast<int64_t>(ui.wallClock().utcSeconds());
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    settle(1.5);  // the first video loads

    ui.tap(kBot + "/TabButton_Shop");
    // tryFind comes first because a bought package is removed from the grid, and its path may then
    // lead to no object.
    const auto shown = [&](const char* cell) {
        const std::string path = kPackages + "/" + cell;
        return ui.tryFind(path) && ui.active(path);
    };
    EXPECT_TRUE(shown("Pakage_Chapter_Limited"));
    EXPECT_TRUE(shown("Pakage_Daily_Supply") && shown("Pakage_Daily_Growth") && shown("Pakage_Daily_Advance"))
        << "a new day opens the daily packs";

    buy("Pakage_Chapter_Limited", "Price_Cash", [&] { return profile.getEventPackageBuyCount() == 1; });
    EXPECT_FALSE(shown("Pakage_Chapter_Limited")) << "the next waits for chapter 1";
    buy("Pakage_Daily_Growth", "Price_Cash",
        [&] { return profile.getDailyPakageGrowth() == QVConfig::PAKAGE_PURCHASED; });
    buy("Pakage_Daily_Advance", "Price_Cash",
        [&] { return profile.getDailyPakageAdvance() == QVConfig::PAKAGE_PURCHASED; });
    // The free pack goes through an ad, so buy() also drives the video: settle moves the ad
    // network's clock until the profile records the pack.
    buy("Pakage_Daily_Supply", "Price_Free",
        [&] { return profile.getDailyPakageSupplyAds() == QVConfig::PAKAGE_PURCHASED; });
    ui.frames(1);
    EXPECT_TRUE(ui.find(kPackages).children().empty()) << "everything on offer today is taken";
    // Only the chapter, growth and advance packages went through the store; the supply pack came
    // from the ad and is not counted.
    EXPECT_EQ(store->deliveries, 3);

    // The left column's gift, claimed once.
    const int32_t weaponScrolls = profile.getUser_Scroll_Weapon();
    ui.tap(kBot + "/TabButton_Dungeon");
    const std::string column = kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet/Grid_LeftButton";
    ui.tap(column + "/Obj_FirstBuyReward");
    ui.frames(1);
    // The purchases made above have unlocked the gift, so its button now offers to collect it.
    EXPECT_EQ(ui.plainText("UI Root/PopupFirstBuyReward/Button_Press/Label_First_Buy_Reward_Button"),
              TD::Ins().GET);
    ui.tap("UI Root/PopupFirstBuyReward/Button_Press");
    EXPECT_EQ(profile.getUser_Scroll_Weapon(), weaponScrolls + 10);
    // Once claimed, the gift's own button is switched off, so it cannot be opened from the column
    // a second time.
    EXPECT_FALSE(ui.activeSelf(column + "/Obj_FirstBuyReward"));
}

}  // namespace
