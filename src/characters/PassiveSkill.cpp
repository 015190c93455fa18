/*
 * Builds passive skill records and copies one into another, the shared fields through the base
 * class and the chapter here.
 */
#include "characters/PassiveSkill.h"

PassiveSkill::PassiveSkill() {
    SetKindDefaults(SkillSystem::SkillType::PassiveSkill);
}

void PassiveSkill::UpdateUniqueProperties(const SkillSystem::SkillBase& skillToChangeTo) {
    const auto* s = dynamic_cast<const PassiveSkill*>(&skillToChangeTo);
    // A record of another class fails the cast and leaves the chapter unchanged.
    if (!s || s == this) return;
    TARGET_CHAPTER = s->TARGET_CHAPTER;
}

std::shared_ptr<PassiveSkill> PassiveSkill::PassiveSkillClone() const {
    auto copy = std::make_shared<PassiveSkill>();
    copy->UpdateGenericProperties(*this);
    copy->UpdateUniqueProperties(*this);
    copy->targetSkillApplication = static_cast<SkillSystem::SKILL_APPLICATION_TYPE>(0);
    return copy;
}
