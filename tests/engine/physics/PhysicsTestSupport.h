/*
 * Places named objects in a Scene and hangs colliders, bodies and a callback counter on them, so
 * that a test reads as a layout followed by steps and checks. An object from floorAt has no
 * Rigidbody2D and stays where it is put; a moving one is made with makeObject and then given
 * addBody and addBox. The returned pointers let a test adjust the component's fields before the
 * first step.
 */
#pragma once
// Small builders for physics tests: bodies, floors and a callback recorder.
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "support/SceneFixture.h"

namespace physics_test {

using namespace engine;

// Counts every contact and trigger callback its object receives.
struct ContactLog : Component {
    int enter = 0, stay = 0, exit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    // Overwritten by each enter and stay but left alone by exit, so with two contacts at once it
    // holds those told last.
    std::vector<ContactPoint2D> lastPoints;
    // Collision and trigger enters share this list, in the order they were told.
    std::vector<std::string> others;  // names of the other side, per enter
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enter;
        lastPoints = c.contacts;
        others.push_back(c.gameObject().name());
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        ++stay;
        lastPoints = c.contacts;
    }
    void OnCollisionExit2D(const Collision2D&) override { ++exit; }
    void OnTriggerEnter2D(Collider2D& other) override {
        ++triggerEnter;
        others.push_back(other.gameObject().name());
    }
    void OnTriggerStay2D(Collider2D&) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExit; }
};

inline GameObject* makeObject(Scene& scene, const std::string& name, Vec2 pos, int layer = 0) {
    GameObject* o = scene.CreateGameObject(name);
    o->setLayer(layer);
    o->transform().setLocalPosition({pos.x, pos.y, 0});
    return o;
}

inline BoxCollider2D* addBox(GameObject* o, Vec2 size, bool trigger = false) {
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
}

// Rotation is frozen by default, so boxes stay upright and resting heights can be worked out from
// half sizes.
inline Rigidbody2D* addBody(GameObject* o, uint32_t constraints = RigidbodyConstraints2D::FreezeRotation) {
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->constraints = constraints;
    return rb;
}

inline GameObject* floorAt(Scene& scene, const std::string& name, Vec2 pos, Vec2 size, int layer = 0) {
    GameObject* o = makeObject(scene, name, pos, layer);
    addBox(o, size);
    return o;
}

}  // namespace physics_test
