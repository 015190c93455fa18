/*
 * Describes one buff effect as a plain value: which quantity it touches, the arithmetic to use and
 * the amount. Nothing here applies the effect; the record only carries the three parts.
 */
#pragma once
#include <cstdint>

namespace SkillSystem {

// The numbers are explicit, so inserting an entry does not renumber the others. 0 names no effect:
// NONE is -1, and a zeroed value is not NONE.
enum class SKILL_EFFECT : int32_t {
    NONE = -1,
    HIT_DAMAMGE = 50,
    HIT_LIGHTNING_DAMAMGE = 60,
    HIT_FIRE_DAMAMGE = 61,
    HIT_ICE_DAMAMGE = 62,
    HIT_POISON_DAMAMGE = 63,
    ADD_BOSS_DAMAGE = 100,
    ADD_MONSTER_DAMAGE = 110,
    ADD_ALL_DAMAGE = 120,
    ATTACK_SPEED = 150,
    CRITICAL = 200,
    CRITICAL_DAMAGE = 210,
    MOVE_SPEED = 300,
    MAX_HP = 400,
    HP_STRENGTHEN_RECOVERY = 500,
    ADD_EXP = 600,
    HP_LOWER_DAMAGE_UP = 700,
    HP_VAMPIRE = 750,
    ENEMY_DEATH_VAMPIRE = 800,
    INSTANT_KILL = 900,
    KNOCK_BACK = 1000,
    ACTIVEI_SKILL_REDUCE_ROLL_DELAY = 1100,
    ACTIVEI_SKILL_REDUCE_ROLL_DISTANT = 1110,
    ENEMY_REDUCE_DISTANT_OBJECT_MOVE_SPPED = 1200,
    ENEMY_REDUCE_DAMAGE = 1300,
    INCREASED_WEAPON_ATTACK_RANGE = 1400,
    EMENY_DEATH_SLASH_DAMAGE = 1500,
    EVASION = 3000,
    HP_LOWER_HP_RECOVERY_UP = 3100,
    HP_LOWER_MOVE_SPEED_UP = 3200,
    HP_LOWER_EVASION_UP = 3300,
};

// Here 0 is PLUS, so a zeroed operator means addition, not NONE.
enum class OPERATOR : int32_t { NONE = -1, PLUS = 0, MINUS = 1, MUL = 2, DIV = 3, PERCENT = 4 };

// What a buff changes, how, and by how much.
class SkillEffect {
  public:
    // A default record is not marked NONE: it reads as ADD_ALL_DAMAGE, PLUS, 0.
    SKILL_EFFECT skillEffect = SKILL_EFFECT::ADD_ALL_DAMAGE;
    OPERATOR skillOperator = OPERATOR::PLUS;
    float skillValue = 0;

    SkillEffect() = default;
    SkillEffect(SKILL_EFFECT _skillEffect, OPERATOR _skillOperator, float _skillValue)
        : skillEffect(_skillEffect), skillOperator(_skillOperator), skillValue(_skillValue) {}
    SkillEffect Clone() const { return SkillEffect(skillEffect, skillOperator, skillValue); }
};

}  // namespace SkillSystem
