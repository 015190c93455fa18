// Given the package tab with every offer open, with the ninth package and its
// eight rewards, and the first-purchase popup, each is drawn to a picture in
// the build folder, its texts checked for glyphs, for a look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PakageFixture.h"
#include "core/QVConfig.h"
#include "lobby/UIManagerMainCharacter.h"
#include "support/ScreenshotLabels.h"

namespace {

using namespace shop_testing;
using testing_support::ShootAndExpectGlyphs;

class PakageScreenshotsTest : public PakageTest {};

TEST_F(PakageScreenshotsTest, ThePackageTabAndTheFirstPurchasePopupAreDrawn) {
    const std::string chapter = kPakageGrid + "/Pakage_Chapter_Limited";
    const std::string supply = kPakageGrid + "/Pakage_Daily_Supply";
    setDaily(QVConfig::PAKAGE_DONT_PURCHASED, QVConfig::PAKAGE_DONT_PURCHASED,
             QVConfig::PAKAGE_DONT_PURCHASED);
    openPakages();
    ui.seconds(0.5);
    ShootAndExpectGlyphs(ui, "shop_pakages",
                         {chapter + "/Label_Pakage_Name", chapter + "/ItemList/Label_ItemList",
                          chapter + "/Obj_Pakage_Price/Price_Cash/Label_CashPrice",
                          supply + "/Label_Pakage_Name", supply + "/Obj_Pakage_Price/Price_Free/Label_Free",
                          kDaily + "/Label_DailyPakage", kDaily + "/Label_Time_Remaning"});

    // The list scrolled to its foot.
    ui.drag(supply + "/pakgeItemGrid/EventItem", {0, 400});
    ui.seconds(0.5);
    ShootAndExpectGlyphs(ui, "shop_pakages_scrolled",
                         {kPakageGrid + "/Pakage_Daily_Advance/Label_Pakage_Name",
                          kPakageGrid + "/Pakage_Daily_Advance/ItemList/Label_ItemList"});

    profile().setEventPackageBuyCount(8);
    profile().setOpenChapter(8);
    openPakages();
    ui.seconds(0.5);
    // Its contents line takes the catalogue's grade colour from the first name.
    ShootAndExpectGlyphs(ui, "shop_pakage_ninth", {chapter + "/Obj_Pakage_Price/Price_Cash/Label_CashPrice"});

    profile().setBuyDiamondCount({1, 0, 0, 0, 0, 0});
    ui.tap(kLobby + "/Panel_Bot_UI/TabButton_Dungeon");
    UIManagerMainCharacter::Ins()->Show_FirstBuyReward();
    ui.seconds(0.5);
    const std::string popup = "UI Root/PopupFirstBuyReward";
    ShootAndExpectGlyphs(ui, "first_buy_reward",
                         {popup + "/Label_First_Buy_Reward", popup + "/Label_First_Buy_RewardInfomation",
                          popup + "/Button_Press/Label_First_Buy_Reward_Button"});
}

}  // namespace
