/*
 * Sets up an attack or movement skill and copies its values from one skill object to another. A
 * clone starts as a fresh skill and takes the shared fields first, then the ones declared here.
 */
#include "characters/ActiveSkill.h"

ActiveSkill::ActiveSkill() {
    SetKindDefaults(SkillSystem::SkillType::ActiveSkill);
    // Set after SetKindDefaults so that this value is the one that stands.
    targetSkillApplication = SkillSystem::SKILL_APPLICATION_TYPE::SKILL_INSTANT;
}

void ActiveSkill::UpdateUniqueProperties(const SkillSystem::SkillBase& skillToChangeTo) {
    const auto* s = dynamic_cast<const ActiveSkill*>(&skillToChangeTo);
    // A skill of another kind, or this very object, changes nothing.
    if (!s || s == this) return;
    weaponType = s->weaponType;
    skillAreaType = s->skillAreaType;
    skillAreaSize = s->skillAreaSize;
    damageFactor = s->damageFactor;
    hitDelay = s->hitDelay;
    restDelay = s->restDelay;
    skillOffset = s->skillOffset;
    momentumVelocity = s->momentumVelocity;
    knockbackVelocity = s->knockbackVelocity;
    playSkillEffectSound = s->playSkillEffectSound;
    playSkillHitEffectSound = s->playSkillHitEffectSound;
}

std::shared_ptr<ActiveSkill> ActiveSkill::ActiveSkillClone() const {
    auto copy = std::make_shared<ActiveSkill>();
    copy->UpdateGenericProperties(*this);
    copy->UpdateUniqueProperties(*this);
    copy->beforeSkillLevel = 0;
    return copy;
}
