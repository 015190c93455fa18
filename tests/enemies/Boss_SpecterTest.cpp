// The specter boss hovering over a floor (top at y 0): each attack forced by
// the scripted draw, hovering and keeping its facing while it attacks, the
// touch of death's placement on the floor below the target, its gate, and a
// death mid-attack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "enemies/Boss_Specter.h"
#include "engine/data/DataLibrary.h"
#include "support/TempDirectory.h"

namespace {

using boss_test::Skill;
using testing_support::TestFighter;

constexpr engine::Vec2 SPECTER_AT{-2, 4};

class SpecterTest : public boss_test::ChapterTwoBossTest {
  protected:
    // A specter hovering at (-2, 4), facing right, with its five records and
    // bullet templates, after its first frame.
    Boss_Specter* Specter() {
        auto* s = Spawn<Boss_Specter>("Specter", SPECTER_AT, BOSS_STAT);
        s->attackSkill = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
        s->DeathSkull = Record(Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE);
        s->TouchOfDeath = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02);
        s->TouchOfDeath.skillOffset = {0.5f, 0.25f};
        s->ScreamOfWailing = Record(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03);
        s->RotationSplitting = Record(Skill::HERO_ARMING_SWORD_SKILL_FLYING_SWORD);
        s->dimensionCutter = BulletTemplate("Cutter");
        s->deathSkull = BulletTemplate("Skull");
        s->deathHand = BulletTemplate("Hand");
        s->superSonicWave = BulletTemplate("Wave");
        s->rotationScythe = BulletTemplate("Scythe");
        frames(1);
        return s;
    }
    void Attack(Boss_Specter* s, int32_t index, Character* target) {
        Force(index);
        ASSERT_TRUE(s->CanUseSkill(target, nullptr));
    }
    // A hand template from data whose hit collider is `width` wide (a template
    // made in code reads as width 0).
    engine::data::TemplateRef HandOfWidth(float width) {
        std::filesystem::create_directories(assets / "templates/Test");
        std::ofstream(assets / "templates/Test/WideHand.json")
            << R"({"version": 1, "root": {"name": "Hand", "components": [
                {"class": "BoxCollider2D", "size": [)"
            << width << R"(, 1], "isTrigger": true}, {"class": "Bullet"}]}})";
        library = std::make_unique<engine::data::DataLibrary>(assets.path().string());
        library->install(scene());
        return engine::data::TemplateRef("Test/WideHand");
    }

    testing_support::TempDirectory assets;
    std::unique_ptr<engine::data::DataLibrary> library;
};

// ---- each attack, forced ----------------------------------------------------------------

struct AttackRow {
    int32_t index;
    Skill id;
    std::string clip, bullet;
    bool aimed;  // the bullet is handed the target
};

class SpecterAttackTest : public SpecterTest, public testing::WithParamInterface<AttackRow> {};

// With the hero 3 to its right: the clip, the timer at the attack speed, the
// bullet after the hit delay (0.2 s), the rest delay (0.5 s) to idle; all the
// while it hovers in place and does not turn, whatever its trace and moves ask.
TEST_P(SpecterAttackTest, TheDrawnAttackFiresItsBulletHoversAndReturnsToIdle) {
    const AttackRow& row = GetParam();
    Boss_Specter* s = Specter();
    TestFighter* hero = Hero({1, StandingOn(0)});
    Attack(s, row.index, hero);
    const int64_t start = engine::Time::frameCount();
    const float x0 = X(s), y0 = Y(s);
    EXPECT_EQ(s->state, row.id);
    EXPECT_FLOAT_EQ(s->skillTimer, 1);
    EXPECT_EQ(PictureOf(s)->name, row.clip);

    int64_t fired = -1;
    while (s->state != Skill::None && engine::Time::frameCount() < start + 300) {
        s->Trace({-20, 10});  // as its brain would, chasing a target behind it
        s->MoveLeft();
        frames(1);
        EXPECT_FLOAT_EQ(X(s), x0);
        EXPECT_FLOAT_EQ(Y(s), y0);
        EXPECT_EQ(s->direction, ObjectBody::DIRECTION::RIGHT);
        const std::vector<Bullet*> now = Fired(row.bullet);
        if (fired < 0 && !now.empty()) {
            fired = engine::Time::frameCount();
            ASSERT_EQ(now.size(), 1u);
            EXPECT_EQ(now[0]->target.get(), row.aimed ? hero : nullptr);
            EXPECT_EQ(now[0]->owner.get(), s);
        }
    }
    ASSERT_EQ(s->state, Skill::None);
    EXPECT_EQ(PictureOf(s)->name, "idle");
    ASSERT_GE(fired, 0) << "a bullet was fired";
    EXPECT_NEAR(static_cast<double>(fired - start), 0.2 * 60, 1.5);
    EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - fired), 0.5 * 60, 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    EveryAttack, SpecterAttackTest,
    testing::Values(AttackRow{0, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, "attack1", "Cutter", true},
                    AttackRow{1, Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE, "attack2", "Skull", true},
                    AttackRow{2, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02, "attack3", "Hand", true},
                    AttackRow{3, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03, "attack4", "Wave", false},
                    AttackRow{4, Skill::HERO_ARMING_SWORD_SKILL_FLYING_SWORD, "attack5", "Scythe", false}));

// ---- the touch of death ---------------------------------------------------------------

struct Piece {
    engine::Vec2 center, size;
    bool floor;  // tagged floor, else an untagged map box
};

struct HandCase {
    const char* what;
    std::vector<Piece> pieces;  // besides the ground (top at y 0)
    float width;                // of the hand's hit collider; 0 from a template made in code
    float heroX;
    bool placed;
    engine::Vec2 at;  // the hand: the floor point under the hero plus the unmirrored offset (0.5, 0.25)
};

// A platform of height 1 centred at y 3 has its top at 3.5.
const HandCase kHandCases[] = {
    {"on a wide platform above the ground", {{{0, 3}, {6, 1}, true}}, 2, 0, true, {0.5f, 3.75f}},
    {"overhanging the platform's end: the ground below",
     {{{-2.5f, 3}, {6, 1}, true}},
     2,
     0,
     true,
     {0.5f, 0.25f}},
    {"width 0 fits the platform's very end", {{{-2.5f, 3}, {6, 1}, true}}, 0, 0.5f, true, {1, 3.75f}},
    {"an untagged platform is no floor", {{{0, 3}, {6, 1}, false}}, 2, 0, true, {0.5f, 0.25f}},
    {"beyond the ground's end nothing holds it", {}, 2, 150, false, {}},
};

// The hand's floor: the nearest tagged piece below the hero wide enough around
// its x. The hand opens only after the rest delay, and with no floor there is
// the clip and the rest alone.
TEST_F(SpecterTest, TheTouchOfDeathPlacesTheHandOnTheFirstFloorBelowTheTargetThatHoldsIt) {
    for (const HandCase& c : kHandCases) {
        SCOPED_TRACE(c.what);
        Restart();
        for (const Piece& p : c.pieces) {
            if (p.floor)
                Floor("Platform", p.center, p.size);
            else
                Wall("Platform", p.center, p.size);
        }
        Boss_Specter* s = Specter();
        s->TouchOfDeath.skillAreaSize = 400;  // reaches the hero wherever it stands
        if (c.width > 0) s->deathHand = HandOfWidth(c.width);
        const float standOn = c.pieces.empty() ? 0 : c.pieces[0].center.y + 0.5f;
        TestFighter* hero = Hero({c.heroX, StandingOn(c.heroX > 100 ? 10 : standOn)});
        hero->getThisRigidbody2D()->constraints = engine::RigidbodyConstraints2D::FreezeAll;
        Attack(s, 2, hero);
        frames(12);
        const std::vector<Bullet*> all = effectPanel->GetComponentsInChildren<Bullet>(true);
        ASSERT_EQ(all.size(), c.placed ? 1u : 0u);
        if (c.placed) {
            Bullet* hand = all[0];
            EXPECT_NEAR(hand->transform().position().x, c.at.x, 1e-4f);
            EXPECT_NEAR(hand->transform().position().y, c.at.y, 1e-4f);
            EXPECT_FLOAT_EQ(hand->waiting, 0.5f) << "the rest delay";
            EXPECT_EQ(hand->target.get(), hero);
        }
        ASSERT_TRUE(framesUntil([&] { return s->state == Skill::None; }, 60));
        EXPECT_EQ(PictureOf(s)->name, "idle");
    }
}

// ---- the gate and its moves --------------------------------------------------------------

TEST_F(SpecterTest, APassedRecordIsUsedAsItComesAndTheStopActsOnlyInTheWalkClip) {
    Boss_Specter* s = Specter();
    TestFighter* hero = Hero({1, StandingOn(0)});
    EXPECT_FALSE(s->CanUseSkill(nullptr, nullptr)) << "no record and no target";

    draws->pushInt(0);  // the cut
    frames(1);
    ASSERT_TRUE(s->CanUseSkill(hero, &s->RotationSplitting));
    EXPECT_EQ(s->state, Skill::HERO_ARMING_SWORD_SKILL_FLYING_SWORD);
    ASSERT_TRUE(framesUntil([&] { return s->state == Skill::None; }, 120));

    // The timer runs: the gate stops the specter even without a target (for a
    // record that needs none), but a stop changes nothing outside the walk clip.
    ASSERT_GT(s->skillTimer, 0);
    s->ScreamOfWailing.TargetType = SkillSystem::SKILL_TARGET_TYPE::NONE_TARGET;
    s->getThisRigidbody2D()->setVelocity({1.5f, 0});
    EXPECT_TRUE(s->CanUseSkill(nullptr, &s->ScreamOfWailing));
    EXPECT_FLOAT_EQ(s->getThisRigidbody2D()->velocity().x, 1.5f) << "idle clip: no stop";
    s->MoveLeft();
    EXPECT_EQ(PictureOf(s)->name, "walk");
    EXPECT_EQ(s->direction, ObjectBody::DIRECTION::LEFT);
    EXPECT_TRUE(s->CanUseSkill(nullptr, &s->ScreamOfWailing));
    EXPECT_EQ(s->getThisRigidbody2D()->velocity().x, 0) << "walk clip: stopped";
    EXPECT_EQ(PictureOf(s)->name, "idle");
    EXPECT_EQ(s->state, Skill::None);

    s->testSkill = 7;
    EXPECT_FALSE(s->CanUseSkill(hero, nullptr)) << "an index outside the table";
}

// A specter that dies during the hit delay fires nothing and never idles.
TEST_F(SpecterTest, ADeathDuringTheHitDelayFiresNothing) {
    for (int32_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        Restart();
        Boss_Specter* s = Specter();
        Attack(s, index, Hero({1, StandingOn(0)}));
        frames(3);
        s->Dead();
        seconds(1);
        EXPECT_TRUE(effectPanel->GetComponentsInChildren<Bullet>(true).empty());
        EXPECT_EQ(PictureOf(s)->name, "dead");
    }
}

}  // namespace
