/*
 * Steps a rooted monster through its clips: hidden, coming out, watching, and from watching into
 * an attack or a flinch, which both lead back to watching. Trace in the base class calls MoveLeft
 * or MoveRight, which go to Emerge, and MoveStop sends it back to hiding. The current clip and
 * state together say which step is allowed, so changing a clip here also changes what Emerge,
 * MoveStop and CanStartAttack permit.
 */
#include "enemies/Monster_Lurker.h"

#include <utility>

#include "enemies/MonsterData.h"
#include "engine/physics/Collider2D.h"

using Skill = SkillSystem::ActiveSkillSkills;

static const auto kLurkerData =
    MonsterFields<Monster_Lurker>("Monster_Lurker")
        .field("before_attack_Animation", &Monster_Lurker::before_attack_Animation)
        .field("after_attack_Animation", &Monster_Lurker::after_attack_Animation)
        .field("beshot_Animation", &Monster_Lurker::beshot_Animation)
        .field("look_Animation", &Monster_Lurker::look_Animation)
        .field("out_Animation", &Monster_Lurker::out_Animation)
        .field("attackSkill", &Monster_Lurker::attackSkill)
        .field("missile", &Monster_Lurker::missile);

void Monster_Lurker::Start() {
    Planting_Monster::Start();
    // Both settings follow the base set-up, so they stand over whatever it chose for the hit box
    // and gravity.
    if (engine::Collider2D* hitBox = getHitCollider()) hitBox->isTrigger = false;
    ResetGravity();
}

void Monster_Lurker::LateUpdate() {
    Monster::LateUpdate();
    if (isLive && GetAnimationName() == beshot_Animation && IsCompleteAction())
        SetAnimation(look_Animation, true);
}

void Monster_Lurker::Emerge(DIRECTION side) {
    if (!isLive || state != Skill::None) return;
    const std::string playing = GetAnimationName();
    // While watching it returns here, before the turn below, so it keeps the side it came out on.
    if (playing == beshot_Animation || playing == dead_Animation || playing == look_Animation) return;
    // Each call takes at most one step, and only when the current clip has completed; a call in
    // mid-clip just turns it.
    if (playing == idle_Animation && IsCompleteAction())
        SetAnimation(out_Animation, false);
    else if (playing == out_Animation && IsCompleteAction())
        SetAnimation(look_Animation, true);
    // The overloads without a speed come from Monster. The ones with a speed are overridden here
    // and would lead back into Emerge.
    if (side == DIRECTION::LEFT)
        Planting_Monster::MoveLeft();
    else
        Planting_Monster::MoveRight();
}

void Monster_Lurker::MoveLeft(float /*speed*/) {
    Emerge(DIRECTION::LEFT);
}

void Monster_Lurker::MoveRight(float /*speed*/) {
    Emerge(DIRECTION::RIGHT);
}

void Monster_Lurker::MoveStop() {
    // A lurker already in its idle clip is left alone, so repeated stops do not disturb the pass
    // that Emerge waits for.
    if (isLive && state == Skill::None && GetAnimationName() != idle_Animation) Idle();
}

void Monster_Lurker::Hit(const Stat& stat, DIRECTION pushDirection, engine::Vec2 velocity,
                         Character* character, bool isInstantKill) {
    Monster::Hit(stat, pushDirection, velocity, character, isInstantKill);
    if (isLive && invincibleStatus == INVINCIBLE_STATUS::NONE) {
        // Clearing the state makes a wind-up in progress fail its AttackGoesOn check, so a hit
        // before the release costs it the bullet.
        state = Skill::None;
        SetAnimation(beshot_Animation, false);
    }
}

void Monster_Lurker::Dead() {
    Monster::Dead();
    StartCoroutine(FadeObject(1, 2));
}

bool Monster_Lurker::CanUseSkill(Character* target, const ActiveSkill* activeSkill) {
    const ActiveSkill* chosen = activeSkill ? activeSkill : &attackSkill;
    if (!target || static_cast<Skill>(chosen->skill_ID) != Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01)
        return false;
    // Not ready, it does not engage: the brain traces on, and the lurker keeps watching.
    if (!IsTouching(target, chosen) || skillTimer != 0) return false;
    return GateFrame(target, chosen);
}

engine::Task Monster_Lurker::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill,
                                            Character* target) {
    if (static_cast<Skill>(activeSkill->skill_ID) == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01)
        return RunSuperSonicWave(std::move(activeSkill));
    return Planting_Monster::MakeAttackTask(std::move(activeSkill), target);
}

// Runs as a coroutine across several frames. It holds its own share of activeSkill, so the skill
// stays valid through the waits.
engine::Task Monster_Lurker::RunSuperSonicWave(std::shared_ptr<const ActiveSkill> activeSkill) {
    const auto id = static_cast<Skill>(activeSkill->skill_ID);
    BeginAttack(id, finalStat.attackSpeed, before_attack_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    // The monster may have been hit during the wait; this check stands between that and the
    // release.
    if (!AttackGoesOn(id)) co_return;
    SetAnimation(after_attack_Animation, false);
    FireBullet(missile, activeSkill, nullptr);
    // The rest starts counting only once it is on the ground, so time spent in the air is added to
    // the rest.
    co_await engine::WaitUntil([this] { return ground; });
    co_await engine::WaitForSeconds(CommonRest(*activeSkill));

    EndAttack(id);
}
