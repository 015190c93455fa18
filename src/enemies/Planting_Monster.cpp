/*
 * Turns a rooted monster toward a point, or stops it when the point lies within its hit box's
 * width.
 */
#include "enemies/Planting_Monster.h"

#include "core/GControl.h"
#include "engine/physics/Collider2D.h"

using Skill = SkillSystem::ActiveSkillSkills;

void Planting_Monster::Trace(engine::Vec2 position) {
    if (!isLive || state != Skill::None) return;
    if (engine::Collider2D* hitBox = getHitCollider()) {
        const engine::Bounds2D span = hitBox->bounds();
        // An edge counts as outside.
        if (span.min.x < position.x && position.x < span.max.x) {
            MoveStop();
            return;
        }
    }
    const float speed = finalStat.moveSpeed;
    const float step = speed * GControl::deltaTime();
    // One frame's step is a dead zone: at x 5 with speed 2 and a 0.02 s frame, points from 4.96 to
    // 5.04 turn it neither way.
    if (position.x < getThisTransform()->position().x - step) MoveLeft(speed);
    if (position.x > getThisTransform()->position().x + step) MoveRight(speed);
}
