#include <memory>

#include "catalogue/SkillSkills.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "run/BattleMain.h"

// Skill learning in a run and the hero's stat rebuild. So far the rows a
// restored run needs (the max-HP and shield skills); the other skills, the
// buffs and their icons come with the in-run skills.

namespace {

using Passive = SkillSystem::PassiveSkillSkills;

constexpr float MAX_HP_RATE = 0.2f;  // per level of the max-HP skill, and its heal
constexpr float SHIELD_RATE = 0.2f;  // of the hero's max HP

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
    const float L = static_cast<float>(targetSkill.skillLevel);
    switch (static_cast<Passive>(targetSkill.skill_ID)) {
        case Passive::MAX_HP:
            passiveSkillStat.maxHP = passiveSkillStat.maxHP + MAX_HP_RATE * L;
            // The heal comes once per level reached, not at every rebuild.
            if (targetSkill.beforeSkillLevel < targetSkill.skillLevel) {
                targetSkill.beforeSkillLevel = targetSkill.skillLevel;
                const Stat P = DB_PlayerGameData::Ins().FinalStat(false);
                hero->finalStat.hp = hero->finalStat.hp + P.maxHP * MAX_HP_RATE;
            }
            break;
        case Passive::SHIELD:
            if (!learnSkill_Shiled) {
                learnSkill_Shiled = true;
                scheroMaxShieldPoint = TruncatedInt32(hero->finalStat.maxHP * SHIELD_RATE);
                setHeroShieldPoint(static_cast<float>(scheroMaxShieldPoint));
            }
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
    // The bracelet's and necklace's buffs start here with the in-run buffs.
}
