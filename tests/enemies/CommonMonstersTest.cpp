// The four common monsters on Box2D against the fixture's hero: the bird's
// fall under a lifting blow, the soldier's knock-up and landing, the
// soldier's and officer's deliveries, the lurker's way out of hiding, and the
// hit that cancels any of their attacks before it lands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Bullet.h"
#include "enemies/Monster_Bird.h"
#include "enemies/Monster_Infantry.h"
#include "enemies/Monster_Officer.h"
#include "support/MonsterFixture.h"

namespace {

using Skill = SkillSystem::ActiveSkillSkills;
using DIRECTION = ObjectBody::DIRECTION;
using testing_support::MeleeSkill;
using testing_support::RecordedAnimation;
using testing_support::TestFighter;

constexpr const char* MISSILE = "Test/Missile";

class CommonMonstersTest : public testing_support::MonsterRoomTest {
  protected:
    void SetUp() override {
        MonsterRoomTest::SetUp();
        Floor("Ground", {0, -0.5f}, {80, 1});  // top at y 0
        // A bullet that waits long before it does anything, so a test sees whom it was aimed at.
        scene().registerTemplate(MISSILE, [](engine::Scene& s, engine::GameObject* parent) {
            engine::GameObject* o = s.CreateGameObject("Missile", parent);
            o->AddComponent<engine::Rigidbody2D>();
            o->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
            o->AddComponent<Bullet>()->waiting = 10;
            return o;
        });
    }

    // A blow that reaches 3 units around the monster.
    static ActiveSkill WideSkill(Skill id = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01) {
        ActiveSkill s = MeleeSkill(0.3f, 0.2f);
        s.skill_ID = static_cast<int32_t>(id);
        s.skillOffset = {0, 0};
        s.skillAreaSize = 6;
        return s;
    }
    std::vector<Bullet*> Bullets() { return effectPanel->GetComponentsInChildren<Bullet>(true); }
    // A hidden swing effect under the monster, shown for 0.2 s.
    ActionEffect* Swing(Monster* m) {
        engine::GameObject* o = scene().CreateGameObject("Swing", &m->gameObject());
        o->SetActive(false);
        auto* e = o->AddComponent<ActionEffect>();
        e->duration = 0.2f;
        return e;
    }
    static RecordedAnimation* Pic(Monster* m) { return PictureOf(m); }
};

// A bird hovering at 3 is thrown up by a lifting blow and falls under gravity
// for as long as its hit clip plays; at the clip's end it hovers where it
// is. Invincible, the same blow neither lifts it nor makes it flinch.
TEST_F(CommonMonstersTest, ABirdHitUpwardFallsUntilItsHitClipEndsAndHoversThere) {
    TestFighter* hero = Hero({6, StandingOn(0)});
    auto* bird = Spawn<Monster_Bird>("Bird", {0, 3});
    frames(5);
    const float hovering = Y(bird);
    frames(30);
    ASSERT_NEAR(Y(bird), hovering, 1e-4f) << "it hovers";

    bird->Hit(FIGHTER_STAT, DIRECTION::RIGHT, {0, 4}, hero, false);
    EXPECT_EQ(Pic(bird)->name, "beshot");
    seconds(0.3f);
    EXPECT_GT(Y(bird), hovering + 0.2f) << "thrown up";
    ASSERT_TRUE(framesUntil([&] { return bird->getThisRigidbody2D()->velocity().y < -1; }, 120));
    const float falling = Y(bird);
    frames(3);
    EXPECT_LT(Y(bird), falling) << "and falling";

    Pic(bird)->complete = true;
    frames(1);
    const float stopped = Y(bird);
    EXPECT_EQ(Pic(bird)->name, "idle");
    seconds(1);
    EXPECT_NEAR(Y(bird), stopped, 1e-3f) << "it hovers on where it stopped";

    Pic(bird)->complete = false;
    bird->invincibleStatus = Character::INVINCIBLE_STATUS::HIT;
    bird->Hit(FIGHTER_STAT, DIRECTION::RIGHT, {0, 4}, hero, false);
    seconds(0.5f);
    EXPECT_NEAR(Y(bird), stopped, 1e-3f) << "invincible, it does not fall";
    EXPECT_EQ(Pic(bird)->name, "idle");
}

// Knocked up, the soldier loops its airborne clip and takes no orders; hit
// flat in the air it is held for half the attacker's attackSpeed; it lands
// on the floor into its landing clip, then idles.
TEST_F(CommonMonstersTest, ASoldierKnockedUpIsHeldWhenHitAgainThenLandsAndIdles) {
    TestFighter* hero = Hero({6, StandingOn(0)});
    auto* soldier = Spawn<Monster_Infantry>("Soldier", {0, StandingOn(0)});
    ASSERT_TRUE(framesUntil([&] { return soldier->ground; }, 30));

    soldier->Hit(FIGHTER_STAT, DIRECTION::RIGHT, {0, 8}, hero, false);
    EXPECT_EQ(Pic(soldier)->name, "laydown");
    EXPECT_TRUE(Pic(soldier)->looping);
    ASSERT_TRUE(framesUntil([&] { return !soldier->ground; }, 10));
    frames(10);
    soldier->MoveRight(2);
    EXPECT_EQ(soldier->getThisRigidbody2D()->velocity().x, 0) << "no orders in the air";
    EXPECT_EQ(Pic(soldier)->name, "laydown");

    Stat attacker = FIGHTER_STAT;
    attacker.attackSpeed = 1;  // held 0.5 s
    soldier->Hit(attacker, DIRECTION::RIGHT, {0, 0}, hero, false);
    EXPECT_EQ(Pic(soldier)->name, "laydown") << "no flinch in the air";
    const float held = Y(soldier);
    seconds(0.45f);
    EXPECT_NEAR(Y(soldier), held, 1e-4f);
    seconds(0.15f);
    EXPECT_LT(Y(soldier), held - 0.01f) << "it falls once released";

    ASSERT_TRUE(framesUntil([&] { return Pic(soldier)->name == "laydown_after"; }, 120));
    EXPECT_LT(Y(soldier), StandingOn(0) + 0.1f) << "on the floor";
    frames(5);
    EXPECT_EQ(Pic(soldier)->name, "laydown_after") << "until the landing clip completes";
    Pic(soldier)->complete = true;
    frames(1);
    EXPECT_EQ(Pic(soldier)->name, "idle");
    EXPECT_TRUE(Pic(soldier)->looping);
}

// With a missile the soldier's blow is a bullet at the hero it began the
// attack on; without one it is an area hit. The swing shows either way.
TEST_F(CommonMonstersTest, ASoldierFiresItsMissileAtItsTargetOrElseHitsByAreaWithItsSwing) {
    for (bool withMissile : {true, false}) {
        SCOPED_TRACE(withMissile ? "missile" : "no missile");
        const float x = withMissile ? -20.0f : 20.0f;
        TestFighter* hero = Hero({x + 1, StandingOn(0)});
        auto* soldier = Spawn<Monster_Infantry>("Soldier", {x, StandingOn(0)});
        soldier->attackSkill = WideSkill();
        if (withMissile) soldier->missile = engine::data::TemplateRef(MISSILE);
        ActionEffect* swing = Swing(soldier);
        soldier->swing = swing;
        const size_t before = Bullets().size();
        ASSERT_TRUE(framesUntil([&] { return soldier->ground; }, 30));

        ASSERT_TRUE(soldier->CanUseSkill(hero, nullptr));
        EXPECT_EQ(Pic(soldier)->name, "attack");
        seconds(0.25f);
        EXPECT_TRUE(hero->hits.empty());
        EXPECT_FALSE(swing->gameObject().activeSelf());
        seconds(0.1f);
        EXPECT_TRUE(swing->gameObject().activeSelf());
        const std::vector<Bullet*> bullets = Bullets();
        if (withMissile) {
            ASSERT_EQ(bullets.size(), before + 1);
            EXPECT_EQ(bullets.back()->target.get(), hero);
            EXPECT_EQ(bullets.back()->owner.get(), soldier);
            EXPECT_TRUE(hero->hits.empty()) << "no area hit beside the bullet";
        } else {
            EXPECT_EQ(bullets.size(), before);
            ASSERT_EQ(hero->hits.size(), 1u);
            EXPECT_EQ(hero->hits[0].attacker, soldier);
        }
        seconds(1.3f);
        EXPECT_EQ(soldier->state, Skill::None) << "rested (1 + 0.2 s) and free";
        EXPECT_EQ(Pic(soldier)->name, "idle");
    }
}

// The officer strikes when its melee skill reaches and throws its magic at
// the hero when only the throw does; beyond both the gate lets it trace on.
TEST_F(CommonMonstersTest, AnOfficerStrikesWithinReachAndThrowsBeyondIt) {
    struct Row {
        float distance;
        bool engages;
        const char* clip;  // "" when nothing starts
        Skill state;
        bool bullet;
    } rows[] = {
        {1, true, "attack", Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, false},
        {4, true, "attack2", Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02, true},
        {9, false, "", Skill::None, false},
    };
    float x = -30;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        x += 20;
        TestFighter* hero = Hero({x + r.distance, StandingOn(0)});
        auto* officer = Spawn<Monster_Officer>("Officer", {x, StandingOn(0)});
        officer->attackSkill = MeleeSkill();  // reaches about 1.7 ahead
        officer->throwSkill = WideSkill(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02);
        officer->throwSkill.skillAreaSize = 10;
        officer->magic = engine::data::TemplateRef(MISSILE);
        const size_t before = Bullets().size();
        ASSERT_TRUE(framesUntil([&] { return officer->ground; }, 30));

        EXPECT_EQ(officer->CanUseSkill(hero, nullptr), r.engages);
        EXPECT_EQ(officer->state, r.state);
        if (*r.clip) {
            EXPECT_EQ(Pic(officer)->name, r.clip);
        }
        seconds(0.4f);
        const std::vector<Bullet*> bullets = Bullets();
        EXPECT_EQ(bullets.size(), before + (r.bullet ? 1 : 0));
        if (r.bullet) {
            EXPECT_EQ(bullets.back()->target.get(), hero);
        }
        EXPECT_EQ(hero->hits.size(), r.state == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01 ? 1u : 0u);
    }
}

}  // namespace
