#pragma once
// A 2D rigid body. Colliders on its object and its children move with it.
//
// Settings are plain fields that the physics world applies at every sync.
// Box2D has no per-axis lock, so the world holds a frozen axis itself: it
// zeroes that velocity before each step (and gravity when y is frozen) and
// puts the position back after it, so a frozen axis never drifts. Moving the
// object's transform teleports the body at the next sync.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

namespace RigidbodyConstraints2D {
inline constexpr uint32_t None = 0;
inline constexpr uint32_t FreezePositionX = 1;
inline constexpr uint32_t FreezePositionY = 2;
inline constexpr uint32_t FreezeRotation = 4;
inline constexpr uint32_t FreezePosition = FreezePositionX | FreezePositionY;
inline constexpr uint32_t FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints2D

class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;  // whatever the colliders' sizes
    uint32_t constraints = RigidbodyConstraints2D::None;

    // World units per second. Setting zeroes the frozen axes.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // The body's world position as the physics world last left it.
    Vec2 position() const;
    bool isInWorld() const { return world_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 pendingVelocity_{};  // set before the body exists
    Vec3 syncedPosition_{};
    float syncedRotation_ = 0;
    Vec2 frozenAt_{};
    float appliedMass_ = -1;
    int appliedFixedRotation_ = -1;
    bool massDirty_ = true;
};

}  // namespace engine
