/*
 * Builds the stage quests of ten chapters from per-chapter tables of quest counts and goal stages.
 * The public methods differ only in the chapter number and the position of the first silver key
 * they pass to ChapterStageQuests, which makes a new list on each call.
 */
#include "catalogue/DB_Quest.h"

#include <memory>

#include "catalogue/DB_Item.h"

namespace {

// Positions count from 0, so the gold key comes with the sixth quest; a chapter with five quests
// or fewer gives none.
constexpr int32_t GOLD_KEY_QUEST = 5;
constexpr int32_t SECOND_SILVER_KEY_QUEST = 3;

}  // namespace

// k counts from 1 and is not checked, so both tables need a row k - 1.
std::vector<SC_Quest> DB_Quest::ChapterStageQuests(int32_t k, int32_t firstKey) {
    const AcheiveItem gem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, DB_Item::ITEM_TYPE_GEM, 20);
    const AcheiveItem actionPoint(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, DB_Item::ITEM_TYPE_ACTIONPOINT, 5);
    const AcheiveItem silverKey(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, DB_Item::ITEM_TYPE_SILVER_KEY, 1);
    const AcheiveItem goldKey(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, DB_Item::ITEM_TYPE_GOLD_KEY, 1);

    std::vector<SC_Quest> quests;
    for (int32_t i = 0; i < CHAPTER_QUEST_COUNT[k - 1]; ++i) {
        auto goal = std::make_shared<QuestGoal>(QUEST_GOAL_STAGE, goldLevel[k - 1][i]);
        std::vector<AcheiveItem> rewards{gem.Clone(), actionPoint.Clone()};
        // One test covers both positions, so a firstKey of 3 would give one silver key, not two.
        if (i == firstKey || i == SECOND_SILVER_KEY_QUEST) rewards.push_back(silverKey.Clone());
        if (i == GOLD_KEY_QUEST) rewards.push_back(goldKey.Clone());
        quests.emplace_back(std::move(goal), std::move(rewards));
    }
    return quests;
}

// Chapter 1 gives its first silver key with the first quest, the other chapters with the second.
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_01() {
    return ChapterStageQuests(1, 0);
}
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_02() {
    return ChapterStageQuests(2, 1);
}
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_03() {
    return ChapterStageQuests(3, 1);
}
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_04() {
    return ChapterStageQuests(4, 1);
}
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_05() {
    return ChapterStageQuests(5, 1);
}
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_06() {
    return ChapterStageQuests(6, 1);
}
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_07() {
    return ChapterStageQuests(7, 1);
}
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_08() {
    return ChapterStageQuests(8, 1);
}
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_09() {
    return ChapterStageQuests(9, 1);
}
std::vector<SC_Quest> DB_Quest::CHAPTER_STAGE_QUEST_10() {
    return ChapterStageQuests(10, 1);
}
