#include "lobby/UIManagerMainQuest.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/DB_Quest.h"
#include "catalogue/ItemBase.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_EtcItem.h"
#include "server/QVServerAction.h"

namespace {

using Quest = UIManagerMainQuest;

const auto kQuestPanelData =
    engine::data::ComponentClass<Quest>("UIManagerMainQuest")
        .field("Label_Chapter_Stage_Quest_Title", &Quest::Label_Chapter_Stage_Quest_Title)
        .field("Label_Chapter_Stage_Misson_Condition", &Quest::Label_Chapter_Stage_Misson_Condition)
        .field("Obj_Btn_Recive", &Quest::Obj_Btn_Recive)
        .field("Label_Chapter_Stage_Reward_Recive", &Quest::Label_Chapter_Stage_Reward_Recive)
        .field("Grid_Quest_Reward", &Quest::Grid_Quest_Reward)
        .sceneInstance(&Quest::Ins)
        .handler("Chapter_Stage_Reward_Gain", &Quest::Chapter_Stage_Reward_Gain);

constexpr float RETRY_MESSAGE_SECONDS = 3.0f;

// The quest lists of chapters 1 to 10, chapter c at index c - 1.
constexpr std::array<std::vector<SC_Quest> (*)(), UIManagerMainQuest::LAST_QUEST_CHAPTER> kChapterQuests = {
    &DB_Quest::CHAPTER_STAGE_QUEST_01, &DB_Quest::CHAPTER_STAGE_QUEST_02, &DB_Quest::CHAPTER_STAGE_QUEST_03,
    &DB_Quest::CHAPTER_STAGE_QUEST_04, &DB_Quest::CHAPTER_STAGE_QUEST_05, &DB_Quest::CHAPTER_STAGE_QUEST_06,
    &DB_Quest::CHAPTER_STAGE_QUEST_07, &DB_Quest::CHAPTER_STAGE_QUEST_08, &DB_Quest::CHAPTER_STAGE_QUEST_09,
    &DB_Quest::CHAPTER_STAGE_QUEST_10};
static_assert(DB_Quest::CHAPTER_QUEST_COUNT.size() >= kChapterQuests.size());
static_assert(DB_Quest::goldLevel.size() >= kChapterQuests.size());

// Which reward codes get a cell, and which of those shine like bought goods.
struct RewardCell {
    bool shown = false;
    bool effect = false;
};
RewardCell CellOfCode(int32_t code) {
    switch (code) {
        case DB_Item::ITEM_TYPE_GEM:
        case DB_Item::ITEM_TYPE_GOLD_KEY:
            return {true, true};
        case DB_Item::ITEM_TYPE_ACTIONPOINT:
        case DB_Item::ITEM_TYPE_SILVER_KEY:
            return {true, false};
        default:
            return {};
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

UIManagerMainQuest* UIManagerMainQuest::Ins() {
    return engine::FindSingleton<UIManagerMainQuest>();
}

void UIManagerMainQuest::Init() {
    ++initCount;
    UIManagerMainQuest_LC();
    ClearRewardCells();

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // A count below the chain's start (only a malformed restore brings one) is read
    // as its start; the claim then moves it to the second quest.
    int32_t n = std::max(profile.getChapterStageQuestClearCount(), 0);
    targetQuestChapter = 1;
    int32_t stages = 0;
    // Bounded by the chapters with a list: a restored count of any size ends the
    // walk there instead of reading past the tables.
    while (targetQuestChapter <= LAST_QUEST_CHAPTER &&
           n >= DB_Quest::CHAPTER_QUEST_COUNT[targetQuestChapter - 1]) {
        stages += DB_Quest::goldLevel[targetQuestChapter - 1][7];
        n -= DB_Quest::CHAPTER_QUEST_COUNT[targetQuestChapter - 1];
        ++targetQuestChapter;
    }
    if (targetQuestChapter > LAST_QUEST_CHAPTER) {
        // The chain has ended: the panel keeps its labels and button, and the
        // claimed quest's rewards are dropped so no press can grant them again.
        getCondtionChapterStage = stages;
        questRewardList.clear();
        return;
    }
    stages += DB_Quest::goldLevel[targetQuestChapter - 1][n];
    getCondtionChapterStage = stages;

    const std::vector<SC_Quest> quests = kChapterQuests[targetQuestChapter - 1]();
    targetQuest = n;
    int32_t goal = 0;
    if (targetQuest < static_cast<int32_t>(quests.size())) {
        const SC_Quest& quest = quests[targetQuest];
        goal = quest.questGoal->questGoalCondition;
        if (quest.questGoal->questType == DB_Quest::QUEST_GOAL_STAGE) {
            questRewardList = quest.rewardItmeList;
            for (const AcheiveItem& reward : questRewardList) AddRewardCell(reward);
        }
    }
    if (Grid_Quest_Reward) Grid_Quest_Reward->Reposition();

    const TD& td = TD::Ins();
    sb = td.CHAPTER_QUEST_REWARD_GAIN_CONDITION + " : " + td.CHAPTER + " " +
         std::to_string(targetQuestChapter) + " " + td.STAGE + " " + std::to_string(goal) + " " +
         td.CHAPTER_CLEAR;
    if (Label_Chapter_Stage_Misson_Condition) Label_Chapter_Stage_Misson_Condition->text = sb;

    const bool reached = profile.getChapterStageCleared() >= stages;
    Show(Obj_Btn_Recive, reached);
    if (Label_Chapter_Stage_Misson_Condition)
        Label_Chapter_Stage_Misson_Condition->gameObject().SetActive(!reached);
    isGain = false;
}

void UIManagerMainQuest::UIManagerMainQuest_LC() {
    const TD& td = TD::Ins();
    if (Label_Chapter_Stage_Quest_Title) Label_Chapter_Stage_Quest_Title->text = td.CHAPTER_STAGE_REWARD;
    if (Label_Chapter_Stage_Reward_Recive) Label_Chapter_Stage_Reward_Recive->text = td.GAIN;
}

void UIManagerMainQuest::Chapter_Stage_Reward_Gain() {
    if (isGain || questRewardList.empty()) return;
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, RETRY_MESSAGE_SECONDS);
        return;
    }
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (profile.getChapterStageCleared() < getCondtionChapterStage) return;

    isGain = true;
    {
        // The claimed count and the goods become durable together, so no restart
        // finds the rewards granted and the quest still open, or the reverse.
        DB_PlayerGameData::SaveScope oneSave;
        if (profile.getChapterStageQuestClearCount() < 0) profile.setChapterStageQuestClearCount(0);
        profile.plusChapterStageQuestClearCount(1);
        DB_Item::Acheive_Completed(questRewardList, false, true, false);
    }
    Init();
}

void UIManagerMainQuest::ClearRewardCells() {
    if (!Grid_Quest_Reward) return;
    for (const auto& child : Grid_Quest_Reward->gameObject().children()) {
        // Hidden at once too: the grid lays out the new cells before the frame's
        // end, where the old ones go.
        child->SetActive(false);
        scene().Destroy(child.get());
    }
}

void UIManagerMainQuest::AddRewardCell(const AcheiveItem& reward) {
    const RewardCell kind = CellOfCode(reward.acheiveItemSubType);
    if (!kind.shown || !Grid_Quest_Reward) return;
    const std::shared_ptr<ItemSystem::ItemBase> item = DB_Item::getItemEtc(reward.acheiveItemSubType);
    if (!item) return;
    engine::GameObject* cell =
        scene().Instantiate(QVConfig::URL_ETC_ITEM_SLOT, &Grid_Quest_Reward->gameObject());
    // The cell keeps its own copy of the catalogue entry.
    SC_EtcItem* goods = cell ? cell->GetComponent<SC_EtcItem>() : nullptr;
    if (goods) goods->Init(item, reward.value, kind.effect);
}
