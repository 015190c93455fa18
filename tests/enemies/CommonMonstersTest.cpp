// The four common monsters on Box2D against the fixture's hero: the bird's
// fall under a lifting blow, the soldier's knock-up and landing, the
// soldier's and officer's deliveries, the lurker's way out of hiding, and the
// hit that cancels any of their attacks before it lands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "enemies/Bullet.h"
#include "enemies/Monster_Bird.h"
#include "enemies/Monster_Infantry.h"
#include "enemies/Monster_Lurker.h"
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

// Hidden, the lurker comes out only after a full pass of its hidden clip,
// watches only once out, is not turned by tracing while it watches, and
// starts its attack only from watching; a stop hides it again.
TEST_F(CommonMonstersTest, ALurkerEmergesAfterAFullHiddenPassWatchesAndOnlyThenAttacks) {
    TestFighter* hero = Hero({2, StandingOn(0)});
    auto* lurker = Spawn<Monster_Lurker>("Lurker", {0, StandingOn(0)}, MONSTER_STAT, DIRECTION::LEFT);
    lurker->attackSkill = WideSkill();
    lurker->missile = engine::data::TemplateRef(MISSILE);
    lurker->Idle();
    ASSERT_TRUE(framesUntil([&] { return lurker->ground; }, 30));
    const engine::Vec2 right{2, StandingOn(0)};
    const engine::Vec2 left{-2, StandingOn(0)};

    struct Step {
        const char* what;
        bool passComplete;    // the playing clip has completed
        engine::Vec2 traced;  // where the lurker traces
        const char* clip;     // after the trace
        DIRECTION facing;
        bool attacks;  // the gate, asked next, starts the attack (turning it to the hero)
    } steps[] = {
        {"hidden, mid-pass", false, right, "idle", DIRECTION::RIGHT, false},
        {"hidden pass done", true, right, "out", DIRECTION::RIGHT, false},
        {"emerging", false, left, "out", DIRECTION::LEFT, false},
        {"out", true, left, "idle2", DIRECTION::LEFT, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Pic(lurker)->complete = s.passComplete;
        lurker->Trace(s.traced);
        EXPECT_EQ(Pic(lurker)->name, s.clip);
        EXPECT_EQ(lurker->direction, s.facing);
        frames(1);
        lurker->CanUseSkill(hero, nullptr);
        EXPECT_EQ(lurker->state != Skill::None, s.attacks);
    }
    EXPECT_EQ(Pic(lurker)->name, "attack_ago");
    seconds(0.35f);
    EXPECT_EQ(Pic(lurker)->name, "attack");
    ASSERT_FALSE(Bullets().empty());
    EXPECT_EQ(Bullets().back()->target.get(), nullptr) << "aimed at nobody";
    seconds(1.3f);
    EXPECT_EQ(lurker->state, Skill::None);
    EXPECT_EQ(Pic(lurker)->name, "idle2") << "back to watching";
    ASSERT_EQ(lurker->direction, DIRECTION::RIGHT) << "the gate turned it to the hero";
    lurker->Trace(left);
    EXPECT_EQ(lurker->direction, DIRECTION::RIGHT) << "watching, tracing does not turn it";

    lurker->MoveStop();
    EXPECT_EQ(Pic(lurker)->name, "idle") << "hidden again";
}

// The lurker's gate: no target, another id or a running timer give false
// and leave it be; ready and in reach it engages.
TEST_F(CommonMonstersTest, ALurkersGateEngagesOnlyAReadyAttackOnATarget) {
    TestFighter* hero = Hero({2, StandingOn(0)});
    auto* lurker = Spawn<Monster_Lurker>("Lurker", {0, StandingOn(0)});
    lurker->attackSkill = WideSkill();
    const ActiveSkill dash = WideSkill(Skill::HERO_ARMING_SWORD_SKILL_DASH);
    struct Row {
        const char* what;
        bool target;
        const ActiveSkill* passed;
        float timer;
        bool engages;
    } rows[] = {
        {"no target", false, nullptr, 0, false},
        {"another id", true, &dash, 0, false},
        {"timer running", true, nullptr, 0.5f, false},
        {"ready", true, nullptr, 0, true},
    };
    frames(1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        lurker->SetAnimation("walk", true);  // a stop would show as idle
        lurker->skillTimer = r.timer;
        EXPECT_EQ(lurker->CanUseSkill(r.target ? hero : nullptr, r.passed), r.engages);
        EXPECT_EQ(Pic(lurker)->name, "walk");
        EXPECT_EQ(lurker->state, Skill::None) << "not watching: nothing starts";
    }
}

// Every common monster hit while drawing its blow delivers nothing: no
// bullet, no area hit, no swing.
TEST_F(CommonMonstersTest, EachCommonMonsterHitDuringTheHitDelayDeliversNothing) {
    struct Row {
        const char* kind;
        std::function<Monster*(float x)> make;
    } rows[] = {
        {"bird",
         [this](float x) {
             auto* m = Spawn<Monster_Bird>("Bird", {x, 2});
             m->attackSkill = WideSkill();
             m->missile = engine::data::TemplateRef(MISSILE);
             return m;
         }},
        {"soldier by area",
         [this](float x) {
             auto* m = Spawn<Monster_Infantry>("Soldier", {x, StandingOn(0)});
             m->attackSkill = WideSkill();
             m->swing = Swing(m);
             return m;
         }},
        {"soldier with a missile",
         [this](float x) {
             auto* m = Spawn<Monster_Infantry>("Soldier", {x, StandingOn(0)});
             m->attackSkill = WideSkill();
             m->missile = engine::data::TemplateRef(MISSILE);
             m->swing = Swing(m);
             return m;
         }},
        {"officer throwing",
         [this](float x) {
             auto* m = Spawn<Monster_Officer>("Officer", {x, StandingOn(0)});
             m->attackSkill = MeleeSkill();
             m->attackSkill.skillAreaSize = 0.1f;
             m->throwSkill = WideSkill(Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02);
             m->magic = engine::data::TemplateRef(MISSILE);
             return m;
         }},
        {"lurker",
         [this](float x) {
             auto* m = Spawn<Monster_Lurker>("Lurker", {x, StandingOn(0)});
             m->attackSkill = WideSkill();
             m->missile = engine::data::TemplateRef(MISSILE);
             m->SetAnimation(m->look_Animation, true);
             return m;
         }},
    };
    float x = -50;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        x += 20;
        TestFighter* hero = Hero({x + 1.5f, StandingOn(0)});
        Monster* m = r.make(x);
        frames(15);
        const size_t bullets = Bullets().size();
        ASSERT_TRUE(m->CanUseSkill(hero, nullptr));
        ASSERT_NE(m->state, Skill::None);
        seconds(0.15f);
        m->Hit(FIGHTER_STAT, DIRECTION::RIGHT, {0, 0}, hero, false);
        EXPECT_EQ(m->state, Skill::None);
        seconds(2);
        EXPECT_EQ(Bullets().size(), bullets);
        EXPECT_TRUE(hero->hits.empty());
        for (ActionEffect* e : m->gameObject().GetComponentsInChildren<ActionEffect>(true))
            EXPECT_FALSE(e->hit || e->owner) << "the swing was never shown";
    }
}

}  // namespace
