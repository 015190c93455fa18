#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "catalogue/QuestGoal.h"
#include "core/AcheiveItem.h"

// One chapter stage quest: its goal and the rewards granted together on a claim.
class SC_Quest {
  public:
    std::shared_ptr<QuestGoal> questGoal;
    std::vector<AcheiveItem> rewardItmeList;

    SC_Quest(std::shared_ptr<QuestGoal> _questGoal, std::vector<AcheiveItem> _rewardItmeList)
        : questGoal(std::move(_questGoal)), rewardItmeList(std::move(_rewardItmeList)) {}

    // A copy that shares the goal but owns copies of the rewards.
    SC_Quest Clone() const {
        std::vector<AcheiveItem> rewards;
        rewards.reserve(rewardItmeList.size());
        for (const AcheiveItem& reward : rewardItmeList) rewards.push_back(reward.Clone());
        return SC_Quest(questGoal, std::move(rewards));
    }
};
