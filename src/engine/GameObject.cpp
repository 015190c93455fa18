/*
 * Computes world poses, runs activation callbacks and moves objects within the scene tree. Poses
 * and active states are cached against static clocks, so a write must tick its clock before the
 * next read: touch() for transforms, treeChanged() or activityClock_ for the tree. Activation
 * compares activeInHierarchy() before and after a change and walks the subtree only when the two
 * differ. Callbacks may re-enter this code, so the flags that record them are set first.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"

namespace engine {

namespace {
Vec2 rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// The world map of a transform is p -> origin + R(rotation) M S p, where S is
// the lossy scale and M mirrors x when the transform is turned. A turn about
// the vertical axis reverses the sense of the rotations below it, so a
// turned parent subtracts its child's rotation instead of adding it.
namespace {
// Applies scale, then the mirror, then the rotation, then the origin; z is offset but not scaled.
// With scale 3, turned, rotation 90 and origin 0, local (2, 0) becomes (6, 0), then (-6, 0), then
// (0, -6).
Vec3 placePoint(Vec3 local, Vec3 scale, bool turned, float rotation, Vec3 origin) {
    Vec2 scaled{local.x * scale.x, local.y * scale.y};
    if (turned) scaled.x = -scaled.x;
    Vec2 turnedPoint = rotate(scaled, rotation);
    return {origin.x + turnedPoint.x, origin.y + turnedPoint.y, origin.z + local.z};
}
}  // namespace

uint64_t Transform::chainChangedAt() const {
    uint64_t latest = changedAt_;
    for (const GameObject* o = owner_.parent(); o; o = o->parent()) {
        const Transform& t = o->transform();
        // This ancestor's pose was checked at the current tick, so its stored value already covers
        // everything above it.
        if (t.world_.at == changeClock_ && t.world_.at != 0) return std::max(latest, t.world_.chainChangedAt);
        latest = std::max(latest, t.changedAt_);
    }
    return latest;
}

const Transform::World& Transform::world() const {
    if (world_.at == changeClock_ && world_.at != 0) return world_;
    // Nothing on the chain moved since: good at this tick too, so the next
    // read until another move walks no chain.
    if (world_.at != 0) {
        // The clock is shared by all transforms and ticks for unrelated moves too. A pose computed
        // at tick 10 on a chain last changed at 7 is restamped 11 after such a move, not
        // recomputed.
        if (const uint64_t latest = chainChangedAt(); latest <= world_.at) {
            world_.at = changeClock_;
            world_.chainChangedAt = latest;
            return world_;
        }
    }
    Transform* p = parent();
    const World* parentWorld = p ? &p->world() : nullptr;
    const uint64_t latest = parentWorld ? std::max(changedAt_, parentWorld->chainChangedAt) : changedAt_;
    World w;
    if (parentWorld) {
        const World& pw = *parentWorld;
        w.scale = {pw.scale.x * localScale_.x, pw.scale.y * localScale_.y, pw.scale.z * localScale_.z};
        w.turned = pw.turned != localTurned_;
        // Under a turned parent at 30 degrees, a local rotation of 10 gives 20.
        w.rotation = pw.turned ? pw.rotation - localRotation_ : pw.rotation + localRotation_;
        w.position = placePoint(localPosition_, pw.scale, pw.turned, pw.rotation, pw.position);
    } else {
        w.position = localPosition_;
        w.rotation = localRotation_;
        w.scale = localScale_;
        w.turned = localTurned_;
    }
    w.at = changeClock_;
    w.chainChangedAt = latest;
    world_ = w;
    return world_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const World& w = world();
    return placePoint(local, w.scale, w.turned, w.rotation, w.position);
}

Vec3 Transform::TransformDirection(Vec3 local) const {
    const World& w = world();
    Vec2 d{w.turned ? -local.x : local.x, local.y};
    Vec2 turnedDirection = rotate(d, w.rotation);
    return {turnedDirection.x, turnedDirection.y, local.z};
}

// Undoes placePoint in reverse order: origin, rotation, mirror, scale. An axis with scale 0 cannot
// be divided back, so that coordinate comes out as 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const World& w = this->world();
    Vec3 origin = w.position;
    Vec2 unrotated = rotate({world.x - origin.x, world.y - origin.y}, -w.rotation);
    if (w.turned) unrotated.x = -unrotated.x;
    Vec3 scale = w.scale;
    return {scale.x != 0 ? unrotated.x / scale.x : 0.0f, scale.y != 0 ? unrotated.y / scale.y : 0.0f,
            world.z - origin.z};
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    localRotation_ = degrees.z;
    localTurned_ = std::cos(degrees.y * kDegToRad) < 0;
    touch();
}

bool Transform::changedSince(uint64_t since) const {
    return chainChangedAt() > since;
}

Vec3 Transform::position() const {
    return world().position;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    touch();
}

float Transform::rotation() const {
    return world().rotation;
}

// Solves the rotation rule in world() for the local angle: under a turned parent at 30, a world
// angle of 20 stores 30 - 20 = 10.
void Transform::setRotation(float worldDegrees) {
    Transform* p = parent();
    if (!p)
        localRotation_ = worldDegrees;
    else
        localRotation_ = p->turned() ? p->rotation() - worldDegrees : worldDegrees - p->rotation();
    touch();
}

Vec3 Transform::lossyScale() const {
    return world().scale;
}

bool Transform::turned() const {
    return world().turned;
}

void Transform::setTurned(bool worldTurned) {
    Transform* p = parent();
    localTurned_ = p ? p->turned() != worldTurned : worldTurned;
    touch();
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Read before the flag changes; under an inactive parent both readings are false and no
    // callback runs.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    ++activityClock_;
    if (was != activeInHierarchy()) propagateActivation(was);
}

// Call only after the hierarchy state has really flipped, as the new state is taken to be the
// opposite of wasActive. An object's components run before its children.
void GameObject::propagateActivation(bool wasActive) {
    bool now = !wasActive;
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now) {
            if (c->enabled_ && !c->started_) scene_.shown_.push_back(c);
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Awake may have hidden the object or changed the component's own flags, so they are
            // asked again.
            if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
        } else {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            scene_.tasks().stopAllOf(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        if (ch->activeSelf_) ch->propagateActivation(wasActive);
    }
}

// The pointer back to the object is set before Awake, which may use it; a component's constructor
// runs earlier and must not. Awake runs even when the component is disabled, OnEnable only when it
// is enabled.
void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->creationOrder_ = scene_.nextComponentOrder_++;
    components_.push_back(std::move(c));
    treeChanged();
    scene_.registerComponent(raw);
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        if (raw->enabled_ && !raw->enabledCalled_ && !raw->destroyed_ && activeInHierarchy()) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
        }
    }
}

void GameObject::setSiblingIndex(size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
    auto at =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    if (at == siblings.end()) return;
    std::unique_ptr<GameObject> self = std::move(*at);
    siblings.erase(at);
    // The index counts places after the removal: moving A in A, B, C to 1 gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                    std::move(self));
    treeChanged();
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // refuse a cycle
    // Taken while still on the old chain, for keepWorld below. Scale is not kept: moving from a
    // parent of scale 2 to the root halves lossyScale.
    Vec3 world = transform_.position();
    float worldRot = transform_.rotation();
    bool worldTurned = transform_.turned();
    bool was = activeInHierarchy();

    auto& from = parent_ ? parent_->children_ : scene_.roots_;
    std::unique_ptr<GameObject> self;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            // Carries ownership between the two lists; erasing the entry while it still held the
            // object would destroy it.
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    if (!self) return;
    parent_ = parent;
    transform_.touch();  // its world pose now hangs on another chain
    (parent ? parent->children_ : scene_.roots_).push_back(std::move(self));
    // Also ticks the activity clock, without which the comparison at the end would read the cached
    // old state.
    treeChanged();
    if (keepWorld) {
        transform_.setPosition(world);
        transform_.setTurned(worldTurned);
        transform_.setRotation(worldRot);
    }
    if (was != activeInHierarchy()) propagateActivation(was);
}

// An empty path gives this object, and empty parts are skipped, so a//b equals a/b. Among children
// of the same name only the first not destroyed is followed, with no going back to a later one.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& ch : node->children_)
            if (ch->name_ == part && !ch->destroyed_) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

}  // namespace engine
