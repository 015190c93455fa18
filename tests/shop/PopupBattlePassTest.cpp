// Given a running season with five reward levels, when the player opens the
// battle pass from the Dungeon tab, then it shows the season, the time left, the
// level with its progress and the kills still needed (MAX past the last level),
// the buy button while the pass is not bought, and one row per level; it closes
// back to the Dungeon tab with its bars from its close button, as it opens when
// the season is over and in the frame a running season ends; and the purchase
// popup starts one store purchase at a time.
#include "shop/PopupBattlePass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BattlePassFixture.h"
#include "core/QVConfig.h"
#include "engine/TextFormat.h"
#include "engine/ui/UIProgressBar.h"
#include "lobby/UIManagerMain.h"
#include "platform/QVManagerSound.h"
#include "support/SoundRecord.h"

namespace {

using namespace battle_pass_testing;
using Q = QVConfig;

class PopupBattlePassTest : public BattlePassTest {
  protected:
    void TearDown() override {
        Q::BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE = destroyType;
        BattlePassTest::TearDown();
    }

    std::string text(const std::string& child) { return ui.labelText(kPass + "/" + child); }
    float bar() { return ui.get<engine::UIProgressBar>(kPass + "/Slider_Battle_Pass").value; }
    // The lobby as a player sees it after the pass closed: the Dungeon tab with both bars.
    bool backOnTheDungeonTab() {
        return !ui.active(kPass) && ui.active(kDungeon) && ui.active(kLobby + "/Panel_Top_UI") &&
               ui.active(kLobby + "/Panel_Bot_UI");
    }

    const int32_t destroyType = Q::BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE;
};

TEST_F(PopupBattlePassTest, TheLevelItsProgressAndTheKillsNeededFollowTheKillCount) {
    const TD& td = TD::Ins();
    struct Case {
        int32_t kills;
        const char* level;
        float bar;
        const char* percent;  // "" where it is not written
        int32_t needed;       // -1: no condition
    };
    const Case cases[] = {
        {0, "[b]1", 0.0f, "[b]0.0%", 300},
        {1, "[b]1", 1.0f / 300, "[b]0.3%", 299},
        {599, "[b]2", 299.0f / 300, "[b]99.7%", 1},
        {600, "[b]3", 0.0f, "[b]0.0%", 300},
        {1499, "[b]5", 299.0f / 300, "[b]99.7%", 1},
        {1500, "[b]MAX", 1.0f, "", -1},  // level 6 of 5
        {90000, "[b]MAX", 1.0f, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        profile().setBattlePassKillCount(c.kills);
        openPass();
        EXPECT_EQ(text("Level/Label_Battle_Pass_Level"), c.level);
        EXPECT_FLOAT_EQ(bar(), c.bar);
        if (*c.percent) {
            EXPECT_EQ(text("Label_BattlePass_Exp_Percent"), c.percent);
        }
        EXPECT_EQ(
            text("Label_Battle_Pass_Next_Level_Condition"),
            c.needed < 0 ? "" : engine::Format(td.BATTLE_PASS_NEXT_LEVEL_CONDITION_ENEMY_BLOCK, c.needed));
        ui.tap(kPass + "/Button_Close");
    }

    // The season's destroy type words the condition; another type leaves it as it was.
    profile().setBattlePassKillCount(299);
    const std::pair<int32_t, const std::string*> types[] = {
        {1, &td.BATTLE_PASS_NEXT_LEVEL_CONDITION_BLOCK},
        {2, &td.BATTLE_PASS_NEXT_LEVEL_CONDITION_ENEMY},
        {3, &td.BATTLE_PASS_NEXT_LEVEL_CONDITION_ENEMY_BLOCK}};
    for (const auto& [type, format] : types) {
        SCOPED_TRACE(type);
        Q::BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE = type;
        openPass();
        EXPECT_EQ(text("Label_Battle_Pass_Next_Level_Condition"), engine::Format(*format, 1));
        ui.tap(kPass + "/Button_Close");
    }
    Q::BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE = 4;
    profile().setBattlePassKillCount(10);
    openPass();
    EXPECT_EQ(text("Label_Battle_Pass_Next_Level_Condition"),
              engine::Format(td.BATTLE_PASS_NEXT_LEVEL_CONDITION_ENEMY_BLOCK, 1));
}

TEST_F(PopupBattlePassTest, ShowsTheSeasonTheTimeLeftTheTracksAndARowPerLevel) {
    const TD& td = TD::Ins();
    openPass();
    ASSERT_TRUE(ui.active(kPass));
    EXPECT_FALSE(ui.active(kLobby + "/Panel_Top_UI")) << "the pass has the screen to itself";
    EXPECT_FALSE(ui.active(kLobby + "/Panel_Bot_UI"));
    EXPECT_EQ(text("Label_Battle_Pass_Season"), engine::Format(td.BATTLE_PASS_SEASON, 2));
    const int64_t end = profile().getBattlePassTimeRemaining();
    EXPECT_EQ(text("Label_Battle_Pass_TimeRemaining"),
              td.BATTLE_PASS_TIME_REMAINING + SCGlobal::Timer(end, 1));
    EXPECT_EQ(text("Track_Free/Label_Battle_Pass_Free"), td.BATTLE_PASS_FREE);
    EXPECT_EQ(text("Track_Paid/Label_Battle_Pass_Paid"), td.BATTLE_PASS_PAID);
    EXPECT_TRUE(ui.active(kPass + "/Obj_BattlePassBuy")) << "the pass is not bought";
    EXPECT_FALSE(ui.active(kBuyPopup));
    EXPECT_EQ(ui.gridOrder(kGrid), (std::vector<std::string>{"Prefab_BattlePass_01", "Prefab_BattlePass_02",
                                                             "Prefab_BattlePass_03", "Prefab_BattlePass_04",
                                                             "Prefab_BattlePass_05"}));
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(cells(level).targetLevel, level);
        EXPECT_EQ(ui.labelText(in(level, "Level/Label_BattlePass_Target_Level")),
                  "[b]" + std::to_string(level));
        EXPECT_EQ(ui.labelText(in(level, "Obj_Free_Get/Label_Free_Get")), td.RECEIVE);
    }

    // The time left counts down each frame.
    ui.seconds(61);
    EXPECT_EQ(text("Label_Battle_Pass_TimeRemaining"),
              td.BATTLE_PASS_TIME_REMAINING + SCGlobal::Timer(end, 1));
    EXPECT_NE(SCGlobal::Timer(end, 1), SCGlobal::Timer(end + 61, 1));

    // Reopened with the pass bought: no buy button, and the rows are made anew.
    ui.tap(kPass + "/Button_Close");
    EXPECT_EQ(ui.find(kGrid).children().size(), 0u) << "the close took the rows away";
    profile().setBattlePassBuy(Q::BATTLE_PASS_PURCHASED);
    openPass();
    EXPECT_FALSE(ui.active(kPass + "/Obj_BattlePassBuy"));
    EXPECT_EQ(ui.gridOrder(kGrid).size(), 5u);
}

TEST_F(PopupBattlePassTest, WithNoRewardLevelsNothingIsBuilt) {
    DB_Item::ReleaseBattlePassLists();
    ui.profileStore().setInt("BATTLE_PASS_REWARD_LENGTH", 0);
    openPass();
    EXPECT_TRUE(ui.active(kPass));
    EXPECT_TRUE(ui.gridOrder(kGrid).empty());
    ui.tap(kPass + "/Button_Close");
    EXPECT_TRUE(backOnTheDungeonTab());
}

TEST_F(PopupBattlePassTest, ASeasonOverClosesItAsItOpensAndARunningOneInTheFrameItsEndPasses) {
    UIManagerMain& lobby = *UIManagerMain::Ins();
    for (const int64_t end : {int64_t{Q::BATTLE_PASS_TIME_REMAINING_INIT}, SCGlobal::getTimeNowSec()}) {
        SCOPED_TRACE(end);
        profile().setBattlePassTimeRemaining(end);
        ui.tap(kSummary);
        EXPECT_FALSE(ui.active(kPass)) << "the summary offers no pass out of season";
        EXPECT_EQ(ui.labelText(kMessage), TD::Ins().BATTLE_PASS_SEASON_END);

        // Shown by the panel switch all the same, it closes in the frame it opens.
        lobby.iMainMenu_Type = UIManagerMain::MAIN_MENU_TYPE_BATTLE_PASS;
        lobby.ShowPanel(UIManagerMain::MAIN_MENU_TYPE_BATTLE_PASS);
        EXPECT_TRUE(ui.activeSelf(kPass));
        ui.frames(1);
        EXPECT_TRUE(backOnTheDungeonTab());
        EXPECT_TRUE(ui.gridOrder(kGrid).empty());
    }

    // A new season: it opens again, and closes in the frame its end passes.
    profile().setBattlePassTimeRemaining(SCGlobal::getTimeNowSec() + 2);
    openPass();
    ASSERT_TRUE(ui.active(kPass));
    ASSERT_EQ(ui.gridOrder(kGrid).size(), 5u);
    int64_t framesOpen = 0;
    while (ui.active(kPass) && framesOpen < 600) {
        ui.frames(1);
        ++framesOpen;
        if (ui.active(kPass)) {
            EXPECT_LT(SCGlobal::getTimeNowSec(), profile().getBattlePassTimeRemaining());
        }
    }
    EXPECT_GE(SCGlobal::getTimeNowSec(), profile().getBattlePassTimeRemaining());
    EXPECT_LT(framesOpen, 2 * 60 + 2);
    EXPECT_TRUE(backOnTheDungeonTab());
    EXPECT_TRUE(ui.gridOrder(kGrid).empty());
    EXPECT_EQ(lobby.iMainMenu_Type, UIManagerMain::MAIN_MENU_TYPE_DUNGEON);
}

TEST_F(PopupBattlePassTest, TheCloseButtonTakesTheRowsAwayAndShowsTheDungeonTab) {
    openPass();
    ui.tap(kPass + "/Button_Close");
    EXPECT_TRUE(backOnTheDungeonTab());
    ui.frames(1);
    EXPECT_TRUE(ui.find(kGrid).children().empty());
    EXPECT_TRUE(pass().scBattlePass.empty());
}

TEST_F(PopupBattlePassTest, ThePurchasePopupOpensOnlyWithoutThePass) {
    openPass();
    ui.platform().audio().clearRecord();
    ui.tap(kPass + "/Obj_BattlePassBuy");
    EXPECT_TRUE(ui.active(kBuyPopup));
    EXPECT_EQ(ui.labelText(kBuyPopup + "/Label_Battle_Pass_Buy_Title"), TD::Ins().BATTLE_PASS_BUY);
    EXPECT_EQ(ui.labelText(kBuyPopup + "/Button_Buy/Label_Battle_Pass_Price_Discount"),
              TD::GetPriceString(Q::BATTLE_PASS_DISCOUNT_PRICE));
    ui.seconds(0.2);
    EXPECT_EQ(ui.platform().soundsPlayed(),
              std::vector<std::string>{testing_support::SoundPath(QVManagerSound::SOUND_ID::SOUND_BUTTON_1)});
    ui.tap(kBuyPopup + "/Button_Close");
    EXPECT_FALSE(ui.active(kBuyPopup));

    profile().setBattlePassBuy(Q::BATTLE_PASS_PURCHASED);
    pass().PressBallePassPopup();
    EXPECT_FALSE(ui.active(kBuyPopup));
}

}  // namespace
