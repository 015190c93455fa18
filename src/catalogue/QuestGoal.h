#pragma once

#include <cstdint>
#include <memory>

// The goal of a chapter stage quest: its kind and the stage of the chapter to reach.
class QuestGoal {
  public:
    int32_t questType = 0;           // DB_Quest::QUEST_GOAL_STAGE, the only kind
    int32_t questGoalCondition = 0;  // the stage within the chapter to reach

    QuestGoal(int32_t _questType, int32_t _questGoalCondition)
        : questType(_questType), questGoalCondition(_questGoalCondition) {}

    std::shared_ptr<QuestGoal> Clone() const {
        return std::make_shared<QuestGoal>(questType, questGoalCondition);
    }
};
