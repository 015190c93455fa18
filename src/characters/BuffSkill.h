#pragma once
// A timed or conditional stat change: auras, buffs and the equipment's
// conditional bonuses.
#include <cstdint>
#include <memory>

#include "characters/SkillBase.h"
#include "characters/SkillEffect.h"
#include "characters/Stat.h"
#include "engine/Object.h"

class Character;

enum class SKILL_EFFECT_TYPE : int32_t { INTANT = 10, PASSIVE = 20, BUFF = 30, AURA = 35, CROWD_CONTRO = 40 };
enum class SKILL_MAINTENANCE_TYPE : int32_t { NONE = -1, COUNT = 0, SEC = 1, HP_PER_LESS = 2 };

class BuffSkill : public SkillSystem::SkillBase {
  public:
    float skillCooltime = 0;  // an aura's pause between two activations
    float castingDelay = 0;   // an aura's further wait before it is re-armed
    SKILL_EFFECT_TYPE buffSkillType = SKILL_EFFECT_TYPE::BUFF;
    SKILL_MAINTENANCE_TYPE skillRetentionType = SKILL_MAINTENANCE_TYPE::NONE;
    float retentionTimer = 0;
    float retentionValue = 0;  // seconds for SEC, a hit-point ratio for HP_PER_LESS
    Stat buffActualStat;       // what was applied, so that it can be taken back
    // Shared with the definition after UpdateUniqueProperties, owned after a clone.
    std::shared_ptr<SkillSystem::SkillEffect> buffSkillEffect;
    engine::Ref<Character> buffCaster;  // whose hit points decide an HP_PER_LESS buff
    engine::Ref<Character> buffTarget;

    BuffSkill();

    void UpdateUniqueProperties(const SkillSystem::SkillBase& skillToChangeTo) override;
    // Its own effect and an empty buffActualStat; targetSkillApplication 0.
    std::shared_ptr<BuffSkill> BuffSkillClone() const;
};
