/*
 * Flies a monster by placing its height directly each frame, while the rigid body's velocity
 * carries it sideways. Trace steps the height first, then compares x with the point and either
 * flies toward it or, within one frame's step, stops exactly on it.
 */
#include "enemies/Flying_Monster.h"

#include "core/GControl.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

using Skill = SkillSystem::ActiveSkillSkills;

void Flying_Monster::Start() {
    Monster::Start();
    if (engine::Collider2D* hitBox = getHitCollider()) hitBox->isTrigger = true;
    DefyGravity();
}

void Flying_Monster::MoveStop() {
    if (!isLive || state != Skill::None) return;
    if (GetAnimationName() != idle_Animation) SetAnimation(idle_Animation, true);
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) rb->setVelocity({0, rb->velocity().y});
}

void Flying_Monster::Fly(DIRECTION side, float speed) {
    if (side == DIRECTION::LEFT)
        MoveLeft();
    else
        MoveRight();
    const float x = side == DIRECTION::LEFT ? -speed : speed;
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) rb->setVelocity({x, rb->velocity().y});
}

void Flying_Monster::StopAt(float x) {
    MoveStop();
    // MoveStop may have declined to act, so the snap is made only if the idle clip is really the
    // current one.
    if (GetAnimationName() == idle_Animation) PlaceAtX(x);
}

void Flying_Monster::Trace(engine::Vec2 position) {
    if (!isLive || state != Skill::None) return;
    const float speed = finalStat.moveSpeed;
    const float step = speed * GControl::deltaTime();

    engine::Transform* body = getThisTransform();
    const engine::Vec3 at = body->position();
    engine::Collider2D* hitBox = getHitCollider();
    const float bottom = hitBox ? hitBox->bounds().min.y : at.y;
    const float y = position.y < bottom ? at.y - step : at.y + step;
    body->setPosition({at.x, y, 0});

    float x = body->position().x;
    if (position.x < x) {
        // At speed 3 and a 0.02 s frame the step is 0.06: a point 0.1 away is flown to, one 0.05
        // away is snapped to, since a full step would overshoot and turn the monster back.
        if (position.x < x - step)
            Fly(DIRECTION::LEFT, speed);
        else
            StopAt(position.x);
    }
    // Read again because StopAt may just have moved the body.
    x = body->position().x;
    if (position.x > x) {
        if (position.x > x + step)
            Fly(DIRECTION::RIGHT, speed);
        else
            StopAt(position.x);
    }
}
