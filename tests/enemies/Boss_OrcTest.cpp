// The orc boss on a headless floor, each attack forced by the scripted skill
// draw: clips, waits, hits, effects, bullets, the timer and the return to
// idle; no steering during attacks; the ground hit's three marching waves.
#include "enemies/Boss_Orc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.h"

namespace {

using namespace boss_test;
using testing_support::TestFighter;

// Forces the orc's five attacks by number and checks what comes out of them, from the clips to the
// bullets on the floor. SetUp prepares the hero and templates, Orc() builds a boss with known
// records, and Engage starts the attack that the test then follows frame by frame. The timing
// tests count frames from an observed event, such as the first wave, so they do not depend on how
// long the flight takes. Effects and shots pile up in lists shared by a whole test, which matters
// where one test uses two orcs.
class Boss_OrcTest : public BossRoomTest {
  protected:
    static constexpr float HERO_X = 3;

    void SetUp() override {
        BossRoomTest::SetUp();
        hero = Hero({HERO_X, StandingOn(0)});
        BulletTemplate("Test/RotationAxe");
        BulletTemplate("Test/ExplosionWave");
    }
    // As the caller's setup comes last, it can change what the defaults below have set.
    Boss_Orc* Orc(const std::function<void(Boss_Orc&)>& setup = nullptr) {
        return Boss<Boss_Orc>("Orc", [&](Boss_Orc& o) {
            o.attackSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
            o.attackSkill.skillAreaSize = 10;
            o.jumpSkill = Leap(Skill::HERO_ARMING_SWORD_SKILL_JUMP);
            o.throwSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE);
            o.throwSkill.skillAreaSize = 10;
            // The two times are the hit delay and the rest delay: 0.2 s is 12 frames before the
            // launch at speed 6.
            o.dashSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_DASH, 0.2f, 0.4f);
            o.dashSkill.skillAreaSize = 10;
            o.dashSkill.momentumVelocity = {6, 0};
            // The rest delay of 0.9 s is chosen to divide evenly: a third is 0.3 s, or 18 whole
            // frames between waves.
            o.groundHitSkill = Leap(Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT, 0.1f, 0.9f);
            // The first wave starts 1 ahead of the orc and each later one 3 farther, so the three
            // offsets are 1, 4 and 7.
            o.groundHitSkill.skillOffset = {1, 0.5f};
            for (auto [field, name] : {std::pair{&Boss_Orc::jumpAttackEffect1, "jumpAttackEffect1"},
                                       {&Boss_Orc::jumpAttackEffect2, "jumpAttackEffect2"},
                                       {&Boss_Orc::swing, "swing"},
                                       {&Boss_Orc::dashEffect, "dashEffect"}}) {
                o.*field = Effect(&o, name);
            }
            o.RotationAxe = engine::data::TemplateRef("Test/RotationAxe");
            o.orcExplosionWave = engine::data::TemplateRef("Test/ExplosionWave");
            if (setup) setup(o);
        });
    }
    TestFighter* hero = nullptr;
};

// The effect and bullet lists also state what must not appear: the axe throw shows no effect, and
// the dash fires no bullet. The ground hit lists its template three times, once for each wave.
TEST_F(Boss_OrcTest, EachAttackPlaysItsClipsAndDeliversItsHitsEffectsAndBullets) {
    const AttackRow rows[] = {
        {0,
         Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01,
         ATTACK_SPEED,
         {"attack1", "idle"},
         1,
         {"swing"},
         {}},
        {1,
         Skill::HERO_ARMING_SWORD_SKILL_JUMP,
         MOVE_SPEED,
         {"jump_attack_1_1", "jump_attack_1_2", "idle"},
         1,
         {"jumpAttackEffect1+", "jumpAttackEffect2+"},
         {}},
        {2,
         Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE,
         ATTACK_SPEED,
         {"attack2", "idle"},
         0,
         {},
         {"Test/RotationAxe"}},
        {3,
         Skill::HERO_ARMING_SWORD_SKILL_DASH,
         ATTACK_SPEED,
         {"rush_attack_1_1", "rush_attack_1_2", "idle"},
         0,
         {"dashEffect+"},
         {}},
        {4,
         Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT,
         ATTACK_SPEED,
         {"jump_attack_2_1", "jump_attack_2_2", "idle"},
         0,
         {"jumpAttackEffect1+", "jumpAttackEffect2+"},
         {"Test/ExplosionWave", "Test/ExplosionWave", "Test/ExplosionWave"}},
    };
    const auto fresh = [&] { return Orc(); };
    for (const AttackRow& row : rows) CheckAttack(row, fresh, hero);
}

TEST_F(Boss_OrcTest, TheGroundHitsWavesMarchThreeUnitsApartAThirdOfTheRestDelayApart) {
    Boss_Orc* orc = Orc();
    ASSERT_TRUE(Engage(orc, 4, hero));
    // Compared before the test steps any frames, since X(orc) changes once the orc moves.
    EXPECT_FLOAT_EQ(VelocityX(orc), HERO_X - X(orc)) << "leaves the ground at the distance to the target";
    ASSERT_TRUE(framesUntil([&] { return !shots.empty(); }, 200));
    const int64_t landed = engine::Time::frameCount();
    // Where the orc stood as each wave was fired (it may still slide on).
    std::vector<float> from{X(orc)};
    // The limit of 120 frames ends the loop if the orc never becomes free, so the test fails
    // instead of hanging.
    while (orc->state != Skill::None && engine::Time::frameCount() - landed < 120) {
        const size_t fired = shots.size();
        frames(1);
        // Adds one position per frame that brought a new shot. Two waves in the same frame would
        // leave the list short, and the size check below would catch it.
        if (shots.size() > fired) from.push_back(X(orc));
    }
    // The waves come at frames 0, 18 and 36 after the landing, and one more gap of 18 leads to 54.
    EXPECT_EQ(engine::Time::frameCount() - landed, 54)
        << "idle a third of the rest delay after the third wave";
    ASSERT_EQ(shots.size(), 3u);
    ASSERT_EQ(from.size(), 3u);
    const Boss_Orc& o = *orc;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Bullet* wave = shots[i].bullet.get();
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(shots[i].frame - landed, static_cast<int64_t>(18 * i)) << "0.3 s apart";
        // Distance is taken from where the orc stood at that shot, not from the landing spot, so
        // sliding does not spoil it. For the third wave it is 1 + 3 * 2 = 7.
        EXPECT_NEAR(X(wave) - from[i], 1 + 3.0f * static_cast<float>(i), 1e-3f);
        EXPECT_FLOAT_EQ(wave->skill->skillOffset.x, 1 + 3.0f * static_cast<float>(i));
    }
    // If the waves shared the orc's record, moving the offset on for one would move it for the
    // others and for the next ground hit.
    EXPECT_EQ(o.groundHitSkill.skillOffset.x, 1) << "each wave had a record of its own";
}

TEST_F(Boss_OrcTest, NoSteeringReachesItDuringAnAttack) {
    Boss_Orc* orc = Orc();
    ASSERT_TRUE(Engage(orc, 3, hero));  // the dash
    // Two frames past the 12 of the hit delay, so the dash is under way and its rest of 0.4 s has
    // not run out.
    frames(14);
    const float launched = VelocityX(orc);
    EXPECT_EQ(launched, 6);
    orc->MoveStop();
    orc->MoveLeft(4);
    orc->MoveRight(4);
    EXPECT_EQ(VelocityX(orc), launched);
    EXPECT_EQ(orc->direction, ObjectBody::DIRECTION::RIGHT);
    EXPECT_EQ(PictureOf(orc)->name, "rush_attack_1_2");
    // Free again, it walks; in reach with the timer running the gate stops it.
    FramesUntilFree(orc);
    // A move that was ignored during the dash takes effect now, which shows that the attack had
    // blocked it.
    orc->MoveRight(2);
    EXPECT_EQ(VelocityX(orc), 2);
    // Without a running timer the gate could start an attack here, and the checks below would no
    // longer be about stopping.
    ASSERT_GT(orc->skillTimer, 0);
    EXPECT_TRUE(orc->CanUseSkill(hero, nullptr));
    EXPECT_EQ(VelocityX(orc), 0);
    EXPECT_EQ(orc->state, Skill::None);
}

// Covers all five draws, including the throw and the dash, which do not leap themselves.
TEST_F(Boss_OrcTest, NoAttackStartsInTheAir) {
    Boss_Orc* orc = Orc();
    orc->getThisRigidbody2D()->setVelocity({0, 8});
    ASSERT_TRUE(framesUntil([&] { return !orc->ground; }, 10));
    for (int number = 0; number < 5; ++number) {
        EXPECT_TRUE(Engage(orc, number, hero));
        EXPECT_EQ(orc->state, Skill::None);
    }
}

// The two leaping attacks treat death differently: the jump gives up its landing, while the ground
// hit carries on through its effects and all three waves.
TEST_F(Boss_OrcTest, DeathInTheAirEndsTheJumpButTheGroundHitStillLands) {
    Boss_Orc* jumper = Orc();
    ASSERT_TRUE(Engage(jumper, 1, hero));
    ASSERT_TRUE(framesUntil([&] { return !jumper->ground; }, 30));
    jumper->Dead();
    seconds(2);
    EXPECT_TRUE(hero->hits.empty()) << "the jump guards its landing";
    EXPECT_TRUE(Shows().empty());
    // Takes the first orc out of the scene so that it cannot affect the second half.
    scene().DestroyImmediate(&jumper->gameObject());

    // Shows() would otherwise also report anything the first orc had left. The shots need no
    // clearing, as the jump fires none.
    effects.clear();
    Boss_Orc* hitter = Orc();
    ASSERT_TRUE(Engage(hitter, 4, hero));
    ASSERT_TRUE(framesUntil([&] { return PictureOf(hitter)->name == "jump_attack_2_2"; }, 30));
    hitter->Dead();
    // Long enough for the fall and the two gaps of 0.3 s between the waves, with time left for a
    // wrong return to idle to show.
    seconds(2.5);
    EXPECT_EQ(Shows(), (std::vector<std::string>{"jumpAttackEffect1+", "jumpAttackEffect2+"}));
    EXPECT_EQ(shots.size(), 3u);
    EXPECT_EQ(PictureOf(hitter)->name, "dead");
}

}  // namespace
