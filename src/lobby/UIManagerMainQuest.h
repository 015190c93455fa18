#pragma once
// The lobby's chapter stage quest panel: one quest of the fixed chain at a time
// (reach stage N of chapter C) with its rewards, and the claim that grants them
// and moves on. The only stored state is the profile's quest clear count; every
// Init finds the current quest from it anew.
#include <cstdint>
#include <string>
#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
}  // namespace engine

class UIManagerMainQuest : public engine::Component {
  public:
    // The panel of the scene, or null while there is none.
    static UIManagerMainQuest* Ins();

    // The chapters that have a quest list; past the last one the chain has ended.
    static constexpr int32_t LAST_QUEST_CHAPTER = 10;

    engine::Ref<engine::UILabel> Label_Chapter_Stage_Quest_Title;
    engine::Ref<engine::UILabel> Label_Chapter_Stage_Misson_Condition;  // shown until the quest is reached
    engine::Ref<engine::GameObject> Obj_Btn_Recive;                     // the claim, shown once it is reached
    engine::Ref<engine::UILabel> Label_Chapter_Stage_Reward_Recive;
    engine::Ref<engine::UIGrid> Grid_Quest_Reward;  // one goods cell per shown reward
    int32_t targetQuest = 0;                        // the current quest within its chapter
    bool isGain = false;                            // a claim is being granted
    std::vector<engine::Ref<engine::GameObject>> ChapterStageRewardConditionList;  // not used
    std::vector<AcheiveItem> questRewardList;  // the current quest's rewards
    std::string sb;                            // scratch text
    int32_t targetQuestChapter = 1;            // the current quest's chapter, from 1
    int32_t getCondtionChapterStage = 0;       // the stages cleared overall that reach it

    // Rebuilds the panel for the current quest. The profile calls it at load and
    // whenever a stage is cleared, the language popup after a switch, the claim
    // after its grant. At the chain's end the panel keeps what it showed, with
    // nothing left to claim.
    void Init();
    // The captions of the language in use.
    void UIManagerMainQuest_LC();
    // The claim button: grants the current quest's rewards and moves on, when the
    // server clock is connected and the quest is reached.
    void Chapter_Stage_Reward_Gain();

    // How often the panel was rebuilt.
    int32_t initCount = 0;

  private:
    void ClearRewardCells();
    void AddRewardCell(const AcheiveItem& reward);
};
