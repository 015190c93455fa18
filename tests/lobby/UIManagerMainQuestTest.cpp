// Given the Dungeon tab's chapter stage quest panel on a profile's progress,
// when the panel is rebuilt or its claim pressed, then it shows the quest the
// claim count points at (across chapter boundaries, to the chain's end and past
// it), its reward cells and condition, and a claim grants once and moves on.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/Component.h"
#include "lobby/SC_ErrorMessage.h"
#include "support/QuestPanelFixture.h"

namespace {

using namespace testing_support;
using Cells = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t GEM = DB_Item::ITEM_TYPE_GEM;
constexpr int32_t AP = DB_Item::ITEM_TYPE_ACTIONPOINT;
constexpr int32_t SILVER = DB_Item::ITEM_TYPE_SILVER_KEY;
constexpr int32_t GOLD = DB_Item::ITEM_TYPE_GOLD_KEY;

// The goods a claim can grant, read from the profile.
struct Goods {
    int32_t gem, actionPoint, silverKey, goldKey;
    bool operator==(const Goods&) const = default;
};
Goods Owned(DB_PlayerGameData& p) {
    return {p.getGem(), p.getActionPoint(), p.getSilverKey(), p.getGoldKey()};
}

// Presses the panel's claim again the moment the acquired-items popup opens,
// which happens inside the claim's grant.
class PressAgainOnOpen : public engine::Component {
  public:
    int32_t presses = 0;
    void OnEnable() override {
        ++presses;
        UIManagerMainQuest::Ins()->Chapter_Stage_Reward_Gain();
    }
};

class UIManagerMainQuestTest : public QuestPanelTest {};

TEST_F(UIManagerMainQuestTest, ANewAccountShowsChapterOnesFirstQuestWithItsConditionAndNoClaim) {
    progress(0, 0);
    EXPECT_EQ(rewardCells(), (Cells{{GEM, 20}, {AP, 5}, {SILVER, 1}}));
    EXPECT_EQ(condition(), "Requirements to Obtain : Chapter 1 Stage 5 Clear");
    EXPECT_TRUE(ui.active(kQuestCondition));
    EXPECT_FALSE(ui.active(kQuestClaim));
    EXPECT_EQ(ui.get<engine::UILabel>(kQuestTitle).text, TD::Ins().CHAPTER_STAGE_REWARD);
    EXPECT_EQ(ui.get<engine::UILabel>(kQuestClaim + "/Label_Chapter_Stage_Reward_Recive").text,
              TD::Ins().GAIN);
    // Gems and the gold key shine like bought goods; action points and silver keys do not.
    const std::vector<engine::GameObject*> cells = quest().Grid_Quest_Reward->GetChildList();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[0]->GetComponent<SC_EtcItem>()->Obj_Effect_Cash->activeSelf());
    EXPECT_FALSE(cells[1]->GetComponent<SC_EtcItem>()->Obj_Effect_Cash->activeSelf());
    EXPECT_FALSE(cells[2]->GetComponent<SC_EtcItem>()->Obj_Effect_Cash->activeSelf());
}

TEST_F(UIManagerMainQuestTest, TheChainRunsOverTheChaptersWithEachQuestsStageAndRewards) {
    struct Case {
        int32_t claimed;
        int32_t chapter, goal, reachedAt;
        Cells rewards;
    };
    const std::vector<Case> cases = {
        {0, 1, 5, 5, {{GEM, 20}, {AP, 5}, {SILVER, 1}}},
        {1, 1, 10, 10, {{GEM, 20}, {AP, 5}}},
        {3, 1, 20, 20, {{GEM, 20}, {AP, 5}, {SILVER, 1}}},
        {5, 1, 30, 30, {{GEM, 20}, {AP, 5}, {GOLD, 1}}},
        // The chapter boundary: chapter 2's keys move to quests 1 and 3.
        {6, 2, 5, 35, {{GEM, 20}, {AP, 5}}},
        {7, 2, 10, 40, {{GEM, 20}, {AP, 5}, {SILVER, 1}}},
        {9, 2, 20, 50, {{GEM, 20}, {AP, 5}, {SILVER, 1}}},
        {24, 5, 5, 125, {{GEM, 20}, {AP, 5}}},
        {59, 10, 30, 300, {{GEM, 20}, {AP, 5}, {GOLD, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        progress(c.claimed, c.reachedAt - 1);
        EXPECT_EQ(quest().targetQuestChapter, c.chapter);
        EXPECT_EQ(quest().getCondtionChapterStage, c.reachedAt);
        EXPECT_EQ(rewardCells(), c.rewards);
        EXPECT_EQ(condition(), "Requirements to Obtain : Chapter " + std::to_string(c.chapter) + " Stage " +
                                   std::to_string(c.goal) + " Clear");
        EXPECT_FALSE(ui.active(kQuestClaim));
        EXPECT_TRUE(ui.active(kQuestCondition));

        progress(c.claimed, c.reachedAt);
        EXPECT_TRUE(ui.active(kQuestClaim));
        EXPECT_FALSE(ui.active(kQuestCondition));
    }
}

TEST_F(UIManagerMainQuestTest, AClaimGrantsTheRewardsSavesTheCountAndMovesToTheNextQuest) {
    progress(0, 5);
    const Goods before = Owned(profile());
    ui.tap(kQuestClaim);
    ui.frames(1);

    EXPECT_EQ(Owned(profile()),
              (Goods{before.gem + 20, before.actionPoint + 5, before.silverKey + 1, before.goldKey}));
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 1);
    EXPECT_EQ(ui.profileStore().getInt(
                  DB_PlayerGameData::AccountKey(QVConfig::CHAPTER_STAGE_QUEST_CLEAR_COUNT), -1),
              1);
    EXPECT_FALSE(ui.profileStore().hasPendingChanges());
    EXPECT_TRUE(ui.active("UI Root/PopUpAcheiveItem"));
    // The next quest asks for stage 10, not reached yet.
    EXPECT_EQ(condition(), "Requirements to Obtain : Chapter 1 Stage 10 Clear");
    EXPECT_EQ(rewardCells(), (Cells{{GEM, 20}, {AP, 5}}));
    EXPECT_FALSE(ui.active(kQuestClaim));
    EXPECT_FALSE(quest().isGain);

    // Chapter 1's last claim moves the panel over to chapter 2.
    ui.tap(kAcquiredExit);
    progress(5, 35);
    ui.tap(kQuestClaim);
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 6);
    EXPECT_EQ(condition(), "Requirements to Obtain : Chapter 2 Stage 5 Clear");
    EXPECT_TRUE(ui.active(kQuestClaim));
}

TEST_F(UIManagerMainQuestTest, ASecondPressDuringAClaimGrantsNothingMore) {
    // Every quest of chapter 1 is reached, so an unguarded second press would grant.
    progress(0, 30);
    PressAgainOnOpen* again = ui.find("UI Root/PopUpAcheiveItem").AddComponent<PressAgainOnOpen>();
    const Goods before = Owned(profile());
    quest().Chapter_Stage_Reward_Gain();

    EXPECT_EQ(again->presses, 1);
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 1);
    EXPECT_EQ(Owned(profile()).gem, before.gem + 20);
    EXPECT_EQ(Owned(profile()).silverKey, before.silverKey + 1);
}

TEST_F(UIManagerMainQuestTest, AClaimIsRefusedWithTheClockDisconnectedOrTheQuestNotReached) {
    progress(0, 5);
    const Goods before = Owned(profile());
    ui.setServerClock(ui_harness::ServerClock::Disconnected);
    ui.tap(kQuestClaim);
    EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, TD::Ins().NETWORK_ERROR_RETRY);
    EXPECT_TRUE(SC_ErrorMessage::Ins().gameObject().activeSelf());
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 0);
    EXPECT_EQ(Owned(profile()), before);

    // Reached when the panel was built, no longer when pressed.
    ui.setServerClock(ui_harness::ServerClock::Connected);
    profile().setChapterStageCleared(4);
    quest().Chapter_Stage_Reward_Gain();
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 0);
    EXPECT_EQ(Owned(profile()), before);
}

TEST_F(UIManagerMainQuestTest, TheLastClaimEndsTheChainAndLaterPressesGrantNothing) {
    progress(59, 300);
    quest().Chapter_Stage_Reward_Gain();
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 60);
    ui.frames(1);
    // The panel keeps the claimed quest's labels and button, with no cells.
    EXPECT_TRUE(rewardCells().empty());
    EXPECT_EQ(condition(), "Requirements to Obtain : Chapter 10 Stage 30 Clear");
    EXPECT_TRUE(ui.active(kQuestClaim));

    const Goods before = Owned(profile());
    ui.tap(kAcquiredExit);
    ui.tap(kQuestClaim);
    quest().Init();
    quest().Chapter_Stage_Reward_Gain();
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 60);
    EXPECT_EQ(Owned(profile()), before);
}

TEST_F(UIManagerMainQuestTest, ACountPastTheChainShowsNothingToClaim) {
    for (const int32_t claimed : {60, 61, 1000, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(claimed);
        progress(claimed, std::numeric_limits<int32_t>::max());
        EXPECT_EQ(quest().targetQuestChapter, UIManagerMainQuest::LAST_QUEST_CHAPTER + 1);
        EXPECT_TRUE(rewardCells().empty());
        EXPECT_FALSE(ui.active(kQuestClaim));
        const Goods before = Owned(profile());
        quest().Chapter_Stage_Reward_Gain();
        EXPECT_EQ(profile().getChapterStageQuestClearCount(), claimed);
        EXPECT_EQ(Owned(profile()), before);
    }
}

TEST_F(UIManagerMainQuestTest, ARestoredCountPastTheChainLeavesTheShownQuestUnclaimable) {
    // The last quest is shown and reached when a restore brings a count past the chain.
    progress(59, 300);
    ASSERT_TRUE(ui.active(kQuestClaim));
    const Goods before = Owned(profile());
    progress(200, 300);
    ui.tap(kQuestClaim);
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 200);
    EXPECT_EQ(Owned(profile()), before);
}

TEST_F(UIManagerMainQuestTest, ANegativeCountReadsAsTheChainsStartAndItsClaimMovesToTheSecondQuest) {
    progress(-7, 5);
    EXPECT_EQ(condition(), "Requirements to Obtain : Chapter 1 Stage 5 Clear");
    ui.tap(kQuestClaim);
    EXPECT_EQ(profile().getChapterStageQuestClearCount(), 1);
    EXPECT_EQ(condition(), "Requirements to Obtain : Chapter 1 Stage 10 Clear");
}

}  // namespace
