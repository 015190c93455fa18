// Given the lobby with the ad-free offer, when the popup is drawn in its offer
// and its purchased state and the daily list's cell is drawn, then every text on
// them shows glyphs of its colour within the screen (the pictures stay in the
// build folder for a look).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Fonts.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/PopUpADFree.h"
#include "support/LabelInk.h"
#include "support/PngImage.h"

namespace {

constexpr const char* kPopup = "UI Root/PopUpADFree";

class AdFreeScreenshotsTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
    }
    void TearDown() override {
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }

    // Draws the frame to <build>/<name>.png; each label shows glyphs of its colour.
    void shoot(const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name + ".png";
        std::remove(file.c_str());
        ui.screenshot(file);
        testing_support::PngImage img(file);
        ASSERT_TRUE(img.loaded()) << file;
        for (const std::string& path : labels) {
            SCOPED_TRACE(path);
            ASSERT_TRUE(ui.active(path));
            const testing_support::LabelInk ink = testing_support::InkOf(ui, img, path);
            EXPECT_GE(ink.left, 0);
            EXPECT_LE(ink.right, 1280);
            EXPECT_GT(ink.share, 0.03) << "no glyphs";
            EXPECT_LT(ink.share, 0.6) << "a filled block, not glyphs";
        }
    }

    PopUpADFree& popup() { return ui.get<PopUpADFree>(kPopup); }
    std::string label(const std::string& child) { return std::string(kPopup) + "/" + child; }

    ui_harness::UIHarness ui;
};

TEST_F(AdFreeScreenshotsTest, TheOfferAndThePurchasedState) {
    popup().Show();
    shoot("ad_free_offer",
          {label("Label_AD_Free_Title"), label("Button_Buy/Label_AD_Free_Price"),
           label("Button_Buy/Label_AD_Free_Discount_Price"), label("Grid_Bonus/Bonus_4/Count")});
    popup().Exit();
    DB_PlayerGameData::Ins().setAdFree(QVConfig::AD_FREE_PURCHASED);
    popup().Show();
    shoot("ad_free_purchased",
          {label("Label_AD_Free_Title"), label("Button_Buy/Label_AD_Free_Discount_Price")});
}

TEST_F(AdFreeScreenshotsTest, TheDailyListsCell) {
    engine::GameObject* cell = ui.scene().Instantiate("Prefabs/UI/AD_FREE", &ui.find("UI Root"));
    ASSERT_TRUE(cell);
    cell->setName("AD_FREE");
    const std::string at = "UI Root/AD_FREE/";
    shoot("ad_free_cell",
          {at + "Label_Ad_Free_Title", at + "Label_Ad_Free_Info_Title", at + "Label_Ad_Free_Info",
           at + "Label_Ad_Free_Icon_Title", at + "Button_Shortcut/Label_Ad_Free_Button_Shortcut"});
}

}  // namespace
