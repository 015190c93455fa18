#include "enemies/Projectile.h"

#include <cmath>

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

// One of the object's own axes, in world space.
engine::Vec2 ownAxis(const engine::Transform& t, engine::Vec2 local) {
    const float rad = t.rotation() * engine::kDegToRad;
    const float c = std::cos(rad), s = std::sin(rad);
    return {local.x * c - local.y * s, local.x * s + local.y * c};
}

}  // namespace

void Projectile::LateUpdate() {
    engine::Transform& t = transform();
    const float dt = GControl::deltaTime();
    switch (moveState) {
        case PhysicMoveState::StraightLeft:
        case PhysicMoveState::StraightDown: {
            const engine::Vec2 axis = ownAxis(
                t, moveState == PhysicMoveState::StraightLeft ? engine::Vec2{1, 0} : engine::Vec2{0, -1});
            const float distance = speed * dt;
            const engine::Vec3 p = t.position();
            t.setPosition({p.x + axis.x * distance, p.y + axis.y * distance, p.z});
            break;
        }
        case PhysicMoveState::Parabola: {
            timer += dt * 0.7f;
            const float fall = 4.9f * timer * timer;
            t.setPosition(
                {startPosition.x + timer * velocityX, startPosition.y + timer * velocityY - fall, 0});
            break;
        }
    }
    lifeTime -= dt;
    if (lifeTime <= 0) scene().Destroy(&gameObject());
}
