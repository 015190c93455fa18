/*
 * Moves an object along a straight line or an arc each frame and counts down its life. Straight
 * flight adds to the current position, while the arc is recomputed from its start values and
 * timer, so those must be set before the first update.
 */
#include "enemies/Projectile.h"

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"

namespace {

const engine::data::EnumType<Projectile::PhysicMoveState> kMoveStates(
    "Projectile.PhysicMoveState", {{"StraightLeft", Projectile::PhysicMoveState::StraightLeft},
                                   {"Parabola", Projectile::PhysicMoveState::Parabola},
                                   {"StraightDown", Projectile::PhysicMoveState::StraightDown}});

const auto kProjectileData = engine::data::ComponentClass<Projectile>("Projectile")
                                 .field("lifeTime", &Projectile::lifeTime)
                                 .field("speed", &Projectile::speed)
                                 .field("moveState", &Projectile::moveState);

}  // namespace

void Projectile::LateUpdate() {
    engine::Transform& t = transform();
    const float dt = GControl::deltaTime();
    switch (moveState) {
        case PhysicMoveState::StraightLeft:
        case PhysicMoveState::StraightDown: {
            // The axis is local, so rotation steers it: StraightLeft moves along +x, and half a
            // turn about z makes that world left.
            const engine::Vec3 axis = t.TransformDirection(
                moveState == PhysicMoveState::StraightLeft ? engine::Vec3{1, 0, 0} : engine::Vec3{0, -1, 0});
            const float distance = speed * dt;
            const engine::Vec3 p = t.position();
            t.setPosition({p.x + axis.x * distance, p.y + axis.y * distance, p.z});
            break;
        }
        case PhysicMoveState::Parabola: {
            timer += dt * 0.7f;
            // 4.9 is half of 9.8, as in g·t²/2. After 1 s of game time the timer is 0.7 and the
            // fall about 2.4.
            const float fall = 4.9f * timer * timer;
            t.setPosition(
                {startPosition.x + timer * velocityX, startPosition.y + timer * velocityY - fall, 0});
            break;
        }
    }
    lifeTime -= dt;
    // Movement comes first, so the object still moves in its last frame.
    if (lifeTime <= 0) scene().Destroy(&gameObject());
}
