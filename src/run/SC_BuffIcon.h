#pragma once
// One running buff in the battle HUD's buff grid: its picture, a marker while
// a buff or aura is active, and the time left (or, for a passive buff, its
// level). It only shows the buff's clock, which the buff's task keeps; a
// BUFF's icon removes itself once its buff has ended.
#include <memory>
#include <string>

#include "characters/BuffSkill.h"
#include "characters/SkillBase.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class SC_BuffIcon : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Obj_BuffActive;  // shown while a buff or aura is active
    engine::Ref<engine::UISprite> spriteBuffIconBG;
    engine::Ref<engine::UISprite> spriteBuffIconFG;
    engine::Ref<engine::UIProgressBar> progressBarBuffIcon;  // the time left
    engine::Ref<engine::UILabel> labelBuffCount;             // seconds left, or a passive buff's level
    float buffCoolDown = 0;
    float buffCastingDelay = 0;
    float buffCoolDownTimer = 0;      // seconds of the cool-down shown so far
    float buffCastingDelayTimer = 0;  // only reset
    std::shared_ptr<BuffSkill> targetBuffSkill;
    // The buff's status and type when the icon was last initialised.
    SkillSystem::SKILL_USAGE_STATUS skillStatus = SkillSystem::SKILL_USAGE_STATUS::CREATE;
    SKILL_EFFECT_TYPE skillEffectType = SKILL_EFFECT_TYPE::BUFF;
    bool retentionTimeEndDestroy = false;  // a BUFF's icon goes when its buff has ended
    std::string sb;                        // the label's text

    // Shows the buff's state as it stands: active (grey under a white
    // picture) or cooling down (the other way round), and starts the icon's
    // cool-down count afresh.
    void Init(const std::shared_ptr<BuffSkill>& targetBuffSkill);
    // The bar and seconds of a buff or aura, after every other update.
    void LateUpdate() override;

  private:
    void ShowTimeLeft(float total, float spent);
    // Whether the battle still runs the buff.
    bool IsBuffRunning() const;
};
