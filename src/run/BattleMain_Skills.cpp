#include <memory>

#include "catalogue/SkillSkills.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "run/BattleMain.h"

// Skill learning in a run, the passive skills' effects and the hero's stat
// rebuild.

namespace {

using Passive = SkillSystem::PassiveSkillSkills;
using Buff = SkillSystem::BuffSkillSkills;

// The passive skills that add a relative bonus to one field of the passive
// record: bonus per level. A skill with two bonuses has two rows.
struct StatBonus {
    Passive skill;
    float Stat::*field;
    float perLevel;
};
constexpr StatBonus STAT_BONUSES[] = {
    {Passive::ATTACK_01, &Stat::damage, 0.15f},
    {Passive::ATTACK_02, &Stat::damage, 0.3f},
    {Passive::ATTACK_SPEED_01, &Stat::attackSpeed, 0.05f},
    {Passive::ATTACK_SPEED_02, &Stat::attackSpeed, 0.1f},
    {Passive::SPEED_01, &Stat::moveSpeed, 0.05f},
    {Passive::SPEED_02, &Stat::moveSpeed, 0.05f},
    {Passive::CRITICAL_01, &Stat::critical, 0.05f},
    {Passive::CRITICAL_01, &Stat::criticalDamage, 0.2f},
    {Passive::CRITICAL_02, &Stat::critical, 0.1f},
    {Passive::CRITICAL_02, &Stat::criticalDamage, 0.4f},
    {Passive::MAX_HP, &Stat::maxHP, 0.2f},
    {Passive::HP_STRENGTHEN_RECOVERY, &Stat::hpStrengthenRecoveryRate, 0.2f},
    {Passive::EVASION, &Stat::avoidRate, 0.1f},
    {Passive::IRON_WALL, &Stat::damageReduce, 0.2f},
    {Passive::EFFORT, &Stat::addExp, 0.3f},
    {Passive::DASH_COOL_DOWN_REDUCE, &Stat::addRollingCooltimeReduce, 0.3f},
    {Passive::DASH_DISTANCE_INCREASE, &Stat::addRollingDistance, 0.2f},
    {Passive::NUCK_BACK, &Stat::addNuckBack, 0.3f},
};

// The passive skills that only set a learned-skill flag.
struct SkillFlag {
    Passive skill;
    bool BattleMain::*flag;
};
constexpr SkillFlag SKILL_FLAGS[] = {
    {Passive::DRAIN, &BattleMain::learnSkill_Drain},
    {Passive::INSTANTKILL, &BattleMain::learnSkill_InstantKill},
    {Passive::EXPLOSION, &BattleMain::learnSkill_Explosion},
    {Passive::PATIENCE_ATTACK_SPEED, &BattleMain::learnSkillPatienceAttackSpeed},
    {Passive::PATIENCE_MOVE_SPEED, &BattleMain::learnSkillPatienceMoveSpeed},
};

// The passive skills that start a buff, once per run.
struct SkillBuff {
    Passive skill;
    Buff buff;
};
constexpr SkillBuff SKILL_BUFFS[] = {
    {Passive::ANGER, Buff::BUFF_ANGER},
    {Passive::ATTACK_AURA, Buff::AURA_ATTACK},
    {Passive::CRITICAL_AURA, Buff::AURA_CRITICAL},
    {Passive::CRITICAL_DAMAGE_AURA, Buff::AURA_CRITICAL_DAMAGE},
    {Passive::ATACK_SPEED_AURA, Buff::AURA_ATTACK_SPEED},
    {Passive::MOVE_SPEED_AURA, Buff::AURA_MOVE_SPEED},
    {Passive::PERFECT_BATTLE_ATTACK, Buff::PERFECT_BATTLE_ATTACK},
    {Passive::PERFECT_BATTLE_ATTACK_SPEED, Buff::PERFECT_BATTLE_ATTACK_SPEED},
    {Passive::PERFECT_BATTLE_CRITICAL, Buff::PERFECT_BATTLE_CRITICAL},
    {Passive::PERFECT_BATTLE_CRITICAL_DAMAGE, Buff::PERFECT_BATTLE_CRITICAL_DAMAGE},
    {Passive::PERFECT_BATTLE_HEALTH_POINT, Buff::PERFECT_BATTLE_HEALTH_POINT},
    {Passive::PERFECT_BATTLE_MOVE_SPEED, Buff::PERFECT_BATTLE_MOVE_SPEED},
};

// The equipment bonuses of the hero's stats that start a buff at a run's
// start, in the order they are started.
struct EquipmentBuff {
    float Stat::*field;
    Buff buff;
};
constexpr EquipmentBuff EQUIPMENT_BUFFS[] = {
    {&Stat::addLessThanHPPercentDamage, Buff::BRACELET_DAMAGE},
    {&Stat::addLessThanHPPercentCritical, Buff::BRACELET_CRITICAL},
    {&Stat::addLessThanHPPercentMoveSpeed, Buff::BRACELET_MOVESPEED},
    {&Stat::addLessThanHPPercentCriticalDamage, Buff::BRACELET_CRITICAL_DAMAGE},
    {&Stat::addNecklaceMoveSpeed, Buff::NECKLACE_MOVE_SPEED},
    {&Stat::addNecklaceAttackSpeed, Buff::NECKLACE_ATTACK_SPEED},
    {&Stat::addNecklaceCritical, Buff::NECKLACE_CRITICAL},
    {&Stat::addNecklaceDamage, Buff::NECKLACE_DAMAGE},
};

constexpr float MAX_HP_HEAL_RATE = 0.2f;  // of the profile's max HP, once per level of the max-HP skill
constexpr float RECOVERY_RATE = 0.5f;     // of the hero's max HP
constexpr float SHIELD_RATE = 0.2f;       // of the hero's max HP

}  // namespace

void BattleMain::InGameSkillLearn(const std::shared_ptr<SkillSystem::SkillBase>& targetSkill,
                                  bool addSkillLevel, bool isRecovery) {
    if (!targetSkill) return;
    if (addSkillLevel && !isRecovery) {
        targetSkill->skillLevel = SaturatingSum(targetSkill->skillLevel, 1);
        InGamelearnedSkillList.push_back(targetSkill);
    }
    // The passive effects are rebuilt from the whole list, in list order.
    ClearPassiveEffects();
    const auto learned = InGamelearnedSkillList;  // an application may not change the list under it
    for (const auto& entry : learned)
        if (entry) SkillApplication(*entry);
    if (isRecovery) SkillApplication(*targetSkill);
    BattleStatManager();
    DB_PlayerGameData::Ins().SavePlayingData(false);
    ShowHpLable(false);
}

void BattleMain::ClearPassiveEffects() {
    passiveSkillStat = Stat();
    learnSkill_Drain = false;
    learnSkill_InstantKill = false;
    learnSkill_Explosion = false;
    learnSkillPatienceAttackSpeed = false;
    learnSkillPatienceMoveSpeed = false;
    learnSkillRangedObjectSpeed = QVConfig::RANGED_OBJECT_SPEED_RATE;
}

void BattleMain::SkillApplication(SkillSystem::SkillBase& targetSkill) {
    SC_Hero* hero = scHero.get();
    if (!hero) return;
    const auto id = static_cast<Passive>(targetSkill.skill_ID);
    const float L = static_cast<float>(targetSkill.skillLevel);
    for (const StatBonus& row : STAT_BONUSES)
        if (row.skill == id) passiveSkillStat.*row.field = passiveSkillStat.*row.field + row.perLevel * L;
    for (const SkillFlag& row : SKILL_FLAGS)
        if (row.skill == id) this->*row.flag = true;
    for (const SkillBuff& row : SKILL_BUFFS)
        if (row.skill == id) StartBuffSkillOnce(static_cast<int32_t>(row.buff));

    switch (id) {
        case Passive::MAX_HP:
            // The heal comes once per level reached, not at every rebuild.
            if (targetSkill.beforeSkillLevel < targetSkill.skillLevel) {
                targetSkill.beforeSkillLevel = targetSkill.skillLevel;
                const Stat P = DB_PlayerGameData::Ins().FinalStat(false);
                hero->finalStat.hp = hero->finalStat.hp + P.maxHP * MAX_HP_HEAL_RATE;
            }
            break;
        case Passive::HP_RECOVERY:
            hero->Heal(hero->finalStat.maxHP * RECOVERY_RATE, false, nullptr);
            break;
        case Passive::SHIELD:
            if (!learnSkill_Shiled) {
                learnSkill_Shiled = true;
                scheroMaxShieldPoint = TruncatedInt32(hero->finalStat.maxHP * SHIELD_RATE);
                setHeroShieldPoint(static_cast<float>(scheroMaxShieldPoint));
            }
            break;
        case Passive::RESURRECTION:
            if (hero->resurrectionSkill == SC_Hero::CHARACTER_RESURRECTION_STATUS::NON_RESURRECTION)
                hero->resurrectionSkill = SC_Hero::CHARACTER_RESURRECTION_STATUS::AVAILABLE_RESURRECTION;
            break;
        case Passive::GRAVITY_FIELD:
            learnSkillRangedObjectSpeed = QVConfig::RANGED_OBJECT_SPEED_RATE_GRAVITY_FILED;
            break;
        default:
            break;
    }
}

void BattleMain::BattleStatManager() {
    SC_Hero* hero = scHero.get();
    if (!hero) return;
    Stat S = DB_PlayerGameData::Ins().FinalStat(false);
    S *= passiveSkillStat;
    S += buffSkillStat;
    S.hp = hero->finalStat.hp;
    hero->finalStat = S;
}

void BattleMain::EuiqpmentPassiveSkill() {
    SC_Hero* hero = scHero.get();
    if (!hero) return;
    // Read once: the buffs started here rebuild the hero's stats.
    const Stat F = hero->finalStat;
    for (const EquipmentBuff& row : EQUIPMENT_BUFFS) {
        const float value = F.*row.field;
        if (value <= 0) continue;
        StartBuffSkill(static_cast<int32_t>(row.buff), [value, hero](BuffSkill& buff) {
            if (buff.buffSkillEffect) buff.buffSkillEffect->skillValue = value;
            buff.buffCaster = hero;
        });
    }
}
