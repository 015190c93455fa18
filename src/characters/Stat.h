#pragma once

// The combat value record shared by the hero, monsters, traps, bullets,
// equipment, buffs and passive skills.
//
// Forty of the 44 fields are "live": every operation below works on them.
// The four monster-kind bonuses (addRangedMonsterDamage .. addAerialMonsterDamage)
// are kept in the layout only; a clone holds 0 there and no operation combines them.
//
// The arithmetic operators change their LEFT operand in place and return it;
// the right operand is never changed. `a += a` works field by field on one record.
// Callers that share a record and need an independent one use Clone().
class Stat {
  public:
    float damage = 0;
    float lightningDamage = 0;
    float iceDamage = 0;
    float fireDamage = 0;
    float poisonDamage = 0;
    float maxHP = 0;
    float hp = 0;
    float hpStrengthenRecoveryRate = 0;
    float critical = 0;
    float criticalDamage = 0;
    float attackSpeed = 0;  // attack interval in seconds: smaller attacks more often
    float moveSpeed = 0;
    float damageReduce = 0;
    float avoidRate = 0;
    float addAttackRange = 0;
    float addRollingCooltimeReduce = 0;
    float addRollingDistance = 0;
    float addExp = 0;
    float addHpVampire = 0;
    float addInstantDeath = 0;
    float addNuckBack = 0;
    float addEnemyHitReflectionLightningDamage = 0;
    float addEnemyHitReflectionIceDamage = 0;
    float addEnemyHitReflectionFireDamage = 0;
    float addEnemyHitReflectionPoisonDamage = 0;
    float addRangedMonsterDamage = 0;  // not live
    float addMeleeMonsterDamage = 0;   // not live
    float addGroundMonsterDamage = 0;  // not live
    float addAerialMonsterDamage = 0;  // not live
    float addGoldDropIncrease = 0;
    float addRangeRandomAttackTargetCount = 0;
    float addRangeRandomAttackTargetHitCount = 0;
    float addAgrroRangeRandomAttackFireDamage = 0;
    float addNewStageHPRecovery = 0;
    float addAgrroRangeRandomAttackLightningDamage = 0;
    float addAgrroRangeRandomAttackMaxHPPercentDamage = 0;
    float addLessThanHPPercentDamage = 0;
    float addLessThanHPPercentCritical = 0;
    float addLessThanHPPercentMoveSpeed = 0;
    float addLessThanHPPercentCriticalDamage = 0;
    float addNecklaceAttackSpeed = 0;
    float addNecklaceMoveSpeed = 0;
    float addNecklaceDamage = 0;
    float addNecklaceCritical = 0;

    constexpr Stat() = default;

    // damage; maxHP and hp both from _maxHp; then the seven rates in order.
    // Every other field is 0.
    constexpr Stat(float _damage, float _maxHp, float _hpStrengthenRecovery, float _critical,
                   float _criticalDamage, float _attackSpeed, float _moveSpeed, float _damageReduce,
                   float _avoid)
        : damage(_damage),
          maxHP(_maxHp),
          hp(_maxHp),
          hpStrengthenRecoveryRate(_hpStrengthenRecovery),
          critical(_critical),
          criticalDamage(_criticalDamage),
          attackSpeed(_attackSpeed),
          moveSpeed(_moveSpeed),
          damageReduce(_damageReduce),
          avoidRate(_avoid) {}

    // A new record with the 40 live fields of this one; the four non-live fields are 0.
    // (The C++ copy constructor copies all 44 so that records behave as values in containers.)
    Stat Clone() const;

    // The hero's starting values, read from QVConfig at the time of the call.
    void Hero_BaseStat_Init();
    // Both set the 40 live fields to 0: the start of an additive and of a percent accumulator.
    void Stat_Add_Init();
    void Stat_Mul_Init();

    Stat& operator+=(const Stat& right);
    Stat& operator-=(const Stat& right);
    Stat& operator*=(float factor);
    // Percent combine: x*(1+y) for the scaled fields, x-x*y for attackSpeed, x+y for the rest.
    Stat& operator*=(const Stat& right);

    // The live fields in declaration order, for code that walks the record.
    static constexpr int LIVE_FIELD_COUNT = 40;
    static float Stat::*const LIVE_FIELDS[LIVE_FIELD_COUNT];
};
