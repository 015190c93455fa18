// A collider keeps its world shape between questions; every change that
// moves or reshapes it must reach the next answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/ShapeMath.h"

using namespace engine;
using namespace physics_test;

namespace {

// Grand > Parent > Self, with one collider of each kind on Self, turned and
// rotated away from the axes so every part of the pose shows in the bounds.
struct Rig {
    GameObject* grand;
    GameObject* parent;
    GameObject* self;
    // The "reparented" case expects every bound to change, so this parent's pose differs from that
    // of Parent.
    GameObject* elsewhere;  // another parent, to move Self under
    BoxCollider2D* box;
    CircleCollider2D* circle;
    PolygonCollider2D* polygon;
    CapsuleCollider2D* capsule;
    // The order matters: the test's kinds table and its list of earlier bounds are matched to it
    // by index.
    std::vector<Collider2D*> all() const { return {box, circle, polygon, capsule}; }
};

// Every change in the table is applied to a new rig from here, so the starting values must differ
// from those the changes set. A change that left the bounds equal would fail the test.
Rig makeRig(Scene& scene) {
    Rig r{};
    r.grand = makeObject(scene, "Grand", {1, 2});
    r.parent = makeObject(scene, "Parent", {3, -1});
    r.parent->setParent(r.grand);
    r.parent->transform().setLocalRotation(20);
    r.self = makeObject(scene, "Self", {0.5f, 0.25f});
    r.self->setParent(r.parent);
    // Unequal scales in x and y, so that mixing up the axes or the order of scaling and rotation
    // shows in the bounds.
    r.self->transform().setLocalScale({1.5f, 0.75f, 1});
    r.elsewhere = makeObject(scene, "Elsewhere", {-7, 4});
    r.elsewhere->transform().setLocalRotation(-35);
    r.box = addBox(r.self, {2, 1});
    r.box->offset = {0.5f, 0};
    r.circle = r.self->AddComponent<CircleCollider2D>();
    r.circle->radius = 0.75f;
    r.circle->offset = {-1, 0.5f};
    r.polygon = r.self->AddComponent<PolygonCollider2D>();
    // Four points, because one of the changes writes to index 3.
    r.polygon->points = {{0, 0}, {2, 0}, {2, 1}, {1, 2}};
    r.capsule = r.self->AddComponent<CapsuleCollider2D>();
    r.capsule->size = {0.5f, 2};
    r.capsule->offset = {0.5f, -0.25f};
    return r;
}

// The bounds made from nothing kept: the shape's pieces moved to where the
// transform chain puts them now.
Bounds2D freshBounds(const Collider2D& c) {
    // Works from the collider's present fields and the present transform and never calls bounds(),
    // which makes it an independent yardstick for a kept answer.
    std::vector<physics::ShapePiece> local, world;
    c.localPieces(local);
    physics::transformPieces(local, physics::Pose::of(c.transform()), world);
    return physics::boundsOf(world);
}

// Exact comparison on purpose. The kept and the fresh bounds are expected to agree to the last
// bit, and a tolerance could hide a small change that was missed.
bool same(const Bounds2D& a, const Bounds2D& b) {
    return a.min == b.min && a.max == b.max;
}

struct Change {
    std::string name;
    // Receives the rig as an argument because the table is built before any rig exists.
    std::function<void(Rig&)> apply;
    // The colliders the change moves or reshapes; null: all of them.
    std::function<std::vector<Collider2D*>(Rig&)> moved;
};

class ColliderBoundsTest : public testing_support::SceneTest {};

TEST_F(ColliderBoundsTest, KeptBoundsFollowEveryChangeOfPoseAndShape) {
    // Takes a pointer to member instead of an object, so one entry can name "self" or "parent" in
    // whichever rig is current. Both values are captured by copy, as the returned function
    // outlives this call.
    auto move = [](GameObject* Rig::*who, Vec3 p) {
        return [who, p](Rig& r) { (r.*who)->transform().setLocalPosition(p); };
    };
    // Generic because the four collider members have different pointer types. The stated return
    // type turns each into a list of base pointers.
    auto only = [](auto member) { return [member](Rig& r) { return std::vector<Collider2D*>{r.*member}; }; };
    // Same order as Rig::all(), since both are indexed by i below.
    const char* const kinds[] = {"box", "circle", "polygon", "capsule"};
    // An entry with null as its third member must change the bounds of all four colliders; the
    // others must change only the one they name. A new way to move or reshape a collider belongs
    // in this table.
    const std::vector<Change> changes = {
        {"self moved", move(&Rig::self, {2, 2, 0}), nullptr},
        {"self rotated", [](Rig& r) { r.self->transform().setLocalRotation(45); }, nullptr},
        {"self scaled",
         [](Rig& r) {
             r.self->transform().setLocalScale({2, 3, 1});
         },
         nullptr},
        {"self turned", [](Rig& r) { r.self->transform().setLocalTurned(true); }, nullptr},
        {"self put in the world",
         [](Rig& r) {
             r.self->transform().setPosition({-4, -4, 0});
         },
         nullptr},
        {"self given world angles",
         [](Rig& r) {
             r.self->transform().setLocalEulerAngles({0, 180, 10});
         },
         nullptr},
        {"parent moved", move(&Rig::parent, {-2, 5, 0}), nullptr},
        {"parent rotated", [](Rig& r) { r.parent->transform().setLocalRotation(-60); }, nullptr},
        {"parent scaled",
         [](Rig& r) {
             r.parent->transform().setLocalScale({0.5f, 2, 1});
         },
         nullptr},
        {"parent turned", [](Rig& r) { r.parent->transform().setLocalTurned(true); }, nullptr},
        {"grandparent moved", move(&Rig::grand, {9, 9, 0}), nullptr},
        {"grandparent rotated", [](Rig& r) { r.grand->transform().setLocalRotation(90); }, nullptr},
        {"reparented", [](Rig& r) { r.self->setParent(r.elsewhere); }, nullptr},
        {"made a root", [](Rig& r) { r.self->setParent(nullptr); }, nullptr},
        {"offset",
         [](Rig& r) {
             r.box->offset = {-1, 1};
         },
         only(&Rig::box)},
        {"box size",
         [](Rig& r) {
             r.box->size = {3, 0.5f};
         },
         only(&Rig::box)},
        {"circle radius", [](Rig& r) { r.circle->radius = 2; }, only(&Rig::circle)},
        {"circle offset",
         [](Rig& r) {
             r.circle->offset = {2, 2};
         },
         only(&Rig::circle)},
        {"polygon point moved",
         [](Rig& r) {
             // Edits a point in place, so the number of points and their storage stay the same.
             // Noticing this change takes a look at the values themselves.
             r.polygon->points[3] = {1, 5};
         },
         only(&Rig::polygon)},
        {"polygon point added",
         [](Rig& r) {
             // Lies outside the old outline, whose x runs from 0 to 2, so the bounds have to grow.
             r.polygon->points.push_back({-2, 1});
         },
         only(&Rig::polygon)},
        {"polygon offset",
         [](Rig& r) {
             r.polygon->offset = {0, -3};
         },
         only(&Rig::polygon)},
        {"capsule size",
         [](Rig& r) {
             r.capsule->size = {0.5f, 4};
         },
         only(&Rig::capsule)},
        {"capsule direction", [](Rig& r) { r.capsule->direction = CapsuleDirection2D::Horizontal; },
         only(&Rig::capsule)},
        {"moved while switched off, then on",
         [](Rig& r) {
             // All four are off during the move, so no enabled collider is there to notice it. The
             // bounds must still be right once they are on again.
             for (Collider2D* c : r.all()) c->setEnabled(false);
             r.self->transform().setLocalPosition({-3, 1, 0});
             for (Collider2D* c : r.all()) c->setEnabled(true);
         },
         nullptr},
        {"parent moved while inactive, then active",
         [](Rig& r) {
             // Here the whole branch is inactive while an ancestor moves, and neither Self nor its
             // colliders are touched directly.
             r.parent->SetActive(false);
             r.parent->transform().setLocalPosition({6, 6, 0});
             r.parent->SetActive(true);
         },
         nullptr},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Must come before the rig is made: each change starts in a new scene, and pointers from
        // the previous rig are not used again.
        Scene::reset();
        Rig rig = makeRig(scene());
        frames(1);  // synced into the world once, as in a running scene
        std::vector<Bounds2D> before;
        for (Collider2D* c : rig.all()) {
            // Checks the starting state first, so that a failure further down can be put down to
            // the change.
            ASSERT_TRUE(same(c->bounds(), freshBounds(*c)));
            before.push_back(c->bounds());  // asked twice: the second answer is a kept one
        }
        change.apply(rig);
        // Asked after the change is applied; an empty function counts as false and stands for all
        // colliders.
        const std::vector<Collider2D*> moved = change.moved ? change.moved(rig) : rig.all();
        const std::vector<Collider2D*> all = rig.all();
        for (size_t i = 0; i < all.size(); ++i) {
            Collider2D* c = all[i];
            SCOPED_TRACE(kinds[i]);
            const Bounds2D now = c->bounds();
            const Bounds2D fresh = freshBounds(*c);
            EXPECT_TRUE(same(now, fresh))
                << "kept (" << now.min.x << ", " << now.min.y << ")-(" << now.max.x << ", " << now.max.y
                << "), fresh (" << fresh.min.x << ", " << fresh.min.y << ")-(" << fresh.max.x << ", "
                << fresh.max.y << ")";
            const bool shouldMove = std::find(moved.begin(), moved.end(), c) != moved.end();
            // Works both ways. After "box size" the box must differ from before[0], while the
            // circle, polygon and capsule must still equal their earlier bounds exactly.
            EXPECT_EQ(!same(now, before[i]), shouldMove);
            // The kept pieces answer point questions too: the point nearest
            // to one far off lies on the shape where it is now.
            const Vec2 p = c->ClosestPoint(fresh.center() + Vec2{50, 50});
            // The nearest point is computed by another route than the bounds, so it may fall
            // outside them by a rounding error.
            constexpr float kRounding = 1e-3f;
            EXPECT_TRUE(p.x >= fresh.min.x - kRounding && p.x <= fresh.max.x + kRounding &&
                        p.y >= fresh.min.y - kRounding && p.y <= fresh.max.y + kRounding)
                << "nearest point (" << p.x << ", " << p.y << ")";
            // Steps one hundredth of the way towards the centre of the bounds: a point 2 units
            // away moves in by 0.02. On the edge itself rounding could decide the answer. This
            // relies on the line to the centre entering the shape, which a hollow outline might
            // not allow.
            EXPECT_TRUE(c->OverlapPoint(p + (fresh.center() - p) * 0.01f)) << "just inside the nearest point";
        }
    }
}

}  // namespace
