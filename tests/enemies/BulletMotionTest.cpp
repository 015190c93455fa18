// How a bullet is placed and moves: the throw's arc (to a point ahead, to a
// target, and the throws that have no arc), the launch along the facing, and
// placement under the effect panel or under the firing fighter.
#include <gtest/gtest.h>

#include <cmath>

#include "CombatObjectsFixture.h"
#include "engine/DiagnosticLog.h"
#include "support/LogCapture.h"

using namespace combat_test;
using engine::Vec3;

namespace {

// Fires bullets with a chosen transport and reads back their world positions, which the tests
// compare with a start taken right after Init.
class BulletMotionTest : public CombatObjectsTest {
  protected:
    // A THORN bullet (it passes through floors) of a long window, fired from
    // 5 above the owner's origin.
    Bullet* Fire(TRANSPORT transport, float speed, DIRECTION facing, Character* aim = nullptr) {
        Bullet* b = MakeBullet(EXPLOSION::THORN, transport, {0.5f, 0.5f});
        b->speed = speed;
        // Longer than the flights in these tests, so the window does not end a bullet midway; the
        // looping tests destroy theirs by hand.
        b->duration = 10;
        if (facing == DIRECTION::RIGHT)
            owner->MoveRight();
        else
            owner->MoveLeft();
        // Init comes last because it takes the direction from the owner's current facing.
        b->Init(owner, Skill({0, 5}), aim);
        return b;
    }
    static Vec3 At(const Bullet* b) { return b->gameObject().transform().position(); }
};

// Without a target the end point lies moveSpeed ahead at the starting height, and the arc peaks at
// half that distance. Here the distance is 7 and the peak 3.5, with a rise speed of 2 * 3.5 = 7
// and a gravity of 2 * 3.5 * 3.5 / 3.5 = 7.
TEST_F(BulletMotionTest, AThrowWithoutTargetArcsTheOwnersMoveSpeedAhead) {
    for (DIRECTION facing : {DIRECTION::RIGHT, DIRECTION::LEFT}) {
        SCOPED_TRACE(facing == DIRECTION::RIGHT ? "right" : "left");
        owner->finalStat.moveSpeed = 7;
        // Half of 7 at 3.5 a second: up for 1 s, down again by 2 s.
        Bullet* b = Fire(TRANSPORT::THROWING, 3.5f, facing);
        const Vec3 start = At(b);
        const float side = facing == DIRECTION::RIGHT ? 1.0f : -1.0f;
        float top = start.y;
        // 120 frames are the full 2 s flight; the height is sampled on each frame because the peak
        // falls in the middle.
        for (int i = 0; i < 120; ++i) {
            frames(1);
            top = std::max(top, At(b).y);
        }
        EXPECT_NEAR(top - start.y, 3.5f, 1e-3f);
        EXPECT_NEAR(At(b).x, start.x + side * 7, 1e-3f);
        EXPECT_NEAR(At(b).y, start.y, 1e-3f);
        // Ten frames past the end point drop it by about 7/6 + 3.5/36 = 1.26, well beyond the 0.5
        // asked for.
        frames(10);
        EXPECT_LT(At(b).y, start.y - 0.5f) << "it falls on past the end point";
        EXPECT_EQ(At(b).z, 0);
        // The window of 10 s is still open, so the bullet is removed here and a frame is run
        // before the next facing.
        scene().Destroy(&b->gameObject());
        frames(1);
    }
}

// The arc peaks at half the distance to the target, about 5.1, while the target is 10 up. The
// height is never reached, so the flight time has no real root; the motion must log this and still
// give finite speeds.
TEST_F(BulletMotionTest, AThrowAtATargetFarAboveLogsTheNegativeTermAndFliesOn) {
    testing_support::LogCapture log;
    engine::DiagnosticLog::setSwitch("LOG_PLAY", true);
    // Owner origin y 1.4: the bullet starts at (-10, 6.4); the target stands 2 ahead and 10 above.
    auto* aim = BareFighter("Aim", {-8, 16.4f}, Side::Ally);
    // The target has to stay where it was put, since the expected speeds are worked out from its
    // position.
    aim->FreezeGravity();
    frames(1);
    const float speed = 4;
    Bullet* b = Fire(TRANSPORT::THROWING, speed, DIRECTION::RIGHT, aim);
    const Vec3 start = At(b);
    frames(1);
    // One line after the first frame of motion; the assertion also guards the index below.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("[ Bullet ] -> RunBulletMotion() - disc -"), std::string::npos)
        << log.lines[0];

    // With the root taken as 1: vy = 2 speed, g = 2 speed^2 / h, T = (2 vy + 1) / (2 g).
    const float h = std::sqrt(2.0f * 2.0f + 10.0f * 10.0f) / 2;
    const float g = 2 * speed * speed / h;
    // The leading 2 is the horizontal distance to the target. With speed 4, g is about 6.28, the
    // flight time about 1.35 s and vx about 1.48.
    const float vx = 2 / ((2 * 2 * speed + 1) / (2 * g));
    // Together with the frame run before the log check this makes 60 frames.
    frames(59);  // one second of flight
    EXPECT_NEAR(At(b).x, start.x + vx * 1, 1e-3f);
    EXPECT_NEAR(At(b).y, start.y + 2 * speed - g / 2, 1e-3f);
}

// Both rows would make the arc's formula divide by zero: no speed gives zero gravity, and a
// moveSpeed of 0 without a target gives zero distance. The bullet must hold its position and still
// follow its timetable.
TEST_F(BulletMotionTest, AThrowWithoutAnArcStaysInPlaceAndEndsAsUsual) {
    struct Row {
        const char* what;
        float speed, ownerMoveSpeed;
    };
    for (Row row : {Row{"no speed", 0, 7}, Row{"start and end coincide", 3, 0}}) {
        SCOPED_TRACE(row.what);
        owner->finalStat.moveSpeed = row.ownerMoveSpeed;
        Bullet* b = MakeBullet(EXPLOSION::BOMB, TRANSPORT::THROWING, {0.5f, 0.5f});
        b->speed = row.speed;
        b->waiting = 0.2f;
        b->duration = 0.5f;
        b->finish_Animation = {"burst", false, 0.2f};
        engine::Ref<Bullet> alive(b);
        b->Init(owner, Skill({0, 5}), nullptr);
        const Vec3 placed = At(b);
        // The bullet ends at 0.2 + 0.5 = 0.7 s and its finish clip starts 0.2 s earlier, so at 0.6
        // s the burst is playing. The next wait reaches 0.8 s, past the end.
        seconds(0.6);
        ASSERT_TRUE(alive);
        EXPECT_TRUE(std::isfinite(At(b).x) && std::isfinite(At(b).y));
        EXPECT_EQ(At(b), placed);
        EXPECT_EQ(PictureOf(b)->name, "burst");
        seconds(0.2);
        EXPECT_FALSE(alive);
    }
}

// The rotation counts twice in the direction of flight: a bullet turned by 30 degrees travels
// along 60, which at speed 6 is 3 across and about 5.2 up per second.
TEST_F(BulletMotionTest, ALaunchFliesAlongTheFacingAndARotatedOneIsTurnedTwice) {
    struct Row {
        const char* what;
        DIRECTION facing;
        float rotation;  // degrees, set after Init
        float dx, dy;    // per second at speed 6
    };
    const float c60 = 6 * std::cos(60 * 3.14159265f / 180), s60 = 6 * std::sin(60 * 3.14159265f / 180);
    for (Row row : {Row{"right", DIRECTION::RIGHT, 0, 6, 0}, Row{"left", DIRECTION::LEFT, 0, -6, 0},
                    Row{"right, turned 30 degrees", DIRECTION::RIGHT, 30, c60, s60}}) {
        SCOPED_TRACE(row.what);
        Bullet* b = Fire(TRANSPORT::LAUNCHING, 6, row.facing);
        // Set after Init but before the first frame, so the whole second is flown with it.
        b->gameObject().transform().setLocalRotation(row.rotation);
        const Vec3 start = At(b);
        seconds(1);
        EXPECT_NEAR(At(b).x - start.x, row.dx, 1e-3f);
        EXPECT_NEAR(At(b).y - start.y, row.dy, 1e-3f);
        scene().Destroy(&b->gameObject());
        frames(1);
    }
}

// A speed of 6 is given on purpose: these two transports must ignore it.
TEST_F(BulletMotionTest, ReturningAndFollowingBulletsStayWherePlaced) {
    for (TRANSPORT t : {TRANSPORT::RETURNING, TRANSPORT::FOLLOWING}) {
        Bullet* b = Fire(t, 6, DIRECTION::RIGHT);
        const Vec3 start = At(b);
        seconds(1);
        EXPECT_EQ(At(b), start);
        scene().Destroy(&b->gameObject());
        frames(1);
    }
}

TEST_F(BulletMotionTest, UnderThePanelItTurnsToTheOwnerUnderAFighterItKeepsItsTurn) {
    // This test runs no frames of its own, so the owner stays at exactly (3, 2). The offset of 1.5
    // then gives x 4.5 facing right and 1.5 facing left.
    owner->getThisTransform()->setPosition({3, 2, 0});
    struct Row {
        DIRECTION facing;
        float x;
        bool turned;
    };
    for (Row row : {Row{DIRECTION::RIGHT, 4.5f, false}, Row{DIRECTION::LEFT, 1.5f, true}}) {
        if (row.facing == DIRECTION::RIGHT)
            owner->MoveRight();
        else
            owner->MoveLeft();
        Bullet* onPanel = MakeBullet(EXPLOSION::THORN);
        onPanel->Init(owner, Skill({1.5f, 0.5f}), nullptr);
        EXPECT_EQ(onPanel->direction, row.facing);
        EXPECT_EQ(onPanel->gameObject().transform().turned(), row.turned);
        EXPECT_EQ(At(onPanel), (Vec3{row.x, 2.5f, 0}));

        Bullet* beam = MakeBullet(EXPLOSION::THORN, TRANSPORT::RETURNING, {4, 1}, 0, &owner->gameObject());
        beam->Init(owner, Skill({1.5f, 0.5f}), nullptr);
        EXPECT_EQ(beam->direction, row.facing);
        // The parent already carries the turn; a turn of its own on top would cancel it and show
        // the beam facing the wrong way.
        EXPECT_FALSE(beam->gameObject().transform().localTurned());
        // The local offset keeps its sign for both facings, unlike the panel bullet, whose x
        // offset is mirrored when it is placed.
        EXPECT_EQ(beam->gameObject().transform().localPosition(), (Vec3{1.5f, 0.5f, 0}));
        EXPECT_EQ(At(beam), (Vec3{row.x, 2.5f, 0})) << "the fighter's turn mirrors its child";
        scene().Destroy(&onPanel->gameObject());
        scene().Destroy(&beam->gameObject());
    }
}

// Placed 3 above the owner's origin, where a body under gravity would drop within the second.
TEST_F(BulletMotionTest, PhysicsNeverMovesABullet) {
    Bullet* b = MakeBullet(EXPLOSION::THORN);
    b->duration = 5;
    owner->MoveRight();
    b->Init(owner, Skill({1, 3}), nullptr);
    const Vec3 placed = At(b);
    EXPECT_TRUE(b->getHitCollider()->isTrigger);
    seconds(1);
    EXPECT_EQ(At(b), placed) << "no fall, no push";
}

// With no owner to take a place or stats from, Init leaves the position set beforehand and the
// damage at 0, but must still start the window that ends the bullet.
TEST_F(BulletMotionTest, ABulletWithoutOwnerStaysUnplacedAndStillEnds) {
    Bullet* b = MakeBullet(EXPLOSION::BOMB);
    b->getThisTransform()->setPosition({0, 8, 0});
    b->duration = 0.5f;
    engine::Ref<Bullet> alive(b);
    b->Init(nullptr, Skill(), nullptr);
    EXPECT_EQ(At(b), (Vec3{0, 8, 0}));
    EXPECT_EQ(b->stat.damage, 0);
    seconds(0.6);
    EXPECT_FALSE(alive);
}

// A beam under its fighter whose room is put to sleep has lost its tasks: it
// goes rather than hang there with its window open when the room wakes.
TEST_F(BulletMotionTest, ABeamWhoseFighterIsDeactivatedGoes) {
    engine::GameObject* room = scene().CreateGameObject("Room");
    // Chains room, fighter and beam, so that switching off the room reaches the beam through its
    // fighter.
    owner->gameObject().setParent(room, true);
    Bullet* beam = MakeBullet(EXPLOSION::BOMB, TRANSPORT::RETURNING, {4, 1}, 0, &owner->gameObject());
    // Far longer than the two frames run here, so the beam's end cannot be put down to its window.
    beam->duration = 5;
    engine::Ref<Bullet> alive(beam);
    beam->Init(owner, Skill(), nullptr);
    frames(1);
    room->SetActive(false);
    frames(1);
    EXPECT_FALSE(alive);
}

}  // namespace
