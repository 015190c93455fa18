#pragma once
// A behaviour attached to a scene object.
//
// Lifecycle: Awake when the object is first active, OnEnable/OnDisable as the
// object and the component turn on and off (synchronously), Start before the
// first Update, then FixedUpdate (per fixed step), Update and LateUpdate (per
// frame), OnDestroy when it goes. Components run in creation order.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
struct Collision2D;
class Collider2D;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    uint64_t creationOrder() const { return creationOrder_; }

    // Runs the task at once up to its first wait; it then belongs to this component.
    TaskHandle StartCoroutine(Task task);
    void StopCoroutine(TaskHandle task);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    // The application lost (false) or regained (true) the input focus.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    // Contact and trigger callbacks, dispatched by the physics layer.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    uint64_t creationOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;      // marked for destruction at the frame's end
};

}  // namespace engine
