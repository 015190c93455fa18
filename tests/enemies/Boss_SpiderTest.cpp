// The spider boss hanging over a floor (top at y 0) at y 5: each attack forced
// by the scripted draw, its drops and hangs frame by frame, the climb back up
// in float32 steps, the venom bite's hit or miss, the web fan, and deaths
// mid-attack.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "enemies/Boss_Spider.h"

namespace {

using boss_test::Skill;
using testing_support::TestFighter;

constexpr float ALTITUDE = 5;
constexpr float FLOOR_HEIGHT = 2;
constexpr engine::Vec2 DROP{0, -6};

class SpiderTest : public boss_test::ChapterTwoBossTest {
  protected:
    // A spider hanging at (x, 5) with its four records, effects and webs,
    // after its first frame; its clips report completion at once.
    Boss_Spider* Spider(float x = 0) {
        auto* s = Spawn<Boss_Spider>("Spider", {x, ALTITUDE}, BOSS_STAT);
        // Its template's body hangs from the first physics step, which comes before the start.
        s->getThisRigidbody2D()->constraints |= engine::RigidbodyConstraints2D::FreezePositionY;
        s->attackSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
        s->spitSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT);
        s->venomSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02);
        s->webSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE);
        for (ActiveSkill* r : {&s->attackSkill, &s->spitSkill, &s->venomSkill, &s->webSkill})
            r->momentumVelocity = DROP;
        s->floorHeight = FLOOR_HEIGHT;
        // The fangs' reach: a flat box just under the body.
        s->collision = Effect(s->gameObject(), "Collision", {3, 0.4f}, {0, -1.1f});
        s->swingEffect = Effect(s->gameObject(), "Swing");
        s->biteEffect = Effect(s->gameObject(), "Bite");
        s->bloodEffect = Effect(s->gameObject(), "Blood");
        s->BigWeb = BulletTemplate("BigWeb");
        s->SmallWeb = BulletTemplate("SmallWeb");
        PictureOf(s)->complete = true;
        frames(1);
        return s;
    }
    // Forces attack `index` and asks the gate with the hero as target.
    void Attack(Boss_Spider* s, int32_t index, Character* target) {
        Force(index);
        ASSERT_TRUE(s->CanUseSkill(target, nullptr));
    }
    static bool Shown(const engine::Ref<ActionEffect>& e) { return e->gameObject().activeSelf(); }
    static bool ShownWithRecord(const engine::Ref<ActionEffect>& e) { return Shown(e) && e->skill; }
    // Frames until the attack has ended, recording the spider's height at the end of each.
    std::vector<float> HeightsUntilFree(Boss_Spider* s, int maxFrames = 600) {
        std::vector<float> ys;
        for (int i = 0; i < maxFrames && s->state != Skill::None; ++i) {
            frames(1);
            ys.push_back(Y(s));
        }
        return ys;
    }
};

// ---- each attack, forced ----------------------------------------------------------------

struct AttackRow {
    int32_t index;
    Skill id;
    std::vector<std::string> clips;  // from the start to the return to idle
    bool toTheFloor;                 // else it hangs floorHeight below its altitude
    size_t bigWebs, smallWebs;
};

class SpiderAttackTest : public SpiderTest, public testing::WithParamInterface<AttackRow> {};

// The hero stands beside the landing spot, out of the fangs' reach.
TEST_P(SpiderAttackTest, TheDrawnAttackDropsDeliversAndReturnsToIdle) {
    const AttackRow& row = GetParam();
    Boss_Spider* s = Spider();
    TestFighter* hero = Hero({4, StandingOn(0)});
    const size_t before = PictureOf(s)->plays.size();
    const int64_t start = engine::Time::frameCount();
    Attack(s, row.index, hero);

    EXPECT_EQ(s->state, row.id);
    EXPECT_FLOAT_EQ(s->skillTimer, 1) << "every attack restarts the timer at the attack speed";
    EXPECT_FLOAT_EQ(s->altitude, ALTITUDE);
    const std::vector<float> ys = HeightsUntilFree(s);
    ASSERT_EQ(s->state, Skill::None);
    EXPECT_EQ(Clips(s, before), row.clips);
    const float lowest = ys.back();
    if (row.toTheFloor) {
        EXPECT_NEAR(lowest, StandingOn(0), 0.05f);
    } else {
        EXPECT_LT(lowest, ALTITUDE - FLOOR_HEIGHT);
        EXPECT_GT(lowest, ALTITUDE - FLOOR_HEIGHT - 0.25f) << "it stopped within a frame's fall";
    }
    EXPECT_EQ(Fired("BigWeb").size(), row.bigWebs);
    EXPECT_EQ(Fired("SmallWeb").size(), row.smallWebs);
    // The drop comes after the hit delay (0.2 s): the spider hung still until then.
    const std::vector<int64_t> idles = Plays(s, "idle");
    EXPECT_GE(engine::Time::frameCount() - start, 12);
    EXPECT_EQ(idles.back(), engine::Time::frameCount()) << "the last clip is the return to idle";
    EXPECT_TRUE(hero->hits.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryAttack, SpiderAttackTest,
    testing::Values(
        AttackRow{0,
                  Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01,
                  {"attack1_1", "attack1_2", "attack1_2", "idle"},
                  true,
                  0,
                  0},
        AttackRow{1, Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT, {"attack2", "idle"}, false, 1, 0},
        AttackRow{
            2, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02, {"attack3_1", "attack3_2", "idle"}, true, 0, 0},
        AttackRow{3, Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE, {"attack4", "idle"}, false, 0, 5}));

// ---- drop, hang and climb ---------------------------------------------------------------

// The leg strike: still through the hit delay, falling every frame after it,
// then at the floor for the whole rest, where collision (with the record) and
// the swing (without) are shown.
TEST_F(SpiderTest, TheLegStrikeHangsFallsAndStaysOnTheFloorThroughTheRest) {
    Boss_Spider* s = Spider();
    Attack(s, 0, Hero({4, StandingOn(0)}));
    const std::vector<float> ys = HeightsUntilFree(s);
    ASSERT_GT(ys.size(), 12u);
    for (size_t i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(ys[i], ALTITUDE) << "frame " << i;
    size_t landed = 12;
    while (landed < ys.size() && ys[landed] < ys[landed - 1]) ++landed;
    EXPECT_GT(landed, 13u) << "it fell over several frames";
    // Box2D settles the contact by a fraction of a millimetre.
    for (size_t i = landed; i < ys.size(); ++i) EXPECT_NEAR(ys[i], ys[landed - 1], 0.001f) << "frame " << i;
    EXPECT_NEAR(static_cast<double>(ys.size() - landed), 0.5 * 60, 2) << "the rest delay at the floor";
    EXPECT_TRUE(ShownWithRecord(s->collision));
    EXPECT_TRUE(Shown(s->swingEffect));
    EXPECT_FALSE(s->swingEffect->skill);
}

// After an attack that ended at y 2, at move speed 3 and frames of 0.02 s,
// each move or stop request (the gate's own stop among them) lifts the spider
// by 0.06 (in float32, 0.0599999987); sideways moves neither move nor turn it
// and the gate starts nothing, with the hero right below. 50 steps of exactly
// 0.06 would reach 5; the float32 sum falls short there (4.9999...), so it
// takes 51 and ends one step above, unclamped.
TEST_F(SpiderTest, BelowItsAltitudeItClimbsOneStepPerRequestAndStartsNoAttack) {
    Boss_Spider* s = Spider();
    TestFighter* hero = Hero({0, StandingOn(0)});
    s->finalStat.moveSpeed = 3;
    s->getThisTransform()->setPosition({0, 2, 0});
    const float step = 0.02f * 3.0f;
    int requests = 0;
    float y = 2;
    while (Y(s) < ALTITUDE && requests < 100) {
        scene().Step(0.02f);
        ASSERT_FLOAT_EQ(engine::Time::deltaTime(), 0.02f);
        if (requests % 3 == 0) {
            s->MoveLeft(5.0f);
            EXPECT_EQ(s->direction, ObjectBody::DIRECTION::RIGHT);
            EXPECT_NE(PictureOf(s)->name, "walk");
            EXPECT_EQ(s->getThisRigidbody2D()->velocity().x, 0);
        } else if (requests % 3 == 1) {
            s->MoveStop();
        } else {
            EXPECT_TRUE(s->CanUseSkill(hero, nullptr));
            EXPECT_EQ(s->state, Skill::None) << "request " << requests;
        }
        y = y + step;
        ASSERT_EQ(Y(s), y) << "request " << requests;
        ++requests;
    }
    EXPECT_EQ(requests, 51) << "50 at exact decimals";
    EXPECT_GT(Y(s), ALTITUDE);
    EXPECT_LE(Y(s), ALTITUDE + step);
    EXPECT_TRUE(s->CanUseSkill(hero, nullptr));
    EXPECT_NE(s->state, Skill::None) << "back up, it attacks";
}

// A hero beside the landing spot is met by the fangs in mid-fall: the fall
// ends at the next frame, the spider hangs there and shows the bite and the
// blood; a hero out of reach leaves it falling to the floor with neither.
TEST_F(SpiderTest, TheVenomBiteStopsWhereItHitsAndAMissFallsToTheFloor) {
    struct Case {
        float heroX;
        bool hits;
    };
    for (const Case c : {Case{1.5f, true}, Case{6.0f, false}}) {
        SCOPED_TRACE(c.heroX);
        Restart();
        Boss_Spider* s = Spider();
        TestFighter* hero = Hero({c.heroX, StandingOn(0)});
        Attack(s, 2, hero);
        frames(1);
        while (s->state != Skill::None && !s->collision->hit && !s->ground) frames(1);
        const float stoppedAt = Y(s);
        const std::vector<float> ys = HeightsUntilFree(s);
        ASSERT_FALSE(ys.empty());
        EXPECT_EQ(s->collision->hit, c.hits);
        EXPECT_EQ(Shown(s->biteEffect), c.hits);
        EXPECT_EQ(Shown(s->bloodEffect), c.hits);
        if (c.hits) {
            EXPECT_GT(stoppedAt, StandingOn(0) + 0.5f) << "in mid-fall";
            EXPECT_EQ(hero->hits.size(), 1u) << "the damage came through collision";
            EXPECT_NEAR(ys.front(), stoppedAt, 0.25f) << "one more frame at most";
        } else {
            EXPECT_TRUE(hero->hits.empty());
            EXPECT_NEAR(stoppedAt, StandingOn(0), 0.05f);
        }
        for (float y : ys) EXPECT_FLOAT_EQ(y, ys.front()) << "it hangs where the fall ended";
    }
}

// The web shot: five small webs a fifth of the rest delay (0.5 s) apart,
// turned 155, 145, 135, 125 and 115 degrees, placed as for a spider facing
// right whatever it faced; the spat web is turned to 405, kept past a full turn.
TEST_F(SpiderTest, TheWebsAreTurnedAndSpacedAsTheirAttacksSay) {
    Boss_Spider* s = Spider();
    s->webSkill.skillOffset = {1, 0};
    s->MoveLeft();
    TestFighter* hero = Hero({4, StandingOn(0)});
    Attack(s, 3, hero);
    std::vector<int64_t> firedAt;
    while (s->state != Skill::None) {
        frames(1);
        if (Fired("SmallWeb").size() > firedAt.size()) firedAt.push_back(engine::Time::frameCount());
    }
    const std::vector<Bullet*> webs = Fired("SmallWeb");
    ASSERT_EQ(webs.size(), 5u);
    const float angles[] = {155, 145, 135, 125, 115};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(webs[i]->transform().rotation(), angles[i]) << i;
        EXPECT_FALSE(webs[i]->transform().turned());
        EXPECT_FLOAT_EQ(webs[i]->transform().position().x, X(s) + 1) << "facing right";
        if (i > 0) {
            EXPECT_EQ(firedAt[i] - firedAt[i - 1], 6) << "0.1 s apart";
        }
    }
    EXPECT_EQ(s->direction, ObjectBody::DIRECTION::RIGHT);
    EXPECT_FALSE(s->transform().turned()) << "the picture never flips";

    s->skillTimer = 0;
    s->getThisTransform()->setPosition({0, ALTITUDE, 0});
    Attack(s, 1, hero);
    ASSERT_TRUE(framesUntil([&] { return s->state == Skill::None; }));
    ASSERT_EQ(Fired("BigWeb").size(), 1u);
    EXPECT_FLOAT_EQ(Fired("BigWeb")[0]->transform().rotation(), 405);
}

// Deaths mid-attack: after the second small web no more come; during the spit
// clip the web is still spat (that step is not guarded); and the dead spider
// falls to the floor with no sideways speed.
TEST_F(SpiderTest, ADeathMidAttackEndsItAtTheNextGuardedStepAndTheSpiderFalls) {
    Boss_Spider* s = Spider();
    Attack(s, 3, Hero({4, StandingOn(0)}));
    ASSERT_TRUE(framesUntil([&] { return Fired("SmallWeb").size() == 2; }));
    s->getThisRigidbody2D()->setVelocity({3, 0});
    s->Dead();
    EXPECT_EQ(s->getThisRigidbody2D()->velocity().x, 0);
    seconds(2);
    EXPECT_EQ(Fired("SmallWeb").size(), 2u);
    EXPECT_NEAR(Y(s), StandingOn(0), 0.05f);
    EXPECT_FLOAT_EQ(X(s), 0);

    Restart();
    s = Spider();
    PictureOf(s)->complete = false;
    Attack(s, 1, Hero({4, StandingOn(0)}));
    ASSERT_TRUE(framesUntil([&] { return Y(s) < ALTITUDE - FLOOR_HEIGHT; }));
    frames(5);
    EXPECT_TRUE(Fired("BigWeb").empty()) << "still in its clip";
    s->Dead();
    frames(1);
    EXPECT_EQ(Fired("BigWeb").size(), 1u);
    EXPECT_EQ(s->state, Skill::None);
}

}  // namespace
