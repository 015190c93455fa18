/*
 * Implements the combat record's arithmetic by walking one table of member pointers, so that
 * cloning, clearing, adding, subtracting and scaling touch the same forty fields. The percent
 * combine walks the same table but picks one of three formulas per field. The operators change the
 * left record in place and return it, which lets calls be chained.
 */
#include "characters/Stat.h"

#include "core/QVConfig.h"

// A new live field needs an entry here and a higher LIVE_FIELD_COUNT. Too many entries do not
// compile, but too few leave null member pointers at the end, which the loops would then
// dereference.
float Stat::*const Stat::LIVE_FIELDS[Stat::LIVE_FIELD_COUNT] = {
    &Stat::damage,
    &Stat::lightningDamage,
    &Stat::iceDamage,
    &Stat::fireDamage,
    &Stat::poisonDamage,
    &Stat::maxHP,
    &Stat::hp,
    &Stat::hpStrengthenRecoveryRate,
    &Stat::critical,
    &Stat::criticalDamage,
    &Stat::attackSpeed,
    &Stat::moveSpeed,
    &Stat::damageReduce,
    &Stat::avoidRate,
    &Stat::addAttackRange,
    &Stat::addRollingCooltimeReduce,
    &Stat::addRollingDistance,
    &Stat::addExp,
    &Stat::addHpVampire,
    &Stat::addInstantDeath,
    &Stat::addNuckBack,
    &Stat::addEnemyHitReflectionLightningDamage,
    &Stat::addEnemyHitReflectionIceDamage,
    &Stat::addEnemyHitReflectionFireDamage,
    &Stat::addEnemyHitReflectionPoisonDamage,
    &Stat::addGoldDropIncrease,
    &Stat::addRangeRandomAttackTargetCount,
    &Stat::addRangeRandomAttackTargetHitCount,
    &Stat::addAgrroRangeRandomAttackFireDamage,
    &Stat::addNewStageHPRecovery,
    &Stat::addAgrroRangeRandomAttackLightningDamage,
    &Stat::addAgrroRangeRandomAttackMaxHPPercentDamage,
    &Stat::addLessThanHPPercentDamage,
    &Stat::addLessThanHPPercentCritical,
    &Stat::addLessThanHPPercentMoveSpeed,
    &Stat::addLessThanHPPercentCriticalDamage,
    &Stat::addNecklaceAttackSpeed,
    &Stat::addNecklaceMoveSpeed,
    &Stat::addNecklaceDamage,
    &Stat::addNecklaceCritical,
};

namespace {

using Field = float Stat::*;
const auto& LIVE = Stat::LIVE_FIELDS;

// The fields a percentage scales (x * (1 + y)); attackSpeed shortens (x - x * y);
// every other live field adds the right value as an absolute amount.
bool IsScaledField(Field f) {
    // A field missing from this list falls through to plain addition in the percent combine, so a
    // new percentage field must be named here too.
    return f == &Stat::damage || f == &Stat::maxHP || f == &Stat::hp ||
           f == &Stat::hpStrengthenRecoveryRate || f == &Stat::damageReduce || f == &Stat::addAttackRange ||
           f == &Stat::addRollingCooltimeReduce || f == &Stat::addNuckBack ||
           f == &Stat::addNecklaceAttackSpeed || f == &Stat::addNecklaceMoveSpeed ||
           f == &Stat::addNecklaceDamage || f == &Stat::addNecklaceCritical;
}

}  // namespace

Stat Stat::Clone() const {
    // Starts from a zeroed record, which is why the fields outside the table come out as 0.
    Stat copy;
    for (Field f : LIVE) copy.*f = this->*f;
    return copy;
}

void Stat::Hero_BaseStat_Init() {
    // Clears first, because the assignments below cover only ten live fields; the rest would keep
    // old bonuses. The four non-live fields are not touched.
    Stat_Add_Init();
    damage = QVConfig::USER_FIRST_BASE_ATTACK;
    maxHP = QVConfig::USER_FIRST_BASE_HP;
    hp = QVConfig::USER_FIRST_BASE_HP;
    hpStrengthenRecoveryRate = QVConfig::USER_FIRST_BASE_HP_STRENGTHEN_RECOVERY;
    critical = QVConfig::USER_FIRST_BASE_CRITICAL_RATE;
    criticalDamage = QVConfig::USER_FIRST_BASE_CRITICAL_POWER;
    attackSpeed = QVConfig::USER_FIRST_BASE_ATTACK_SPEED;
    moveSpeed = QVConfig::STATS_CHARACTER_MOVING_SPEED;
    damageReduce = QVConfig::USER_FIRST_BASE_DAMAGE_REDUCE;
    avoidRate = QVConfig::USER_FIRST_BASE_AVOID_RATE;
}

void Stat::Stat_Add_Init() {
    for (Field f : LIVE) this->*f = 0;
}

void Stat::Stat_Mul_Init() {
    for (Field f : LIVE) this->*f = 0;
}

Stat& Stat::operator+=(const Stat& right) {
    for (Field f : LIVE) this->*f = this->*f + right.*f;
    return *this;
}

Stat& Stat::operator-=(const Stat& right) {
    // No lower limit is applied, so a field can go below zero.
    for (Field f : LIVE) this->*f = this->*f - right.*f;
    return *this;
}

Stat& Stat::operator*=(float factor) {
    for (Field f : LIVE) this->*f = this->*f * factor;
    return *this;
}

Stat& Stat::operator*=(const Stat& right) {
    for (Field f : LIVE) {
        // Both values are read before the write, so `a *= a` combines a field with itself.
        const float x = this->*f;
        const float y = right.*f;
        if (f == &Stat::attackSpeed) {
            // The bonus shortens the interval: 0.5 s with 0.2 gives 0.5 - 0.1 = 0.4 s. A bonus of
            // 1 brings it to 0.
            this->*f = x - x * y;
        } else if (IsScaledField(f)) {
            // Damage 100 with 0.25 gives 125. A field at 0 stays 0 whatever the bonus, so the base
            // has to be added before percentages are combined.
            this->*f = x * (1.0f + y);
        } else {
            // Critical 0.1 with 0.05 gives 0.15, not 0.105.
            this->*f = x + y;
        }
    }
    return *this;
}
