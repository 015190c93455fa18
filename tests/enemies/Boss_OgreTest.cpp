// The ogre boss on a headless floor, each attack forced by the scripted skill
// draw: clips, waits, hits, effects, bullets, the timer and the return to
// idle; the leaps aimed at the target; no attack in the air; steering by clip.
#include "enemies/Boss_Ogre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.h"

namespace {

using namespace boss_test;
using testing_support::RecordedAnimation;
using testing_support::TestFighter;

// Drives a live ogre through the gate and then reads back the traces it leaves: state, timer,
// clip, velocity, hits, effects and fired bullets. SetUp makes the hero and bullet templates, each
// test builds its ogre with Ogre(), and Engage forces an attack by number, after which the test
// steps frames until the outcome shows. The tests of steering skip the attack and set clip, timer
// or velocity by hand. Frame counts rest on 60 frames a second, so 0.3 s is 18 frames.
class Boss_OgreTest : public BossRoomTest {
  protected:
    // The leap test derives its expected launch speed from this position, and the reach of 10
    // given to the chop and rush has to cover it.
    static constexpr float HERO_X = 3;

    // The base room must be set up first, since the hero and the templates are put into it. The
    // template names must match the references that Ogre() assigns.
    void SetUp() override {
        BossRoomTest::SetUp();
        hero = Hero({HERO_X, StandingOn(0)});
        BulletTemplate("Test/GasBomb");
        BulletTemplate("Test/ExplosionWave");
    }
    // The caller's setup runs after the defaults, so a test can override one record and keep the
    // rest.
    Boss_Ogre* Ogre(const std::function<void(Boss_Ogre&)>& setup = nullptr) {
        return Boss<Boss_Ogre>("Ogre", [&](Boss_Ogre& o) {
            o.attackSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
            o.attackSkill.skillAreaSize = 10;
            o.jumpSkill = Leap(Skill::HERO_ARMING_SWORD_SKILL_JUMP);
            o.rushSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_DASH, 0.2f, 0.4f);
            o.rushSkill.skillAreaSize = 10;
            o.rushSkill.momentumVelocity = {6, 0};
            o.groundHitSkill = Leap(Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT);
            // The first element spells out std::pair so that the list's type can be deduced; the
            // braced ones after it take that type. The names are the ones the expected effect
            // lists compare against.
            for (auto [field, name] : {std::pair{&Boss_Ogre::dustSideA, "dustSideA"},
                                       {&Boss_Ogre::dustSideB, "dustSideB"},
                                       {&Boss_Ogre::ground_hit_Effect, "ground_hit_Effect"},
                                       {&Boss_Ogre::dash_dust_Effect, "dash_dust_Effect"},
                                       {&Boss_Ogre::shockEffect, "shockEffect"}}) {
                o.*field = Effect(&o, name);
            }
            o.orgeGasBomb = engine::data::TemplateRef("Test/GasBomb");
            o.orgeExplosionWave = engine::data::TemplateRef("Test/ExplosionWave");
            if (setup) setup(o);
        });
    }
    TestFighter* hero = nullptr;
};

// A row holds the attack number, the state it sets, the timer value, the clips in order, the hits
// on the hero, the effects and the bullets. Attack 1, for example, restarts the timer at the move
// speed where the other three use the attack speed.
TEST_F(Boss_OgreTest, EachAttackPlaysItsClipsAndDeliversItsHitsEffectsAndBullets) {
    const AttackRow rows[] = {
        {0, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, ATTACK_SPEED, {"attack1", "idle"}, 1, {}, {}},
        {1,
         Skill::HERO_ARMING_SWORD_SKILL_JUMP,
         MOVE_SPEED,
         {"jump_attack2_1", "jump_attack2_2", "idle"},
         1,
         {"dustSideA", "dustSideB"},
         {"Test/GasBomb"}},
        {2,
         Skill::HERO_ARMING_SWORD_SKILL_DASH,
         ATTACK_SPEED,
         {"attack2_1", "attack2_2", "idle"},
         0,
         {"shockEffect+", "ground_hit_Effect"},
         {}},
        {3,
         Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT,
         ATTACK_SPEED,
         {"jump_attack1_1", "jump_attack1_2", "idle"},
         0,
         {"ground_hit_Effect", "shockEffect+", "dash_dust_Effect+"},
         {"Test/ExplosionWave"}},
    };
    // CheckAttack gets a factory instead of an ogre, so it can build one for the row it checks.
    const auto fresh = [&] { return Ogre(); };
    for (const AttackRow& row : rows) CheckAttack(row, fresh, hero);
}

// At 60 frames a second the sum is 115 frames. A rest of the 0.6 s rest delay alone would give 18
// + 1 + 36 = 55.
TEST_F(Boss_OgreTest, TheChopRestsItsAttackSpeedLongerThanTheRestDelay) {
    Boss_Ogre* ogre = Ogre();
    ASSERT_TRUE(Engage(ogre, 0, hero));
    // 0.3 s to the blow, a frame to see the ground, then 1 + 0.6 s.
    EXPECT_EQ(FramesUntilFree(ogre), 18 + 1 + 96);
}

TEST_F(Boss_OgreTest, ALeapTakesOffAtTheDistanceToTheTargetAndLandsWithItsBlow) {
    Boss_Ogre* ogre = Ogre();
    ASSERT_TRUE(Engage(ogre, 1, hero));
    // Measured before the test steps any frames, because the ogre's own movement would change the
    // distance that the leap was aimed with.
    const float distance = HERO_X - X(ogre);
    EXPECT_FLOAT_EQ(ogre->jumpSkill.momentumVelocity.x, distance) << "the record keeps it for a barrier jump";
    // Aiming replaces the sideways part alone; the lift stays as the record had it.
    EXPECT_EQ(ogre->jumpSkill.momentumVelocity.y, 8);
    frames(6);  // the hit delay
    EXPECT_FLOAT_EQ(VelocityX(ogre), distance);
    ASSERT_TRUE(framesUntil([&] { return !ogre->ground; }, 10));
    // The second clip has already begun once the ogre is off the ground, so its start marks the
    // take-off and not the touchdown. The bullet awaited next marks the landing.
    const int64_t landing = ClipFrame(ogre, "jump_attack2_2");
    EXPECT_GT(landing, 0);
    ASSERT_TRUE(framesUntil([&] { return !shots.empty(); }, 200));
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_EQ(hero->hits[0].frame, shots[0].frame) << "the blow, the dust and the bomb come with the landing";
    EXPECT_EQ(shots[0].bullet->skill->skill_ID, static_cast<int32_t>(Skill::HERO_ARMING_SWORD_SKILL_JUMP));
}

// The gate answers true even when it starts nothing, so the state has to be checked as well.
TEST_F(Boss_OgreTest, NoAttackStartsInTheAir) {
    Boss_Ogre* ogre = Ogre();
    ogre->getThisRigidbody2D()->setVelocity({0, 8});
    ASSERT_TRUE(framesUntil([&] { return !ogre->ground; }, 10));
    for (int number = 0; number < 4; ++number) {
        // A running timer would also keep the state at None. At zero, the refusal can be put down
        // to being airborne, and it shows that the refused attempts before did not restart the
        // timer.
        ASSERT_EQ(ogre->skillTimer, 0);
        EXPECT_TRUE(Engage(ogre, number, hero));
        EXPECT_EQ(ogre->state, Skill::None);
    }
    ASSERT_TRUE(framesUntil([&] { return ogre->ground; }, 200));
    EXPECT_TRUE(Engage(ogre, 0, hero));
    EXPECT_EQ(ogre->state, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
}

TEST_F(Boss_OgreTest, InReachWithTheTimerRunningItStopsOnlyWhileWalking) {
    Boss_Ogre* ogre = Ogre();
    ogre->skillTimer = 0.5f;
    ogre->MoveRight(2);
    EXPECT_TRUE(ogre->CanUseSkill(hero, nullptr));
    EXPECT_EQ(ogre->state, Skill::None);
    EXPECT_EQ(VelocityX(ogre), 0);
    EXPECT_EQ(PictureOf(ogre)->name, "idle");
    // The speed is set by hand while the idle clip plays, so a stop that ignored the clip would
    // show as 0 here.
    ogre->getThisRigidbody2D()->setVelocity({3, 0});
    ogre->MoveStop();  // the idle clip: nothing
    EXPECT_EQ(VelocityX(ogre), 3);
}

// Steering depends on the clip and on whether it has finished, so the clips are set directly with
// no attack under way. No frames are stepped, which leaves the hand-set barrier and velocity to
// the move calls alone.
TEST_F(Boss_OgreTest, ATakeOffCanBeSteeredNotTurnedAboutAndAPlayedLandingNotAtAll) {
    Boss_Ogre* ogre = Ogre();
    RecordedAnimation* picture = PictureOf(ogre);
    ogre->SetAnimation("jump_attack2_1", false);
    ogre->MoveLeft(4);
    EXPECT_EQ(ogre->direction, ObjectBody::DIRECTION::RIGHT);
    EXPECT_EQ(VelocityX(ogre), 0);
    ogre->MoveRight(4);
    EXPECT_EQ(VelocityX(ogre), 4);
    ogre->barrier = true;
    ogre->MoveRight(4);
    EXPECT_EQ(VelocityX(ogre), 0) << "against a barrier";
    ogre->barrier = false;

    ogre->SetAnimation("jump_attack2_2", false);
    ogre->MoveLeft(4);  // the landing still playing: steered and turned
    EXPECT_EQ(ogre->direction, ObjectBody::DIRECTION::LEFT);
    EXPECT_EQ(VelocityX(ogre), -4);
    // With the landing marked as finished, both moves must be ignored. Their speeds would give 4
    // or -2, so the unchanged -4 proves that neither got through.
    picture->complete = true;
    ogre->MoveRight(4);
    ogre->MoveLeft(2);
    EXPECT_EQ(ogre->direction, ObjectBody::DIRECTION::LEFT);
    EXPECT_EQ(VelocityX(ogre), -4);
    EXPECT_EQ(picture->name, "jump_attack2_2");
}

TEST_F(Boss_OgreTest, OnlyATargetlessJumpRecordJumpsABarrierFromTheWalk) {
    for (bool targetless : {false, true}) {
        SCOPED_TRACE(targetless ? "NONE_TARGET" : "TARGETING_ALLY");
        Boss_Ogre* ogre = Ogre([&](Boss_Ogre& o) {
            if (targetless) o.jumpSkill.TargetType = SkillSystem::SKILL_TARGET_TYPE::NONE_TARGET;
        });
        // The first move starts the walk on open ground; the second, with the barrier set, is the
        // one that may turn into a jump.
        ogre->MoveRight(2);
        ogre->barrier = true;
        ogre->MoveRight(2);
        EXPECT_EQ(ogre->state, targetless ? Skill::HERO_ARMING_SWORD_SKILL_JUMP : Skill::None);
        // Removed at once so that the next pass does not share the floor with this ogre.
        scene().DestroyImmediate(&ogre->gameObject());
    }
}

TEST_F(Boss_OgreTest, DeathInTheAirStillBringsTheLandingButNoReturnToIdle) {
    Boss_Ogre* ogre = Ogre();
    ASSERT_TRUE(Engage(ogre, 1, hero));
    // This clip starts in the air, so three frames later the ogre dies before it has landed.
    ASSERT_TRUE(framesUntil([&] { return PictureOf(ogre)->name == "jump_attack2_2"; }, 30));
    frames(3);
    ogre->Dead();
    ASSERT_TRUE(framesUntil([&] { return !shots.empty(); }, 200));
    EXPECT_EQ(hero->hits.size(), 1u);
    EXPECT_EQ(Shows(), (std::vector<std::string>{"dustSideA", "dustSideB"}));
    // Leaves time for a late return to idle to replace the death clip, which would fail the check
    // below.
    seconds(1);
    EXPECT_EQ(PictureOf(ogre)->name, "dead");
}

#ifndef NDEBUG
// EXPECT_DEATH runs the statement in a child process and looks for "lift" in its error output. A
// build with NDEBUG leaves the test out, as the stop belongs to debug builds.
TEST_F(Boss_OgreTest, ALeapWithoutLiftStopsADebugBuild) {
    Boss_Ogre* ogre = Ogre([](Boss_Ogre& o) { o.groundHitSkill.momentumVelocity = {3, 0}; });
    EXPECT_DEATH(Engage(ogre, 3, hero), "lift");
}
#endif

}  // namespace
