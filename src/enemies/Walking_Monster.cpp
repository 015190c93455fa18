/*
 * Moves a monster along the ground by setting its body's horizontal velocity. Trace() compares the
 * goal with the current x and either walks towards it or calls StopAt(); walking goes through
 * Walk(), which picks the clip and hands over to FaceAndRun().
 */
#include "enemies/Walking_Monster.h"

#include "core/GControl.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

using Skill = SkillSystem::ActiveSkillSkills;

void Walking_Monster::Start() {
    Monster::Start();
    if (engine::Collider2D* hitBox = getHitCollider()) hitBox->isTrigger = false;
    ResetGravity();
}

void Walking_Monster::SetHorizontalVelocity(float x) {
    // The vertical velocity is passed back unchanged, so a fall goes on while the monster walks or
    // stops.
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) rb->setVelocity({x, rb->velocity().y});
}

void Walking_Monster::Walk(DIRECTION side, float speed) {
    if (!isLive) return;
    // Set only on a change, because setting the clip again each frame would keep restarting it.
    if (GetAnimationName() != walk_Animation) SetAnimation(walk_Animation, true);
    FaceAndRun(side, speed);
}

void Walking_Monster::FaceAndRun(DIRECTION side, float speed) {
    if (side == DIRECTION::LEFT) {
        Monster::MoveLeft();
        SetHorizontalVelocity(-speed);
    } else {
        Monster::MoveRight();
        SetHorizontalVelocity(speed);
    }
}

void Walking_Monster::MoveLeft(float speed) {
    Walk(DIRECTION::LEFT, speed);
}

void Walking_Monster::MoveRight(float speed) {
    Walk(DIRECTION::RIGHT, speed);
}

void Walking_Monster::TurnToward(DIRECTION side) {
    if (side == DIRECTION::LEFT)
        MoveLeft(0.0f);
    else
        MoveRight(0.0f);
}

void Walking_Monster::MoveStop() {
    if (!isLive || state != Skill::None) return;
    if (GetAnimationName() != idle_Animation) Idle();
    SetHorizontalVelocity(0);
}

void Walking_Monster::StopAt(float x) {
    MoveStop();
    // MoveStop() may have done nothing, so the monster is placed only if the idle clip is really
    // current.
    if (GetAnimationName() == idle_Animation) PlaceAtX(x);
}

void Walking_Monster::Trace(engine::Vec2 position) {
    if (!isLive || state != Skill::None) return;
    const float speed = finalStat.moveSpeed;
    const float step = speed * GControl::deltaTime();
    float x = getThisTransform()->position().x;
    if (position.x < x) {
        // At speed 3 and a frame of 0.02 s the step is 0.06: a goal 0.2 away is walked to, while
        // one 0.05 away would be overshot and goes to StopAt().
        if (position.x < x - step)
            MoveLeft(speed);
        else
            StopAt(position.x);
    }
    // Read again because StopAt() may just have moved the monster onto the goal.
    x = getThisTransform()->position().x;
    if (position.x > x) {
        if (position.x > x + step)
            MoveRight(speed);
        else
            StopAt(position.x);
    }
}
