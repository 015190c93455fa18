/*
 * Adds a second attack to the foot soldier by choosing between two skills and handling one more
 * skill id. CanUseSkill decides by reach, MakeAttackTask sends the throw to RunSpecialAttack, and
 * other ids pass down to the infantry class and from there to the jumper.
 */
#include "enemies/Monster_Officer.h"

#include <utility>

#include "enemies/Monster_InfantryData.h"

using Skill = SkillSystem::ActiveSkillSkills;

static const auto kOfficerData =
    InfantryFields<Monster_Officer>("Monster_Officer")
        .field("special_attack_Animation", &Monster_Officer::special_attack_Animation)
        .field("throwSkill", &Monster_Officer::throwSkill)
        .field("magic", &Monster_Officer::magic);

bool Monster_Officer::CanUseSkill(Character* target, const ActiveSkill* /*activeSkill*/) {
    if (!target) return GateFrame(nullptr, &jumpSkill);
    // Reach is tested with attackSkill alone: a target it touches gets the melee attack, and one
    // beyond it gets throwSkill, which GateFrame then judges.
    return GateFrame(target, IsTouching(target, &attackSkill) ? &attackSkill : &throwSkill);
}

engine::Task Monster_Officer::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill,
                                             Character* target) {
    if (static_cast<Skill>(activeSkill->skill_ID) == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02)
        return RunSpecialAttack(std::move(activeSkill), target);
    return Monster_Infantry::MakeAttackTask(std::move(activeSkill), target);
}

engine::Task Monster_Officer::RunSpecialAttack(std::shared_ptr<const ActiveSkill> activeSkill,
                                               Character* target) {
    AttackPlan plan;
    plan.animation = special_attack_Animation;
    // Unlike the base attack, this plan sets neither an effect nor an area hit.
    plan.bullet = magic;
    plan.landAfterDelivery = true;
    plan.rest = CommonRest(*activeSkill);
    return RunAttack(std::move(activeSkill), target, std::move(plan));
}
