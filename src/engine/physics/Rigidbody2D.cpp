/*
 * Forwards to the Box2D body while one exists and otherwise falls back to a stored velocity or the
 * transform; enabling joins the scene's physics world, disabling leaves it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec2 Rigidbody2D::velocity() const {
    return body_ ? physics::fromB2(body_->GetLinearVelocity()) : pendingVelocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    // Each bit is tested on its own, so FreezePosition (1 | 2 = 3) zeroes both components.
    if (constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
    if (constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
    if (body_)
        body_->SetLinearVelocity(physics::toB2(v));
    else
        pendingVelocity_ = v;
}

Vec2 Rigidbody2D::position() const {
    return body_ ? physics::fromB2(body_->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::OnEnable() {
    scene().system<PhysicsWorld>().addBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->removeBody(*this);
}

}  // namespace engine
