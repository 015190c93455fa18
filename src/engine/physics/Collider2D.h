#pragma once
// 2D colliders: box, circle, convex or simple polygon, and capsule.
//
// A collider belongs to the nearest enabled Rigidbody2D on its object or a
// parent; without one it is static and follows its object's transform. The
// fields are plain settings: the physics world reads them (and the object's
// world transform and layer) at every sync, so a change takes effect at the
// next fixed step or query. Scale applies to the shape; a negative x scale
// mirrors it. A disabled collider, or one on an inactive object, is not in
// the world: it meets nothing and queries do not find it.
#include <box2d/b2_math.h>

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Collision2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

enum class CapsuleDirection2D { Vertical, Horizontal };

namespace physics {
// One convex piece of a collider, in some frame, in world units.
struct ShapePiece {
    bool circle = false;
    Vec2 center;               // circle centre
    float radius = 0;          // circle radius
    std::vector<Vec2> points;  // polygon, 3 to 8 points, counter-clockwise
    // A capsule's straight part: the unit direction of its axis; zero for any
    // other piece. Box2D's collision skin around it stands out past the round
    // ends at their widest, a ledge on which a capsule pressed against a wall
    // hung by the wall's top edge: against the level it pushes only across
    // its axis, and what meets it along the axis is the round ends' to push.
    Vec2 straightAxis{};
};
}  // namespace physics

class Collider2D : public Component {
  public:
    Vec2 offset{};           // centre of the shape in the object's local frame
    bool isTrigger = false;  // reports trigger enter/stay/exit and pushes nothing
    float friction = 0.4f;
    float bounciness = 0.0f;

    // World bounds of the shape as it is now (no collision skin).
    Bounds2D bounds() { return worldShape().bounds; }
    // The point of the collider nearest to p; p itself when p is inside.
    Vec2 ClosestPoint(Vec2 p);
    bool OverlapPoint(Vec2 p);
    // The body this collider moves with; null when static.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    bool isInWorld() const { return world_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // The shape as convex pieces in the object's local frame (offset applied, unscaled).
    virtual void localPieces(std::vector<physics::ShapePiece>& out) const = 0;
    // A digest of the shape settings, so an unchanged collider costs no rebuild check.
    virtual uint64_t settingsHash() const = 0;

  private:
    friend class PhysicsWorld;
    // The shape in the world, kept until its settings or a transform on its
    // chain change: contacts, brains and hits ask for a collider's bounds
    // many times a step, and most of them ask of one that has not moved.
    struct WorldShape {
        bool made = false;
        uint64_t hash = 0;  // settingsHash() the local pieces were made from
        uint64_t at = 0;    // the change clock's tick when the world pieces were made
        std::vector<physics::ShapePiece> local, world;
        Bounds2D bounds;
    };
    const WorldShape& worldShape();
    WorldShape shape_;

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* body_ = nullptr;   // attached body, when fixtures hang on it
    b2Body* staticBody_ = nullptr;  // own static body when there is no rigid body
    std::vector<b2Fixture*> fixtures_;
    std::vector<physics::ShapePiece> applied_;  // pieces in the owning body's frame
    // The fixture of a capsule's straight part, if any, and its axis in the
    // owning body's frame.
    b2Fixture* straightPart_ = nullptr;
    b2Vec2 straightAxis_{0, 0};
    // What the applied pieces were made from; equal inputs skip the rebuild check.
    uint64_t appliedHash_ = 0;
    std::vector<float> appliedKey_;  // body scale and the local transforms up to the body
    bool appliedTrigger_ = false;
    float appliedFriction_ = 0, appliedBounciness_ = 0;
    int layer_ = 0;          // layer the fixtures filter with
    Vec3 syncedPosition_{};  // static body: the pose last pushed to Box2D
    float syncedRotation_ = 0;
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};
    void localPieces(std::vector<physics::ShapePiece>& out) const override;
    uint64_t settingsHash() const override;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;
    void localPieces(std::vector<physics::ShapePiece>& out) const override;
    uint64_t settingsHash() const override;
};

// A simple polygon (convex or not, any winding); concave or long outlines are
// split into triangles.
class PolygonCollider2D : public Collider2D {
  public:
    std::vector<Vec2> points;
    void localPieces(std::vector<physics::ShapePiece>& out) const override;
    uint64_t settingsHash() const override;
};

// A rectangle with round ends along `direction`; the round ends have the
// diameter of the short side. A vertical capsule wider than tall is a circle.
class CapsuleCollider2D : public Collider2D {
  public:
    Vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    void localPieces(std::vector<physics::ShapePiece>& out) const override;
    uint64_t settingsHash() const override;
};

namespace physics {
// The pieces of a capsule of the given size centred on `center`.
void capsulePieces(Vec2 center, Vec2 size, CapsuleDirection2D direction, std::vector<ShapePiece>& out);
// Splits a simple polygon into convex pieces; false when it has no area.
bool polygonPieces(const std::vector<Vec2>& points, std::vector<ShapePiece>& out);
}  // namespace physics

}  // namespace engine
