#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DB_Skill.h"
#include "characters/SC_Hero.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "core/Skill_Json.h"
#include "engine/DiagnosticLog.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UI_Controller.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"

// The run checkpoint: an interrupted run kept in the store so it can be continued.

namespace {

using Q = QVConfig;
using Status = SC_Hero::CHARACTER_RESURRECTION_STATUS;

constexpr std::string_view NULL_TEXT = "null";

void Report(std::string_view action, const std::string& details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("DB_PlayerGameData", action, details));
}

// Health and shield are kept as whole points: truncated toward zero, bounded to the
// 32-bit range.
int32_t WholePoints(float value) {
    return std::isfinite(value) ? TruncatedInt32(value) : 0;
}

bool IsResurrectionStatus(int32_t value) {
    for (Status status : {Status::NON_RESURRECTION, Status::AVAILABLE_RESURRECTION,
                          Status::USING_RESURRECTION, Status::USED_RESURRECTION}) {
        if (value == static_cast<int32_t>(status)) return true;
    }
    return false;
}

// A stored list text: absent, empty or "null" gives nothing to restore.
bool HasList(const std::string& text) {
    return !text.empty() && text != NULL_TEXT;
}

// A stored run list, or nothing when the text is absent, empty, "null" or does not
// parse. A text that does not parse is kept, copied to its backup key and reported.
template <typename Record>
std::optional<std::vector<Record>> ReadRunList(DB_PlayerGameData& profile, std::string_view KEY) {
    const std::string text = profile.GetPrefString(KEY, "");
    if (!HasList(text)) return std::nullopt;
    std::string error;
    std::optional<std::vector<Record>> list = Record::ListFromJson(text, &error);
    if (!list) {
        profile.BackUpPrefString(std::string(KEY) + std::string(DB_PlayerGameData::CHECKPOINT_BACKUP_SUFFIX),
                                 text);
        Report("LoadPlayingData", std::string(KEY) + " " + error + ": kept and backed up, not restored");
    }
    return list;
}

}  // namespace

void DB_PlayerGameData::SavePlayingData(bool isSkill) {
    BattleMain* battle = BM.get();
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    ChapterController* chapter = battle ? battle->chapterController.get() : nullptr;
    if (!hero || !chapter) {
        Report("SavePlayingData", "no run to save");
        return;
    }

    std::vector<AcheiveItem_Json> pickUps;
    for (const AcheiveItem& item : battle->playingAcheiveItemList) pickUps.push_back(item.ToJson());
    std::vector<Skill_Json> skills;
    for (const auto& skill : battle->InGamelearnedSkillList) {
        if (skill) skills.emplace_back(skill->skill_ID, skill->skillLevel);
    }

    // One save for the whole checkpoint, so a crash never leaves half of one.
    SaveScope scope;
    int32_t stage = GetPrefInt(Q::USER_GAME_IS_PLAYING_STAGE, 0);
    if (chapter->clearStage >= stage) {
        stage = chapter->clearStage;
        if (isSkill && !GetPrefBool(Q::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE, false)) {
            SetPrefBool(Q::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE, true);
        }
    }
    SetPrefString(Q::USER_GAME_IS_PLAYING_ACHIVEITEM, AcheiveItem_Json::ListToJson(pickUps));
    SetPrefString(Q::USER_GAME_IS_PLAYING_LEARN_SKILL, Skill_Json::ListToJson(skills));
    SetPrefInt(Q::USER_GAME_IS_PLAYING_STAGE, stage);
    SetPrefInt(Q::USER_GAME_IS_PLAYING_LEVEL, hero->heroLevel);
    SetPrefFloat(Q::USER_GAME_IS_PLAYING_EXP, hero->heroExperience);
    SetPrefInt(Q::USER_GAME_IS_PLAYING_HP, WholePoints(hero->finalStat.hp));
    SetPrefInt(Q::USER_GAME_IS_PLAYING_SHIELD_POINT, WholePoints(battle->getHeroShieldPoint()));
    SetPrefInt(Q::USER_GAME_IS_PLAYING_SKILL_RESURRECTION, static_cast<int32_t>(hero->resurrectionSkill));
    SetPrefInt(Q::USER_GAME_IS_PLAYING_RESURRECTION, static_cast<int32_t>(hero->resurrectionPopup));
    SetPrefInt(Q::LEVEL_UP_AVAIALBLE_SKILL_CNT, hero->skillPoint);
}

void DB_PlayerGameData::LoadPlayingData(int32_t /*index*/, bool isShotDown) {
    BattleMain* battle = BM.get();
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    ChapterController* chapter = battle ? battle->chapterController.get() : nullptr;
    if (!hero || !chapter) {
        Report("LoadPlayingData", "no run to restore into");
        return;
    }

    // A damaged list is left as the run has it, like an absent one; the other list
    // and the values are still restored, so one damaged text never costs the rest.
    const auto pickUps = ReadRunList<AcheiveItem_Json>(*this, Q::USER_GAME_IS_PLAYING_ACHIVEITEM);
    const auto skills = ReadRunList<Skill_Json>(*this, Q::USER_GAME_IS_PLAYING_LEARN_SKILL);

    if (pickUps) {
        std::vector<AcheiveItem> items;
        for (const AcheiveItem_Json& item : *pickUps) items.emplace_back(item);
        battle->playingAcheiveItemList = std::move(items);
    }
    if (skills) {
        std::vector<std::shared_ptr<SkillSystem::SkillBase>> learned;
        for (const Skill_Json& stored : *skills) {
            std::shared_ptr<SkillSystem::SkillBase> skill = DB_Skill::getPassiveSkillBase(stored.skill_ID);
            if (!skill) {
                Report("LoadPlayingData",
                       "skill " + std::to_string(stored.skill_ID) + " no longer exists, skipped");
                continue;
            }
            skill->skillLevel = stored.skillLevel;
            learned.push_back(std::move(skill));
        }
        battle->InGamelearnedSkillList = std::move(learned);
    }

    const int32_t stage = GetPrefInt(Q::USER_GAME_IS_PLAYING_STAGE, 0);
    const int32_t level = GetPrefInt(Q::USER_GAME_IS_PLAYING_LEVEL, 0);
    const float experience = GetPrefFloat(Q::USER_GAME_IS_PLAYING_EXP, 0);
    const int32_t health = GetPrefInt(Q::USER_GAME_IS_PLAYING_HP, 0);
    const int32_t shield = GetPrefInt(Q::USER_GAME_IS_PLAYING_SHIELD_POINT, 0);
    const int32_t resurrectionSkill = GetPrefInt(Q::USER_GAME_IS_PLAYING_SKILL_RESURRECTION, 0);
    const int32_t resurrectionPopup = GetPrefInt(Q::USER_GAME_IS_PLAYING_RESURRECTION, 0);
    const int32_t skillPoints = GetPrefInt(Q::LEVEL_UP_AVAIALBLE_SKILL_CNT, 0);

    if (stage > 1 && isShotDown) {
        if (UI_Controller* ui = UI_Controller::Ins()) ui->SetTouchBlock(5.0f);
    }
    chapter->clearStage = stage;
    hero->Level(level);
    hero->heroExperience = experience;
    hero->skillPoint = skillPoints;
    hero->finalStat.hp = static_cast<float>(health);
    battle->setHeroShieldPoint(static_cast<float>(shield));
    // A state the hero does not know (a damaged store) leaves the hero's own.
    if (IsResurrectionStatus(resurrectionPopup))
        hero->resurrectionPopup = static_cast<Status>(resurrectionPopup);
    if (IsResurrectionStatus(resurrectionSkill))
        hero->resurrectionSkill = static_cast<Status>(resurrectionSkill);

    battle->ShowHpLable(false);
    hero->ShowEXPLabel();
}

void DB_PlayerGameData::ClearPlayingData(bool isPanelPlanet) {
    // The next run stream starts from its keys again, which are gone below.
    playRandomSeed = -1;
    playRandomUsingCount = -1;
    playRandomBeforeUsingCount = -1;
    DeletePref(Q::USER_GAME_PLAYING_RANDOM_SEED);
    DeletePref(Q::USER_GAME_PLAYING_RANDOM_SEED_USING_COUNT);
    DeletePref(Q::USER_GAME_PLAYING_RANDOM_SEED_BEFORE_USING_COUNT);
    DeletePref(Q::USER_GAME_IS_PLAYING_STAGE);
    DeletePref(Q::USER_GAME_IS_PLAYING);
    DeletePref(Q::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE);
    DeletePref(Q::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM);
    if (isPanelPlanet) {
        if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressTabButton_Main();
    }
}

void DB_PlayerGameData::NewGame() {
    ClearPlayingData(false);
    if (UIManagerMain* lobby = UIManagerMain::Ins())
        lobby->PressPlayStart_Do(0, true, BattleMain::BATTLE_MODE::NORMAL);
}

void DB_PlayerGameData::ContinueGame() {
    const int32_t stage = GetPrefInt(Q::USER_GAME_IS_PLAYING_STAGE, 0);
    if (UIManagerMain* lobby = UIManagerMain::Ins())
        lobby->PlayStart(stage, true, BattleMain::BATTLE_MODE::NORMAL);
}
