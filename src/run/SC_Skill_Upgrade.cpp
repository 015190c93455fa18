/*
 * Builds and runs one card of the skill choice. Init creates the icons, fills the reel with the
 * offered skill and random decoys, sets the strip scrolling and starts SetSkillName, which ticks
 * alongside the scroll and finally makes the card pressable. The two are not linked: they stay
 * together because both last one real second. PressSelectSkill then reads the offered skill from
 * element 0 of skillCheck.
 */
#include "run/SC_Skill_Upgrade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSkills.h"
#include "core/TD.h"
#include "core/UNIT.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/TouchArea.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"
#include "run/PopUp_PlayingSkill.h"

namespace {

using Card = SC_Skill_Upgrade;
using SOUND_ID = QVManagerSound::SOUND_ID;

const auto kSkillUpgradeData = engine::data::ComponentClass<Card>("SC_Skill_Upgrade")
                                   .required("thisBoxCollider", &Card::thisBoxCollider)
                                   .required("Obj_SkillName", &Card::Obj_SkillName)
                                   .required("Grid_SkillIcon", &Card::Grid_SkillIcon)
                                   .required("Label_SkillName", &Card::Label_SkillName)
                                   .required("Trs_Skill_Icon", &Card::Trs_Skill_Icon)
                                   .handler("PressSelectSkill", &Card::PressSelectSkill);

// The native size brought to a box of `box` on its longer side, the aspect kept.
void FitIcon(engine::UISprite& sprite, int32_t box) {
    sprite.MakePixelPerfect();
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    // A sprite without a size is left alone, which also keeps the divisions below from dividing by
    // zero.
    if (w <= 0 || h <= 0) return;
    const float b = static_cast<float>(box);
    // With a box of 100, a 150 x 90 sprite becomes 100 x 60 and a 90 x 150 one 60 x 100.
    if (w > h) {
        const float scaled = b * h / w;
        sprite.setDimensions(box, static_cast<int>(std::lround(scaled)));
    } else {
        const float scaled = b * w / h;
        sprite.setDimensions(static_cast<int>(std::lround(scaled)), box);
    }
}

}  // namespace

void SC_Skill_Upgrade::Init(std::shared_ptr<SkillSystem::SkillBase> _skillCheck,
                            int32_t SelectSkillMaxCount) {
    const int32_t c = SelectSkillMaxCount;
    // Touch stays off until SetSkillName has finished, so a press cannot come while the reel
    // turns.
    if (thisBoxCollider) thisBoxCollider->setEnabled(false);
    if (Obj_SkillName) Obj_SkillName->SetActive(false);
    if (Trs_Skill_Icon) Trs_Skill_Icon->transform().setLocalPosition({0, 0, 0});

    engine::GameObject* strip = Grid_SkillIcon ? &Grid_SkillIcon->gameObject() : nullptr;
    Obj_SkillIcon.clear();
    Sprite_SkillIcon.clear();
    for (int32_t i = 0; i < c; ++i) {
        engine::GameObject* icon = scene().CreateGameObject(std::to_string(i), strip);
        icon->setLayer(UNIT::LAYER_UI);
        Obj_SkillIcon.emplace_back(icon);
        Sprite_SkillIcon.emplace_back(icon->AddComponent<engine::UISprite>());
    }

    const std::vector<std::shared_ptr<SkillSystem::SkillBase>> decoys = DB_Skill::InGameSkillCheck();
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    skillCheck.assign(static_cast<size_t>(std::max(c, 0)), nullptr);
    if (!skillCheck.empty()) skillCheck[0] = _skillCheck;
    // With no decoys to draw from, the elements after the first stay null and the loop below skips
    // their sprites.
    for (size_t i = 1; i < skillCheck.size() && !decoys.empty(); ++i) {
        const int32_t r = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(decoys.size()));
        // The clamp keeps the index inside the list even if the draw equals its size.
        skillCheck[i] =
            decoys[static_cast<size_t>(std::clamp(r, 0, static_cast<int32_t>(decoys.size()) - 1))];
    }

    for (size_t i = 0; i < skillCheck.size(); ++i) {
        engine::UISprite* sprite = Sprite_SkillIcon[i].get();
        const SkillSystem::SkillBase* skill = skillCheck[i].get();
        if (!sprite || !skill) continue;
        sprite->atlas = skill->skillIconAtlas;
        sprite->spriteName = skill->skillIcon;
        sprite->transform().setLocalScale({1, 1, 1});
        FitIcon(*sprite, ICON_BOX);
    }

    if (Grid_SkillIcon) {
        // The new icons are laid out before the strip moves, and the strip goes back to 0 because
        // an earlier reel leaves it scrolled down.
        Grid_SkillIcon->Reposition();
        engine::Transform& t = Grid_SkillIcon->transform();
        t.setLocalPosition({0, 0, 0});
        // Ten elements give 200 - 2000 = -1800; a single one gives 0, so the strip stays put.
        const float travel = REEL_TRAVEL - REEL_TRAVEL * static_cast<float>(c);
        // Unscaled, so that the scroll keeps pace with the real-time waits in SetSkillName even
        // when game time is slowed or stopped.
        engine::tween::moveLocalY(t, travel, REEL_SECONDS).setEase(engine::Ease::OutCirc).setUnscaled();
    }

    // Set before the coroutine starts, because SetSkillName counts it down.
    skillCount = c;
    if (gameObject().activeInHierarchy()) {
        if (Label_SkillName && _skillCheck)
            Label_SkillName->text = TD::Ins().FIND_PASSIVE_SKILL_NAME(
                static_cast<int>(_skillCheck->skillType), _skillCheck->skill_ID);
        StartCoroutine(SetSkillName(static_cast<float>(c)));
    }
}

// For 10 elements the step is 0.1 s: nine selection sounds as skillCount falls from 9 to 1, then
// the closing sound at 0.
engine::Task SC_Skill_Upgrade::SetSkillName(float _selectSkillMaxCount) {
    const float step = 1.0f / _selectSkillMaxCount;
    while (skillCount >= 1) {
        skillCount -= 1;
        QVManagerSound::Ins().PlaySound(skillCount >= 1 ? SOUND_ID::SOUND_TALENT_RANDOM_SELECT
                                                        : SOUND_ID::SOUND_QUEST_CLEAR);
        // This is the last tick but one, so a reel of one element goes straight to 0 and never
        // swells.
        if (skillCount == 1 && Trs_Skill_Icon)
            engine::tween::scaleLocal(Trs_Skill_Icon->transform(), WINDOW_SWELL, SWELL_SECONDS)
                .setEase(engine::Ease::InQuad)
                .setUnscaled();
        co_await engine::WaitForSecondsRealtime(step);
    }
    if (Trs_Skill_Icon)
        engine::tween::scaleLocal(Trs_Skill_Icon->transform(), 1.0f, SETTLE_SECONDS)
            .setEase(engine::Ease::InQuad)
            .setUnscaled();
    // Waits for the window to shrink back before the name appears and touch is enabled.
    co_await engine::WaitForSecondsRealtime(SETTLE_SECONDS);
    if (Obj_SkillName) Obj_SkillName->SetActive(true);
    if (thisBoxCollider) thisBoxCollider->setEnabled(true);
    co_await engine::NextFrame();
}

void SC_Skill_Upgrade::PressSelectSkill() {
    // Element 0 is the offered skill; without one the press does nothing, not even the sound.
    if (skillCheck.empty() || !skillCheck[0]) return;
    QVManagerSound::Ins().PlaySound(SOUND_ID::SOUND_ACHIEVEMENT_LEVEL_UP);
    BattleMain* battle = BattleMain::Ins();
    if (!battle) return;
    // Held as a copy, so the skill stays alive even if skillCheck changes during the calls below.
    const std::shared_ptr<SkillSystem::SkillBase> offered = skillCheck[0];
    const bool isRecovery =
        offered->skill_ID == static_cast<int32_t>(SkillSystem::PassiveSkillSkills::HP_RECOVERY);
    battle->InGameSkillLearn(offered, true, isRecovery);
    if (battle->popupPlayingSkill) battle->popupPlayingSkill->Dismiss();
}
