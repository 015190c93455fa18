// The talent panel and the supply reward walked as a player walks them, on the
// game started as ./play starts it with the local game server: talents bought
// with the buy button up to one the server checks, an info view opened; then,
// on an account that may learn the supply talent, that talent bought, the clock
// moved an hour with the developer key and the supply claimed from the left
// button column. And the server's refusal or failure of a check through the
// buy button: nothing learned, nothing paid, the button free again.
#include <gtest/gtest.h>

#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_TouchBlock.h"
#include "local/LocalGameServer.h"
#include "runharness/RunHarness.h"
#include "server/DeveloperClockKeys.h"
#include "shop/PopupSupplyTimerReward.h"
#include "support/AcquiredPopupCells.h"
#include "support/SupplyPopupCells.h"
#include "support/TalentPanelFixture.h"

namespace {

using namespace testing_support;
using localserver::ScriptedReply;
using run_harness::RunHarness;

class TalentAndSupplyWalkTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(run.boot()); }

    ui_harness::UIHarness& ui() { return run.ui(); }
    UIManagerMainCharacter& tab() { return *UIManagerMainCharacter::Ins(); }
    DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }

    // A tap once nothing blocks the touch (the learning show blocks it for 3 s).
    void tapWhenFree(const std::string& path) {
        ASSERT_TRUE(ui().framesUntil([] { return !UI_TouchBlock::isTouchBlocking; }, 600));
        ui().tap(path);
    }
    // One press of the buy button to the end of the purchase (or of the check
    // that refused it).
    void buy() {
        tapWhenFree(kTalentBuy);
        ASSERT_TRUE(ui().framesUntil([&] { return !tab().isTalentUpgrade; }, 600))
            << "the button stayed locked";
    }
    // The talent checks the server was sent, and the step of the last one.
    size_t checks() const {
        size_t n = 0;
        for (const auto& r : run.server()->received()) n += r.action == "game_talent_check";
        return n;
    }
    std::string lastCheckedStep() const {
        std::string tl;
        for (const auto& r : run.server()->received())
            if (r.action == "game_talent_check") tl = r.envelope.value("tl", "");
        return tl;
    }

    RunHarness run{*run_harness::FindScenario("lobby")};
};

TEST_F(TalentAndSupplyWalkTest, APlayerBuysTalentsUpToAServerCheckedOneThenClaimsTheSupplyAnHourLater) {
    const TD& td = TD::Ins();
    profile().setCoin(100'000);
    ui().tap(kBottomBar + "/TabButton_Skill");
    ASSERT_TRUE(ui().active(kTalentBuy));

    // Four talents on the device, the fifth after the server's check.
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        buy();
        EXPECT_EQ(profile().getUserTalentTotalLevel(), step);
        EXPECT_EQ(checks(), step < 5 ? 0u : 1u);
    }
    EXPECT_EQ(lastCheckedStep(), "5");
    EXPECT_EQ(profile().getCoin(), 100'000 - 200 - 400 - 600 - 800 - 1000);

    // The fifth talent learned is evasion: its info view.
    tapWhenFree(TalentCell(3));
    ui().seconds(0.3);
    EXPECT_TRUE(ui().active(kTalentInfo));
    EXPECT_EQ(ui().labelText(kTalentInfo + "/Label_TargetTalentLevel"), "Lv.1");
    EXPECT_EQ(ui().labelText(kTalentInfo + "/Label_TargetTalentInfomation"),
              td.USER_TALENTS_INFO[3] + "[00ff00] +0.5%");
    ui().tap(TalentCell(3));
    ui().seconds(0.3);
    EXPECT_FALSE(ui().activeSelf(kTalentInfo));

    // An account at level 16 with fifteen talents learns the supply talent next,
    // which restarts the supply at the server's time.
    profile().setUserTalentTotalLevel(15);
    profile().LoadTalent();
    profile().setUserLevel(16);
    buy();
    EXPECT_EQ(lastCheckedStep(), "16");
    EXPECT_EQ(profile().getUserTalentSupply(), 1);
    const int64_t restarted = profile().getSupplyTimer();
    EXPECT_NEAR(static_cast<double>(restarted), static_cast<double>(SCGlobal::getTimeNowSec()), 2.0);
    tapWhenFree(kBottomBar + "/TabButton_Dungeon");
    ASSERT_TRUE(ui().active(kSupplyButton));
    EXPECT_FALSE(ui().activeSelf(kSupplyButton + "/Obj_Talent_Supply_Time_Reward_Mark"));

    // An hour later by the developer key, on both clocks.
    auto* keys = ui().scene().findSystem<DeveloperClockKeys>();
    ASSERT_NE(keys, nullptr);
    ui().scene().system<engine::InputSystem>().pushKey(DeveloperClockKeys::HOUR_KEY);
    ui().frames(2);
    ASSERT_TRUE(ui().framesUntil([&] { return !keys->moving(); }));
    ui().frames(2);

    ui().tap(kSupplyButton);
    ASSERT_TRUE(ui().framesUntil([&] { return ui().active(kSupplyPopup); })) << "the popup did not open";
    PopupSupplyTimerReward& popup = ui().get<PopupSupplyTimerReward>(kSupplyPopup);
    ui().frames(1);
    EXPECT_GE(popup.supplyHour, 1);
    const std::vector<SupplyRecord> shown = SupplyPreview(popup);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().code, DB_Item::ITEM_TYPE_COIN);
    EXPECT_GE(shown.front().amount, 5 * 60) << "an hour at 5 coins a minute";
    const int32_t coins = profile().getCoin();

    ui().tap(kSupplyPopup + "/Grid_Button/Button_Reward_Get");
    ASSERT_TRUE(ui().framesUntil([&] { return !ui().activeSelf(kSupplyPopup); })) << "the claim did not end";
    EXPECT_EQ(profile().getCoin(), coins + shown.front().amount);
    std::vector<SupplyRecord> granted;
    for (const ShownCell& c : ShownCells(*tab().popUpAcheiveItemList))
        granted.push_back({c.goodsCode, c.count});
    EXPECT_EQ(granted, shown) << "the claim grants what the popup showed";
    EXPECT_GT(profile().getSupplyTimer(), restarted) << "the supply restarts";
    EXPECT_FALSE(ui().activeSelf(kSupplyButton + "/Obj_Talent_Supply_Time_Reward_Mark"));
}

TEST_F(TalentAndSupplyWalkTest, ARefusedOrFailedTalentCheckLearnsAndChargesNothingAndFreesTheButton) {
    profile().setCoin(100'000);
    profile().setUserTalentTotalLevel(4);
    profile().LoadTalent();
    ui().tap(kBottomBar + "/TabButton_Skill");
    struct Case {
        const char* name;
        ScriptedReply reply;
    };
    const Case cases[] = {{"refused", ScriptedReply::Refused("talent_refused")},
                          {"transport failure", ScriptedReply::Http(503)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.server()->script("game_talent_check", c.reply);
        buy();
        EXPECT_EQ(profile().getUserTalentTotalLevel(), 4);
        EXPECT_EQ(profile().getCoin(), 100'000);
        // The refusal's or the failure's dialog, closed as a player would.
        for (int shown = 0; shown < 3; ++shown) {
            engine::GameObject* dialog = ui().tryFind("UI Root/UI_POPUP");
            if (!dialog || dialog->isDestroyed() || !dialog->activeInHierarchy()) break;
            ui().tap("UI Root/UI_POPUP/gridButtons/Button_OK");
            ui().frames(1);
        }
    }
    EXPECT_EQ(checks(), 2u);
    EXPECT_EQ(lastCheckedStep(), "5");

    // Free again: the next press is learned.
    buy();
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 5);
}

}  // namespace
