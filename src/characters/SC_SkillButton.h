#pragma once
// A battle button that starts one hero skill. It keeps its own cooldown on
// game time (pressing spends it even when the hero refuses the skill), shows
// what is left as a bar and a seconds label, and shows or hides itself with
// the hero's running skill, so the three base-attack buttons act as one
// attack button that steps through the combo and the ground hit appears only
// during the upper attack. The controller updates every skill button each
// frame, shown or hidden, so a hidden button's cooldown keeps running.
#include <memory>

#include "catalogue/SkillSkills.h"
#include "characters/ActiveSkill.h"
#include "engine/Object.h"
#include "run/SC_Button.h"

namespace engine {
class UILabel;
class UIProgressBar;
}  // namespace engine

class SC_SkillButton : public SC_Button {
  public:
    SkillSystem::ActiveSkillSkills activeSkillSkills = SkillSystem::ActiveSkillSkills::None;
    // The skill's catalogue record (its icon); null when the catalogue lacks the skill.
    std::shared_ptr<ActiveSkill> activeSkill = std::make_shared<ActiveSkill>();
    float coolDownTimer = 0;     // seconds since the last use; ready once it reaches the cooldown
    float coolDownDuration = 0;  // the button's cooldown, seconds (template setting)
    engine::Ref<engine::UIProgressBar> progressBarSkillColltime;
    engine::Ref<engine::UILabel> Label_CoolDown;  // seconds left
    float actioveSillCoolDown = 0;                // this frame's cooldown (the dash's is shortened)

    // The record and its icon; the button starts ready.
    void Start() override;
    // Every frame, from the controller: cooldown, visibility, bar and label.
    void ButtonUpdate();
    void Click() override;
    // Shows or hides the button with its touch area.
    void Show_Manual(bool visible);
    // Every button but the second and third base attack and the ground hit.
    void Show_Automatic();
};
