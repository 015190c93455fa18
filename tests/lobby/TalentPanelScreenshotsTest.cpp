// Given an account with most talents learned and a supply that piled up for
// hours, when the talent panel is drawn, with an info view open, with the
// account-level notice, with every talent learned, and the supply popup open
// and closed for the claim, then the captions show glyphs on the screen (the
// pictures stay in the build folder for a look).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SCGlobal.h"
#include "engine/ui/Fonts.h"
#include "shop/PopupSupplyTimerReward.h"
#include "support/ScreenshotLabels.h"
#include "support/TalentPanelFixture.h"

namespace {

using namespace testing_support;

class TalentPanelScreenshotsTest : public TalentPanelTest {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
        TalentPanelTest::SetUp();
    }

    void shoot(const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);
        ShootAndExpectGlyphs(ui, name, labels);
    }
};

TEST_F(TalentPanelScreenshotsTest, ThePanelAnInfoViewTheLevelNoticeAndTheSupplyPopup) {
    account(24, 30, 50'000);
    const std::vector<std::string> panelLabels = {
        kTalentMain + "/Label_Main_Talent",
        kTalentMain + "/Label_Main_Upgrade_Talent/Text",
        kTalentBuy + "/Label_Main_Talent_Upgrade_Button/Text",
        kTalentBuy + "/Label_Main_Talent_Upgrade_Button_Price/Text",
        TalentCell(0) + "/Label_User_Main_Talent_Name",
        TalentCell(9) + "/Obj_Level/Label_User_Main_Talent_Level",
    };
    shoot("talent_panel", panelLabels);

    ui.tap(TalentCell(3));
    shoot("talent_info_view",
          {kTalentInfo + "/Label_TargetTalentName", kTalentInfo + "/Label_TargetTalentLevel",
           kTalentInfo + "/Label_TargetTalentInfomation"});

    account(10, 10, 0);
    shoot("talent_level_notice", {kTalentLevelNotice + "/Label_Talent_Not_Enought_Upgrade_Level/Text",
                                  kTalentMain + "/Label_Main_Talent"});

    account(91, 100, 0);
    shoot("talent_all_learned", {kTalentDoneNotice + "/Label_Talent_All_Upgrade_Complete/Text",
                                 TalentCell(7) + "/Obj_Level/Label_User_Main_Talent_Level"});

    // Sixty talents hold supply level 6: five hours of it, the claim open; then
    // ten minutes, the claim closed.
    profile().setSupplyTimer(SCGlobal::getTimeNowSec() - 5 * SCGlobal::ONE_HOUR_SECOND - 125);
    account(60, 60, 0);
    UIManagerMain::Ins()->PressTabButton_Main();
    shoot("lobby_supply_button", {});
    PopupSupplyTimerReward& popup = ui.get<PopupSupplyTimerReward>(kSupplyPopup);
    popup.Show();
    const std::vector<std::string> popupLabels = {
        kSupplyPopup + "/Label_Supply_Time_Reward_Title/Text",
        kSupplyPopup + "/Label_Supply_Time_Reward_Timer/Text",
        kSupplyPopup + "/Rate_Coin/Label_Button_Supply_Time_Reward_Coin/Text",
        kSupplyPopup + "/Rate_Scroll/Label_Button_Supply_Time_Reward_Scroll/Text",
        kSupplyPopup + "/Grid_Button/Button_Ads_Reward_Get/Label_Button_Supply_Time_Ads_Reward_Get/Text",
        kSupplyPopup + "/Grid_Button/Button_Reward_Get/Label_Button_Supply_Time_Reward_Get/Text",
    };
    shoot("supply_popup_open", popupLabels);
    popup.Exit();
    profile().setSupplyTimer(SCGlobal::getTimeNowSec() - 600);
    popup.Show();
    shoot("supply_popup_closed",
          {kSupplyPopup + "/Label_Supply_Time_Reward_Timer/Text",
           kSupplyPopup + "/Grid_Button/Button_Ads_Reward_Get/Label_Button_Supply_Time_Ads_Reward_Get/Text"});
}

}  // namespace
