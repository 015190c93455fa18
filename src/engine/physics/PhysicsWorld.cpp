/*
 * Keeps a Box2D world matched to the scene's colliders and rigidbodies and turns its contacts into
 * enter, stay and exit callbacks. A fixed step pushes changed transforms and settings into Box2D,
 * steps it, writes the new poses back to the transforms and then dispatches contacts. The queries
 * run the same sync first, so they see what game code changed since the last step. A collider
 * hangs on the nearest body found from its own object upwards, or else on a static body made for
 * it alone. Adding or removing a component raises a flag that makes the next sync treat everything
 * as moved, and that sync builds the fixtures. Pairs are keyed by creation order, so callbacks
 * come in a repeatable order.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/DiagnosticLog.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

using physics::fromB2;
using physics::ShapePiece;
using physics::toB2;
namespace RC = RigidbodyConstraints2D;

namespace {

// The pointer is set in rebuildFixtures, the one place here that creates fixtures, so each fixture
// of this world leads back to a collider.
Collider2D* colliderOf(b2Fixture* f) {
    // Box2D keeps user data as an integer; it was made from this very pointer.
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

b2BodyType toB2Type(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Compares exactly and in order, without a tolerance. Unchanged inputs give the same floats again,
// so a difference means the shape really changed.
bool samePieces(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const ShapePiece &p = a[i], &q = b[i];
        if (p.circle != q.circle || !(p.center == q.center) || p.radius != q.radius || p.points != q.points ||
            !(p.straightAxis == q.straightAxis))
            return false;
    }
    return true;
}

// Teleports the body only when game code moved the transform since the last
// sync (the step writes back what it computed), so physics motion is kept.
void syncPose(b2Body& body, const Transform& t, Vec3& syncedPosition, float& syncedRotation) {
    Vec3 p = t.position();
    float r = t.rotation();
    if (p == syncedPosition && r == syncedRotation) return;
    // SetTransform leaves the velocity alone, so a body moved by game code keeps its speed.
    body.SetTransform(toB2(p.xy()), r * kDegToRad);
    syncedPosition = p;
    syncedRotation = r;
}

// Collects every fixture whose box meets the query box.
struct AabbCollector : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        // True tells Box2D to go on with the query. A collider made of several pieces can
        // therefore turn up several times, and callers pass their result through sortedUnique.
        return true;
    }
};

}  // namespace

// Layers meet by the collision table; the colliders carry their layer.
class PhysicsWorld::Filter : public b2ContactFilter {
  public:
    explicit Filter(const PhysicsWorld& w) : w_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Reads the layer cached by syncCollider, not the object's current one, so a layer change
        // counts from the next sync on.
        return w_.layersCollide(colliderOf(a)->layer_, colliderOf(b)->layer_);
    }

  private:
    const PhysicsWorld& w_;
};

// A capsule's straight part pushes the level (what is not a dynamic body)
// only across its axis (see ShapePiece), unless the shapes themselves meet.
class PhysicsWorld::StraightParts : public b2ContactListener {
  public:
    // Box2D enables a contact again each time it updates it, so the decision is made anew every
    // step. dispatchContacts later skips the contacts left disabled here.
    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
        b2Fixture* const a = contact->GetFixtureA();
        b2Fixture* const b = contact->GetFixtureB();
        // Either side, or both, may be the straight part of a capsule, so both are tried.
        for (b2Fixture* f : {a, b}) {
            const Collider2D* c = colliderOf(f);
            if (f != c->straightPart_ || (f == a ? b : a)->GetBody()->GetType() == b2_dynamicBody) continue;
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            // The stored axis is in the body's frame; it has to turn with the body before it can
            // be compared with a world normal.
            const b2Vec2 axis = f->GetBody()->GetWorldVector(c->straightAxis_);
            // For an upright capsule with axis (0, 1), a wall's normal (1, 0) gives 0 and the
            // contact stays. A floor's normal (0, 1) gives 1 and goes on to the depth test.
            if (std::fabs(b2Dot(m.normal, axis)) <= kAcross) continue;
            float deepest = 0;
            for (int32 i = 0; i < contact->GetManifold()->pointCount; ++i)
                deepest = std::min(deepest, m.separations[i]);
            // The separations are measured between the skins, so adding both skins back gives the
            // gap between the shapes themselves. With skins of 0.01 each, a separation of -0.015
            // leaves a gap of 0.005 and the contact is dropped; -0.03 leaves -0.01, a real
            // overlap, and it keeps pushing.
            if (deepest + skin(*a) + skin(*b) >= 0) contact->SetEnabled(false);  // only the skins meet
        }
    }

  private:
    // Beyond this (the cosine of 45 degrees) a normal pushes more along the
    // axis than across it.
    static constexpr float kAcross = 0.7071f;
    // Box2D's collision skin around a polygon; a circle has none of its own.
    static float skin(const b2Fixture& f) {
        return f.GetType() == b2Shape::e_polygon ? f.GetShape()->m_radius : 0.0f;
    }
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(b2Vec2(0, toB2(-9.81f)))),
      filter_(std::make_unique<Filter>(*this)),
      straightParts_(std::make_unique<StraightParts>()) {
    matrix_.fill(kAllLayers);
    // Box2D stores the filter and the listener as plain pointers, so both objects must live as
    // long as the world uses them.
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(straightParts_.get());
    // Box2D does not wake a sleeping body when gravity or its gravity scale changes. With sleeping
    // off, such a change acts on resting bodies at the next step.
    world_->SetAllowSleeping(false);
}

// Clears the components' links into Box2D, since bodies and fixtures are freed together with the
// b2World. No exit callbacks are sent from here.
PhysicsWorld::~PhysicsWorld() {
    for (auto& [id, c] : colliders_) {
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->staticBody_ = nullptr;
        c->fixtures_.clear();
    }
    for (auto& [id, rb] : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
    }
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}
void PhysicsWorld::setGravity(Vec2 g) {
    world_->SetGravity(toB2(g));
}

// Writes both rows so the table stays symmetric and layersCollide may read either one. Ignoring
// layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5. Layers outside 0 to 31 are ignored.
void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (ignore) {
        matrix_[a] &= ~layerBit(b);
        matrix_[b] &= ~layerBit(a);
    } else {
        matrix_[a] |= layerBit(b);
        matrix_[b] |= layerBit(a);
    }
    // Box2D does not ask the filter again about contacts it already has unless their fixtures are
    // flagged.
    refilterAll();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    // A layer outside the table collides with everything; collisionMask answers the same way.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return (matrix_[a] & layerBit(b)) != 0;
}

LayerMask PhysicsWorld::collisionMask(int layer) const {
    return layer >= 0 && layer < 32 ? matrix_[layer] : kAllLayers;
}

// Refilter only flags contacts and touches the broad phase, so the new rules take effect in the
// next step.
void PhysicsWorld::refilterAll() {
    for (auto& [id, c] : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// ---- membership ---------------------------------------------------------

void PhysicsWorld::addBody(Rigidbody2D& rb) {
    if (rb.world_) return;
    // The next sync looks up the body of every collider again, which is how colliders on this
    // object and below it move over to the new body.
    membershipChanged_ = true;
    rb.world_ = this;
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = toB2Type(rb.bodyType);
    def.position = toB2(t.position().xy());
    def.angle = t.rotation() * kDegToRad;
    def.fixedRotation = (rb.constraints & RC::FreezeRotation) != 0;
    // With Y frozen, gravity is switched off for the body, so it does not build up speed that
    // holdFrozenAxes would have to remove.
    def.gravityScale = (rb.constraints & RC::FreezePositionY) ? 0 : rb.gravityScale;
    // A velocity stored before the Box2D body existed is handed over here and then cleared, so it
    // is applied once.
    def.linearVelocity = toB2(rb.pendingVelocity_);
    rb.body_ = world_->CreateBody(&def);
    rb.pendingVelocity_ = {};
    rb.syncedPosition_ = t.position();
    rb.syncedRotation_ = t.rotation();
    rb.appliedFixedRotation_ = def.fixedRotation ? 1 : 0;
    rb.massDirty_ = true;
    bodies_[rb.creationOrder()] = &rb;
    // emplace leaves an existing entry alone, so with two bodies on one object the first one added
    // keeps the colliders.
    bodyByObject_.emplace(&rb.gameObject(), &rb);
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
    if (rb.world_ != this) return;
    membershipChanged_ = true;
    // Fixtures go before the body, because DestroyBody would free them and leave dangling pointers
    // in fixtures_. destroyFixtures finds the owner through body_, so that link is cleared after
    // it. The pairs stay: a collider that still touches after being attached elsewhere goes on
    // with stay events.
    for (auto& [id, c] : colliders_)
        if (c->body_ == &rb) {
            destroyFixtures(*c);
            c->body_ = nullptr;
        }
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    bodies_.erase(rb.creationOrder());
    auto it = bodyByObject_.find(&rb.gameObject());
    // A body that was not the registered one for its object leaves the entry as it is.
    if (it != bodyByObject_.end() && it->second == &rb) {
        bodyByObject_.erase(it);
        // another enabled body on the same object takes over
        for (auto& [id, other] : bodies_)
            if (&other->gameObject() == &rb.gameObject()) {
                bodyByObject_.emplace(&rb.gameObject(), other);
                break;
            }
    }
}

void PhysicsWorld::addCollider(Collider2D& c) {
    if (c.world_) return;
    // No fixtures are made here. The collider has neither a body nor a static body yet, which
    // syncCollider takes as the sign to attach it and build its shape.
    membershipChanged_ = true;
    c.world_ = this;
    c.applied_.clear();
    colliders_[c.creationOrder()] = &c;
}

void PhysicsWorld::removeCollider(Collider2D& c, bool notifySelf) {
    if (c.world_ != this) return;
    membershipChanged_ = true;
    // Must come before the links are cleared, as destroyFixtures needs body_ or staticBody_ to
    // know the owner.
    destroyFixtures(c);
    if (c.staticBody_) world_->DestroyBody(c.staticBody_);
    c.staticBody_ = nullptr;
    c.body_ = nullptr;
    c.world_ = nullptr;
    c.applied_.clear();
    colliders_.erase(c.creationOrder());

    // End its pairs now, while the collider still exists for the other side to see.
    std::vector<std::pair<PairKey, Pair>> ended;
    // The pairs are copied out and erased before any callback runs, since a callback may remove
    // another collider and change pairs_ in the middle of this loop.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a.get() == &c || it->second.b.get() == &c) {
            ended.emplace_back(it->first, it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, pair] : ended) endPair(pair, notifySelf ? nullptr : &c);
}

void PhysicsWorld::onDestroying(GameObject& object) {
    // The object still looks alive here; its own components get no exits.
    for (Collider2D* c : object.GetComponents<Collider2D>()) removeCollider(*c, false);
    // Colliders on child objects may hang on this body too; removeBody takes their fixtures away
    // and the next sync finds them a new owner.
    for (Rigidbody2D* rb : object.GetComponents<Rigidbody2D>()) removeBody(*rb);
}

// ---- sync ---------------------------------------------------------------

Rigidbody2D* PhysicsWorld::findBodyFor(const GameObject& object) const {
    // Starts at the object itself and climbs, so the nearest body wins over one further up.
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto it = bodyByObject_.find(o);
        if (it != bodyByObject_.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::syncBody(Rigidbody2D& rb, bool moved) {
    b2Body* b = rb.body_;
    b2BodyType type = toB2Type(rb.bodyType);
    if (b->GetType() != type) {
        // Changing the type makes Box2D recompute the mass from the fixtures, which discards the
        // configured mass, so it has to be applied again. SetFixedRotation below does the same.
        b->SetType(type);
        rb.massDirty_ = true;
    }
    if (moved) syncPose(*b, rb.transform(), rb.syncedPosition_, rb.syncedRotation_);
    int fixed = (rb.constraints & RC::FreezeRotation) ? 1 : 0;
    if (fixed != rb.appliedFixedRotation_) {
        b->SetFixedRotation(fixed != 0);
        rb.appliedFixedRotation_ = fixed;
        rb.massDirty_ = true;
    }
    b->SetGravityScale((rb.constraints & RC::FreezePositionY) ? 0 : rb.gravityScale);
    // Only marks the mass. It is applied at the end of the sync, when the fixtures it depends on
    // are final.
    if (rb.mass != rb.appliedMass_) rb.massDirty_ = true;
}

// Lets Box2D work out mass, centre and inertia from the fixtures at density 1, then scales to the
// wanted mass. A 2 by 1 box weighs 2; for a mass of 6 the inertia is multiplied by 3 while the
// centre stays.
void PhysicsWorld::applyMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    rb.appliedMass_ = rb.mass;
    b2Body* b = rb.body_;
    // Clearing the flag first loses nothing for other body types: a later change to dynamic raises
    // it again in syncBody.
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // A mass of zero or less counts as 1. The test on the next line avoids dividing by zero when
    // the body has no fixtures.
    float m = rb.mass > 0 ? rb.mass : 1.0f;
    if (md.mass > 0) md.I *= m / md.mass;
    md.mass = m;
    b->SetMassData(&md);
}

void PhysicsWorld::destroyFixtures(Collider2D& c) {
    // The caller must not have changed body_ or staticBody_ yet; a fixture can be destroyed only
    // through the body that owns it.
    b2Body* owner = c.body_ ? c.body_->body_ : c.staticBody_;
    if (owner)
        for (b2Fixture* f : c.fixtures_) owner->DestroyFixture(f);
    c.fixtures_.clear();
    c.straightPart_ = nullptr;
    c.applied_.clear();
    if (c.body_) c.body_->massDirty_ = true;
}

// Builds from scratch_, which syncCollider must have filled just before with pieces already in the
// owner's frame.
void PhysicsWorld::rebuildFixtures(Collider2D& c, b2Body& owner) {
    destroyFixtures(c);
    for (const ShapePiece& piece : scratch_) {
        physics::B2Piece s = physics::toB2Piece(piece, false);
        if (!s.valid) {
            DiagnosticLog::error(
                DiagnosticLog::line("Physics", "collider",
                                    "\"" + c.gameObject().path() + "\" has a piece too small to simulate"));
            // One bad piece is left out and the others still get their fixtures.
            continue;
        }
        b2FixtureDef def;
        def.shape = s.shape();
        def.density = 1.0f;
        def.friction = c.friction;
        def.restitution = c.bounciness;
        def.isSensor = c.isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_.push_back(owner.CreateFixture(&def));
        // A nonzero axis marks the straight part of a capsule, which StraightParts recognises by
        // this fixture pointer.
        if (piece.straightAxis != Vec2{}) {
            c.straightPart_ = c.fixtures_.back();
            c.straightAxis_ = b2Vec2(piece.straightAxis.x, piece.straightAxis.y);
        }
    }
    // Skipped pieces are recorded as well, so an unchanged shape compares equal next time and the
    // error is not logged at every sync.
    c.applied_ = scratch_;
    c.appliedTrigger_ = c.isTrigger;
    c.appliedFriction_ = c.friction;
    c.appliedBounciness_ = c.bounciness;
    if (c.body_) c.body_->massDirty_ = true;
}

void PhysicsWorld::syncCollider(Collider2D& c, bool moved) {
    // Climbing the parents is needed only after a move or a membership change; otherwise the body
    // found last time still holds.
    Rigidbody2D* rb = moved ? findBodyFor(c.gameObject()) : c.body_;
    // True when the owner changed, or when the collider has no owner at all, as after addCollider
    // or removeBody. Once attached, a collider has either a rigidbody or its own static body, not
    // both.
    bool reattach = rb != c.body_ || (!rb && !c.staticBody_);
    if (reattach) {
        // Runs while body_ still names the old owner, so the old body loses the fixtures and has
        // its mass marked for recomputing.
        destroyFixtures(c);
        c.body_ = rb;
        if (rb && c.staticBody_) {
            world_->DestroyBody(c.staticBody_);
            c.staticBody_ = nullptr;
        }
        if (!rb) {
            const Transform& t = c.transform();
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = toB2(t.position().xy());
            def.angle = t.rotation() * kDegToRad;
            c.staticBody_ = world_->CreateBody(&def);
            c.syncedPosition_ = t.position();
            c.syncedRotation_ = t.rotation();
        }
    }
    const Transform& ct = c.transform();
    b2Body* owner = rb ? rb->body_ : c.staticBody_;
    const GameObject& ownerObject = rb ? rb->gameObject() : c.gameObject();
    // Only a collider's own static body follows the collider's transform. Under a rigidbody, the
    // offset goes into the pieces instead.
    if (!rb && moved) syncPose(*owner, ct, c.syncedPosition_, c.syncedRotation_);
    int layer = c.gameObject().layer();
    bool layerChanged = layer != c.layer_;
    // Stored before any Refilter or rebuild, because the filter reads this copy.
    c.layer_ = layer;
    uint64_t hash = c.settingsHash();
    bool sameSettings = hash == c.appliedHash_ && c.isTrigger == c.appliedTrigger_ &&
                        c.friction == c.appliedFriction_ && c.bounciness == c.appliedBounciness_;
    if (!moved && !reattach && sameSettings) {
        if (layerChanged)
            for (b2Fixture* f : c.fixtures_) f->Refilter();
        return;
    }

    // The shape's frame relative to the body comes from the local transforms
    // between them and the body's scale, never from world positions, so a
    // moving body does not see its child colliders change by rounding.
    // A turn is a mirror in x with the rotation's sense reversed (Transform).
    scratchKey_.clear();
    // The key holds two floats for the body's scale, then five for each object from the collider
    // up to, but not including, the body's object: position x and y, rotation, scale x and y. A
    // collider two levels below its body gives 12 floats; one on the body's own object gives 2.
    const Transform& ot = ownerObject.transform();
    Vec3 os = ot.lossyScale();
    if (ot.turned()) os.x = -os.x;
    scratchKey_.insert(scratchKey_.end(), {os.x, os.y});
    // Ends at ownerObject because findBodyFor picked it from this same chain of parents.
    for (const GameObject* o = &c.gameObject(); o != &ownerObject; o = o->parent()) {
        const Transform& t = o->transform();
        Vec3 lp = t.localPosition(), ls = t.localScale();
        float lr = t.localRotation();
        if (t.localTurned()) {
            ls.x = -ls.x;
            lr = -lr;
        }
        scratchKey_.insert(scratchKey_.end(), {lp.x, lp.y, lr, ls.x, ls.y});
    }
    // With the same key and settings the pieces would come out the same, so the geometry is not
    // computed again.
    bool sameInputs = !reattach && sameSettings && scratchKey_ == c.appliedKey_;
    if (!sameInputs) {
        std::vector<ShapePiece> pieces, next;
        c.localPieces(pieces);
        // Applies the innermost link first and works outwards; a key of 12 floats gives i = 2 and
        // then 7.
        for (size_t i = 2; i < scratchKey_.size(); i += 5) {
            physics::Pose link{{scratchKey_[i], scratchKey_[i + 1]},
                               scratchKey_[i + 2],
                               {scratchKey_[i + 3], scratchKey_[i + 4]}};
            physics::transformPieces(pieces, link, next);
            pieces.swap(next);
        }
        // The body's own scale comes last. Its position and rotation are left at zero because the
        // Box2D body already carries them.
        physics::transformPieces(pieces, physics::Pose{{0, 0}, 0, {os.x, os.y}}, scratch_);
        c.appliedHash_ = hash;
        c.appliedKey_ = scratchKey_;
        // A shape without area keeps no fixtures, so it meets nothing.
        if (reattach || !samePieces(scratch_, c.applied_) || c.isTrigger != c.appliedTrigger_ ||
            c.friction != c.appliedFriction_ || c.bounciness != c.appliedBounciness_) {
            // New fixtures lose the contacts Box2D had for the old ones, so they are replaced only
            // when something that shapes them differs.
            rebuildFixtures(c, *owner);
            // No Refilter is needed after a rebuild, as the new fixtures are filtered with the new
            // layer anyway.
            return;
        }
    }
    if (layerChanged)
        for (b2Fixture* f : c.fixtures_) f->Refilter();
}

void PhysicsWorld::syncTransforms() {
    // Settings are plain fields, so they are read every time; the costly part
    // (world poses, the body a collider hangs on, its frame in the body) only
    // for what moved. The step's write-back leaves its transforms newer than
    // syncedAt_, so the sync after a step looks at every body it moved.
    bool all = membershipChanged_;
    if (all) {
        syncBodies_.clear();
        for (auto& [id, rb] : bodies_) syncBodies_.push_back(rb);
        syncColliders_.clear();
        for (auto& [id, c] : colliders_) syncColliders_.push_back(c);
    }
    // Queries between steps sync again, most often with no transform written
    // since: then none has moved, and no chain need be climbed to know it.
    const bool anyMoved = Transform::changeClock() != syncedAt_;
    // Bodies come first, then colliders, then masses: attaching or rebuilding fixtures marks a
    // body's mass as stale, so applying it earlier would use the old shapes.
    for (Rigidbody2D* rb : syncBodies_)
        syncBody(*rb, all || (anyMoved && rb->transform().changedSince(syncedAt_)));
    for (Collider2D* c : syncColliders_)
        syncCollider(*c, all || (anyMoved && c->transform().changedSince(syncedAt_)));
    for (Rigidbody2D* rb : syncBodies_)
        if (rb->massDirty_) applyMass(*rb);
    membershipChanged_ = false;
    syncedAt_ = Transform::changeClock();
}

// Runs on both sides of the step. Before it, speed on frozen axes is zeroed and the position
// noted; after it, whatever collisions added is taken out. A body with X frozen at 3 that was
// pushed to 3.02 returns to 3 and keeps its new Y.
void PhysicsWorld::holdFrozenAxes(bool afterStep) {
    for (auto& [id, rb] : bodies_) {
        uint32_t k = rb->constraints & RC::FreezePosition;
        b2Body* b = rb->body_;
        if (!k || b->GetType() != b2_dynamicBody) continue;
        b2Vec2 v = b->GetLinearVelocity();
        if (k & RC::FreezePositionX) v.x = 0;
        if (k & RC::FreezePositionY) v.y = 0;
        b->SetLinearVelocity(v);
        if (!afterStep) {
            // Noted after the sync, so a move made by game code becomes the new held position
            // instead of being undone.
            rb->frozenAt_ = fromB2(b->GetPosition());
            continue;
        }
        b2Vec2 p = b->GetPosition();
        b2Vec2 held = toB2(rb->frozenAt_);
        if (k & RC::FreezePositionX) p.x = held.x;
        if (k & RC::FreezePositionY) p.y = held.y;
        // Skipped when nothing drifted, which spares Box2D a needless update of the body's
        // fixtures.
        if (p.x != b->GetPosition().x || p.y != b->GetPosition().y) b->SetTransform(p, b->GetAngle());
    }
}

void PhysicsWorld::writeBack() {
    for (auto& [id, rb] : bodies_) {
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody) continue;
        Transform& t = rb->transform();
        Vec2 p = fromB2(b->GetPosition());
        // A body the step left where it was keeps its transform, which the
        // write-back of a body above it may just have moved (a frozen bullet
        // carried by its fighter); the next sync pushes that move.
        const bool stayed = p.x == rb->syncedPosition_.x && p.y == rb->syncedPosition_.y &&
                            (b->IsFixedRotation() || b->GetAngle() == rb->syncedRotation_ * kDegToRad);
        if (stayed) continue;
        Vec3 cur = t.position();
        // Physics knows only x and y, so the transform's own z is kept.
        if (p.x != cur.x || p.y != cur.y) t.setPosition({p.x, p.y, cur.z});
        if (!b->IsFixedRotation()) {
            float deg = b->GetAngle() / kDegToRad;
            if (deg != t.rotation()) t.setRotation(deg);
        }
        // Read back from the transform, not taken from Box2D, so rounding on the way does not look
        // like a move by game code at the next sync.
        rb->syncedPosition_ = t.position();
        rb->syncedRotation_ = t.rotation();
    }
}

void PhysicsWorld::onFixedStep(float dt) {
    syncTransforms();
    holdFrozenAxes(false);
    world_->Step(dt, velocityIterations, positionIterations);
    holdFrozenAxes(true);
    writeBack();
    // Callbacks run after Step has returned, because Box2D refuses to create or destroy bodies and
    // fixtures while it is stepping, and a callback may remove a collider.
    dispatchContacts();
}

// ---- contacts -----------------------------------------------------------

void PhysicsWorld::dispatchContacts() {
    struct Touch {
        PairKey key;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        std::vector<ContactPoint2D> points;  // normals from a to b
    };
    std::vector<Touch> now;
    for (b2Contact* ct = world_->GetContactList(); ct; ct = ct->GetNext()) {
        // A contact the straight part of a capsule let go of pushes nothing.
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        Collider2D* ca = colliderOf(ct->GetFixtureA());
        Collider2D* cb = colliderOf(ct->GetFixtureB());
        if (ca == cb) continue;
        // Orders each pair by creation order, so it has one key whichever way round Box2D lists
        // the fixtures. Orders 7 and 4 become the key (4, 7), and the normal is reversed to match.
        bool swapped = ca->creationOrder() > cb->creationOrder();
        if (swapped) std::swap(ca, cb);
        Touch t{{ca->creationOrder(), cb->creationOrder()},
                ca,
                cb,
                ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor(),
                {}};
        if (!t.trigger) {
            b2WorldManifold wm;
            ct->GetWorldManifold(&wm);
            Vec2 n{wm.normal.x, wm.normal.y};  // a direction: no unit scale
            if (swapped) n = -n;
            for (int i = 0; i < ct->GetManifold()->pointCount; ++i)
                t.points.push_back({fromB2(wm.points[i]), n, fromB2(wm.separations[i])});
        }
        now.push_back(std::move(t));
    }
    // Sorting puts contacts of the same pair next to each other for the merge and matches the
    // order of pairs_ for the walk below.
    std::stable_sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    // A collider made of several pieces meets another through several contacts: merge them.
    std::vector<Touch> merged;
    for (Touch& t : now) {
        if (!merged.empty() && merged.back().key == t.key) {
            auto& pts = merged.back().points;
            pts.insert(pts.end(), t.points.begin(), t.points.end());
            merged.back().trigger = merged.back().trigger || t.trigger;
        } else {
            merged.push_back(std::move(t));
        }
    }

    struct Event {
        Phase phase;
        PairKey key;
        Pair pair;
        // Points into merged, which must stay unchanged until the events have been sent. Null for
        // an exit.
        const std::vector<ContactPoint2D>* points;
    };
    std::vector<Event> exits, others;
    size_t j = 0;
    // Walks two lists sorted by key side by side. With known pairs (1,2) and (1,5) and only (1,5)
    // touching now, the first gets an exit and the second is kept.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        while (j < merged.size() && merged[j].key < it->first) ++j;
        // A pair that switched between trigger and solid counts as ended, so it gets an exit of
        // the old kind and, in the same step, an enter of the new kind.
        bool still =
            j < merged.size() && merged[j].key == it->first && merged[j].trigger == it->second.trigger;
        if (!still) {
            exits.push_back({Phase::Exit, it->first, it->second, nullptr});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (Touch& t : merged) {
        auto it = pairs_.find(t.key);
        if (it == pairs_.end()) {
            Pair p{t.a, t.b, t.trigger};
            pairs_.emplace(t.key, p);
            others.push_back({Phase::Enter, t.key, p, &t.points});
        } else {
            others.push_back({Phase::Stay, t.key, it->second, &t.points});
        }
    }

    // Nothing is sent until pairs_ is up to date, and exits go out before enters and stays.
    for (Event& e : exits) endPair(e.pair, nullptr);
    for (Event& e : others) {
        // A callback may have ended this pair already (a collider switched off).
        auto it = pairs_.find(e.key);
        if (it == pairs_.end()) continue;
        // Set before the call, so if this callback ends the pair, the side being told still gets
        // its exit. The other side, if it has heard nothing yet, gets none.
        it->second.toldA = true;
        if (Collider2D* a = e.pair.a.get(), *b = e.pair.b.get(); a && b)
            dispatch(e.phase, e.pair.trigger, *a, *b, e.points, true);
        // The pair is looked up again because the first callback may have erased it, which would
        // leave the old iterator invalid.
        if ((it = pairs_.find(e.key)) == pairs_.end()) continue;
        it->second.toldB = true;
        if (Collider2D* a = e.pair.a.get(), *b = e.pair.b.get(); a && b)
            dispatch(e.phase, e.pair.trigger, *b, *a, e.points, false);
    }
}

void PhysicsWorld::endPair(const Pair& pair, const Collider2D* silent) {
    // The references are read again for the second side, since the first side's callback may have
    // destroyed either collider.
    if (Collider2D* a = pair.a.get(), *b = pair.b.get(); pair.toldA && a && b && a != silent)
        dispatch(Phase::Exit, pair.trigger, *a, *b, nullptr, false);
    if (Collider2D* a = pair.a.get(), *b = pair.b.get(); pair.toldB && a && b && b != silent)
        dispatch(Phase::Exit, pair.trigger, *b, *a, nullptr, false);
}

void PhysicsWorld::dispatch(Phase phase, bool trigger, Collider2D& self, Collider2D& other,
                            const std::vector<ContactPoint2D>* points, bool flipNormals) {
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    // A collider on a child object reports to its own object first and then to the object that
    // holds its body.
    if (self.body_ && &self.body_->gameObject() != targets[0]) targets[1] = &self.body_->gameObject();
    Ref<Collider2D> selfRef(&self), otherRef(&other);
    Collision2D col;
    if (!trigger) {
        col.collider = &other;
        col.otherCollider = &self;
        col.rigidbody = other.body_;
        col.otherRigidbody = self.body_;
        if (points) {
            col.contacts = *points;
            // The points carry normals from a to b, while a receiver expects them to point towards
            // itself. With a left of b and a normal of (1, 0), a is given (-1, 0) and b the normal
            // as it is.
            if (flipNormals)
                for (auto& p : col.contacts) p.normal = -p.normal;
        }
    }
    // The components as they were when the call began, held by reference so
    // one a callback destroys is skipped. A callback may end contacts and so
    // dispatch again, so the list is this call's own, on the stack while the
    // object's components fit: each contact of each step passes here.
    constexpr size_t kOnStack = 32;
    std::array<Ref<Component>, kOnStack> onStack;
    std::vector<Ref<Component>> beyond;
    for (GameObject* obj : targets) {
        if (!obj || obj->isDestroyed() || !obj->activeInHierarchy()) continue;
        // The count is fixed here, so components added by a callback are not called for this
        // contact.
        const size_t count = obj->components().size();
        beyond.clear();
        for (size_t i = 0; i < count; ++i) {
            Component* c = obj->components()[i].get();
            if (i < kOnStack)
                onStack[i] = Ref<Component>(c);
            else
                beyond.emplace_back(c);
        }
        for (size_t i = 0; i < count; ++i) {
            // With 40 components the first 32 sit on the stack and 8 in beyond, so index 35 reads
            // beyond[3].
            Component* c = (i < kOnStack ? onStack[i] : beyond[i - kOnStack]).get();
            // Checked before every call, since an earlier callback may have disabled this
            // component or destroyed one of the two colliders.
            if (!c || !c->isActiveAndEnabled() || !selfRef || !otherRef) continue;
            if (trigger) {
                if (phase == Phase::Enter)
                    c->OnTriggerEnter2D(other);
                else if (phase == Phase::Stay)
                    c->OnTriggerStay2D(other);
                else
                    c->OnTriggerExit2D(other);
            } else {
                if (phase == Phase::Enter)
                    c->OnCollisionEnter2D(col);
                else if (phase == Phase::Stay)
                    c->OnCollisionStay2D(col);
                else
                    c->OnCollisionExit2D(col);
            }
        }
    }
}

// ---- queries ------------------------------------------------------------

namespace {

// Sorting by creation order makes the result independent of how Box2D walks its tree, and puts
// repeats of a collider side by side so that unique can drop them.
std::vector<Collider2D*> sortedUnique(std::vector<Collider2D*> v) {
    std::sort(v.begin(), v.end(),
              [](Collider2D* a, Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace

std::vector<Collider2D*> PhysicsWorld::overlapPoint(Vec2 point, LayerMask mask) {
    syncTransforms();
    b2Vec2 p = toB2(point);
    AabbCollector q;
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    world_->QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        Collider2D* c = colliderOf(f);
        // The box query only finds candidates; TestPoint decides by the real shape. A collider on
        // a layer outside 0 to 31 has no bit, so it is not found even with kAllLayers.
        if ((layerBit(c->layer_) & mask) && f->TestPoint(p)) out.push_back(c);
    }
    return sortedUnique(std::move(out));
}

// Expects shapes in world space, hence the identity transform, and expects the caller to have
// synced. One box around all the shapes finds candidates, and a fixture counts if any single shape
// overlaps it.
std::vector<Collider2D*> PhysicsWorld::overlapPieces(const std::vector<physics::B2Piece>& shapes,
                                                     LayerMask mask) {
    b2World& world = *world_;
    b2Transform id;
    id.SetIdentity();
    b2AABB all;
    bool first = true;
    for (auto& s : shapes) {
        b2AABB a;
        s.shape()->ComputeAABB(&a, id, 0);
        if (first)
            all = a;
        else
            all.Combine(a);
        first = false;
    }
    std::vector<Collider2D*> out;
    // Without shapes the box was never set, so there is nothing to query with.
    if (first) return out;
    AabbCollector q;
    world.QueryAABB(&q, all);
    for (b2Fixture* f : q.found) {
        Collider2D* c = colliderOf(f);
        if (!(layerBit(c->layer_) & mask)) continue;
        for (auto& s : shapes)
            if (b2TestOverlap(s.shape(), 0, f->GetShape(), 0, id, f->GetBody()->GetTransform())) {
                out.push_back(c);
                break;
            }
    }
    return sortedUnique(std::move(out));
}

std::vector<Collider2D*> PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask mask) {
    syncTransforms();
    ShapePiece p;
    p.circle = true;
    p.center = center;
    // A zero or negative radius becomes a tiny circle, so the query acts much like a point.
    p.radius = std::max(radius, 1e-6f);
    return overlapPieces({physics::toB2Piece(p, true)}, mask);
}

namespace {
// A query rectangle set corner by corner: Box2D's general polygon set-up welds
// close corners and rejects a flat box, so a line-like query must not go through it.
physics::B2Piece queryRectangle(Vec2 center, Vec2 half, float degrees) {
    physics::B2Piece s;
    s.polygon.SetAsBox(toB2(std::max(half.x, 1e-4f)), toB2(std::max(half.y, 1e-4f)), toB2(center),
                       degrees * kDegToRad);
    // Drops the skin SetAsBox gives a polygon, which would widen the query beyond the rectangle
    // asked for.
    s.polygon.m_radius = 0;
    s.valid = true;
    return s;
}
// The same for a rectangle given by its corners, counter-clockwise.
physics::B2Piece queryRectangle(const std::vector<Vec2>& corners) {
    // The corner order matters: 0 to 1 is the length, 0 to 3 the width, and 0 and 2 are opposite.
    // Corners (0,0), (4,0), (4,2), (0,2) give centre (2,1), half size (2,1) and angle 0.
    Vec2 along = corners[1] - corners[0], across = corners[3] - corners[0];
    return queryRectangle((corners[0] + corners[2]) * 0.5f, {along.length() * 0.5f, across.length() * 0.5f},
                          std::atan2(along.y, along.x) / kDegToRad);
}
}  // namespace

std::vector<Collider2D*> PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask) {
    syncTransforms();
    return overlapPieces(
        {queryRectangle(center, {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f}, angle)}, mask);
}

std::vector<Collider2D*> PhysicsWorld::overlapCapsule(Vec2 center, Vec2 size, CapsuleDirection2D direction,
                                                      float angle, LayerMask mask) {
    syncTransforms();
    std::vector<ShapePiece> local, world;
    // The capsule is built around the origin and then turned and moved into place as a whole.
    physics::capsulePieces({0, 0}, size, direction, local);
    physics::transformPieces(local, physics::Pose{center, angle, {1, 1}}, world);
    std::vector<physics::B2Piece> shapes;
    for (auto& piece : world) {
        // A very thin capsule keeps its straight part even where its round ends vanish.
        physics::B2Piece s = piece.circle ? physics::toB2Piece(piece, true) : queryRectangle(piece.points);
        if (s.valid) shapes.push_back(s);
    }
    return overlapPieces(shapes, mask);
}

std::vector<RaycastHit2D> PhysicsWorld::rayCastAll(Vec2 origin, Vec2 direction, float distance,
                                                   LayerMask mask) {
    std::vector<RaycastHit2D> hits;
    float dirLen = direction.length();
    // Without a direction or a positive length the ray is only a point, and each collider there is
    // reported at distance 0 with a zero normal. Writing the test as a negation also catches a NaN
    // distance.
    if (dirLen == 0 || !(distance > 0)) {
        for (Collider2D* c : overlapPoint(origin, mask)) hits.push_back({c, origin, {0, 0}, 0, 0});
        return hits;
    }
    syncTransforms();
    // Made unit length, so the size of the direction passed in does not affect the reported
    // distances.
    Vec2 dir = direction * (1.0f / dirLen);
    float length = std::isinf(distance) ? kLongestRay : std::min(distance, kLongestRay);
    b2Vec2 p1 = toB2(origin), p2 = toB2(origin + dir * length);

    struct Nearest : b2RayCastCallback {
        LayerMask mask;
        // Keeps one hit per collider, the nearest among its pieces, in creation order.
        std::map<uint64_t, RaycastHit2D> best;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = colliderOf(f);
            if (!(layerBit(c->layer_) & mask)) return 1;
            auto [it, fresh] = best.try_emplace(c->creationOrder());
            if (fresh || fraction < it->second.fraction)
                it->second = {c, fromB2(point), {normal.x, normal.y}, 0, fraction};
            // Returning 1 keeps the ray at full length. Returning the fraction would shorten it
            // and lose the colliders further away.
            return 1;
        }
    } cb;
    cb.mask = mask;
    world_->RayCast(&cb, p1, p2);
    // Box2D does not report a ray that starts inside a shape.
    AabbCollector q;
    b2AABB box;
    box.lowerBound = p1 - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p1 + b2Vec2(b2_epsilon, b2_epsilon);
    world_->QueryAABB(&q, box);
    for (b2Fixture* f : q.found) {
        Collider2D* c = colliderOf(f);
        // Starting inside any piece replaces a hit found on another piece of the same collider.
        // The normal points back along the ray.
        if ((layerBit(c->layer_) & mask) && f->TestPoint(p1))
            cb.best[c->creationOrder()] = {c, origin, -dir, 0, 0};
    }
    for (auto& [id, h] : cb.best) {
        // A ray 10 units long that hits at fraction 0.25 gives a distance of 2.5.
        h.distance = h.fraction * length;
        hits.push_back(h);
    }
    // The sort is stable, so hits at equal distance stay in creation order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D PhysicsWorld::rayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    auto hits = rayCastAll(origin, direction, distance, mask);
    // Without a hit the result has a null collider and tests as false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace engine
