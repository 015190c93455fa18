// A walking monster with a desperado brain fighting a hero on Box2D: the
// search, the walk, the attack gate, the attack task with its timer, and the
// hits that cancel an attack or turn the monster round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Desperado_AI_Brain.h"
#include "support/MonsterFixture.h"

namespace {

using Skill = SkillSystem::ActiveSkillSkills;
using testing_support::RecordedAnimation;
using testing_support::TestFighter;
using testing_support::TestWalker;

class MonsterAttackTest : public testing_support::MonsterRoomTest {
  protected:
    void SetUp() override {
        MonsterRoomTest::SetUp();
        Floor("Ground", {0, -0.5f}, {80, 1});
    }
    // Frames in which the clip was started.
    static std::vector<int64_t> Plays(Character* c, const std::string& clip) {
        std::vector<int64_t> at;
        for (const RecordedAnimation::Play& p : PictureOf(c)->plays)
            if (p.name == clip) at.push_back(p.frame);
        return at;
    }
};

// A hero 4 units in front is found and approached; within reach (the hit
// boxes' centres 1 apart) the gate starts the attack, which lands after
// hitDelay through the hero's pipeline; the next one waits for the task and
// the timer (attackSpeed 1, rest 1 + 0.2).
TEST_F(MonsterAttackTest, ItFindsWalksToAndHitsAHeroInFrontThenWaitsForTheNextAttack) {
    TestFighter* hero = Hero({4, StandingOn(0)});
    TestWalker* m = Spawn<TestWalker>("Walker", {0, StandingOn(0)});
    auto* brain = Brain<Desperado_AI_Brain>(m);

    ASSERT_TRUE(framesUntil([&] { return m->state != Skill::None; }, 300));
    EXPECT_EQ(brain->target.get(), hero);
    EXPECT_GT(X(m), 2.5f) << "it walked up to the hero";
    EXPECT_LE(X(hero) - X(m), 1.0f + 0.05f);
    EXPECT_EQ(m->direction, ObjectBody::DIRECTION::RIGHT);
    EXPECT_EQ(PictureOf(m)->name, "attack");
    EXPECT_FLOAT_EQ(m->skillTimer, 1.0f - 1.0f / 60) << "attackSpeed, less the frame it began in";
    const int64_t start = engine::Time::frameCount();

    ASSERT_TRUE(framesUntil([&] { return !hero->hits.empty(); }, 60));
    EXPECT_NEAR(static_cast<double>(hero->hits[0].frame - start), 0.3 * 60, 1.5);
    EXPECT_EQ(hero->hits[0].attacker, m);
    EXPECT_EQ(hero->hits[0].damage, 10);
    EXPECT_FLOAT_EQ(hero->finalStat.hp, 290);

    ASSERT_TRUE(framesUntil([&] { return hero->hits.size() == 2; }, 300));
    const std::vector<int64_t> attacks = Plays(m, "attack");
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_GE(attacks[1] - attacks[0], 90) << "the whole first task (0.3 + 1.2 s) ran before the second";
    EXPECT_EQ(hero->hits[1].frame - attacks[1], hero->hits[0].frame - attacks[0]);
}

// A hit while the blow is being drawn frees the monster: nothing is
// delivered, and the next attack starts once the timer of the cancelled one
// has run out (1 s after it began), not earlier.
TEST_F(MonsterAttackTest, AHitDuringTheHitDelayCancelsTheBlowAndTheTimerStillHolds) {
    TestFighter* hero = Hero({1, StandingOn(0)});
    TestWalker* m = Spawn<TestWalker>("Walker", {0, StandingOn(0)});
    m->attackSkill.hitDelay = 0.5f;
    Brain<Desperado_AI_Brain>(m);
    ASSERT_TRUE(framesUntil([&] { return m->state != Skill::None; }, 120));
    const int64_t start = engine::Time::frameCount();
    frames(6);

    m->Hit(FIGHTER_STAT, ObjectBody::DIRECTION::RIGHT, {0, 0}, hero, false);
    EXPECT_EQ(m->state, Skill::None);
    ASSERT_TRUE(framesUntil([&] { return Plays(m, "attack").size() == 2; }, 120));
    EXPECT_TRUE(hero->hits.empty()) << "the cancelled blow never landed";
    EXPECT_GE(engine::Time::frameCount() - start, 60);
    EXPECT_LE(engine::Time::frameCount() - start, 63);
}

// Facing away, the hero behind is not found; its hit makes it the target,
// and the monster turns, reaches it and strikes.
TEST_F(MonsterAttackTest, AHitFromBehindTurnsTheMonsterOnItsAttacker) {
    TestFighter* hero = Hero({-3, StandingOn(0)});
    TestWalker* m = Spawn<TestWalker>("Walker", {0, StandingOn(0)});
    auto* brain = Brain<Desperado_AI_Brain>(m);
    seconds(1);
    EXPECT_FALSE(brain->target);
    EXPECT_EQ(X(m), 0) << "without a target it stands";

    m->Hit(FIGHTER_STAT, ObjectBody::DIRECTION::RIGHT, {0, 0}, hero, false);
    EXPECT_EQ(brain->target.get(), hero);
    ASSERT_TRUE(framesUntil([&] { return !hero->hits.empty(); }, 300));
    EXPECT_EQ(m->direction, ObjectBody::DIRECTION::LEFT);
}

// The gate on its own: out of reach nothing at all; not ready a stop; ready a
// turn toward the target and the start. A blow of 3 around the monster's
// centre reaches a hero behind it.
TEST_F(MonsterAttackTest, TheGateTestsReachThenTheTimerThenTurnsAndStarts) {
    TestFighter* hero = Hero({-0.6f, StandingOn(0)});
    TestWalker* m = Spawn<TestWalker>("Walker", {0, StandingOn(0)});
    frames(1);
    m->MoveRight(2);  // walking: a stop shows as idle and speed 0

    m->attackSkill.skillOffset = {5, 0};
    EXPECT_FALSE(m->CanUseSkill(hero, nullptr));
    EXPECT_EQ(PictureOf(m)->name, "walk") << "out of reach: no stop";
    EXPECT_EQ(m->direction, ObjectBody::DIRECTION::RIGHT) << "and no turn";

    m->attackSkill.skillOffset = {0, 0};
    m->attackSkill.skillAreaSize = 3;
    m->skillTimer = 0.5f;
    EXPECT_TRUE(m->CanUseSkill(hero, nullptr));
    EXPECT_EQ(PictureOf(m)->name, "idle");
    EXPECT_EQ(m->getThisRigidbody2D()->velocity().x, 0);
    EXPECT_EQ(m->direction, ObjectBody::DIRECTION::RIGHT) << "not ready: no turn";
    EXPECT_EQ(m->state, Skill::None);

    m->skillTimer = 0;
    EXPECT_TRUE(m->CanUseSkill(hero, nullptr));
    EXPECT_EQ(m->direction, ObjectBody::DIRECTION::LEFT);
    EXPECT_EQ(m->state, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);

    // Busy: the gate engages but starts nothing new.
    const size_t attacks = Plays(m, "attack").size();
    m->skillTimer = 0;
    EXPECT_TRUE(m->CanUseSkill(hero, nullptr));
    EXPECT_EQ(Plays(m, "attack").size(), attacks);
}

// A condition of the monster's own on its clip holds the start back; an id
// the monster does not map starts nothing; the gate still says engaged.
TEST_F(MonsterAttackTest, TheGateEngagesWithoutStartingWhenTheMonsterCannot) {
    TestFighter* hero = Hero({0.8f, StandingOn(0)});
    TestWalker* m = Spawn<TestWalker>("Walker", {0, StandingOn(0)});
    frames(1);
    m->SetAnimation(m->beshot_Animation, false);
    EXPECT_TRUE(m->CanUseSkill(hero, nullptr));
    EXPECT_EQ(m->state, Skill::None);

    m->Idle();
    m->attackSkill.skill_ID = static_cast<int32_t>(Skill::HERO_ARMING_SWORD_SKILL_DASH);
    EXPECT_TRUE(m->CanUseSkill(hero, nullptr));
    EXPECT_EQ(m->state, Skill::None);
    EXPECT_FALSE(m->skill);
}

// Dying in an attack ends its task at the next step: no blow, no idle.
TEST_F(MonsterAttackTest, AMonsterThatDiesInItsAttackDeliversNothing) {
    TestFighter* hero = Hero({0.8f, StandingOn(0)});
    TestWalker* m = Spawn<TestWalker>("Walker", {0, StandingOn(0)});
    frames(1);
    ASSERT_TRUE(m->CanUseSkill(hero, nullptr));
    ASSERT_EQ(m->state, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
    m->Dead();
    seconds(2);
    EXPECT_TRUE(hero->hits.empty());
    EXPECT_EQ(PictureOf(m)->name, "dead");
}

}  // namespace
