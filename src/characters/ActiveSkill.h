#pragma once
// An attack or movement skill of the hero or a monster: hit area, timings,
// momentum, knockback and sounds.
#include <cstdint>
#include <memory>

#include "characters/SkillBase.h"
#include "characters/WEAPON_TYPE.h"
#include "engine/Math.h"
#include "platform/QVManagerSound.h"

class ActiveSkill : public SkillSystem::SkillBase {
  public:
    // Shape of the hit area.
    enum class SKILL_AREA_TYPE : int32_t {
        CIRCLE_ALL = 0,
        CIRCLE_UPPER = 1,
        CIRCLE_LOWER = 2,
        CIRCLE_FRONT = 3,
        CIRCLE_BACK = 4,
        CIRCLE_UPPER_FRONT = 5,
        CIRCLE_UPPER_BACK = 6,
        CIRCLE_LOWER_FRONT = 7,
        CIRCLE_LOWER_BACK = 8,
        CAPSULE_VERTICAL = 9,
        CAPSULE_HORIZONTAL = 10,
        RECTANGLE_VERTICAL = 11,
        RECTANGLE_HORIZONTAL = 12,
    };

    WEAPON_TYPE weaponType = WEAPON_TYPE::ARMING_SWORD;
    SKILL_AREA_TYPE skillAreaType = SKILL_AREA_TYPE::CIRCLE_ALL;
    float skillAreaSize = 1;
    float damageFactor = 0;    // an area hit deals damage x (1 + damageFactor)
    float hitDelay = 0;        // seconds from the start to the hit
    float restDelay = 0;       // seconds after the hit until the skill ends
    engine::Vec2 skillOffset;  // x mirrored when the user faces left
    engine::Vec2 momentumVelocity;
    engine::Vec2 knockbackVelocity;
    // The sounds of the skill's use and of its hit; NONE plays nothing. The
    // hero's skill start may put its weapon's sounds here.
    QVManagerSound::SOUND_ID playSkillEffectSound = QVManagerSound::SOUND_ID::NONE;
    QVManagerSound::SOUND_ID playSkillHitEffectSound = QVManagerSound::SOUND_ID::NONE;

    ActiveSkill();

    void UpdateUniqueProperties(const SkillSystem::SkillBase& skillToChangeTo) override;
    // Every field but beforeSkillLevel (0 in the clone); its own target list.
    std::shared_ptr<ActiveSkill> ActiveSkillClone() const;
};
