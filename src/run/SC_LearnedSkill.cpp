/*
 * Shows a learned skill's icon at a fixed size and opens a dialog with its name on request. Init
 * comes first, since it stores the skill that ShowSkillInfo reads.
 */
#include "run/SC_LearnedSkill.h"

#include <utility>

#include "core/TD.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UISprite.h"
#include "lobby/UI_PopUp.h"

static const auto kLearnedSkillData =
    engine::data::ComponentClass<SC_LearnedSkill>("SC_LearnedSkill")
        .required("Sprite_LearnedSkillIcon", &SC_LearnedSkill::Sprite_LearnedSkillIcon)
        .handler("ShowSkillInfo", &SC_LearnedSkill::ShowSkillInfo);

void SC_LearnedSkill::Init(std::shared_ptr<SkillSystem::SkillBase> _skill) {
    skill = std::move(_skill);
    engine::UISprite* icon = Sprite_LearnedSkillIcon.get();
    if (!icon || !skill) return;
    icon->atlas = skill->skillIconAtlas;
    icon->spriteName = skill->GetSkillIconSpriteName();
    // The aspect lock is lifted so that the native size can set both sides; the lock chosen below
    // then derives the shorter side from the longer.
    icon->setKeepAspectRatio(engine::AspectRatioSource::Free);
    icon->MakePixelPerfect();
    // An 80 x 130 icon becomes 40 x 65 and a 130 x 80 one 65 x 40; a square icon takes the else
    // branch.
    if (icon->width < icon->height) {
        icon->setKeepAspectRatio(engine::AspectRatioSource::BasedOnHeight);
        icon->setHeight(ICON_SIZE);
    } else {
        icon->setKeepAspectRatio(engine::AspectRatioSource::BasedOnWidth);
        icon->setWidth(ICON_SIZE);
    }
}

void SC_LearnedSkill::ShowSkillInfo() {
    if (!skill) return;
    const TD& td = TD::Ins();
    UI_PopUp::MakePopUp_OK(td.SKILL,
                           td.FIND_PASSIVE_SKILL_NAME(static_cast<int>(skill->skillType), skill->skill_ID));
}
