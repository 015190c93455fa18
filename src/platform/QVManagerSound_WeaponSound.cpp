#include <cstdint>

#include "platform/QVManagerSound.h"

// The hero's attack sounds by weapon and active skill. The base-attack sounds
// lie six to a weapon (effect and hit of steps 1 to 3), the skill sounds six to
// a kind (one per weapon), both in the weapon order RAPIER, NUCKLE,
// ARMING_SWORD, HAMMER, KING_BLADE, PIKE; a row gives the ids of weapon 0 and
// the distance to the next weapon.

namespace {

using Skill = SkillSystem::ActiveSkillSkills;
using SOUND_ID = QVManagerSound::SOUND_ID;

struct WeaponSoundRow {
    Skill skill;
    int32_t effect;     // the effect sound of weapon 0
    int32_t hit;        // the hit sound of weapon 0; -1: the hit sound stays
    int32_t perWeapon;  // added per weapon step; 0: the same for every weapon
};
constexpr WeaponSoundRow WEAPON_SOUNDS[] = {
    {Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, 133, 134, 6},
    {Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02, 135, 136, 6},
    {Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03, 137, 138, 6},
    {Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT, 175, 181, 1},
    {Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER, 187, 193, 1},
    {Skill::HERO_ARMING_SWORD_SKILL_JUMP, 199, -1, 0},  // BATTLE_HERO_JUMP
    {Skill::HERO_ARMING_SWORD_SKILL_DASH, 200, -1, 0},  // BATTLE_HERO_DASH
};

constexpr int32_t WEAPON_KINDS = 6;

}  // namespace

void QVManagerSound::GET_WEAPON_EFFECT_SOUND(WEAPON_TYPE weaponType, SkillSystem::ActiveSkillSkills skillType,
                                             SOUND_ID& effectSound, SOUND_ID& hitEffectSound) {
    for (const WeaponSoundRow& row : WEAPON_SOUNDS) {
        if (row.skill != skillType) continue;
        int32_t step = 0;
        if (row.perWeapon != 0) {
            // A weapon outside the six would reach another weapon's or kind's sounds.
            const auto w = static_cast<int32_t>(weaponType);
            if (w < 0 || w >= WEAPON_KINDS) return;
            step = w * row.perWeapon;
        }
        effectSound = static_cast<SOUND_ID>(row.effect + step);
        if (row.hit >= 0) hitEffectSound = static_cast<SOUND_ID>(row.hit + step);
        return;
    }
}
