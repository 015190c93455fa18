#pragma once
// What the physics layer reports: contacts, ray hits and collider bounds.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// Axis-aligned box in world units.
struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
    Vec2 extents() const { return size() * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct ContactPoint2D {
    Vec2 point;        // world position, midway between the two surfaces
    Vec2 normal;       // unit, pointing from the other collider towards this one
    float separation;  // negative while the shapes overlap
};

// One collision contact as seen from one side. `collider` is the other
// side's collider, `otherCollider` this side's (the naming callers know).
// An exit carries no points. The object is valid only during the callback.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other side's body, null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // this side's body
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    GameObject& gameObject() const;  // the other side's object
    Transform& transform() const;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // from the ray's origin, world units
    float fraction = 0;  // distance / the ray's length
    explicit operator bool() const { return collider != nullptr; }
};

// Layer masks: bit n selects layer n.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

}  // namespace engine
