#include <initializer_list>
#include <optional>
#include <utility>

#include "catalogue/DB_Skill.h"
#include "characters/Hero.h"
#include "characters/SC_Hero.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"

// The one way a battle button starts a hero skill: a fresh record from the
// catalogue, the weapon's sounds on it, the gate of the skill, and the task.

namespace {

using Skill = SkillSystem::ActiveSkillSkills;

// How much larger the hit area is, by the weapon the skill record names (not
// the hero's); a weapon not listed leaves the size as recorded.
struct AreaFactorRow {
    WEAPON_TYPE recordWeapon;
    float factor;
};
constexpr AreaFactorRow AREA_FACTORS[] = {
    {WEAPON_TYPE::RAPIER, 2.0f}, {WEAPON_TYPE::NUCKLE, 1.0f},     {WEAPON_TYPE::ARMING_SWORD, 1.8f},
    {WEAPON_TYPE::HAMMER, 1.8f}, {WEAPON_TYPE::KING_BLADE, 2.3f}, {WEAPON_TYPE::PIKE, 2.8f},
};

std::optional<float> AreaFactor(WEAPON_TYPE recordWeapon) {
    for (const AreaFactorRow& row : AREA_FACTORS)
        if (row.recordWeapon == recordWeapon) return row.factor;
    return std::nullopt;
}

bool OneOf(Skill s, std::initializer_list<Skill> skills) {
    for (Skill k : skills)
        if (s == k) return true;
    return false;
}

}  // namespace

bool Hero::GateAllows(Skill id) const {
    switch (id) {
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01:
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02:
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03:
            return attackTimer == 0 && !OneOf(state, {Skill::HERO_ARMING_SWORD_SKILL_DASH,
                                                      Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT,
                                                      Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE});
        case Skill::HERO_ARMING_SWORD_SKILL_JUMP:
            return (jumpState == HERO_JUMP_STATE::NONE || jumpState == HERO_JUMP_STATE::ONCE) &&
                   !OneOf(state,
                          {Skill::HERO_ARMING_SWORD_SKILL_DASH, Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT});
        case Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER:
            return !OneOf(
                state,
                {Skill::HERO_ARMING_SWORD_SKILL_DASH, Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER,
                 Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT, Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE});
        case Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT:
            // Only out of the upper attack, in the air.
            return !ground && state == Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER;
        case Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE:
            return bulletTimer == 0 && !OneOf(state, {Skill::HERO_ARMING_SWORD_SKILL_DASH,
                                                      Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER,
                                                      Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT,
                                                      Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE});
        case Skill::HERO_ARMING_SWORD_SKILL_DASH:
            return !OneOf(state,
                          {Skill::HERO_ARMING_SWORD_SKILL_DASH, Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT,
                           Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE});
        default:
            return false;
    }
}

void Hero::UseActiveSkill(Skill id, Character* /*target*/) {
    if (id == Skill::None) return;
    std::shared_ptr<ActiveSkill> record = DB_Skill::getActiveSkill(id);
    if (!record) return;

    // The run's hero decides the sounds; a hero outside a run uses its own weapon.
    BattleMain* battle = getBattleMain();
    const SC_Hero* runHero = battle ? battle->scHero.get() : nullptr;
    const WEAPON_TYPE soundWeapon = runHero ? runHero->getWeaponType() : _weaponType;
    QVManagerSound::GET_WEAPON_EFFECT_SOUND(soundWeapon, static_cast<Skill>(record->skill_ID),
                                            record->playSkillEffectSound, record->playSkillHitEffectSound);

    if (!isLive || !GateAllows(id)) return;

    switch (id) {
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01:
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02:
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03:
        case Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER:
            if (const std::optional<float> factor = AreaFactor(record->weaponType))
                record->skillAreaSize = record->skillAreaSize * *factor;
            break;
        default:
            break;
    }

    switch (id) {
        case Skill::HERO_ARMING_SWORD_SKILL_JUMP:
            StartCoroutine(RunHeroJump(record));  // beside the main skill, not held
            break;
        case Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER:
            StartMainSkill(RunAdditionalUpper(record));
            break;
        case Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT:
            StartMainSkill(RunGroundHit(record));
            break;
        case Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE:
            StartMainSkill(RunMagicWave(record));
            break;
        case Skill::HERO_ARMING_SWORD_SKILL_DASH:
            StartMainSkill(RunMomentDash(record));
            break;
        default:  // the three base-attack steps
            StartMainSkill(RunBaseAttack(record));
            break;
    }
}

// The skill held before is cut off where it stands: no landing, no idle.
void Hero::StartMainSkill(engine::Task task) {
    if (skill) StopCoroutine(skill);
    skill = StartCoroutine(std::move(task));
}
