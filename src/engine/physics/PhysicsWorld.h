#pragma once
// The 2D physics world of one scene: scene.system<PhysicsWorld>().
//
// Each fixed step: push moved transforms and changed collider settings into
// Box2D, step it, hold frozen axes, write body poses back to the transforms,
// then dispatch contacts. Contacts are tracked per collider pair: Enter on the
// step a pair starts touching, Stay on every later step while it touches
// (collisions carry their contact points), Exit on the step it stops. A pair
// with a trigger in it reports OnTrigger*, otherwise OnCollision*. Callbacks
// go to the enabled components of both colliders' objects (and of the bodies'
// objects when those differ), exits first, then pairs in collider creation
// order. A collider that leaves the world (disabled, deactivated, destroyed)
// ends its pairs at once; the other side gets its Exit then. A side hears an
// Exit only for a pair whose Enter it was told, even when a callback cuts a
// pair of this step before its turn.
//
// Layers: a 32 x 32 collision table decides which layers meet; all meet by
// default. Box2D needs a dynamic body in every contact, as usual.
//
// Queries see triggers, take layer masks and return colliders in creation
// order (ray hits by distance, ties in creation order). A ray that starts
// inside a collider hits it at distance 0. Queries sync transforms first
// (only what moved or may have changed since the last sync).
// Sleeping is off: a room has few bodies, and a sleeping body would miss
// teleports and keep reporting stale contacts.
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

class b2World;

namespace engine {

namespace physics {
struct B2Piece;
}

class PhysicsWorld : public SceneSystem {
  public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    static PhysicsWorld& of(Scene& scene) { return scene.system<PhysicsWorld>(); }

    void onFixedStep(float dt) override;
    void onDestroying(GameObject& object) override;

    // World units per second squared.
    Vec2 gravity() const;
    void setGravity(Vec2 g);
    int velocityIterations = 8;
    int positionIterations = 3;

    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool layersCollide(int a, int b) const;
    LayerMask collisionMask(int layer) const;

    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    // A ray of unlimited length stops this far away (world units).
    static constexpr float kLongestRay = 10000.0f;

    std::vector<Collider2D*> overlapPoint(Vec2 point, LayerMask mask = kAllLayers);
    std::vector<Collider2D*> overlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
    // size is the full width and height; angle in degrees.
    std::vector<Collider2D*> overlapBox(Vec2 center, Vec2 size, float angle = 0, LayerMask mask = kAllLayers);
    std::vector<Collider2D*> overlapCapsule(Vec2 center, Vec2 size, CapsuleDirection2D direction,
                                            float angle = 0, LayerMask mask = kAllLayers);
    // Every collider the ray meets, nearest first. A zero direction tests the origin point.
    std::vector<RaycastHit2D> rayCastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                         LayerMask mask = kAllLayers);
    RaycastHit2D rayCast(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                         LayerMask mask = kAllLayers);

    // Pushes moved transforms and changed settings into Box2D now.
    void syncTransforms();
    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    size_t touchingPairCount() const { return pairs_.size(); }
    b2World& box2d() { return *world_; }

  private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class Filter;
    class StraightParts;
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider2D> a, b;  // a is the older collider
        bool trigger = false;
        bool toldA = false, toldB = false;  // the side's Enter went out, so it is owed an Exit
    };
    enum class Phase { Enter, Stay, Exit };

    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c, bool notifySelf);

    // `moved`: its transform, one above it or the world's bodies may have
    // changed since the last sync; otherwise its pose and attachment stand.
    void syncBody(Rigidbody2D& rb, bool moved);
    void syncCollider(Collider2D& c, bool moved);
    void rebuildFixtures(Collider2D& c, b2Body& owner);
    void destroyFixtures(Collider2D& c);
    void applyMass(Rigidbody2D& rb);
    void holdFrozenAxes(bool afterStep);
    void writeBack();
    void dispatchContacts();
    // Exits to the sides told of the pair's start; `silent` (if any) gets none.
    void endPair(const Pair& pair, const Collider2D* silent);
    void dispatch(Phase phase, bool trigger, Collider2D& self, Collider2D& other,
                  const std::vector<ContactPoint2D>* points, bool flipNormals);
    Rigidbody2D* findBodyFor(const GameObject& object) const;
    void refilterAll();
    std::vector<Collider2D*> overlapPieces(const std::vector<physics::B2Piece>& shapes, LayerMask mask);

    Scene& scene_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<StraightParts> straightParts_;
    std::array<LayerMask, 32> matrix_;
    std::map<uint64_t, Rigidbody2D*> bodies_;                           // by creation order
    std::map<uint64_t, Collider2D*> colliders_;                         // by creation order
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject_;  // lookup only
    std::map<PairKey, Pair> pairs_;
    // The transform clock at the last sync, and whether bodies or colliders
    // joined or left since: queries between steps then skip unmoved ones.
    uint64_t syncedAt_ = 0;
    bool membershipChanged_ = true;
    // bodies_ and colliders_ in the same order, for the sync's tight loops;
    // remade when membership changed.
    std::vector<Rigidbody2D*> syncBodies_;
    std::vector<Collider2D*> syncColliders_;
    std::vector<physics::ShapePiece> scratch_;
    std::vector<float> scratchKey_;
};

}  // namespace engine
