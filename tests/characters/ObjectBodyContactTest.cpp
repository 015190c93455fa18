// The physics body's contact tests on real Box2D with the room fixture:
// landing, walls in front and behind, rising, riding a moving floor; and the
// same tests at their boundaries with contact points placed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collision2D.h"
#include "support/PhysicsRoomFixture.h"

using namespace engine;
using testing_support::TestFighter;
using DIRECTION = ObjectBody::DIRECTION;

namespace {

class ObjectBodyContact : public testing_support::PhysicsRoomTest {
  protected:
    Rigidbody2D* Body(ObjectBody* b) { return b->getThisRigidbody2D(); }
    // A walker: sets the fighter's horizontal speed in every fixed step while on.
    struct Walker : Component {
        Rigidbody2D* rb = nullptr;
        float speed = 0;
        bool on = false;
        void FixedUpdate() override {
            if (on) rb->setVelocity({speed, rb->velocity().y});
        }
    };
};

TEST_F(ObjectBodyContact, ACapsuleFighterLandsGroundedAndWithoutABarrier) {
    Floor("Ground", {0, 0}, {40, 1});
    TestFighter* f = Fighter("Hero", {0, 3}, Side::Ally);
    f->direction = DIRECTION::RIGHT;
    seconds(0.3);
    EXPECT_FALSE(f->ground);  // still falling
    seconds(1.5);
    EXPECT_NEAR(f->transform().position().y, StandingOn(0.5f), 0.02f);
    EXPECT_TRUE(f->ground);
    EXPECT_FALSE(f->barrier);
    EXPECT_TRUE(f->isContactMoveObject);  // any floor tagged as one is ridden
}

TEST_F(ObjectBodyContact, APlainBoxFighterIsNeverGroundedByAFloor) {
    // Why hit boxes are capsules: a box touches a floor at its two bottom
    // corners, which lie on the edges of its bounds (they leave out Box2D's
    // collision skin), so the ground test never passes.
    Floor("Ground", {0, 0}, {40, 1});
    GameObject* o = scene().CreateGameObject("Crate");
    o->setLayer(ENEMY_HIT_LAYER);
    o->transform().setLocalPosition({0, 2, 0});
    o->AddComponent<Rigidbody2D>()->constraints = RigidbodyConstraints2D::FreezeRotation;
    o->AddComponent<BoxCollider2D>()->size = FIGHTER_SIZE;
    auto* f = o->AddComponent<TestFighter>();
    f->direction = DIRECTION::RIGHT;
    seconds(1.5);
    EXPECT_NEAR(o->transform().position().y, StandingOn(0.5f), 0.02f);  // it stands ...
    EXPECT_FALSE(f->ground);                                            // ... but not on ground
    EXPECT_FALSE(f->isContactMoveObject);
}

TEST_F(ObjectBodyContact, AWallInFrontSetsTheBarrierAndOneBehindDoesNot) {
    Floor("Ground", {0, 0}, {40, 1});
    Wall("Wall", {3, 2.5f}, {1, 4});  // its left face at x 2.5
    TestFighter* f = Fighter("Hero", {0, StandingOn(0.5f)}, Side::Ally);
    f->direction = DIRECTION::RIGHT;
    auto* walk = f->gameObject().AddComponent<Walker>();
    walk->rb = Body(f);
    walk->speed = 3;
    walk->on = true;
    seconds(2);  // walked into the wall and keeps pressing
    // Stopped at the wall, short of it by the two shapes' collision skins.
    EXPECT_NEAR(f->transform().position().x, 2.5f - FIGHTER_SIZE.x * 0.5f, 0.06f);
    EXPECT_TRUE(f->barrier);
    EXPECT_TRUE(f->ground);

    // Facing away from the wall while still touching it: no barrier.
    walk->on = false;
    f->MoveLeft();
    frames(2);
    EXPECT_FALSE(f->barrier);
    EXPECT_TRUE(f->ground);
}

TEST_F(ObjectBodyContact, AFighterAgainstAWallsSideFaceFallsToTheFloor) {
    // Put by the wall with its round bottom below the wall's top, touching the
    // side face or a hair off it: nothing holds it up. (A capsule's straight
    // part once carried Box2D's collision skin past the round ends at their
    // widest, a ledge that caught on the wall's top edge.)
    struct Case {
        const char* what;
        float belowTop;  // how far the fighter's bottom lies below the wall's top
        float gap;       // between the fighter's side and the wall's face
    };
    const Case cases[] = {
        {"round end on the edge, as the hero hung", 0.385f, 0.01f},
        {"round end on the edge, touching", 0.39f, 0.0f},
        {"round end just below the edge", 0.41f, 0.005f},
        {"bottom just under the top", 0.05f, 0.01f},
        {"half way down", 0.9f, 0.01f},
    };
    // Each case by a wall of its own, far apart on one floor.
    Floor("Ground", {0, -0.5f}, {400, 1});  // top at 0
    struct Placed {
        std::string what;
        TestFighter* fighter;
    };
    std::vector<Placed> placed;
    float wallX = -180;
    for (const bool wallOnTheRight : {true, false}) {
        for (const Case& c : cases) {
            Floor("Wall", {wallX, 0.94f}, {1, 1.88f});  // a wall of the rooms, its top at 1.88
            const float side = 0.5f + c.gap + FIGHTER_SIZE.x * 0.5f;
            TestFighter* f = Fighter(
                "Hero",
                {wallOnTheRight ? wallX - side : wallX + side, 1.88f - c.belowTop + FIGHTER_SIZE.y * 0.5f},
                Side::Ally);
            f->direction = wallOnTheRight ? DIRECTION::RIGHT : DIRECTION::LEFT;
            placed.push_back(
                {std::string(c.what) + (wallOnTheRight ? ", wall on the right" : ", wall on the left"), f});
            wallX += 20;
        }
    }
    seconds(1);
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.what);
        EXPECT_NEAR(p.fighter->transform().position().y, StandingOn(0), 0.02f);
        EXPECT_TRUE(p.fighter->ground);
    }
}

TEST_F(ObjectBodyContact, ABodyRisingFastIsNotGroundedByTheFloorThatLiftsIt) {
    // Two lifts rise into two fighters hanging just above them: the fast one
    // pushes its fighter up at 3 units a second, the slow one at 0.5.
    MovingFloor("FastLift", {0, 0}, {4, 1}, {0, 3});
    MovingFloor("SlowLift", {10, 0}, {4, 1}, {0, 0.5f});
    TestFighter* fast = Fighter("Fast", {0, StandingOn(0.5f) + 0.05f}, Side::Ally);
    TestFighter* slow = Fighter("Slow", {10, StandingOn(0.5f) + 0.05f}, Side::Ally);
    seconds(0.5);
    EXPECT_GE(Body(fast)->velocity().y, 1.0f);
    EXPECT_FALSE(fast->ground);
    EXPECT_TRUE(slow->ground);
}

TEST_F(ObjectBodyContact, AFighterStandingOnAMovingFloorIsCarriedAndItsOwnMovesMoveTheMarker) {
    Floor("Ground", {0, -10}, {200, 1});
    GameObject* raft = MovingFloor("Raft", {0, 0}, {12, 1}, {2, 0});
    TestFighter* f = Fighter("Hero", {0, StandingOn(0.5f)}, Side::Ally);
    seconds(0.5);
    ASSERT_TRUE(f->ground);
    ASSERT_TRUE(f->isContactMoveObject);
    ASSERT_TRUE(f->Obj_moveObjectPos);
    EXPECT_EQ(f->Obj_moveObjectPos->parent(), raft);
    auto offset = [&] { return f->transform().position().x - raft->transform().position().x; };
    const float start = offset();
    seconds(1);  // standing still: carried along, its place on the raft kept
    EXPECT_NEAR(offset(), start, 0.05f);
    EXPECT_GT(raft->transform().position().x, 2.5f);

    // Walking on the raft moves the marker with the fighter ...
    auto* walk = f->gameObject().AddComponent<Walker>();
    walk->rb = Body(f);
    walk->speed = -1;  // walking left while the raft goes right
    walk->on = true;
    seconds(0.5);
    walk->on = false;
    Body(f)->setVelocity({0, 0});
    frames(1);
    const float moved = offset();
    EXPECT_NEAR(moved, start - 1.5f, 0.1f);
    EXPECT_NEAR(f->Obj_moveObjectPos->transform().position().x, f->transform().position().x, 0.05f);
    // ... and the fighter is carried from its new place.
    seconds(1);
    EXPECT_NEAR(offset(), moved, 0.05f);
}

// Contact points placed by hand against a fighter standing still at the origin
// (hit box 0.8 x 1.8: x -0.4 .. 0.4, y -0.9 .. 0.9).
class ObjectBodyPoints : public ObjectBodyContact {
  protected:
    void SetUp() override {
        ObjectBodyContact::SetUp();
        f = Fighter("Hero", {0, 0}, Side::Ally);
        f->FreezeGravity();
        other = Wall("Other", {0, -50}, {1, 1});
        frames(1);
    }
    void Touch(std::initializer_list<Vec2> points, Vec2 velocity = {0, 0}) {
        Body(f)->constraints = RigidbodyConstraints2D::FreezeRotation;
        Body(f)->setVelocity(velocity);
        Collision2D c;
        c.collider = other->GetComponent<Collider2D>();
        c.otherCollider = f->getHitCollider();
        c.otherRigidbody = Body(f);
        for (Vec2 p : points) c.contacts.push_back({p, {0, 1}, 0});
        f->OnCollisionStay2D(c);
    }
    TestFighter* f = nullptr;
    GameObject* other = nullptr;
};

TEST_F(ObjectBodyPoints, GroundNeedsEveryPointBelowTheCentreWithinTheHalfWidthAndNoFastRise) {
    struct Row {
        const char* what;
        std::vector<Vec2> points;
        float rise;
        bool grounded;
    };
    const Bounds2D b = f->getHitCollider()->bounds();
    const float half = b.size().x * 0.5f;
    const Row rows[] = {
        {"feet", {{0, -0.9f}}, 0, true},
        {"no points", {}, 0, true},
        {"rising at 0.99", {{0, -0.9f}}, 0.99f, true},
        {"rising at 1.0", {{0, -0.9f}}, 1.0f, false},
        {"falling fast", {{0, -0.9f}}, -20, true},
        {"at the centre height", {{0, 0}}, 0, false},
        {"just below it", {{0, -0.001f}}, 0, true},
        {"one on the half width", {{0.1f, -0.9f}, {half, -0.9f}}, 0, false},
        {"one on the other half width", {{-half, -0.9f}, {0.1f, -0.9f}}, 0, false},
        {"both inside", {{-0.39f, -0.9f}, {0.39f, -0.9f}}, 0, true},
    };
    for (const Row& r : rows) {
        f->ground = false;
        Body(f)->constraints = RigidbodyConstraints2D::FreezeRotation;
        Body(f)->setVelocity({0, r.rise});
        Collision2D c;
        c.collider = other->GetComponent<Collider2D>();
        for (Vec2 p : r.points) c.contacts.push_back({p, {0, 1}, 0});
        f->OnCollisionStay2D(c);
        EXPECT_EQ(f->ground, r.grounded) << r.what;
    }
    // The test never clears ground; a contact's end does.
    f->ground = true;
    Touch({{0, 0.5f}});
    EXPECT_TRUE(f->ground);
    f->OnCollisionExit2D(Collision2D{});
    EXPECT_FALSE(f->ground);
    EXPECT_FALSE(f->barrier);
    EXPECT_FALSE(f->isContactMoveObject);
}

TEST_F(ObjectBodyPoints, ABarrierIsAPointLessThanATenthAndAHalfInsideTheFrontEdge) {
    const Bounds2D b = f->getHitCollider()->bounds();
    struct Row {
        DIRECTION facing;
        float x, y;
        bool barrier;
    };
    const Row rows[] = {
        {DIRECTION::RIGHT, 0.3f, 0, true},         // 0.1 inside
        {DIRECTION::RIGHT, 0.2f, 0, false},        // 0.2 inside
        {DIRECTION::RIGHT, 0.6f, 0, true},         // 0.2 beyond
        {DIRECTION::RIGHT, 0.26f, 0, true},        // 0.14 inside
        {DIRECTION::RIGHT, 0.24f, 0, false},       // 0.16 inside
        {DIRECTION::RIGHT, -0.4f, 0, false},       // the back edge
        {DIRECTION::RIGHT, 0.4f, b.max.y, false},  // the top edge
        {DIRECTION::RIGHT, 0.4f, b.min.y, false},  // the bottom edge
        {DIRECTION::LEFT, -0.3f, 0, true},        {DIRECTION::LEFT, -0.2f, 0, false},
        {DIRECTION::LEFT, -0.6f, 0, true},        {DIRECTION::LEFT, 0.4f, 0, false},
    };
    for (const Row& r : rows) {
        f->direction = r.facing;
        f->barrier = !r.barrier;
        Touch({{r.x, r.y}});
        EXPECT_EQ(f->barrier, r.barrier)
            << "facing " << static_cast<int>(r.facing) << " at " << r.x << ", " << r.y;
    }
    // The first point that counts decides; each step starts from no barrier.
    f->direction = DIRECTION::RIGHT;
    Touch({{0, 0}, {0.35f, 0.2f}});
    EXPECT_TRUE(f->barrier);
    Touch({{0, -0.9f}});
    EXPECT_FALSE(f->barrier);
}

TEST_F(ObjectBodyPoints, WithoutAHitColliderNeitherTestRuns) {
    scene().Destroy(f->gameObject().GetComponent<CapsuleCollider2D>());
    frames(1);  // the cached hit box is gone: a weak handle, not a dangling one
    EXPECT_EQ(f->getHitCollider(), nullptr);
    f->barrier = true;
    Touch({{0, -0.9f}});
    EXPECT_FALSE(f->ground);
    EXPECT_FALSE(f->barrier);  // cleared, then nothing to test against
}

}  // namespace
