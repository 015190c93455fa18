// Given a running season with rewards on both tracks, when the battle pass is
// drawn with the pass not bought and some levels claimed, with its purchase
// popup, and bought with a claim waiting on each track, then its texts show
// glyphs within the screen (the pictures stay in the build folder for a look).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattlePassFixture.h"
#include "engine/ui/Fonts.h"
#include "platform/MyIAPManager.h"
#include "support/ScreenshotLabels.h"

namespace {

using namespace battle_pass_testing;

class BattlePassScreenshotsTest : public BattlePassTest {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
        BattlePassTest::SetUp();
    }
    void shoot(const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);
        testing_support::ShootAndExpectGlyphs(ui, name, labels);
    }
};

const std::vector<std::string> kHeader = {kPass + "/Label_Battle_Pass_Season",
                                          kPass + "/Label_Battle_Pass_TimeRemaining",
                                          kPass + "/Level/Label_Battle_Pass_Level",
                                          kPass + "/Label_BattlePass_Exp_Percent",
                                          kPass + "/Label_Battle_Pass_Next_Level_Condition",
                                          kPass + "/Track_Free/Label_Battle_Pass_Free",
                                          kPass + "/Track_Paid/Label_Battle_Pass_Paid"};

TEST_F(BattlePassScreenshotsTest, ThePassNotBoughtItsPurchasePopupAndThePassBought) {
    profile().setBattlePassKillCount(2 * 300 + 150);  // level 3, half way
    profile().setBattlePassFreeGetRewardedLevel(1);
    openPass();
    std::vector<std::string> labels = kHeader;
    labels.push_back(kPass + "/Obj_BattlePassBuy/Label_Battle_Pass_Buy");
    labels.push_back(in(1, "Level/Label_BattlePass_Target_Level"));
    labels.push_back(in(2, "Obj_Free_Get/Label_Free_Get"));
    shoot("battle_pass_not_bought", labels);

    ui.tap(kPass + "/Obj_BattlePassBuy");
    shoot(
        "battle_pass_purchase",
        {kBuyPopup + "/Label_Battle_Pass_Buy_Title", kBuyPopup + "/Label_Battle_Pass_Buy_Infomation",
         kBuyPopup + "/Label_Battle_Pass_Price", kBuyPopup + "/Button_Buy/Label_Battle_Pass_Price_Discount"});

    ui.tap(kBuyPopup + "/Button_Close");
    ASSERT_TRUE(MyIAPManager::GrantProduct("battle_pass"));  // as the store's delivery grants it
    shoot("battle_pass_bought",
          {in(2, "Obj_Free_Get/Label_Free_Get"), in(1, "Obj_BattlePass_Get/Label_BattlePass_Get")});
}

}  // namespace
