/*
 * Lets a walking monster jump when a barrier blocks it, with `state` as the link between the
 * parts. Trace asks the gate, MakeAttackTask routes the jump id to RunMonsterJump, and that task
 * marks `state` with the id. Its airborne loop moves through MoveLeft and MoveRight, which reach
 * Steer, where `state` decides between walking and steering the jump.
 */
#include "enemies/Jumping_Monster.h"

#include <utility>

#include "engine/physics/Rigidbody2D.h"

using Skill = SkillSystem::ActiveSkillSkills;

void Jumping_Monster::Steer(DIRECTION side, float speed) {
    if (!isLive) return;
    if (state == Skill::None) {
        if (side == DIRECTION::LEFT)
            Walking_Monster::MoveLeft(barrier ? 0.0f : speed);
        else
            Walking_Monster::MoveRight(barrier ? 0.0f : speed);
    } else if (state == Skill::HERO_ARMING_SWORD_SKILL_JUMP) {
        FaceAndRun(side, barrier ? 0.0f : speed);
    }
}

void Jumping_Monster::MoveLeft(float speed) {
    Steer(DIRECTION::LEFT, speed);
}

void Jumping_Monster::MoveRight(float speed) {
    Steer(DIRECTION::RIGHT, speed);
}

void Jumping_Monster::Trace(engine::Vec2 position) {
    Walking_Monster::Trace(position);
    // GateFrame neither stops nor turns the monster for a null target, so it keeps pushing while
    // the skill timer runs down.
    if (isLive && barrier && state == Skill::None && GetAnimationName() == walk_Animation)
        CanUseSkill(nullptr, nullptr);
}

engine::Task Jumping_Monster::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill,
                                             Character* target) {
    if (static_cast<Skill>(activeSkill->skill_ID) == Skill::HERO_ARMING_SWORD_SKILL_JUMP)
        return RunMonsterJump(std::move(activeSkill));
    return Walking_Monster::MakeAttackTask(std::move(activeSkill), target);
}

engine::Task Jumping_Monster::RunMonsterJump(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill JUMP = Skill::HERO_ARMING_SWORD_SKILL_JUMP;
    state = JUMP;
    // The walking speed's number, not attackSpeed: the next jump or attack waits that long.
    skillTimer = finalStat.moveSpeed;
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    // A hit that cleared `state` during the delay cancels the take-off; skillTimer is not reset.
    if (!AttackGoesOn(JUMP)) co_return;
    SetAnimation(jump_Animation, false);
    const engine::Vec2 m = activeSkill->momentumVelocity;
    if (engine::Rigidbody2D* rb = getThisRigidbody2D())
        rb->setVelocity({direction == DIRECTION::RIGHT ? m.x : -m.x, m.y});
    // The new velocity has not lifted the body yet; without this wait the loop below would see
    // ground and count as landed at once.
    co_await engine::WaitWhile([this] { return isLive && ground; });

    while (isLive && !ground) {
        // The concrete class's steering: from the first airborne frame the
        // take-off's x is replaced by moveSpeed in the facing direction.
        if (direction == DIRECTION::RIGHT)
            MoveRight(finalStat.moveSpeed);
        else
            MoveLeft(finalStat.moveSpeed);
        // Gives the frame back so physics can change `ground`; without it the loop would never
        // end.
        co_await engine::NextFrame();
    }
    Landed(activeSkill);
    co_await engine::WaitForSeconds(activeSkill->restDelay);
    EndAttack(JUMP);
}
