// The movement kinds: the walker's exact arrival, the jumper's barrier jump,
// the flier's bob around the target height and the planted monster's turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/GControl.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/MonsterFixture.h"

namespace {

using Skill = SkillSystem::ActiveSkillSkills;
using testing_support::TestFlier;
using testing_support::TestJumper;
using testing_support::TestPlanted;
using testing_support::TestWalker;

class MonsterMovementTest : public testing_support::MonsterRoomTest {
  protected:
    static float VX(Monster* m) { return m->getThisRigidbody2D()->velocity().x; }
};

// moveSpeed 2 and a frame of 0.1 s: one step is 0.2.
TEST_F(MonsterMovementTest, AWalkerReachesAPointWithinOneStepExactly) {
    TestWalker* m = Spawn<TestWalker>("Walker", {0, 5});
    scene().Step(0.1f);
    ASSERT_FLOAT_EQ(GControl::deltaTime(), 0.1f);
    m->transform().setPosition({0, 5, 0});

    m->Trace({-0.25f, 9});
    EXPECT_EQ(VX(m), -2);
    EXPECT_EQ(PictureOf(m)->name, "walk");
    EXPECT_EQ(m->direction, ObjectBody::DIRECTION::LEFT);

    m->Trace({-0.15f, 9});
    EXPECT_EQ(VX(m), 0);
    EXPECT_EQ(PictureOf(m)->name, "idle");
    EXPECT_EQ(X(m), -0.15f) << "placed on the point";

    const size_t plays = PictureOf(m)->plays.size();
    m->getThisRigidbody2D()->setVelocity({1, 0});
    m->Trace({-0.15f, 0});
    EXPECT_EQ(VX(m), 1) << "at the point's x nothing moves or stops";
    EXPECT_EQ(PictureOf(m)->plays.size(), plays);

    m->state = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01;
    m->Trace({5, 0});
    m->MoveStop();
    EXPECT_EQ(VX(m), 1) << "an attack holds the walker";
    m->state = Skill::None;
    m->Dead();
    m->Trace({5, 0});
    EXPECT_EQ(VX(m), 1);
}

// A wall 2 high at x 3. With its timer running the jumper walks in place
// against it (Box2D lets it touch and part, so the barrier comes and goes);
// at 0 it jumps at its next touch (the timer then holds moveSpeed), clears
// the wall and, once landed and rested, is free again.
TEST_F(MonsterMovementTest, AJumperClearsAWallOnlyWithItsTimerAtZero) {
    Floor("Ground", {0, -0.5f}, {40, 1});
    Wall("Wall", {3.5f, 1}, {1, 2});
    TestJumper* m = Spawn<TestJumper>("Jumper", {0, StandingOn(0)});
    m->jumpSkill = testing_support::JumpSkill();
    m->skillTimer = 100;
    int touching = 0;
    auto walk = [&] {
        m->Trace({10, 0});
        frames(1);
        touching += m->barrier ? 1 : 0;
    };
    for (int i = 0; i < 180; ++i) walk();
    EXPECT_GT(touching, 0);
    EXPECT_LT(X(m), 3);
    EXPECT_EQ(m->state, Skill::None);
    EXPECT_EQ(PictureOf(m)->name, "walk");

    m->skillTimer = 0;
    for (int i = 0; i < 10 && m->state == Skill::None; ++i) walk();
    ASSERT_EQ(m->state, Skill::HERO_ARMING_SWORD_SKILL_JUMP);
    EXPECT_FLOAT_EQ(m->skillTimer, 2 - 1.0f / 60) << "moveSpeed, then one frame";
    for (int i = 0; i < 180; ++i) walk();
    EXPECT_GT(X(m), 4.2f) << "over the wall";
    EXPECT_EQ(m->state, Skill::None);
    EXPECT_TRUE(m->ground);
    EXPECT_EQ(std::count_if(PictureOf(m)->plays.begin(), PictureOf(m)->plays.end(),
                            [](const auto& p) { return p.name == "jump"; }),
              1);
}

// The target height is below the collider's bottom: the flier sinks a step a
// frame, then keeps the bottom within one step of that height.
TEST_F(MonsterMovementTest, AFlierBobsOneStepAroundTheTargetHeight) {
    TestFlier* m = Spawn<TestFlier>("Flier", {0, 3});
    frames(1);
    EXPECT_TRUE(m->getHitCollider()->isTrigger);
    const float step = 2.0f / 60;
    auto bottom = [&] { return m->getHitCollider()->bounds().min.y; };
    for (int i = 0; i < 60; ++i) {
        m->Trace({0, 1});
        frames(1);
    }
    bool rose = false, sank = false;
    for (int i = 0; i < 10; ++i) {
        const float before = Y(m);
        m->Trace({0, 1});
        frames(1);
        EXPECT_NEAR(bottom(), 1, step * 1.01f);
        rose = rose || Y(m) > before;
        sank = sank || Y(m) < before;
    }
    EXPECT_TRUE(rose && sank);
    EXPECT_EQ(X(m), 0);
}

// A target inside the planted monster's width stops it without a turn; one
// on the edge counts as outside and turns it.
TEST_F(MonsterMovementTest, APlantedMonsterOnlyTurnsAndNotForATargetWithinItsWidth) {
    Floor("Ground", {0, -0.5f}, {40, 1});
    TestPlanted* m =
        Spawn<TestPlanted>("Planted", {0, StandingOn(0)}, MONSTER_STAT, ObjectBody::DIRECTION::LEFT);
    frames(30);
    const float x = X(m);
    const float edge = m->getHitCollider()->bounds().max.x;

    m->Trace({x + 0.2f, 0});
    EXPECT_EQ(m->direction, ObjectBody::DIRECTION::LEFT);
    EXPECT_EQ(PictureOf(m)->name, "idle");

    m->Trace({edge, 0});
    EXPECT_EQ(m->direction, ObjectBody::DIRECTION::RIGHT);
    EXPECT_EQ(PictureOf(m)->name, "turn");
    m->Trace({x - 3, 0});
    EXPECT_EQ(m->direction, ObjectBody::DIRECTION::LEFT);
    frames(30);
    EXPECT_EQ(X(m), x) << "it never moves";
    EXPECT_EQ(m->GetMoveType(), Monster::MONSTER_MOVE_TYPE::PLANTING);
}

}  // namespace
