// The mimic boss on a floor (top at y 0) in a room of the chapter controller
// from x -10 to 30 under a confining shape from y -5 to 8, with five rocks
// below it: each attack forced by the scripted draw, the hop walk, the rock
// fall's placement and watch, the ground condition and a death in mid-air.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "enemies/Boss_Mimic.h"
#include "enemies/SC_Trap.h"
#include "engine/render/CameraRig.h"
#include "run/ChapterController.h"

namespace {

using boss_test::Skill;
using testing_support::RecordedAnimation;
using testing_support::TestFighter;

constexpr float ROOM_LEFT = -10, ROOM_RIGHT = 30;
constexpr float CONFINER_BOTTOM = -5, CONFINER_TOP = 8;

class MimicTest : public boss_test::ChapterTwoBossTest {
  protected:
    void SetUp() override {
        ChapterTwoBossTest::SetUp();
        engine::GameObject* chainObject = scene().CreateGameObject("ChapterController");
        chain = chainObject->AddComponent<ChapterController>();
        auto* confiner = scene().CreateGameObject("Confiner")->AddComponent<engine::ConfinerPolygon>();
        confiner->points = {
            {-20, CONFINER_BOTTOM}, {60, CONFINER_BOTTOM}, {60, CONFINER_TOP}, {-20, CONFINER_TOP}};
        chain->chapterConfinerCollider = confiner;
        chain->clearStagePosX = ROOM_LEFT;
        chain->nowStagePosX = ROOM_RIGHT;
        battleMain->chapterController = chain;
    }

    // A mimic standing at x 0 with its five records, shock, money and
    // `rocks` rocks (trigger boxes that fall through floors), after its first frames.
    Boss_Mimic* Mimic(int rocks = 5) {
        auto* m = Spawn<Boss_Mimic>("Mimic", {0, StandingOn(0)}, BOSS_STAT);
        m->attackSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
        m->jumpSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_JUMP);
        m->jumpSkill.TargetType = SkillSystem::SKILL_TARGET_TYPE::NONE_TARGET;
        m->jumpSkill.momentumVelocity = {1, 8};
        m->moneySpittingSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE);
        m->rockFallingSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT);
        m->rockFallingSkill.momentumVelocity = {0, 6};
        m->tongueLickingSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02);
        m->jumpAction = Effect(m->gameObject(), "Shock");
        m->money = BulletTemplate("Money");
        for (int i = 0; i < rocks; ++i) {
            engine::GameObject* rock = scene().CreateGameObject("Rock" + std::to_string(i), &m->gameObject());
            rock->transform().setLocalPosition({0, 3, 0});
            rock->AddComponent<engine::Rigidbody2D>();
            auto* box = rock->AddComponent<engine::BoxCollider2D>();
            box->size = {1, 1};
            box->isTrigger = true;
            rock->AddComponent<SC_Trap>();
        }
        frames(10);  // it lands
        EXPECT_TRUE(m->ground);
        return m;
    }
    void Attack(Boss_Mimic* m, int32_t index, Character* target) {
        Force(index);
        ASSERT_TRUE(m->CanUseSkill(target, nullptr));
    }
    std::vector<SC_Trap*> Rocks(Boss_Mimic* m) {
        std::vector<SC_Trap*> out;
        for (const auto& r : m->rockObjects) out.push_back(r.get());
        return out;
    }

    ChapterController* chain = nullptr;
};

// ---- each attack, forced ----------------------------------------------------------------

struct AttackRow {
    int32_t index;
    Skill id;
    std::string clip;
    float timer;        // the skill timer the attack sets
    size_t heroHits;    // area hits on the hero, 1.5 in front
    float restSeconds;  // from the delivery (or the landing) to the return to idle
};

class MimicAttackTest : public MimicTest, public testing::WithParamInterface<AttackRow> {};

TEST_P(MimicAttackTest, TheDrawnAttackPlaysDeliversRestsAndReturnsToIdle) {
    const AttackRow& row = GetParam();
    Boss_Mimic* m = Mimic();
    TestFighter* hero = Hero({1.5f, StandingOn(0)});
    const size_t before = PictureOf(m)->plays.size();
    Attack(m, row.index, hero);
    EXPECT_EQ(m->state, row.id);
    EXPECT_FLOAT_EQ(m->skillTimer, row.timer);

    // The delivery: the hit, the bullet, the shock or the rocks' drop.
    int64_t delivered = -1;
    while (m->state != Skill::None && engine::Time::frameCount() < 2000) {
        frames(1);
        const bool now = !hero->hits.empty() || !Fired("Money").empty() ||
                         m->jumpAction->gameObject().activeSelf() ||
                         (!m->rockObjects.empty() && m->rockObjects[0]->gameObject().activeSelf());
        if (now && delivered < 0) delivered = engine::Time::frameCount();
    }
    ASSERT_EQ(m->state, Skill::None);
    ASSERT_GE(delivered, 0);
    const std::vector<std::string> clips = Clips(m, before);
    ASSERT_GE(clips.size(), 2u);
    EXPECT_EQ(clips.front(), row.clip);
    EXPECT_EQ(clips.back(), "idle");
    EXPECT_EQ(hero->hits.size(), row.heroHits);
    if (row.restSeconds >= 0) {
        EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - delivered), row.restSeconds * 60, 1.5);
    }
    if (row.id == Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE) {
        ASSERT_EQ(Fired("Money").size(), 1u);
        EXPECT_EQ(Fired("Money")[0]->target.get(), hero);
    }
    if (row.id == Skill::HERO_ARMING_SWORD_SKILL_JUMP) {
        EXPECT_FLOAT_EQ(m->jumpSkill.momentumVelocity.x, 1.5f) << "the distance to the target";
        EXPECT_TRUE(m->jumpAction->skill);
    }
    if (row.id == Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT) {
        for (SC_Trap* rock : Rocks(m)) EXPECT_FALSE(rock->gameObject().activeSelf());
    }
}

// Bite: attack speed (1) + rest (0.5); tongue and money: the rest alone; the
// jump and the rock fall restart the timer at the move speed (2). The jump
// rests after its landing, which is where its shock shows; the rock fall's
// rest runs beside the rocks' fall, so it ends when the last one is hidden.
INSTANTIATE_TEST_SUITE_P(
    EveryAttack, MimicAttackTest,
    testing::Values(AttackRow{0, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, "attack1", 1, 1, 1.5f},
                    AttackRow{1, Skill::HERO_ARMING_SWORD_SKILL_JUMP, "attack2", 2, 0, 0.5f},
                    AttackRow{2, Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE, "attack3", 1, 0, 0.5f},
                    AttackRow{3, Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT, "attack4", 2, 0, -1},
                    AttackRow{4, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02, "attack5", 1, 1, 0.5f}));

// ---- the hop walk -------------------------------------------------------------------------

// 0.4 s into a pass of the walk clip it slides at its speed; at 0.6 s it
// stands; a completed pass restarts the clip, looping.
TEST_F(MimicTest, ItSlidesOnlyInTheFirstHalfSecondOfEachPassOfItsWalk) {
    Boss_Mimic* m = Mimic(0);
    RecordedAnimation* picture = PictureOf(m);
    struct Case {
        float played;
        bool complete;
        float velocity;
    };
    for (const Case c : {Case{0.4f, false, 2}, Case{0.6f, false, 0}, Case{0.6f, true, 0}}) {
        SCOPED_TRACE(c.played);
        m->MoveRight(2);
        picture->trackTime = c.played;
        picture->complete = c.complete;
        const size_t walks = Plays(m, "walk").size();
        m->MoveRight(2);
        EXPECT_FLOAT_EQ(m->getThisRigidbody2D()->velocity().x, c.velocity);
        EXPECT_EQ(Plays(m, "walk").size(), walks + (c.complete ? 1 : 0));
        EXPECT_TRUE(picture->looping);
    }
}

// ---- the rock fall --------------------------------------------------------------------------

// Rock i drops at left + 5 i + n, raised to the left bound and lowered to the right one.
TEST(MimicRockX, RocksAreSpacedFiveApartFromTheLeftAndHeldInsideTheRoom) {
    struct Case {
        float left, right;
        int32_t shift;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {0, 100, 4, {4, 9, 14, 19, 24}},    // wide room: unclamped
        {-10, 30, 0, {-10, -5, 0, 5, 10}},  // the first rock on the left bound
        {0, 10, 4, {4, 9, 10, 10, 10}},     // past the right bound they pile at it
        {5, 6, 2, {6, 6, 6, 6, 6}},         // a room one unit wide
    };
    for (const Case& c : cases)
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(Boss_Mimic::RockX(i, c.shift, c.left, c.right), c.xs[static_cast<size_t>(i)])
                << c.left << ".." << c.right << " n " << c.shift << " rock " << i;
}

// Started at the mimic and hidden under the effect panel; dropped across the
// room with the drawn shift and heights above the confiner; each hidden once
// below its bottom, and the attack ends in the frame after the last is hidden.
TEST_F(MimicTest, TheRocksDropAcrossTheRoomAndTheFallEndsWhenAllAreBelowTheConfiner) {
    Boss_Mimic* m = Mimic();
    ASSERT_EQ(m->rockObjects.size(), 5u);
    for (SC_Trap* rock : Rocks(m)) {
        EXPECT_EQ(rock->gameObject().parent(), effectPanel);
        EXPECT_FALSE(rock->gameObject().activeSelf());
    }
    chain->nowStagePosX = 8;  // a narrow room: the last two rocks pile at 8
    draws->pushInt(3);        // testSkill
    draws->pushInt(4);        // n
    for (float up : {0.0f, 2.5f, 5.0f, 7.5f, 10.0f}) draws->pushFloat(up);
    frames(1);
    ASSERT_TRUE(m->CanUseSkill(Hero({1.5f, StandingOn(0)}), nullptr));
    ASSERT_TRUE(framesUntil([&] { return m->rockObjects[0]->gameObject().activeSelf(); }, 300));
    const float xs[] = {-6, -1, 4, 8, 8};
    const float ys[] = {8, 10.5f, 13, 15.5f, 18};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(Rocks(m)[i]->transform().position().x, xs[i]) << i;
        EXPECT_NEAR(Rocks(m)[i]->transform().position().y, ys[i], 0.5f) << i;
    }
    int64_t lastHidden = -1;
    while (m->state != Skill::None && engine::Time::frameCount() < 3000) {
        const bool anyShown = Rocks(m)[4]->gameObject().activeSelf();
        frames(1);
        if (anyShown && !Rocks(m)[4]->gameObject().activeSelf()) lastHidden = engine::Time::frameCount();
        for (SC_Trap* rock : Rocks(m))
            if (rock->gameObject().activeSelf()) {
                EXPECT_GT(rock->transform().position().y, CONFINER_BOTTOM - 1)
                    << "hidden within a frame's fall";
            }
    }
    ASSERT_EQ(m->state, Skill::None);
    // The watch that hid the last rock, its frame's wait, then the rest's wait
    // of 0 (the 0.5 s ran out during the fall).
    EXPECT_EQ(engine::Time::frameCount(), lastHidden + 2);
}

// With no rocks the fall ends at its first watch, after the landing, and waits
// out what is left of the rest delay.
TEST_F(MimicTest, WithoutRocksTheFallEndsAtOnceAndWaitsOutTheRest) {
    Boss_Mimic* m = Mimic(0);
    Attack(m, 3, Hero({1.5f, StandingOn(0)}));
    ASSERT_TRUE(framesUntil([&] { return !m->ground; }, 30));
    ASSERT_TRUE(framesUntil([&] { return m->ground; }, 300));
    const int64_t landed = engine::Time::frameCount();
    ASSERT_TRUE(framesUntil([&] { return m->state == Skill::None; }, 300));
    EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - landed), 0.5 * 60, 2);
}

// ---- the ground -----------------------------------------------------------------------------

// Between take-off and landing nothing starts, even with the timer at 0; a
// barrier jump without a target keeps the momentum the record last had.
TEST_F(MimicTest, ItStartsNoAttackInTheAirAndTheBarrierJumpKeepsItsMomentum) {
    Boss_Mimic* m = Mimic(0);
    TestFighter* hero = Hero({3, StandingOn(0)});
    Attack(m, 1, hero);
    EXPECT_FLOAT_EQ(m->jumpSkill.momentumVelocity.x, 3);
    ASSERT_TRUE(framesUntil([&] { return !m->ground; }, 60));
    for (int i = 0; i < 5 && !m->ground; ++i) {
        m->state = Skill::None;  // as a hit would leave it
        m->skillTimer = 0;
        EXPECT_TRUE(m->CanUseSkill(hero, &m->attackSkill));
        EXPECT_EQ(m->state, Skill::None) << "nothing started in the air";
        frames(1);
    }
    ASSERT_TRUE(framesUntil([&] { return m->ground; }, 300));
    frames(5);
    const float last = m->jumpSkill.momentumVelocity.x;
    hero->getThisTransform()->setPosition({20, StandingOn(0), 0});
    m->skillTimer = 0;
    m->state = Skill::None;
    ASSERT_TRUE(m->CanUseSkill(nullptr, nullptr));
    EXPECT_EQ(m->state, Skill::HERO_ARMING_SWORD_SKILL_JUMP);
    EXPECT_EQ(m->jumpSkill.momentumVelocity.x, last) << "no target: the distance it last had";
}

// A mimic that dies in the air goes on to its landing step at once: the
// shock shows in the next frame, where it is, and the task still rests.
TEST_F(MimicTest, AMimicDyingInMidJumpShowsTheLandingShockAtOnce) {
    Boss_Mimic* m = Mimic(0);
    Attack(m, 1, Hero({2, StandingOn(0)}));
    ASSERT_TRUE(framesUntil([&] { return !m->ground; }, 60));
    frames(3);
    m->Dead();
    EXPECT_FALSE(m->jumpAction->gameObject().activeSelf());
    frames(1);
    EXPECT_TRUE(m->jumpAction->gameObject().activeSelf());
    EXPECT_FALSE(m->ground);
    EXPECT_EQ(PictureOf(m)->name, "dead") << "the rest ends without the idle";
    seconds(1);
    EXPECT_EQ(PictureOf(m)->name, "dead");
}

}  // namespace
