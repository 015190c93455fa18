/*
 * Answers calls about the hero's run numbers, in part from the player profile and in part with
 * nothing more than a log line. Ins looks the component up in the current scene. GetDamage works
 * on fDamageThisTime, which has to be set beforehand, and EndSkillUp sets expTimer back to 0; the
 * other calls here leave the fields as they are.
 */
#include "characters/SC_PlayData.h"

#include <cmath>
#include <string>

#include "catalogue/DB_Talent.h"
#include "characters/SkillBase.h"
#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/Object.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "platform/OS_Support.h"

namespace {

// Nothing here reads this object; building it at start-up ties each quoted data name to its
// member.
const auto kPlayDataData = engine::data::ComponentClass<SC_PlayData>("SC_PlayData")
                               .field("baseNeedEXP", &SC_PlayData::baseNeedEXP)
                               .field("baseNeedEXP_PerLevel", &SC_PlayData::baseNeedEXP_PerLevel)
                               .field("needExp", &SC_PlayData::needExp)
                               .field("beforeExp", &SC_PlayData::beforeExp)
                               .field("expTimer", &SC_PlayData::expTimer)
                               .field("leftValue", &SC_PlayData::leftValue)
                               .field("fDamageThisTime", &SC_PlayData::fDamageThisTime)
                               .field("fAddDamageRate_RAGE", &SC_PlayData::fAddDamageRate_RAGE)
                               .field("rndThisTimeCritical", &SC_PlayData::rndThisTimeCritical)
                               .field("hitInvincibilityTimer", &SC_PlayData::hitInvincibilityTimer)
                               .field("isCharacterHit", &SC_PlayData::isCharacterHit)
                               .field("damageLabelCount", &SC_PlayData::damageLabelCount);

// How a skill record names itself in a log line: its class.
const char* TextForm(const SkillSystem::SkillBase& skill) {
    // There is no default case; a value outside the three falls through to the base class's name
    // below.
    switch (skill.skillType) {
        case SkillSystem::SkillType::ActiveSkill:
            return "SkillSystem.ActiveSkill";
        case SkillSystem::SkillType::PassiveSkill:
            return "SkillSystem.PassiveSkill";
        case SkillSystem::SkillType::BuffSkill:
            return "SkillSystem.BuffSkill";
    }
    return "SkillSystem.SkillBase";
}

}  // namespace

SC_PlayData* SC_PlayData::Ins() {
    static engine::Ref<SC_PlayData> ins;
    // The reference turns empty when its component is destroyed, so the next call searches the
    // current scene again, as it does each time while none is found.
    if (!ins) ins = engine::Scene::current().FindObjectOfType<SC_PlayData>();
    return ins.get();
}

void SC_PlayData::DoReset_FirstStart(int32_t CALLER) {
    engine::DiagnosticLog::write(OS_Support::LOG_PLAY_START.name(),
                                 "<Color=Yellow>[ Play Data ] - 1. DoReset_FirstStart - CALLER : " +
                                     std::to_string(CALLER) + "</Color>\n");
}

void SC_PlayData::EndSkillUp(const SkillSystem::SkillBase& skilType) {
    engine::DiagnosticLog::write(
        OS_Support::LOG_PLAY_PLAYER.name(),
        std::string("[ Play Data ] - EndSkillUp -> skilType : ") + TextForm(skilType) + "\n");
    expTimer = 0;
}

float SC_PlayData::GetEvasionRate() const {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The talent's share grows with its level, and level 0 leaves the base rate alone.
    return profile.Base_Stat.avoidRate +
           DB_Talent::USER_TALENT_BASE_AVOID * static_cast<float>(profile.getUserTalentEvasion());
}

int32_t SC_PlayData::GetDamage(HeroDamageType TYPE_DAMAGE, DB_Enemy::EnemyType) {
    // The cut is written back to the field, so it adds up over calls: from 100, a first call
    // returns 30 and a second 9.
    if (TYPE_DAMAGE == HeroDamageType::WEAPON_TYPE_HERO_BALL_BULLET) fDamageThisTime *= 0.3f;
    if (fDamageThisTime < 0) {
        fDamageThisTime = 0;
        // Once, and only while asked for: the same line a hundred times told nothing more.
        engine::DiagnosticLog::write(OS_Support::LOG_PLAY_PLAYER.name(), WRONG_DAMAGE);
    }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(fDamageThisTime));
}

bool SC_PlayData::isCritical() {
    // The number is dropped, but drawing it moves the shared generator on; without the draw, later
    // results from that source would shift.
    engine::GeneralRandom().nextFloat(1e-8f, 1.0f);
    return false;
}

void SC_PlayData::AddHP_LevelUp() {
    // Read as before; the level-up heal was moved elsewhere.
    [[maybe_unused]] const int32_t recovery = DB_Talent::USER_TALENT_BASE_LEVEL_UP_HP_RECOVERY;
    [[maybe_unused]] const int32_t plus = DB_Talent::USER_TALENT_BASE_LEVEL_UP_HP_PLUS;
    [[maybe_unused]] const int32_t level = DB_PlayerGameData::Ins().getUserTalentEnerge();
}

void SC_PlayData::AddHP_Rate(float) {
    // The rate is ignored; no hit points change.
    engine::DiagnosticLog::write(OS_Support::LOG_PLAY_PLAYER.name(), "[ PLAYER ] - HP 회복 (%)\n");
}
