/*
 * Opens the skill choice, deals its cards over time and tidies up when the popup goes. Show
 * gathers the candidates, pauses play, sets the texts and starts a task that picks distinct
 * candidates and reveals their cards one after another. Dismiss and Devil_Cancle merely deactivate
 * the object; OnDisable then stops the task, destroys the cards and resumes time, so both ways out
 * share one cleanup. The waits between cards run on real time, because Show may have stopped the
 * game clock just before.
 */
#include "run/PopUp_PlayingSkill.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "catalogue/DB_Skill.h"
#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "run/BattleMain.h"
#include "run/SC_Skill_Upgrade.h"

namespace {

using Popup = PopUp_PlayingSkill;

const auto kPlayingSkillData =
    engine::data::ComponentClass<Popup>("PopUp_PlayingSkill")
        .required("Label_PopUp_PalyingSkill_Title", &Popup::Label_PopUp_PalyingSkill_Title)
        .required("Label_Popup_PlayingSkill_NewSkill", &Popup::Label_Popup_PlayingSkill_NewSkill)
        .required("Prefab_SkillUpgrade", &Popup::Prefab_SkillUpgrade)
        .required("GridSort", &Popup::GridSort)
        .required("GridSkills", &Popup::GridSkills)
        .required("Obj_Devil_Btn", &Popup::Obj_Devil_Btn)
        .required("Label_Tips", &Popup::Label_Tips)
        .handler("Dismiss", &Popup::Dismiss)
        .handler("Devil_Cancle", &Popup::Devil_Cancle)
        .handler("Devil_Ok", &Popup::Devil_Ok)
        .handler("CreateSkillLet", &Popup::CreateSkillLet);

constexpr float TIP_CHARACTER_SECONDS = 0.033f;

}  // namespace

// Looks the battle up on first use and keeps the reference; while that reference is empty, each
// call looks again, so the result can still be null.
BattleMain* PopUp_PlayingSkill::BM() {
    if (!isThisBM || !_bm) {
        _bm = BattleMain::Ins();
        isThisBM = static_cast<bool>(_bm);
    }
    return _bm.get();
}

bool PopUp_PlayingSkill::Show(PlayingSkillType skilType, int32_t inGameLevel) {
    if (gameObject().activeInHierarchy()) return false;
    // With nothing left to offer the choice does not open at all: no pause,
    // no empty popup the player could not close, and the caller keeps its point.
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> candidates;
    int32_t cardCount = 0;
    if (skilType == PlayingSkillType::BLESSING || skilType == PlayingSkillType::LEVEL_UP) {
        candidates = DB_Skill::InGameSkillCheck();
        // Two candidates give min(3, 2) = 2 cards, five give 3.
        cardCount = std::min(SHOWING_COUNT, static_cast<int32_t>(candidates.size()));
    }
    // ANGEL and DEVIL end here too: they gather no candidates, so the count stays 0. This return
    // has to precede the pause, since OnDisable, which resumes time, would not run for a popup
    // that never opened.
    if (cardCount < 1) return false;

    if (GControl::timeScaleStatus == GControl::TIME_SCALE_TYPE::PLAY) GControl::TimeScaleLevelUpPause();
    gameObject().SetActive(true);
    shownType = skilType;
    shownLevel = inGameLevel;
    if (Obj_Devil_Btn) Obj_Devil_Btn->SetActive(false);

    const TD& td = TD::Ins();
    sb = td.GAME_LEVEL_UP_SKILL_LEVEL + std::to_string(inGameLevel);
    if (Label_Popup_PlayingSkill_NewSkill) {
        Label_Popup_PlayingSkill_NewSkill->gameObject().SetActive(true);
        Label_Popup_PlayingSkill_NewSkill->text = td.GAME_LEVEL_UP_NEW_SKILL_LEVEL_UP;
    }
    // Replaces the level text built above: level 1 gets the start-of-run title, while level 5
    // keeps the level text followed by 5.
    if (inGameLevel == 1) sb = td.GAME_START_SKILL_SELECT;
    for (const auto& label : Label_PopUp_PalyingSkill_Title)
        if (label) label->text = sb;

    if (GridSort) GridSort->transform().setLocalPosition({0, 0, 0});
    if (Label_Tips) Label_Tips->text.clear();

    // Copied before the move on the next line hands the vector to the task, which needs its own
    // list because it outlives this call.
    selectSkillList = candidates;
    StartCoroutine(ShowLevelUpPlayingSkill(std::move(candidates), skilType, cardCount));
    return true;
}

// Works in three stages: draw the indices, create all the cards hidden, then show and fill them
// one by one. With three cards they appear at about 0.1, 0.2 and 0.3 real seconds.
engine::Task PopUp_PlayingSkill::ShowLevelUpPlayingSkill(
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> list, PlayingSkillType /*type*/, int32_t count) {
    // Holds positions in `list`, and a drawn position is erased, so no candidate comes up twice.
    // With five candidates, {0,1,2,3,4}, a draw of 1 takes position 1 and leaves {0,2,3,4}; a
    // second draw of 1 then takes position 2.
    std::vector<int32_t> remaining(list.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<int32_t> chosen;
    for (int32_t i = 0; i < count && !remaining.empty(); ++i) {
        const int32_t r = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(remaining.size()));
        // The clamp keeps the iterator inside `remaining`, which the loop condition guarantees is
        // not empty.
        const auto at = remaining.begin() + std::clamp(r, 0, static_cast<int32_t>(remaining.size()) - 1);
        chosen.push_back(*at);
        remaining.erase(at);
    }

    // Sized up front with empty entries, so that entry i belongs to chosen[i] even if a card could
    // not be created.
    skillUpgradeList.assign(chosen.size(), nullptr);
    engine::GameObject* parent = GridSkills ? &GridSkills->gameObject() : nullptr;
    for (size_t i = 0; parent && i < chosen.size(); ++i) {
        engine::GameObject* card = Prefab_SkillUpgrade.Instantiate(scene(), parent);
        if (!card) continue;
        card->setName(std::to_string(i));
        skillUpgradeList[i] = card->GetComponent<SC_Skill_Upgrade>();
        card->SetActive(false);
    }
    if (GridSkills) GridSkills->Reposition();

    co_await engine::WaitForSecondsRealtime(CARD_INTERVAL);
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (SC_Skill_Upgrade* card = skillUpgradeList[i].get()) {
            // Activated before Init, which receives the candidate drawn for this position.
            card->gameObject().SetActive(true);
            card->Init(list[static_cast<size_t>(chosen[i])], SELECT_SKILL_MAX_COUNT);
        }
        co_await engine::WaitForSecondsRealtime(CARD_INTERVAL);
    }
    co_await engine::WaitForSecondsRealtime(CARD_INTERVAL);
    if (GridSkills) GridSkills->Reposition();
    co_await engine::NextFrame();
}

void PopUp_PlayingSkill::Dismiss() {
    gameObject().SetActive(false);
}

void PopUp_PlayingSkill::Devil_Cancle() {
    gameObject().SetActive(false);
}

engine::Task PopUp_PlayingSkill::GameTipSetting() {
    const std::vector<std::string>& tips = TD::Ins().GAME_TIPS;
    if (Label_Tips) Label_Tips->text.clear();
    if (tips.empty()) co_return;
    const int32_t drawn = DB_PlayerGameData::Ins().RandomSeedPlay(0, static_cast<int32_t>(tips.size()));
    const std::string tip =
        tips[static_cast<size_t>(std::clamp(drawn, 0, static_cast<int32_t>(tips.size()) - 1))];
    // Whole characters, never a part of one: the tips are UTF-8 in every language.
    size_t at = 0;
    // decodeUtf8 moves `at` past the character it reads, so the prefix ends on a character
    // boundary: a three-byte first character takes `at` from 0 to 3.
    while (at < tip.size()) {
        const char32_t c = engine::decodeUtf8(tip, at);
        if (Label_Tips) Label_Tips->text = tip.substr(0, at);
        if (c != U' ') co_await engine::WaitForSecondsRealtime(TIP_CHARACTER_SECONDS);
    }
}

void PopUp_PlayingSkill::OnDisable() {
    // Comes before the cards are destroyed, so that a choice closed halfway through dealing does
    // not go on revealing them.
    StopAllCoroutines();
    if (GridSkills)
        for (const auto& card : GridSkills->gameObject().children())
            if (card && !card->isDestroyed()) scene().Destroy(card.get());
    skillUpgradeList.clear();
    GControl::TimeScalePlay();
}
