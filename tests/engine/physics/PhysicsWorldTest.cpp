// Integration tests of the physics layer against real Box2D: landing, walls,
// triggers, layers, frozen axes, queries and objects that come and go.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <functional>

#include "PhysicsTestSupport.h"
#include "engine/DiagnosticLog.h"

using namespace engine;
using namespace physics_test;
namespace RC = RigidbodyConstraints2D;

namespace {

// The world is looked up on every call instead of being kept, so a test that calls Scene::reset()
// halfway does not go on using a reference taken before it.
class PhysicsTest : public testing_support::SceneTest {
  protected:
    PhysicsWorld& world() { return PhysicsWorld::of(scene()); }
    // Keeps the order and any repeats of the query result, so comparing the names also checks the
    // order and that no collider is returned twice.
    std::vector<std::string> names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (Collider2D* c : cs) out.push_back(c->gameObject().name());
        return out;
    }
};

TEST_F(PhysicsTest, AFallingBodyLandsOnTheFloorAndReportsGroundContact) {
    GameObject* floor = floorAt(scene(), "Floor", {0, 0}, {20, 1});
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* hero = makeObject(scene(), "Hero", {0, 3});
    addBody(hero);
    addBox(hero, {1, 1});
    auto* log = hero->AddComponent<ContactLog>();

    seconds(2);

    // The floor's top face is at 0 + 1/2 = 0.5 and the hero's half height is 0.5, so it rests at
    // 1.0. The tolerance covers the small gap or overlap the solver leaves between resting shapes.
    EXPECT_NEAR(hero->transform().position().y, 1.0f, 0.02f);
    EXPECT_EQ(log->enter, 1);
    EXPECT_EQ(log->exit, 0);
    EXPECT_GT(log->stay, 60);  // every step once it landed
    EXPECT_EQ(floorLog->enter, 1);
    // Each touching step is told to both objects, so the two counts must match exactly.
    EXPECT_EQ(floorLog->stay, log->stay);
    ASSERT_FALSE(log->lastPoints.empty());
    for (const ContactPoint2D& p : log->lastPoints) {
        EXPECT_NEAR(p.point.y, 0.5f, 0.02f);  // on the floor's top face
        EXPECT_LT(p.point.y, hero->transform().position().y);
        EXPECT_NEAR(p.normal.x, 0.0f, 1e-5f);
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-5f);  // from the floor towards the hero
    }
    EXPECT_EQ(log->others, (std::vector<std::string>{"Floor"}));
}

TEST_F(PhysicsTest, AWallInFrontStopsTheBodyAndGivesSidePoints) {
    floorAt(scene(), "Floor", {0, 0}, {40, 1});
    // The wall's left face is at 4 - 0.5 = 3.5, so a hero of half width 0.5 is stopped with its
    // centre at x 3.0.
    floorAt(scene(), "Wall", {4, 2.5f}, {1, 4});
    // Starts 0.01 above its resting height, so the floor contact comes well before the wall and
    // the order of the names checked below is fixed.
    GameObject* hero = makeObject(scene(), "Hero", {0, 1.01f});
    auto* rb = addBody(hero);
    addBox(hero, {1, 1});
    auto* log = hero->AddComponent<ContactLog>();
    struct Walker : Component {
        Rigidbody2D* rb;
        // Sets the speed again on every step, so the body keeps pressing on the wall once it is
        // stopped. Its own vertical speed is passed back, or gravity would be cancelled.
        void FixedUpdate() override { rb->setVelocity({3, rb->velocity().y}); }
    };
    hero->AddComponent<Walker>()->rb = rb;

    seconds(2);

    EXPECT_NEAR(hero->transform().position().x, 3.0f, 0.03f);
    EXPECT_EQ(log->others, (std::vector<std::string>{"Floor", "Wall"}));
    // The last stay may be either contact; look at the wall's points directly.
    struct WallProbe : Component {
        // The checks sit inside the callback and would be skipped without notice if no wall stay
        // arrived; this flag makes that case fail.
        bool saw = false;
        void OnCollisionStay2D(const Collision2D& c) override {
            if (c.gameObject().name() != "Wall") return;
            saw = true;
            for (auto& p : c.contacts) {
                EXPECT_NEAR(p.point.x, 3.5f, 0.02f);
                EXPECT_NEAR(p.normal.x, -1.0f, 1e-5f);
                EXPECT_GT(p.point.y, 0.5f);
            }
        }
    };
    // Added while the hero is already pressed against the wall, so it depends on stays alone: the
    // enter has long been told.
    auto* probe = hero->AddComponent<WallProbe>();
    frames(2);
    EXPECT_TRUE(probe->saw);
}

TEST_F(PhysicsTest, ATriggerReportsEnterAndExitOnceEachToBothSides) {
    GameObject* trap = makeObject(scene(), "Trap", {0, 0});
    addBox(trap, {1, 1}, true);
    auto* trapLog = trap->AddComponent<ContactLog>();
    GameObject* hero = makeObject(scene(), "Hero", {-3, 0});
    auto* rb = addBody(hero);
    // Without gravity the hero crosses the trap in a straight line along y 0.
    rb->gravityScale = 0;
    // The half widths add up to 0.25 + 0.5 = 0.75, so the boxes overlap from x -0.75 to 0.75. At
    // speed 6 that is from 0.375 s to 0.625 s, about 15 steps, which leaves ample room for the
    // stay count below.
    rb->setVelocity({6, 0});
    addBox(hero, {0.5f, 0.5f});
    auto* log = hero->AddComponent<ContactLog>();

    seconds(1.5);

    EXPECT_EQ(log->triggerEnter, 1);
    EXPECT_EQ(log->triggerExit, 1);
    EXPECT_GT(log->triggerStay, 5);
    EXPECT_EQ(trapLog->triggerEnter, 1);
    EXPECT_EQ(trapLog->triggerExit, 1);
    EXPECT_EQ(log->enter + log->exit + trapLog->enter, 0);  // no collision callbacks
    EXPECT_FLOAT_EQ(rb->velocity().x, 6.0f);                // nothing pushed it
    EXPECT_EQ(log->others, (std::vector<std::string>{"Trap"}));
}

TEST_F(PhysicsTest, TheLayerTableKeepsIgnoredLayersApart) {
    world().ignoreLayerCollision(8, 9);
    // Asked with the layers swapped: one call has to switch the pair off in both directions.
    EXPECT_FALSE(world().layersCollide(9, 8));
    EXPECT_TRUE(world().layersCollide(8, 10));
    // Only bit 9 is cleared, so layer 8 still collides with itself, which the last case below
    // relies on.
    EXPECT_EQ(world().collisionMask(8), ~layerBit(9));

    struct Case {
        int floorLayer;
        bool lands;
    };
    for (Case c : {Case{9, false}, Case{10, true}, Case{8, true}}) {
        Scene::reset();
        // Set again for each case, because the scene was reset just before and the world is asked
        // for anew.
        PhysicsWorld::of(scene()).ignoreLayerCollision(8, 9);
        floorAt(scene(), "Floor", {0, 0}, {10, 1}, c.floorLayer);
        GameObject* body = makeObject(scene(), "Body", {0, 2}, 8);
        addBody(body);
        addBox(body, {1, 1});
        auto* log = body->AddComponent<ContactLog>();
        seconds(1);
        SCOPED_TRACE(c.floorLayer);
        // A body that lands rests at y 1.0, while one that passes through is far below the floor
        // after a second, so 0.9 tells the two apart.
        EXPECT_EQ(body->transform().position().y > 0.9f, c.lands);
        EXPECT_EQ(log->enter, c.lands ? 1 : 0);
    }
}

TEST_F(PhysicsTest, ChangingAnObjectsLayerAtRunTimeRefilters) {
    world().ignoreLayerCollision(8, 9);
    floorAt(scene(), "Floor", {0, 0}, {10, 1}, 9);
    GameObject* body = makeObject(scene(), "Body", {0, 2}, 0);
    addBody(body);
    addBox(body, {1, 1});
    seconds(1);
    EXPECT_NEAR(body->transform().position().y, 1.0f, 0.02f);
    // The body is resting on the floor by now, so the new layer must also end a contact that
    // already exists. If only new pairs were filtered, the body would stay at 1.0.
    body->setLayer(8);
    seconds(1);
    EXPECT_LT(body->transform().position().y, 0.0f);
}

TEST_F(PhysicsTest, AFrozenVerticalPositionHoldsTheBodyInTheAir) {
    GameObject* hero = makeObject(scene(), "Hero", {0, 5});
    auto* rb = addBody(hero, RC::FreezePositionY | RC::FreezeRotation);
    addBox(hero, {1, 1});
    rb->setVelocity({3, 4});  // the frozen part is dropped
    seconds(1);
    // Compared exactly: a frozen axis must not drift at all, neither from gravity nor from the
    // upward 4 that was asked for.
    EXPECT_EQ(hero->transform().position().y, 5.0f);
    EXPECT_NEAR(hero->transform().position().x, 3.0f, 0.01f);
    EXPECT_EQ(rb->velocity().y, 0.0f);

    // Assigned to the field while the body is live, so the change has to take effect without
    // adding the body again.
    rb->constraints = RC::FreezeAll;
    rb->setVelocity({3, 3});
    seconds(1);
    // One second at speed 3 brought it to x 3.0, and with everything frozen it must still be there
    // a second later.
    EXPECT_NEAR(hero->transform().position().x, 3.0f, 0.01f);
    EXPECT_EQ(hero->transform().position().y, 5.0f);

    rb->constraints = RC::FreezeRotation;
    // An upward speed of 3 kept from the frozen time would add 1.5 units of rise over this half
    // second and work against the drop checked next.
    seconds(0.5);
    EXPECT_LT(hero->transform().position().y, 4.0f);  // gravity acts again
}

TEST_F(PhysicsTest, AFrozenBodyStillMovesWhereItsTransformIsPut) {
    GameObject* bullet = makeObject(scene(), "Bullet", {0, 0});
    // Freezing stops the simulation from moving the body, but a position written to the transform
    // must still reach it.
    addBody(bullet, RC::FreezeAll);
    addBox(bullet, {0.5f, 0.5f}, true);
    GameObject* target = makeObject(scene(), "Target", {5, 0});
    addBox(target, {1, 1});
    auto* log = bullet->AddComponent<ContactLog>();
    frames(2);
    // The bullet reaches x 0.25 and the target starts at 4.5, so nothing touches before the jump.
    EXPECT_EQ(log->triggerEnter, 0);
    bullet->transform().setPosition({5, 0, 0});
    // A single step has to take over the new position and find the overlap there.
    frames(1);
    EXPECT_EQ(log->triggerEnter, 1);
    EXPECT_EQ(bullet->transform().position().x, 5.0f);
}

// A beam held by a falling fighter: the fighter's fall moves the frozen
// body's transform, and the frozen body keeps that move instead of being
// written back to where it was frozen.
TEST_F(PhysicsTest, AFrozenBodyUnderAMovingBodyIsCarriedByIt) {
    GameObject* fighter = makeObject(scene(), "Fighter", {0, 5});
    addBody(fighter);
    addBox(fighter, {1, 1});
    GameObject* beam = scene().CreateGameObject("Beam", fighter);
    beam->transform().setLocalPosition({2, 0.5f, 0});
    addBody(beam, RC::FreezeAll);
    addBox(beam, {0.5f, 0.5f}, true);
    frames(30);
    const Vec3 at = fighter->transform().position();
    EXPECT_LT(at.y, 4.5f) << "the fighter fell";
    // If the frozen world position were written back, this local offset would grow by as much as
    // the fighter fell. An exact match shows that the beam was not written to at all.
    EXPECT_EQ(beam->transform().localPosition(), Vec3(2, 0.5f, 0));
    // The point is 2 to the right of the fighter, whose box reaches only 0.5, so the beam's
    // collider is the one that can be found there.
    EXPECT_TRUE(world().overlapPoint({at.x + 2, at.y + 0.5f}).size() == 1) << "its collider came along";
}

TEST_F(PhysicsTest, RayCastReturnsEveryHitNearestFirst) {
    // Created in the order far, near, middle, so neither creation order nor its reverse could pass
    // for sorting by distance.
    for (auto [name, x, layer, trigger] :
         {std::tuple{"Far", 8.0f, 10, false}, std::tuple{"Near", 2.0f, 10, false},
          std::tuple{"Mid", 5.0f, 11, true}}) {
        GameObject* o = makeObject(scene(), name, {x, 0}, layer);
        addBox(o, {1, 1}, trigger);
    }
    auto hits = world().rayCastAll({0, 0}, {1, 0});
    // Three hits, because a trigger such as "Mid" counts in a ray cast like a solid collider.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Near");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "Mid");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "Far");
    // Distances run to the face that is hit, not to the centre: 2 - 0.5 = 1.5, and likewise 4.5
    // and 7.5.
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 7.5f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-5f);

    // "Mid" is on layer 11 and drops out, while the remaining hits keep their order.
    auto masked = world().rayCastAll({0, 0}, {1, 0}, PhysicsWorld::kUnlimited, layerBit(10));
    ASSERT_EQ(masked.size(), 2u);
    EXPECT_EQ(masked[1].collider->gameObject().name(), "Far");
    // "Near" is hit at 1.5, whereas "Mid" at 4.5 lies beyond the length of 3.
    EXPECT_EQ(world().rayCastAll({0, 0}, {1, 0}, 3.0f).size(), 1u);  // length limits
    EXPECT_TRUE(world().rayCastAll({0, 0}, {-1, 0}).empty());

    // Box2D's polygon ray cast gives no hit when the ray starts inside the shape, so a bare Box2D
    // cast would miss "Near". Here it counts as a hit at distance 0 and comes first.
    auto inside = world().rayCastAll({2, 0}, {1, 0});  // starts inside "Near"
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[0].collider->gameObject().name(), "Near");
    EXPECT_EQ(inside[0].distance, 0.0f);

    // A zero vector cannot be normalised, so this case is answered by what covers the start point.
    // "Mid" spans x 4.5 to 5.5 and y -0.5 to 0.5.
    auto point = world().rayCastAll({5.2f, 0.3f}, {0, 0});  // no direction: the point itself
    ASSERT_EQ(point.size(), 1u);
    EXPECT_EQ(point[0].collider->gameObject().name(), "Mid");
    EXPECT_EQ(world().rayCast({0, 0}, {1, 0}).collider->gameObject().name(), "Near");
}

TEST_F(PhysicsTest, EqualRayDistancesKeepCreationOrder) {
    for (const char* name : {"A", "B", "C"}) {
        // All three boxes lie on the same spot with their top at -2.5, so each is hit at distance
        // 2.5 and the distance alone cannot order them.
        GameObject* o = makeObject(scene(), name, {0, -3});
        addBox(o, {2, 1});
    }
    auto hits = world().rayCastAll({0, 0}, {0, -1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "A");
    // With three hits and the first and last fixed, "B" can only be in the middle.
    EXPECT_EQ(hits[2].collider->gameObject().name(), "C");
}

// Probes laid around a vertical capsule 2 wide and 6 tall at the origin: its
// straight part spans y -2..2, its round ends reach y -3 and 3.
TEST_F(PhysicsTest, CapsuleAndBoxQueriesFindExactlyTheCollidersInside) {
    struct Probe {
        const char* name;
        Vec2 at;
        int layer;
        bool trigger;
    };
    // "Corner" is the telling probe: it is about 1.27 from the centre of the upper round end at
    // (0, 2), more than 1 + 0.1, so it misses the capsule but lies inside a box of the same size.
    // "Outside" starts at x 1.2, beyond both shapes.
    for (Probe p : {Probe{"Middle", {0.8f, 0}, 30, false}, Probe{"InCap", {0, 2.8f}, 30, true},
                    Probe{"Corner", {0.9f, 2.9f}, 30, false}, Probe{"Outside", {1.3f, 0}, 30, false},
                    Probe{"OtherLayer", {0, 0}, 31, false}}) {
        GameObject* o = makeObject(scene(), p.name, p.at, p.layer);
        auto* c = o->AddComponent<CircleCollider2D>();
        c->radius = 0.1f;
        c->isTrigger = p.trigger;
    }
    LayerMask hero = layerBit(30);
    // "InCap" is a trigger and is still found, and the names come in creation order.
    EXPECT_EQ(names(world().overlapCapsule({0, 0}, {2, 6}, CapsuleDirection2D::Vertical, 0, hero)),
              (std::vector<std::string>{"Middle", "InCap"}));
    EXPECT_EQ(names(world().overlapBox({0, 0}, {2, 6}, 0, hero)),
              (std::vector<std::string>{"Middle", "InCap", "Corner"}));
    // With no mask given, the collider on layer 31 is returned as well.
    EXPECT_EQ(names(world().overlapBox({0, 0}, {2, 6})),
              (std::vector<std::string>{"Middle", "InCap", "Corner", "OtherLayer"}));
    // Turned on its side the same capsule reaches x 3 and misses the top probes.
    EXPECT_EQ(names(world().overlapCapsule({0, 0}, {6, 2}, CapsuleDirection2D::Horizontal, 0, hero)),
              (std::vector<std::string>{"Middle", "Outside"}));
    // "Corner" is about 0.91 away, far more than the two radii of 0.15 + 0.1.
    EXPECT_EQ(names(world().overlapCircle({0, 2.8f}, 0.15f, hero)), (std::vector<std::string>{"InCap"}));
    // The point is 0.05 from the centre of "Middle", inside its radius of 0.1.
    EXPECT_EQ(names(world().overlapPoint({0.8f, 0.05f})), (std::vector<std::string>{"Middle"}));
}

TEST_F(PhysicsTest, FlatAndTinyQueryShapesStayWhereTheyAreAsked) {
    // A decoy: a flat query shape that lost its position and fell back to the origin would find
    // this box instead of "Far".
    addBox(makeObject(scene(), "AtOrigin", {0, 0}), {1, 1});
    addBox(makeObject(scene(), "Far", {50, 0}), {1, 1});
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(world().overlapBox({50, 0}, {4, 0})), Names{"Far"});  // a horizontal line
    // The line turns about its own centre, so at any angle it still passes through (50, 0).
    EXPECT_EQ(names(world().overlapBox({50, 0}, {0, 4}, 30)), Names{"Far"});
    // A box with no size acts as a point, here 4.5 above the top of "Far".
    EXPECT_TRUE(world().overlapBox({50, 5}, {0, 0}).empty());
    EXPECT_EQ(names(world().overlapCapsule({50, 0}, {0.001f, 4}, CapsuleDirection2D::Vertical)),
              Names{"Far"});
    // Spans y 3 to 7, clear of the top of "Far" at 0.5, so thinness must not turn into extra
    // reach.
    EXPECT_TRUE(world().overlapCapsule({50, 5}, {0.001f, 4}, CapsuleDirection2D::Vertical).empty());
}

TEST_F(PhysicsTest, ACapsuleColliderStandsOnItsRoundEnd) {
    floorAt(scene(), "Floor", {0, 0}, {10, 1});
    GameObject* hero = makeObject(scene(), "Hero", {0, 3});
    addBody(hero);
    auto* cap = hero->AddComponent<CapsuleCollider2D>();
    // The total height is 2 with the round ends included, so the centre rests at 0.5 + 1 = 1.5.
    cap->size = {1, 2};
    auto* log = hero->AddComponent<ContactLog>();
    seconds(2);
    EXPECT_NEAR(hero->transform().position().y, 1.5f, 0.02f);
    // The capsule is made of several Box2D pieces, but callbacks are counted per pair of
    // colliders, so the hero hears one enter and not one per piece.
    EXPECT_EQ(log->enter, 1);  // three pieces, one pair
    // A round end meets a flat face in one point, straight below the centre.
    ASSERT_EQ(log->lastPoints.size(), 1u);
    EXPECT_NEAR(log->lastPoints[0].point.x, 0.0f, 0.01f);
}

TEST_F(PhysicsTest, BoundsAndClosestPointFollowOffsetScaleAndMirroring) {
    GameObject* o = makeObject(scene(), "Box", {10, 0});
    auto* box = addBox(o, {2, 1});
    // The offset puts the centre at (11, 0.5), so the box spans x 10 to 12 and y 0 to 1.
    box->offset = {1, 0.5f};
    Bounds2D b = box->bounds();
    EXPECT_EQ(b.min, (Vec2{10, 0}));
    EXPECT_EQ(b.max, (Vec2{12, 1}));

    // The scale applies to the offset as well as the size: the centre goes to 10 - 2 = 8 and the
    // width to 4, giving x 6 to 10. The minimum must stay below the maximum although the scale is
    // negative.
    o->transform().setLocalScale({-2, 1, 1});  // mirrored and stretched
    b = box->bounds();
    EXPECT_EQ(b.min, (Vec2{6, 0}));
    EXPECT_EQ(b.max, (Vec2{10, 1}));
    EXPECT_EQ(b.center(), (Vec2{8, 0.5f}));

    // Straight above the box, so the nearest point is on the top face at the same x.
    Vec2 outside = box->ClosestPoint({8, 5});
    EXPECT_NEAR(outside.x, 8, 1e-4f);
    EXPECT_NEAR(outside.y, 1, 1e-4f);
    EXPECT_EQ(box->ClosestPoint({7, 0.5f}), (Vec2{7, 0.5f}));  // inside
    // These two points lie on either side of the right edge at x 10.
    EXPECT_TRUE(box->OverlapPoint({9.9f, 0.1f}));
    EXPECT_FALSE(box->OverlapPoint({10.1f, 0.1f}));

    // The world sees the mirrored shape too.
    EXPECT_EQ(names(world().overlapPoint({7, 0.5f})), (std::vector<std::string>{"Box"}));
    // This point was covered before the mirroring, so the old shape must be gone from the world.
    EXPECT_TRUE(world().overlapPoint({11, 0.5f}).empty());
}

TEST_F(PhysicsTest, AConcavePolygonIsSplitAndKeepsItsNotch) {
    GameObject* o = makeObject(scene(), "L", {0, 0});
    auto* poly = o->AddComponent<PolygonCollider2D>();
    // Box2D polygons are convex, so this L has to be built from several pieces. The points checked
    // below lie in the upright arm, in the flat arm and in the notch between them.
    poly->points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    EXPECT_EQ(names(world().overlapPoint({0.5f, 2.5f})), (std::vector<std::string>{"L"}));
    EXPECT_EQ(names(world().overlapPoint({2.5f, 0.5f})), (std::vector<std::string>{"L"}));
    EXPECT_TRUE(world().overlapPoint({2, 2}).empty());
    // The bounds enclose the whole outline, not just one of its pieces.
    EXPECT_EQ(poly->bounds().max, (Vec2{3, 3}));
}

TEST_F(PhysicsTest, AShapeThatLosesItsAreaLeavesNothingBehindAndIsReportedOnce) {
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so it has to be removed before this test
    // returns. Only EXPECT checks stand in between, since a failing ASSERT would return early and
    // leave the sink behind.
    DiagnosticLog::setSink([&](std::string_view line) { log.emplace_back(line); });
    auto* poly = makeObject(scene(), "Poly", {0, 0})->AddComponent<PolygonCollider2D>();
    poly->points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    auto* box = addBox(makeObject(scene(), "Box", {5, 0}), {2, 2});
    auto* circle = makeObject(scene(), "Circle", {10, 0})->AddComponent<CircleCollider2D>();
    // The query spans x -5 to 15 and covers all three. It also makes sure that the shapes exist in
    // the world before they lose their area.
    EXPECT_EQ(world().overlapBox({5, 0}, {20, 4}).size(), 3u);

    // An empty outline is dropped without a report, which is why two lines are expected below and
    // not three.
    poly->points.clear();
    box->size = {0.001f, 0.001f};  // too small to simulate
    circle->radius = 0;
    // Several steps, so that a report repeated on each step would show up in the count.
    frames(3);
    EXPECT_TRUE(world().overlapBox({5, 0}, {20, 4}).empty());
    DiagnosticLog::setSink({});
    // The box and the circle are reported once each, not on every step.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("\"Box\""), std::string::npos);
    EXPECT_NE(log[1].find("\"Circle\""), std::string::npos);
}

TEST_F(PhysicsTest, DeactivatedAndDestroyedObjectsLeaveTheWorld) {
    GameObject* floor = floorAt(scene(), "Floor", {0, 0}, {10, 1});
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* hero = makeObject(scene(), "Hero", {0, 1.2f});
    addBody(hero);
    addBox(hero, {1, 1});
    // Long enough to fall the 0.2 down to the floor and come to rest.
    seconds(0.5);
    ASSERT_EQ(floorLog->enter, 1);
    EXPECT_EQ(world().touchingPairCount(), 1u);

    hero->SetActive(false);
    EXPECT_EQ(floorLog->exit, 1);  // at once
    EXPECT_EQ(world().touchingPairCount(), 0u);
    // Zero although the floor is still there, because an object without a Rigidbody2D is not
    // counted as a body.
    EXPECT_EQ(world().bodyCount(), 0u);
    EXPECT_EQ(names(world().overlapBox({0, 1}, {4, 4})), (std::vector<std::string>{"Floor"}));

    hero->SetActive(true);
    frames(2);
    // Coming back makes a new contact, so the floor hears a second enter and not just more stays.
    EXPECT_EQ(floorLog->enter, 2);

    scene().Destroy(hero);
    // Unlike SetActive(false) above, whose exit is checked at once, the effect of Destroy is
    // checked after a frame has run.
    frames(1);
    EXPECT_EQ(floorLog->exit, 2);
    EXPECT_EQ(world().colliderCount(), 1u);
    EXPECT_EQ(world().bodyCount(), 0u);
}

TEST_F(PhysicsTest, SwitchingAColliderOffEndsItsContactsAndOnAgainRestores) {
    GameObject* trap = makeObject(scene(), "LegHold", {0, 0});
    auto* trapBox = addBox(trap, {1, 1}, true);
    auto* trapLog = trap->AddComponent<ContactLog>();
    // Both objects sit on the same spot and gravity is off, so the overlap lasts for the whole
    // test and only the switching can end it.
    GameObject* hero = makeObject(scene(), "Hero", {0, 0});
    addBody(hero)->gravityScale = 0;
    addBox(hero, {0.5f, 0.5f});
    auto* log = hero->AddComponent<ContactLog>();
    frames(1);
    ASSERT_EQ(log->triggerEnter, 1);

    trapBox->setEnabled(false);
    EXPECT_EQ(log->triggerExit, 1);
    EXPECT_EQ(trapLog->triggerExit, 1);  // its object is still active
    // A collider that is switched off must not be found again by later steps while the two still
    // overlap.
    frames(5);
    EXPECT_EQ(log->triggerEnter, 1);
    trapBox->setEnabled(true);
    frames(1);
    EXPECT_EQ(log->triggerEnter, 2);
}

TEST_F(PhysicsTest, ACallbackMaySwitchTheOtherSideOff) {
    // A pickup that the hero collects on touch: the hero hides it in its callback.
    struct Collector : ContactLog {
        void OnTriggerEnter2D(Collider2D& other) override {
            // Counted before the coin is switched off, because the exit is delivered inside the
            // SetActive call and would otherwise come ahead of its own enter.
            ContactLog::OnTriggerEnter2D(other);
            other.gameObject().SetActive(false);
        }
    };
    GameObject* hero = makeObject(scene(), "Hero", {0, 0});
    addBody(hero)->gravityScale = 0;
    addBox(hero, {1, 1});
    auto* log = hero->AddComponent<Collector>();
    std::vector<ContactLog*> coins;
    for (int i = 0; i < 3; ++i) {
        // The centres at x 0, 0.1 and 0.2 all lie within the hero's half width of 0.5, so all
        // three enters fall in one step. Pairs therefore disappear while the callbacks of that
        // step are still being delivered.
        GameObject* coin = makeObject(scene(), "Coin", {0.1f * static_cast<float>(i), 0});
        addBox(coin, {0.3f, 0.3f}, true);
        coins.push_back(coin->AddComponent<ContactLog>());
    }
    frames(3);
    EXPECT_EQ(log->triggerEnter, 3);
    EXPECT_EQ(log->triggerExit, 3);  // each coin's exit reached the hero at once
    for (ContactLog* c : coins) {
        EXPECT_EQ(c->triggerEnter, 0);  // hidden before its own side was told
        EXPECT_EQ(c->triggerExit, 0);
    }
    EXPECT_EQ(world().touchingPairCount(), 0u);
}

TEST_F(PhysicsTest, AContactCutBeforeASideHeardOfItNeverReachesThatSide) {
    // The hero's callback switches a coin off while the coin's fresh contact with a
    // zone is not told yet: neither the coin nor the zone hears of that contact.
    struct Switcher : ContactLog {
        // Must be set before the first step, because the callbacks use it without a check.
        Collider2D* coin = nullptr;
        // Chooses which of the two callbacks does the cutting, so one type serves both rounds of
        // the loop.
        bool onExit = false;
        void OnTriggerEnter2D(Collider2D& other) override {
            ContactLog::OnTriggerEnter2D(other);
            if (!onExit) coin->setEnabled(false);
        }
        void OnTriggerExit2D(Collider2D& other) override {
            ContactLog::OnTriggerExit2D(other);
            if (onExit) coin->setEnabled(false);
        }
    };
    for (bool cutOnExit : {false, true}) {
        SCOPED_TRACE(cutOnExit);
        Scene::reset();
        GameObject* hero = makeObject(scene(), "Hero", {0, 0});
        // The hero and the zone have no body, but the coin and the leaver do: Box2D makes no
        // contact between two static bodies.
        addBox(hero, {1, 1});
        auto* switcher = hero->AddComponent<Switcher>();
        switcher->onExit = cutOnExit;
        // Cut on enter: the coin touches the hero and the zone at once. Cut on exit: a
        // leaver starts on the hero and leaves on the step the coin lands on the zone.
        GameObject* leaver = makeObject(scene(), "Leaver", {cutOnExit ? 0.0f : 50.0f, 0});
        addBody(leaver)->gravityScale = 0;
        addBox(leaver, {0.5f, 0.5f}, true);
        // At x 0.6 the coin spans 0.35 to 0.85, which overlaps both the hero, ending at 0.5, and
        // the zone, starting at 0.7. At x 20 it touches nothing yet.
        GameObject* coin = makeObject(scene(), "Coin", {cutOnExit ? 20.0f : 0.6f, 0});
        addBody(coin)->gravityScale = 0;
        switcher->coin = addBox(coin, {0.5f, 0.5f}, true);
        auto* coinLog = coin->AddComponent<ContactLog>();
        GameObject* zone = makeObject(scene(), "Zone", {1.2f, 0});
        addBox(zone, {1, 1});
        auto* zoneLog = zone->AddComponent<ContactLog>();
        frames(1);
        if (cutOnExit) {
            // Both moves come before the same step, so the leaver's exit and the coin's new
            // contacts fall together. The exit is told first and cuts the coin off before its
            // enters are told.
            leaver->transform().setPosition({-20, 0, 0});
            coin->transform().setPosition({0.6f, 0, 0});
            frames(1);
        }
        // When cutting on enter, the one enter and one exit are the coin's. When cutting on exit
        // they are the leaver's, since the coin's new contact with the hero is dropped untold too.
        EXPECT_EQ(switcher->triggerEnter, 1);
        EXPECT_EQ(switcher->triggerExit, 1);
        EXPECT_EQ(coinLog->triggerEnter + coinLog->triggerExit, 0);
        EXPECT_EQ(zoneLog->triggerEnter + zoneLog->triggerExit, 0);
    }
}

TEST_F(PhysicsTest, StepsFromOneFloorToTheNextEndTheOldContactFirst) {
    // Exits come before the stays of the same step, so "on ground" set by a
    // stay is not cleared by the exit of the floor just left.
    struct Ground : Component {
        // One flag for all floors, so an exit from any of them clears it and the order of the
        // callbacks within a step decides the result.
        bool ground = false;
        void OnCollisionStay2D(const Collision2D&) override { ground = true; }
        void OnCollisionExit2D(const Collision2D&) override { ground = false; }
    };
    floorAt(scene(), "A", {-2, 0}, {4, 1});
    // A ends at x 0 and B starts at 0.01. With a half width of 0.25 the hero touches B from about
    // x -0.24 and leaves A at 0.25, so for a while it stands on both.
    floorAt(scene(), "B", {2.01f, 0}, {4, 1});
    GameObject* hero = makeObject(scene(), "Hero", {-1, 1.2f});
    auto* rb = addBody(hero);
    addBox(hero, {0.5f, 1});
    auto* g = hero->AddComponent<Ground>();
    auto* log = hero->AddComponent<ContactLog>();
    struct Walker : Component {
        Rigidbody2D* rb;
        void FixedUpdate() override { rb->setVelocity({2, rb->velocity().y}); }
    };
    hero->AddComponent<Walker>()->rb = rb;
    int airborne = 0;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        // The first steps are skipped because the hero is still falling the 0.2 to the floor. At
        // speed 2 from x -1 it leaves A after about 0.625 s, near step 37, so the change of floors
        // lies within the counted steps.
        if (i > 30 && !g->ground) ++airborne;
    }
    EXPECT_GT(hero->transform().position().x, 1.0f);
    EXPECT_EQ(log->others, (std::vector<std::string>{"A", "B"}));
    // Only A has been left; the hero is still standing on B at the end.
    EXPECT_EQ(log->exit, 1);
    EXPECT_EQ(airborne, 0);
}

TEST_F(PhysicsTest, ATriggerTurnedSolidAtRunTimeCarriesABody) {
    GameObject* floor = floorAt(scene(), "Floor", {0, 0}, {10, 1});
    auto* box = floor->GetComponent<BoxCollider2D>();
    box->isTrigger = true;
    GameObject* body = makeObject(scene(), "Body", {0, 3});
    addBody(body);
    addBox(body, {1, 1});
    seconds(0.3);
    float y = body->transform().position().y;
    // Confirms that the body is still in the air: above 1.5 its underside has not come down to
    // 1.0, and the floor's top is at 0.5. The switch therefore happens before they meet.
    EXPECT_GT(y, 1.5f);
    box->isTrigger = false;
    seconds(1);
    EXPECT_NEAR(body->transform().position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsTest, ABodyAddedAtRunTimeTakesOverTheObjectsColliders) {
    floorAt(scene(), "Floor", {0, 0}, {10, 1});
    GameObject* trap = makeObject(scene(), "Trap", {0, 3});
    // The trap has no collider of its own, so the child's box is the only thing that can stop it.
    GameObject* part = scene().CreateGameObject("Blade", trap);
    addBox(part, {1, 1});
    seconds(0.5);
    EXPECT_EQ(trap->transform().position().y, 3.0f);  // static

    // The child's box has been in the world without a body for half a second and must now move
    // over to the parent's new one.
    auto* rb = addBody(trap);
    rb->setVelocity({0, 1});
    frames(3);
    EXPECT_GT(trap->transform().position().y, 3.0f);  // jumps first
    seconds(2);
    EXPECT_NEAR(part->transform().position().y, 1.0f, 0.02f);  // then lands on its child's box
    // The body of the parent serves the child as well, and the floor has none.
    EXPECT_EQ(world().bodyCount(), 1u);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheirBody) {
    GameObject* hero = makeObject(scene(), "Hero", {0, 0});
    auto* rb = addBody(hero);
    rb->gravityScale = 0;
    GameObject* hit = scene().CreateGameObject("HitBox", hero);
    hit->transform().setLocalPosition({0, 1, 0});
    hit->setLayer(30);
    addBox(hit, {1, 2}, true);
    rb->setVelocity({2, 0});
    // Finds a collider's Box2D fixture through the user data, which holds the collider's address.
    // The result is only compared for identity, so it is returned as an untyped pointer, or null
    // if there is no such fixture.
    auto fixtureOf = [&](Collider2D* c) -> const void* {
        for (b2Body* b = world().box2d().GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (f->GetUserData().pointer == reinterpret_cast<uintptr_t>(c)) return f;
        return nullptr;
    };
    // The first step puts the shapes into the world, so that there is a fixture to remember.
    frames(1);
    const void* before = fixtureOf(hit->GetComponent<BoxCollider2D>());
    frames(59);
    // Riding along does not rebuild the child's shape.
    EXPECT_EQ(fixtureOf(hit->GetComponent<BoxCollider2D>()), before);
    EXPECT_EQ(hit->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
    // The 1 + 59 frames make one second, and at speed 2 the child has been carried to x 2.
    EXPECT_NEAR(hit->transform().position().x, 2.0f, 0.01f);
    EXPECT_EQ(names(world().overlapPoint({2, 1.5f}, layerBit(30))), (std::vector<std::string>{"HitBox"}));
}

// Queries between two steps sync only what may have changed: each change
// below, made after one query, must show in the next one (and stay).
TEST_F(PhysicsTest, AQueryBetweenStepsSeesEveryChangeSinceTheLastOne) {
    struct Room {
        GameObject *holder, *box, *far;
        BoxCollider2D* collider;
        // The scene is not reset between cases, so each is placed 10 units above the one before
        // and cannot find another's box.
        float y;  // each case has a row of its own
    };
    struct Case {
        const char* what;
        // The first prepares the room before the step and the query that must find nothing; the
        // second makes the change that must bring the box to (5, y).
        std::function<void(Room&)> setUp, change;
    };
    auto none = [](Room&) {};
    const Case cases[] = {
        {"parent moved", none,
         [](Room& r) {
             r.holder->transform().setLocalPosition({5, r.y, 0});
         }},
        {"own world position set", none,
         [](Room& r) {
             r.box->transform().setPosition({5, r.y, 0});
         }},
        {"parent scaled",
         [](Room& r) {
             r.box->transform().setLocalPosition({1, 0, 0});
         },
         [](Room& r) {
             // The child's offset of 1 becomes 5 and its width grows to 5, so it covers x 2.5 to
             // 7.5.
             r.holder->transform().setLocalScale({5, 1, 1});
         }},
        {"parent turned",
         [](Room& r) {
             r.box->transform().setLocalPosition({-5, 0, 0});
         },
         [](Room& r) { r.holder->transform().setLocalTurned(true); }},
        {"parent rotated",
         [](Room& r) {
             // A turn by -90 degrees takes the child's offset (0, 5) to (5, 0).
             r.box->transform().setLocalPosition({0, 5, 0});
         },
         [](Room& r) { r.holder->transform().setLocalRotation(-90); }},
        {"moved to another parent", none, [](Room& r) { r.box->setParent(r.far); }},
        {"size grown", none,
         [](Room& r) {
             // A width of 11 around x 0 reaches 5.5, just past the queried point.
             r.collider->size = {11, 1};
         }},
        {"offset moved", none,
         [](Room& r) {
             r.collider->offset = {5, 0};
         }},
        {"layer changed",
         [](Room& r) {
             // The box is at the queried point from the start but on layer 3, so the mask hides it
             // until its layer changes.
             r.box->transform().setLocalPosition({5, 0, 0}), r.box->setLayer(3);
         },
         [](Room& r) { r.box->setLayer(0); }},
        {"body moved", [](Room& r) { addBody(r.holder)->gravityScale = 0; },
         [](Room& r) {
             r.holder->transform().setLocalPosition({5, r.y, 0});
         }},
        {"child of a body moved", [](Room& r) { addBody(r.holder)->gravityScale = 0; },
         [](Room& r) {
             r.box->transform().setLocalPosition({5, 0, 0});
         }},
        {"body switched off, then moved", [](Room& r) { addBody(r.holder)->gravityScale = 0; },
         [](Room& r) {
             // The collider loses its moving body here and must still follow the transform written
             // next.
             r.holder->GetComponent<Rigidbody2D>()->setEnabled(false);
             r.holder->transform().setLocalPosition({5, r.y, 0});
         }},
        {"body added, then moved", none,
         [](Room& r) {
             // The body is new since the last query and is moved before any step has run, so the
             // query itself has to take it in.
             addBody(r.holder)->gravityScale = 0;
             r.holder->transform().setLocalPosition({5, r.y, 0});
         }},
    };
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 10;
        Room r{};
        r.y = y;
        r.holder = makeObject(scene(), "Holder", {0, y});
        // Has no collider, so it can never be the one found at (5, y); it only serves as the new
        // parent in one case.
        r.far = makeObject(scene(), "Far", {5, y});
        r.box = scene().CreateGameObject("Box", r.holder);
        r.collider = addBox(r.box, {1, 1});
        c.setUp(r);
        frames(1);
        // Besides showing that the point is empty, this query brings the world up to date, so the
        // next one must notice the change by itself.
        EXPECT_TRUE(world().overlapPoint({5, y}, layerBit(0)).empty());
        c.change(r);
        EXPECT_EQ(names(world().overlapPoint({5, y}, layerBit(0))), (std::vector<std::string>{"Box"}));
        // Nothing changes between these two queries, so a change seen only once would fail here.
        EXPECT_EQ(names(world().overlapCircle({5, y}, 0.1f, layerBit(0))), (std::vector<std::string>{"Box"}));
    }
}

TEST_F(PhysicsTest, TurningABodyMirrorsItsCollidersWithoutEndingItsContacts) {
    floorAt(scene(), "Floor", {0, 0}, {20, 1});
    GameObject* hero = makeObject(scene(), "Hero", {0, 1.2f});
    addBody(hero);
    addBox(hero, {1, 1});
    GameObject* weapon = scene().CreateGameObject("Weapon", hero);
    auto* blade = addBox(weapon, {1, 0.2f}, true);
    blade->offset = {1, 0};
    auto* log = hero->AddComponent<ContactLog>();
    seconds(0.5);
    ASSERT_EQ(log->enter, 1);
    EXPECT_NEAR(blade->bounds().center().x, 1.0f, 1e-4f);

    // The hero's own box is symmetric and looks the same mirrored, so its contact with the floor
    // has to outlast any update of the shapes.
    hero->transform().setLocalScale({-1, 1, 1});  // face left
    frames(3);
    EXPECT_NEAR(blade->bounds().center().x, -1.0f, 1e-4f);
    EXPECT_EQ(names(world().overlapPoint({-1, hero->transform().position().y})),
              (std::vector<std::string>{"Weapon"}));
    EXPECT_EQ(log->enter, 1);  // still standing: no exit, no new enter
    EXPECT_EQ(log->exit, 0);
}

TEST_F(PhysicsTest, ATurnedBodyMirrorsItsChildCollidersWithoutEndingItsContacts) {
    floorAt(scene(), "Floor", {0, 0}, {20, 1});
    GameObject* hero = makeObject(scene(), "Hero", {0, 1.2f});
    addBody(hero);
    auto* feet = hero->AddComponent<CapsuleCollider2D>();
    feet->size = {0.6f, 1.4f};
    GameObject* weapon = scene().CreateGameObject("Weapon", hero);
    weapon->transform().setLocalPosition({0.5f, 0, 0});
    auto* blade = addBox(weapon, {1, 0.2f}, true);
    // The child's position and the collider's offset add up to 0.5 + 0.5 = 1.0, and both must
    // change sign when the hero turns.
    blade->offset = {0.5f, 0};
    auto* log = hero->AddComponent<ContactLog>();
    seconds(0.5);
    ASSERT_EQ(log->enter, 1);
    EXPECT_NEAR(blade->bounds().center().x, 1.0f, 1e-4f);

    // A 2D body cannot turn about the y axis, so a half turn has to reach the shapes as a
    // mirroring in x.
    hero->transform().setLocalEulerAngles({0, 180, 0});  // face left
    frames(3);
    // Read after the steps, because the capsule rests at about 0.5 + 0.7 = 1.2 and the blade rides
    // at that height.
    float y = weapon->transform().position().y;
    EXPECT_NEAR(blade->bounds().center().x, -1.0f, 1e-4f);
    EXPECT_EQ(names(world().overlapPoint({-1, y})), (std::vector<std::string>{"Weapon"}));
    EXPECT_TRUE(world().overlapPoint({1, y}).empty());
    EXPECT_EQ(log->enter, 1);  // still standing: no exit, no new enter
    EXPECT_EQ(log->exit, 0);
}

TEST_F(PhysicsTest, KinematicBodiesFollowTheirVelocityAndIgnoreGravity) {
    GameObject* platform = makeObject(scene(), "Platform", {0, 0});
    auto* rb = addBody(platform);
    // The gravity scale is left alone, so it is the body type that keeps the platform from
    // falling.
    rb->bodyType = RigidbodyType2D::Kinematic;
    addBox(platform, {3, 0.5f});
    rb->setVelocity({1, 0});
    seconds(1);
    EXPECT_NEAR(platform->transform().position().x, 1.0f, 0.01f);
    // Compared exactly, since no force may act on the vertical axis at all.
    EXPECT_EQ(platform->transform().position().y, 0.0f);
}

}  // namespace
