// Given the lobby with its action-point popup on a scripted ad network, when the
// player opens it from the top bar or runs short of points at a chapter start
// and buys points, then: the gem purchase pays 100 gems and grants 20 points
// whatever the points on hand, and takes nothing without the gems or the server
// clock; the ad purchase is refused at full points and while disconnected, else
// a watched video grants 5 points and reopens the popup with one ad less; no ads
// left shows the gem button alone until a new server day; and an owner of the
// ad-free purchase sees no offer. The popup is drawn in its layouts.
#include "lobby/PopUpMainActionPoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMain.h"
#include "platform/MyIAPManager.h"
#include "platform/PlatformServices.h"
#include "platform/QVADs.h"
#include "platform/SimulatedAdNetwork.h"
#include "server/QVServerAction.h"
#include "support/ScreenshotLabels.h"

namespace {

using Q = QVConfig;
using ui_harness::ServerClock;

const std::string kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
const std::string kDungeon = kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet";
const std::string kPopup = "UI Root/PopUpMainActionPoint";
const std::string kGrid = kPopup + "/popUpActionpointGrid";
const std::string kGemButton = kGrid + "/Sprite_Button_Buy_BG";
const std::string kAds = kGrid + "/Obj_Ads_ActionPoint";
const std::string kAdButton = kAds + "/Sprite_Button_Ads_BG";
const std::string kAdsLeft = kAds + "/Label_ActionPoint_Ads_Remaining_Count";
const std::string kAdFree = kPopup + "/Obj_Ad_Free";
const std::string kMessage = "UI Root/SC_ErrorMessage/Label_ErroMessage";
const std::string kRewards = "UI Root/PopUpAcheiveItem";

class PopUpMainActionPointTest : public testing::Test {
  protected:
    void SetUp() override {
        auto made = std::make_unique<SimulatedAdNetwork>(SimulatedAdNetwork::Script{},
                                                         SimulatedAdNetwork::Clock::Manual);
        network = made.get();
        PlatformServices::SetAds(std::move(made));
        DB_PlayerGameData::isLoaded = true;
        ui.setServerClock(ServerClock::Connected);
        ui.find(kLobby).SetActive(true);
        UIManagerMain::Ins()->PressTabButton_Main();
        QVADs::Ins().Init();  // as the end of the profile's load does
        ui.seconds(1.1);      // the first video has loaded
        network->waitIdle();
        ui.frames(1);
    }
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        PlatformServices::SetAds(nullptr);
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }

    static DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }
    static const TD& td() { return TD::Ins(); }
    PopUpMainActionPoint& popup() { return ui.get<PopUpMainActionPoint>(kPopup); }

    // The popup from the top bar's action-point button.
    void open() {
        ui.tap(kLobby + "/Panel_Top_UI/ActionPoint/Button_ActionPoint");
        ASSERT_TRUE(ui.active(kPopup));
    }
    void close() {
        if (ui.active(kRewards)) ui.tap(kRewards + "/Button_Exit");
        ui.tap(kPopup + "/Button_Close");
    }
    std::string message() { return ui.active(kMessage) ? ui.labelText(kMessage) : ""; }
    int gemButtonWidth() { return ui.get<engine::UISprite>(kGemButton).width; }
    engine::Color adTint() { return ui.get<engine::UISprite>(kAdButton).color; }
    // A watched video's reward comes a moment after the close.
    void watchVideo() {
        network->waitIdle();
        ui.seconds(0.5);
        network->waitIdle();
        ui.seconds(0.5);
    }

    ui_harness::UIHarness ui;
    SimulatedAdNetwork* network = nullptr;
};

TEST_F(PopUpMainActionPointTest, OpensFromTheTopBarAndFromAChapterStartShortOfPoints) {
    open();
    EXPECT_EQ(ui.labelText(kPopup + "/Label_ActionPoint_Buy_Title"), td().ACTIONPOINT_BUY);
    EXPECT_EQ(ui.labelText(kGemButton + "/Label_ActionPoint_Buy"), "x20");
    EXPECT_EQ(ui.labelText(kGemButton + "/Price/Label_ActionPoint_Buy_01_Price"), "x100");
    EXPECT_EQ(ui.labelText(kAdButton + "/Label_ActionPoint_Ads"), "x5");
    EXPECT_EQ(ui.labelText(kAdButton + "/Label_ActionPoint_Ads_Get"), td().RECEIVE);
    EXPECT_EQ(ui.labelText(kAdsLeft), td().ACTIONPOINT_ADS_REMAINING_COUNT + "4");
    EXPECT_EQ(gemButtonWidth(), 320);
    EXPECT_TRUE(ui.active(kAdButton));
    EXPECT_TRUE(ui.active(kAdFree)) << "the ad-free purchase is not owned";
    EXPECT_EQ(ui.labelText(kAdFree + "/Label_Ad_Free_Title"), td().AD_FREE_ITEM_ACTIONPOINT_TITLE);
    ui.tap(kAdFree + "/Button_Shortcut");
    ui.tap("UI Root/PopUpADFree/Button_Close");  // the offer's popup lies over this one
    close();
    EXPECT_FALSE(ui.active(kPopup));

    // The top bar's button opens it over every tab that shows the bar.
    for (const char* tab : {"TabButton_Shop", "TabButton_Character", "TabButton_Skill", "TabButton_Setting",
                            "TabButton_Dungeon"}) {
        SCOPED_TRACE(tab);
        ui.tap(kLobby + "/Panel_Bot_UI/" + tab);
        open();
        close();
    }

    profile().setActionPoint(Q::PLAY_CHAPTER_CONSUMER_ACTIONPOINT - 1);
    ui.tap(kDungeon + "/Button_Main_Planet_Start");
    EXPECT_TRUE(ui.active(kPopup)) << "over the Dungeon tab";
    EXPECT_TRUE(ui.active(kDungeon));
    EXPECT_EQ(message(), td().USER_ACTIONPOINT_NOT_ENOUGH);
}

TEST_F(PopUpMainActionPointTest, GemsBuyTwentyPointsAtAndAboveTheCeilingAndNothingWithoutGemsOrServer) {
    struct Case {
        const char* name;
        int32_t points, gems;
        ServerClock clock;
        int32_t pointsAfter, gemsAfter;
        std::string message;
    };
    const Case cases[] = {
        {"below the ceiling", 3, 150, ServerClock::Connected, 23, 50, ""},
        {"at the ceiling", 20, 100, ServerClock::Connected, 40, 0, ""},
        {"above the ceiling", 35, 400, ServerClock::Connected, 55, 300, ""},
        {"too few gems", 3, 99, ServerClock::Connected, 3, 99, td().USER_GEM_NOT_ENOUGH},
        {"disconnected", 3, 150, ServerClock::Disconnected, 3, 150, td().NETWORK_ERROR_RETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile().setActionPoint(c.points);
        profile().setGem(c.gems);
        ui.setServerClock(c.clock);
        ui.seconds(4);  // the last message has faded
        open();
        ui.tap(kGemButton);
        EXPECT_EQ(profile().getActionPoint(), c.pointsAfter);
        EXPECT_EQ(profile().getGem(), c.gemsAfter);
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(ui.active(kRewards), c.message.empty()) << "the points are shown as acquired";
        EXPECT_TRUE(ui.active(kPopup));
        close();
    }
}

TEST_F(PopUpMainActionPointTest, TheAdIsRefusedAtFullPointsAndDisconnectedElseItsRewardReopensThePopup) {
    profile().setActionPoint(Q::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX);
    open();
    ui.tap(kAdButton);
    EXPECT_EQ(message(), td().ACTIONPOINT_FULL);
    EXPECT_EQ(network->shows(), 0);
    close();

    ui.seconds(4);
    profile().setActionPoint(2);
    ui.setServerClock(ServerClock::Disconnected);
    open();
    EXPECT_TRUE(ui.active(kAdButton)) << "shown, gray, with the network error";
    EXPECT_EQ(ui.labelText(kAdsLeft), td().NETWORK_ERROR);
    EXPECT_EQ(adTint(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    ui.tap(kAdButton);
    EXPECT_EQ(message(), td().NETWORK_ERROR_RETRY);
    EXPECT_EQ(network->shows(), 0);
    close();

    ui.setServerClock(ServerClock::Connected);
    open();
    EXPECT_EQ(adTint(), (engine::Color{1, 1, 1, 1}));
    const int shownBefore = popup().shownCount;
    ui.tap(kAdButton);
    EXPECT_EQ(network->shows(), 1);
    watchVideo();
    EXPECT_EQ(profile().getActionPoint(), 7);
    EXPECT_EQ(profile().getActionpointAdsRemainingCount(), 3);
    EXPECT_EQ(popup().shownCount, shownBefore + 1) << "the reward opened the popup again";
    EXPECT_TRUE(ui.active(kPopup));
    EXPECT_EQ(ui.labelText(kAdsLeft), td().ACTIONPOINT_ADS_REMAINING_COUNT + "3");
    EXPECT_TRUE(ui.active(kRewards));
}

TEST_F(PopUpMainActionPointTest, NoAdsLeftShowsTheGemButtonAloneUntilANewServerDay) {
    const int64_t day = 19'700;
    QVServerAction::TIME_SERVER_DATETIME = day * 86400 + 3600;
    SCGlobal::Ins().getDailyRewardDay();
    profile().setActionpointAdsRemainingCount(0);
    open();
    EXPECT_EQ(gemButtonWidth(), 660);
    EXPECT_FALSE(ui.activeSelf(kAds));
    close();

    // Disconnected, the ad group shows gray again beside the narrow gem button.
    ui.setServerClock(ServerClock::Disconnected);
    open();
    EXPECT_EQ(gemButtonWidth(), 320);
    EXPECT_TRUE(ui.active(kAdButton));
    EXPECT_EQ(ui.labelText(kAdsLeft), td().NETWORK_ERROR);
    close();
    ui.setServerClock(ServerClock::Connected);

    // The daily reset of the next server day (the cloud save, the attendance
    // timer and the daily packages run it) renews the ads.
    QVServerAction::TIME_SERVER_DATETIME = (day + 1) * 86400 + 60;
    SCGlobal::Ins().getDailyRewardDay();
    open();
    EXPECT_EQ(gemButtonWidth(), 320);
    EXPECT_TRUE(ui.active(kAdButton));
    EXPECT_EQ(ui.labelText(kAdsLeft), td().ACTIONPOINT_ADS_REMAINING_COUNT + "4");
}

TEST_F(PopUpMainActionPointTest, AnAdFreeOwnerSeesNoOfferAndGetsTheAdPointsWithoutAVideo) {
    profile().setActionPoint(0);
    open();
    ASSERT_TRUE(ui.active(kAdFree));
    ASSERT_TRUE(MyIAPManager::GrantProduct("perfect_ad_free"));  // as the store's delivery grants it
    EXPECT_FALSE(ui.active(kAdFree)) << "hidden on the open popup at once";
    ui.seconds(3);  // the grant's spinner is gone
    close();
    open();
    EXPECT_FALSE(ui.active(kAdFree));
    EXPECT_TRUE(ui.active(kAdButton));
    ui.tap(kAdButton);
    ui.seconds(0.5);
    EXPECT_EQ(network->shows(), 0);
    EXPECT_EQ(profile().getActionPoint(), 5);
}

// ---- Screenshots -------------------------------------------------------------------

class PopUpMainActionPointScreenshotTest : public PopUpMainActionPointTest {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
        PopUpMainActionPointTest::SetUp();
    }
    void shoot(const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);
        testing_support::ShootAndExpectGlyphs(ui, name, labels);
    }
};

TEST_F(PopUpMainActionPointScreenshotTest, BothButtonsWithTheOfferTheGemButtonAloneAndDisconnected) {
    open();
    shoot("action_point_two_buttons",
          {kPopup + "/Label_ActionPoint_Buy_Title", kGemButton + "/Label_ActionPoint_Buy",
           kGemButton + "/Price/Label_ActionPoint_Buy_01_Price", kAdButton + "/Label_ActionPoint_Ads",
           kAdButton + "/Label_ActionPoint_Ads_Get", kAdsLeft, kAdFree + "/Label_Ad_Free_Title",
           kAdFree + "/Label_Ad_Free_Info", kAdFree + "/Label_Ad_Free_Icon_Title",
           kAdFree + "/Button_Shortcut/Label_Ad_Free_Button_Shortcut"});
    close();

    profile().setActionpointAdsRemainingCount(0);
    profile().setAdFree(Q::AD_FREE_PURCHASED);
    open();
    shoot("action_point_gem_alone", {kGemButton + "/Label_ActionPoint_Buy"});
    close();

    profile().setActionpointAdsRemainingCount(2);
    ui.setServerClock(ServerClock::Disconnected);
    open();
    shoot("action_point_disconnected", {kAdsLeft, kAdButton + "/Label_ActionPoint_Ads_Get"});
}

}  // namespace
