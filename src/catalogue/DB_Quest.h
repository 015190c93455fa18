#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/SC_Quest.h"

// The chapter stage quests: six goals per chapter (reach stage 5, 10, ... 30 of
// it), each rewarded with gems and action points, some with a silver key, the
// last with a gold key. The quest panel takes the current quest from the profile's
// quest clear count.
class DB_Quest {
  public:
    static constexpr int32_t QUEST_GOAL_STAGE = 0;

    // Quests per chapter, chapter c at index c - 1.
    static constexpr std::array<int32_t, 20> CHAPTER_QUEST_COUNT = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
                                                                    6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    // Goal stage of quest i of chapter c at [c - 1][i]. Columns 0..5 are the goals;
    // the quest panel reads column 7 as the number of stages of a chapter.
    static constexpr std::array<int32_t, 8> GOAL_ROW = {5, 10, 15, 20, 25, 30, 30, 30};
    static constexpr std::array<std::array<int32_t, 8>, 16> goldLevel = {
        GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW,
        GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW, GOAL_ROW};

    // The quests of chapters 1 to 10 in the order they are completed. Each call
    // builds new goals and rewards; the caller owns them.
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_01();
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_02();
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_03();
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_04();
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_05();
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_06();
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_07();
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_08();
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_09();
    static std::vector<SC_Quest> CHAPTER_STAGE_QUEST_10();

  private:
    // The quests of chapter k (1..10); the silver key goes to quests firstKey and 3.
    static std::vector<SC_Quest> ChapterStageQuests(int32_t k, int32_t firstKey);
};
