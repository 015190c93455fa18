/*
 * Pins down the quest data that DB_Quest hands out for the ten chapter stage quest lists and for
 * two chapter tables. The first test walks the builders in chapter order and compares goals and
 * rewards with hand-written expectations. The second changes one returned list and checks that a
 * later call's list and a clone's source keep their rewards, and the last checks table sizes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "catalogue/DB_Quest.h"

namespace {

constexpr int32_t GOODS = 100000000;
constexpr int32_t GEM = 1, ACTIONPOINT = 10, SILVER_KEY = 11, GOLD_KEY = 12;

using Builder = std::vector<SC_Quest> (*)();
// Position is the chapter number minus one, so the order matters: only the first entry is compared
// with chapterOne. The loop's bound of 10 is written out separately and has to move with this
// array.
const Builder builders[] = {
    DB_Quest::CHAPTER_STAGE_QUEST_01, DB_Quest::CHAPTER_STAGE_QUEST_02, DB_Quest::CHAPTER_STAGE_QUEST_03,
    DB_Quest::CHAPTER_STAGE_QUEST_04, DB_Quest::CHAPTER_STAGE_QUEST_05, DB_Quest::CHAPTER_STAGE_QUEST_06,
    DB_Quest::CHAPTER_STAGE_QUEST_07, DB_Quest::CHAPTER_STAGE_QUEST_08, DB_Quest::CHAPTER_STAGE_QUEST_09,
    DB_Quest::CHAPTER_STAGE_QUEST_10,
};

// The reward codes of a quest, in order.
std::vector<int32_t> Codes(const SC_Quest& quest) {
    std::vector<int32_t> codes;
    for (const AcheiveItem& reward : quest.rewardItmeList) codes.push_back(reward.acheiveItemSubType);
    return codes;
}

TEST(DB_QuestTest, EveryChapterHasSixStageGoalsWithGemsActionPointsAndItsKeys) {
    // Chapter 1 gives its first silver key at the first quest, every later chapter
    // at the second; the fourth quest always gives one, the last a gold key.
    const std::vector<std::vector<int32_t>> chapterOne = {
        {GEM, ACTIONPOINT, SILVER_KEY}, {GEM, ACTIONPOINT}, {GEM, ACTIONPOINT},
        {GEM, ACTIONPOINT, SILVER_KEY}, {GEM, ACTIONPOINT}, {GEM, ACTIONPOINT, GOLD_KEY}};
    const std::vector<std::vector<int32_t>> later = {{GEM, ACTIONPOINT}, {GEM, ACTIONPOINT, SILVER_KEY},
                                                     {GEM, ACTIONPOINT}, {GEM, ACTIONPOINT, SILVER_KEY},
                                                     {GEM, ACTIONPOINT}, {GEM, ACTIONPOINT, GOLD_KEY}};
    // Indexed by the reward's position, not its code: 20 gems, 5 action points, then 1 key of
    // either colour. A quest with two rewards reads just the first two.
    const int32_t amounts[] = {20, 5, 1};

    for (int chapter = 1; chapter <= 10; ++chapter) {
        SCOPED_TRACE(chapter);
        const std::vector<SC_Quest> quests = builders[chapter - 1]();
        // Fatal on purpose, because i also indexes the six-entry expectation lists below.
        ASSERT_EQ(quests.size(), 6u);
        for (size_t i = 0; i < quests.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(quests[i].questGoal->questType, DB_Quest::QUEST_GOAL_STAGE);
            // Goals climb in steps of five: the first quest asks for 5 and the sixth for 30.
            EXPECT_EQ(quests[i].questGoal->questGoalCondition, 5 * static_cast<int32_t>(i + 1));
            EXPECT_EQ(Codes(quests[i]), (chapter == 1 ? chapterOne : later)[i]);
            for (size_t r = 0; r < quests[i].rewardItmeList.size(); ++r) {
                EXPECT_EQ(quests[i].rewardItmeList[r].acheiveItemType, GOODS);
                EXPECT_EQ(quests[i].rewardItmeList[r].value, amounts[r]);
            }
        }
    }
}

TEST(DB_QuestTest, ListsAreNewOnEveryCallAndACloneSharesOnlyItsGoal) {
    std::vector<SC_Quest> first = DB_Quest::CHAPTER_STAGE_QUEST_05();
    const std::vector<SC_Quest> second = DB_Quest::CHAPTER_STAGE_QUEST_05();
    // Both lists are already built here, so a reward list or goal object shared between calls
    // would show 999 or 99 in second.
    first[0].rewardItmeList[0].value = 999;
    first[0].questGoal->questGoalCondition = 99;
    EXPECT_EQ(second[0].rewardItmeList[0].value, 20);
    EXPECT_EQ(second[0].questGoal->questGoalCondition, 5);

    SC_Quest clone = second[1].Clone();
    // The clone points at the same goal object, so changing a goal through a clone changes the
    // source quest too.
    EXPECT_EQ(clone.questGoal, second[1].questGoal);
    clone.rewardItmeList[1].value = 77;
    EXPECT_EQ(second[1].rewardItmeList[1].value, 5);

    // Cloning the goal itself does make a new object, with the condition copied: the third quest's
    // 15.
    const auto goal = second[2].questGoal->Clone();
    EXPECT_NE(goal, second[2].questGoal);
    EXPECT_EQ(goal->questGoalCondition, 15);
}

TEST(DB_QuestTest, TablesCoverMoreChaptersThanTheBuilders) {
    EXPECT_EQ(DB_Quest::CHAPTER_QUEST_COUNT.size(), 20u);
    EXPECT_EQ(DB_Quest::goldLevel.size(), 16u);
    for (const auto& row : DB_Quest::goldLevel) EXPECT_EQ(row[7], 30) << "a chapter's stage count";
}

}  // namespace
