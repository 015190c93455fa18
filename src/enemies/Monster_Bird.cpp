/*
 * Swaps a flier between hovering and falling and runs its one ranged attack. A lifting Hit turns
 * gravity on and starts the flinch clip, and LateUpdate turns it off again once that clip has
 * finished, so the clip name itself is the record of being knocked. CanUseSkill picks the skill,
 * and MakeAttackTask turns it into a RunAttack plan.
 */
#include "enemies/Monster_Bird.h"

#include <utility>

#include "enemies/MonsterData.h"
#include "engine/physics/Collider2D.h"

using Skill = SkillSystem::ActiveSkillSkills;

static const auto kBirdData = MonsterFields<Monster_Bird>("Monster_Bird")
                                  .field("attack_Animation", &Monster_Bird::attack_Animation)
                                  .field("beshot_Animation", &Monster_Bird::beshot_Animation)
                                  .field("attackSkill", &Monster_Bird::attackSkill)
                                  .field("missile", &Monster_Bird::missile);

void Monster_Bird::LateUpdate() {
    Monster::LateUpdate();
    if (isLive && GetAnimationName() == beshot_Animation && IsCompleteAction()) {
        DefyGravity();
        Idle();
    }
}

void Monster_Bird::MoveStop() {
    const std::string playing = GetAnimationName();
    // Leaving these clips alone matters most for the flinch: LateUpdate waits for its end to
    // restore hovering.
    if (playing == attack_Animation || playing == beshot_Animation || playing == dead_Animation) return;
    Flying_Monster::MoveStop();
}

void Monster_Bird::Hit(const Stat& stat, DIRECTION pushDirection, engine::Vec2 velocity, Character* character,
                       bool isInstantKill) {
    // Tested before the base call, so it sees the bird as it was when the blow landed; the second
    // test below sees the outcome, and a killing blow gets no flinch clip.
    if (isLive && velocity.y > 0 && invincibleStatus == INVINCIBLE_STATUS::NONE) ResetGravity();
    Monster::Hit(stat, pushDirection, velocity, character, isInstantKill);
    if (isLive && invincibleStatus == INVINCIBLE_STATUS::NONE) {
        state = Skill::None;
        SetAnimation(beshot_Animation, false);
    }
}

void Monster_Bird::Dead() {
    if (engine::Collider2D* hitBox = getHitCollider()) hitBox->isTrigger = false;
    ResetGravity();
    Monster::Dead();
    StartCoroutine(FadeObject(1, 2));
}

bool Monster_Bird::CanUseSkill(Character* target, const ActiveSkill* activeSkill) {
    return GateFrame(target, target ? &attackSkill : activeSkill);
}

bool Monster_Bird::CanStartAttack() {
    const std::string playing = GetAnimationName();
    return playing != attack_Animation && playing != beshot_Animation;
}

engine::Task Monster_Bird::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) {
    if (static_cast<Skill>(activeSkill->skill_ID) == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01)
        return RunSuperSonicWave(std::move(activeSkill));
    return Flying_Monster::MakeAttackTask(std::move(activeSkill), target);
}

engine::Task Monster_Bird::RunSuperSonicWave(std::shared_ptr<const ActiveSkill> activeSkill) {
    AttackPlan plan;
    plan.animation = attack_Animation;
    plan.bullet = missile;
    // The rest is worked out while activeSkill still holds the skill; the next line moves it away.
    plan.rest = CommonRest(*activeSkill);
    return RunAttack(std::move(activeSkill), nullptr, std::move(plan));
}
