#include <cmath>

#include "characters/ObjectBody.h"
#include "core/UNIT.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

// Ground, wall and moving-floor tests from the contact points of a collision,
// read against the hit collider's bounds.

namespace {

// Below this squared speed a body counts as standing still.
constexpr float STILL_SQUARED_SPEED = 1e-10f;

float SquaredLength(engine::Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

}  // namespace

void ObjectBody::OnCollisionStay2D(const engine::Collision2D& collision) {
    DetectGround(collision);
    DetectBarrier(collision);
    DetectMoveObject(collision);
}

void ObjectBody::OnCollisionExit2D(const engine::Collision2D&) {
    barrier = false;
    ground = false;
    isContactMoveObject = false;
}

void ObjectBody::DetectGround(const engine::Collision2D& collision) {
    // Rising at 1.0 or faster (the speed as a whole number is above 0) never lands.
    if (engine::Rigidbody2D* rb = getThisRigidbody2D(); rb && std::trunc(rb->velocity().y) > 0) return;
    engine::Collider2D* hit = getHitCollider();
    if (!hit) return;
    const engine::Bounds2D b = hit->bounds();
    const engine::Vec2 c = b.center();
    const float halfWidth = b.size().x * 0.5f;
    for (const engine::ContactPoint2D& contact : collision.contacts) {
        const engine::Vec2 p = contact.point;
        if (std::fabs(p.x - c.x) >= halfWidth) return;
        if (p.y >= c.y) return;
    }
    ground = true;
}

void ObjectBody::DetectBarrier(const engine::Collision2D& collision) {
    barrier = false;
    engine::Collider2D* hit = getHitCollider();
    if (!hit) return;
    const engine::Bounds2D b = hit->bounds();
    for (const engine::ContactPoint2D& contact : collision.contacts) {
        const engine::Vec2 p = contact.point;
        if (!(b.min.y < p.y && p.y < b.max.y)) continue;
        // How far inside the front edge, in tenths rounded half to even: a point
        // less than 0.15 inside, or beyond the edge, is a wall in front.
        const float d = direction == DIRECTION::RIGHT ? b.max.x - p.x : p.x - b.min.x;
        const float tenths = d * 10.0f;
        if (std::nearbyint(tenths) <= 1.0f) {
            barrier = true;
            return;
        }
    }
}

void ObjectBody::DetectMoveObject(const engine::Collision2D& collision) {
    engine::Rigidbody2D* rb = getThisRigidbody2D();
    const bool moving = rb && SquaredLength(rb->velocity()) >= STILL_SQUARED_SPEED;
    engine::Transform& self = *getThisTransform();
    if (!isContactMoveObject) {
        if (!ground || !collision.collider ||
            !collision.collider->gameObject().CompareTag(UNIT::TAG_MAP_FIELD_FLOOR))
            return;
        isContactMoveObject = true;
        if (!Obj_moveObjectPos) Obj_moveObjectPos = scene().CreateGameObject("Obj_moveObjectPos");
        Obj_moveObjectPos->setParent(&collision.collider->gameObject(), true);
        Obj_moveObjectPos->transform().setPosition(self.position());
    } else if (moving && Obj_moveObjectPos) {
        Obj_moveObjectPos->transform().setPosition(self.position());
    }
}

void ObjectBody::Update() {
    if (!isContactMoveObject || !ground || !Obj_moveObjectPos) return;
    engine::Rigidbody2D* rb = getThisRigidbody2D();
    if (rb && SquaredLength(rb->velocity()) >= STILL_SQUARED_SPEED) return;
    getThisTransform()->setPosition(Obj_moveObjectPos->transform().position());
}
