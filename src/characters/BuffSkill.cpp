/*
 * Sets up buffs and copies them, either sharing the source's effect object or, for a clone, giving
 * the copy its own.
 */
#include "characters/BuffSkill.h"

BuffSkill::BuffSkill() : buffSkillEffect(std::make_shared<SkillSystem::SkillEffect>()) {
    SetKindDefaults(SkillSystem::SkillType::BuffSkill);
}

void BuffSkill::UpdateUniqueProperties(const SkillSystem::SkillBase& skillToChangeTo) {
    const auto* s = dynamic_cast<const BuffSkill*>(&skillToChangeTo);
    if (!s || s == this) return;
    retentionTimer = s->retentionTimer;
    skillCooltime = s->skillCooltime;
    castingDelay = s->castingDelay;
    buffSkillType = s->buffSkillType;
    skillRetentionType = s->skillRetentionType;
    retentionValue = s->retentionValue;
    // Copies the pointer only, so a change to the effect shows in both skills. buffActualStat is
    // left out of this copy and keeps what this buff has applied.
    buffSkillEffect = s->buffSkillEffect;
    buffCaster = s->buffCaster;
    buffTarget = s->buffTarget;
}

std::shared_ptr<BuffSkill> BuffSkill::BuffSkillClone() const {
    auto copy = std::make_shared<BuffSkill>();
    copy->UpdateGenericProperties(*this);
    copy->UpdateUniqueProperties(*this);
    // Replaces the pointer shared just above; a null effect becomes a default one.
    copy->buffSkillEffect = std::make_shared<SkillSystem::SkillEffect>(
        buffSkillEffect ? buffSkillEffect->Clone() : SkillSystem::SkillEffect());
    // The clone has applied nothing yet, so it has nothing to take back.
    copy->buffActualStat = Stat();
    copy->targetSkillApplication = static_cast<SkillSystem::SKILL_APPLICATION_TYPE>(0);
    return copy;
}
