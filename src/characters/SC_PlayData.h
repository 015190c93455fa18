#pragma once
// An older home of the hero's run numbers (experience, damage, hit points).
// Nothing in the game makes or calls it; it keeps its data and answers its
// calls as it always did, and most of its calls change nothing.
#include <cstdint>

#include "chapters/DB_Enemy.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace SkillSystem {
class SkillBase;
}

class SC_PlayData : public engine::Component {
  public:
    enum class HeroDamageType : int32_t {
        WEAPON_TYPE_HERO_BULLET = 1,
        WEAPON_TYPE_HERO_BALL = 2,
        WEAPON_TYPE_HERO_BALL_BULLET = 3,
        WEAPON_TYPE_HERO_ORB = 4,
        WEAPON_TYPE_HERO_ORB_FIRE = 5,
        WEAPON_TYPE_HERO_ORB_ICE = 6,
        WEAPON_TYPE_HERO_ORB_LIGHTNING = 7,
        WEAPON_TYPE_HERO_ORB_POISON = 8,
        EFFECT_DAMAGE_FIRE = 9,
        EFFECT_DAMAGE_ICE = 10,
        EFFECT_DAMAGE_LIGHTNING = 11,
        EFFECT_DAMAGE_POISON = 12,
    };
    static constexpr int32_t STATE_ARMOR_TYPE_FIRE = 11;
    static constexpr int32_t STATE_ARMOR_TYPE_ICE = 12;
    static constexpr int32_t STATE_ARMOR_TYPE_LIGHTNING = 13;
    static constexpr int32_t STATE_ARMOR_TYPE_POISON = 14;
    static constexpr const char* WRONG_DAMAGE = "[ Play Data ] - Wrong hero attack damage -\n";

    float baseNeedEXP = 50;
    float baseNeedEXP_PerLevel = 10;
    float needExp = 50;
    float beforeExp = 0;
    float expTimer = 0;
    float leftValue = 0;
    float fDamageThisTime = 0;
    float fAddDamageRate_RAGE = 0;
    float rndThisTimeCritical = 0;
    float hitInvincibilityTimer = 0;
    bool isCharacterHit = false;
    int32_t damageLabelCount = 0;

    // The first one in the scene, kept once found; null when there is none.
    static SC_PlayData* Ins();

    void DoReset_FirstStart(int32_t CALLER);
    void Skill_Init() {}
    void EndSkillUp(const SkillSystem::SkillBase& skilType);
    // The profile's base evasion plus the evasion talent's share.
    float GetEvasionRate() const;
    // A ball's bullet keeps 0.3 of the damage, stored; a negative damage is
    // set to 0 with one error line (through the play log switch). Rounded to
    // the nearest, halves to even.
    int32_t GetDamage(HeroDamageType TYPE_DAMAGE, DB_Enemy::EnemyType enemyType);
    // Draws one number from the general source and is never critical.
    bool isCritical();
    void SkillUpPassive_AddHPMax() {}
    // Reads the level-up talent and changes nothing.
    void AddHP_LevelUp();
    void AddHP(int32_t) {}
    void AddHP_Rate(float RATE);
    void HP_Effect(engine::Vec3, int32_t, bool, bool) {}

    void Update() override {}
};
