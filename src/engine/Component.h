#pragma once
// A behaviour attached to a scene object.
//
// Lifecycle: Awake when the object is first active, OnEnable/OnDisable as the
// object and the component turn on and off (synchronously), Start before the
// first Update, then FixedUpdate (per fixed step), Update and LateUpdate (per
// frame), OnDestroy when it goes. Components run in creation order.
#include <cstdint>
#include <type_traits>
#include <typeinfo>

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
    // Ticks with every change of any component's enabled flag, so a search
    // that keeps what it found among enabled components can tell it is stale.
    static uint64_t enabledClock() { return enabledClock_; }
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    uint64_t creationOrder() const { return creationOrder_; }
    // A small number for the component's class, the same for every component
    // of that class, from 1 up: the frame's walks ask what a component is of
    // every component, and an answer kept by class number is a quick look-up.
    uint16_t classId() const {
        if (classId_ == 0) classId_ = ClassIdOf(typeid(*this));
        return classId_;
    }
    static uint16_t ClassIdOf(const std::type_info& type);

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

    // The per-frame calls a class of component gives a body of its own: the
    // frame's loops visit a component only for those, as most (the widgets of
    // every screen) have none.
    enum Phase : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    template <class T>
    static constexpr uint8_t PhasesOf() {
        using Call = void (Component::*)();
        return (std::is_same_v<decltype(&T::FixedUpdate), Call> ? 0 : kFixedUpdate) |
               (std::is_same_v<decltype(&T::Update), Call> ? 0 : kUpdate) |
               (std::is_same_v<decltype(&T::LateUpdate), Call> ? 0 : kLateUpdate);
    }

  private:
    friend class GameObject;
    friend class Scene;

    inline static uint64_t enabledClock_ = 0;
    GameObject* gameObject_ = nullptr;
    uint64_t creationOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;      // marked for destruction at the frame's end
    uint8_t phases_ = kFixedUpdate | kUpdate | kLateUpdate;
    mutable uint16_t classId_ = 0;  // 0: not asked yet
    uint32_t listedAt_ = 0;         // its place in the scene's list of its class
};

}  // namespace engine
