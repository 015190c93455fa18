#pragma once
// A scene object: name, tag, layer, active flag, transform, children and
// components. Objects are owned by the scene; hold a Ref<GameObject> to keep a
// reference that may outlive them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Scene;
class GameObject;

// Whether a component is a T. dynamic_cast walks the class tree comparing
// type names, and the scene's walks ask it of every component every frame;
// the answer depends on the component's class alone, so each class is asked
// once per T and the answer kept by its class number.
template <class T>
bool IsA(const Component& c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        enum : uint8_t { kUnknown, kNo, kYes };
        thread_local std::vector<uint8_t> known;
        const uint16_t id = c.classId();
        if (id >= known.size()) known.resize(id + size_t{1}, kUnknown);
        uint8_t& answer = known[id];
        if (answer == kUnknown) answer = dynamic_cast<const T*>(&c) ? kYes : kNo;
        return answer == kYes;
    }
}

// A component known to be a T as a T: once IsA has answered, a class below
// Component needs no second walk of the class tree.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

// Position (with z for draw depth), rotation in degrees about z, and scale,
// relative to the parent.
//
// A transform may also be turned: a half turn about the vertical axis (Euler
// y = 180), the way a fighter faces left. Everything below it is mirrored in
// x: child positions, collider shapes and offsets, and sprites, which are
// drawn flipped. The turn is not a scale: localScale and lossyScale keep
// their signs. Draw depth (z) is not mirrored, so what is drawn in front of a
// body stays in front when it turns.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) { touch(); }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        touch();
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        touch();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touch();
    }
    bool localTurned() const { return localTurned_; }
    void setLocalTurned(bool turned) {
        localTurned_ = turned;
        touch();
    }
    // (0, 180 when turned else 0, rotation about z), in degrees.
    Vec3 localEulerAngles() const { return {0, localTurned_ ? 180.0f : 0.0f, localRotation_}; }
    // z is the rotation; y turns the transform when it lies nearer a half turn
    // than none (cos y < 0). A 2D scene has no tilt: x is ignored.
    void setLocalEulerAngles(Vec3 degrees);

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;
    // Turned in the world: an odd number of turns on the way up to the root.
    bool turned() const;
    void setTurned(bool worldTurned);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // A direction along the transform's own axes in the world: turned and
    // rotated, not scaled (its right axis is TransformDirection({1, 0})).
    Vec3 TransformDirection(Vec3 local) const;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    // Every write to any transform (and every change of parent) takes the
    // next tick of one clock, so a reader that cached what it computed from
    // a transform can tell cheaply whether that is still good.
    static uint64_t changeClock() { return changeClock_; }
    // Whether this transform or one above it changed after the tick `since`.
    bool changedSince(uint64_t since) const;
    // Whether this transform itself changed after the tick `since`: a walk
    // down a tree that knows the answer for the parent needs no climb.
    bool changedItselfSince(uint64_t since) const { return changedAt_ > since; }

  private:
    friend class GameObject;
    void touch() { changedAt_ = ++changeClock_; }

    // The world pose, as the chain of parents makes it, kept until a
    // transform on the chain changes: every read walked the whole chain, and
    // each level again for each of its parts.
    struct World {
        uint64_t at = 0;  // the change clock's tick when computed; 0: never
        // The latest change on the chain up to the root, as of `at`: a child
        // read after its parent at the same tick climbs no further, so a walk
        // down a tree checks each level once.
        uint64_t chainChangedAt = 0;
        Vec3 position{};
        float rotation = 0;
        Vec3 scale{1, 1, 1};
        bool turned = false;
    };
    const World& world() const;
    // The latest change on the chain up to the root: read up to the first
    // pose already checked at this tick.
    uint64_t chainChangedAt() const;

    inline static uint64_t changeClock_ = 0;
    uint64_t changedAt_ = 0;
    mutable World world_;
    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    bool localTurned_ = false;
};

class GameObject : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Kept until the activity clock ticks: the frame's loops ask it of every
    // running component, and each asking walked the chain to the root.
    bool activeInHierarchy() const {
        if (activeAt_ != activityClock_) {
            active_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
            activeAt_ = activityClock_;
        }
        return active_;
    }
    void SetActive(bool active);
    bool isDestroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    GameObject* parent() const { return parent_; }
    // keepWorld keeps the world position, rotation and turn; otherwise the local ones are kept.
    void setParent(GameObject* parent, bool keepWorld = false);
    // Moves the object to place `index` among its siblings (the last place when past the end).
    void setSiblingIndex(size_t index);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // A descendant by relative path "a/b/c" (inactive ones included); null when absent.
    GameObject* Find(std::string_view path) const;
    // Full path from the root, "Root/Child/Leaf".
    std::string path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->phases_ = Component::PhasesOf<T>();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->isDestroyed() && IsA<T>(*c)) return ComponentCast<T>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->isDestroyed() && IsA<T>(*c)) out.push_back(ComponentCast<T>(c.get()));
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        return findInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (includeInactive || activeInHierarchy()) collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Every change of the tree (an object made, moved or destroyed, a
    // component added or destroyed) takes the next tick of the tree clock;
    // the activity clock ticks with it and with every change of an active
    // flag. A search over the tree keeps its answer until its clock ticks.
    static uint64_t treeClock() { return treeClock_; }
    static uint64_t activityClock() { return activityClock_; }

  private:
    friend class Scene;
    friend class Component;

    static void treeChanged() {
        ++treeClock_;
        ++activityClock_;
    }
    inline static uint64_t treeClock_ = 0;
    inline static uint64_t activityClock_ = 0;

    // Below an object known to be shown, a child shows when its own flag is on.
    template <class T>
    T* findInChildren(bool includeInactive) const {
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf_)
                if (T* t = ch->findInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (!c->isDestroyed() && IsA<T>(*c)) out.push_back(ComponentCast<T>(c.get()));
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf_) ch->collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c);
    // Runs Awake/OnEnable/OnDisable for this subtree after an activation change.
    void propagateActivation(bool wasActive);

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    mutable bool active_ = false;
    mutable uint64_t activeAt_ = ~uint64_t{0};  // the activity clock's tick of active_; never yet
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
