// The hero apart from its skills: running and stopping, the run sound, the
// cooldowns, traps, the weapon effects it makes, and its simple clips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "characters/HeroFixture.h"
#include "enemies/SC_Trap.h"
#include "engine/data/DataLibrary.h"
#include "support/SoundRecord.h"
#include "support/TempDirectory.h"

using namespace hero_test;
using SOUND = QVManagerSound::SOUND_ID;

namespace {

class HeroMoveTest : public HeroTest {};

TEST_F(HeroMoveTest, RunningTurnsAndMovesAsTheRunningSkillAllows) {
    // The velocity before the press is (1, 2); the hero faces away from the press.
    constexpr engine::Vec2 BEFORE{1, 2};
    struct Row {
        const char* situation;
        Skill state;
        bool ground, barrier;
        bool toLeft;
        bool turns;
        float vx;      // BEFORE.x: unchanged
        bool runClip;  // the looping run clip starts
    } rows[] = {
        {"free on the ground", Skill::None, true, false, true, true, -7, true},
        {"free on the ground, right", Skill::None, true, false, false, true, 7, true},
        {"free in the air", Skill::None, false, false, true, true, -7, false},
        {"against a barrier", Skill::None, true, true, false, true, 0, true},
        {"base attack on the ground", BASE_ATTACK_02, true, false, true, true, -0.7f, false},
        {"base attack against a barrier", BASE_ATTACK_01, true, true, false, true, 0, false},
        {"base attack in the air", BASE_ATTACK_03, false, false, true, true, BEFORE.x, false},
        {"jump", JUMP_SKILL, false, false, false, true, 7, false},
        {"dash", DASH, true, false, true, false, BEFORE.x, false},
        {"ground hit", GROUND_HIT, false, false, true, false, BEFORE.x, false},
        {"sword wave", SWORD_WAVE, true, false, true, false, BEFORE.x, false},
    };
    for (WEAPON_TYPE weapon : {WEAPON_TYPE::RAPIER, WEAPON_TYPE::PIKE}) {
        Hero* hero = MakeHero(weapon, weapon == WEAPON_TYPE::RAPIER ? -20.0f : 20.0f);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.situation) + ", " + Clip(weapon, ""));
            r.toLeft ? hero->MoveRight() : hero->MoveLeft();  // facing away
            hero->Idle();
            hero->state = r.state;
            hero->ground = r.ground;
            hero->barrier = r.barrier;
            Body(hero)->setVelocity(BEFORE);
            r.toLeft ? hero->MoveLeft(7) : hero->MoveRight(7);
            const DIRECTION pressed = r.toLeft ? DIRECTION::LEFT : DIRECTION::RIGHT;
            EXPECT_EQ(hero->direction == pressed, r.turns);
            EXPECT_FLOAT_EQ(Body(hero)->velocity().x, r.vx);
            EXPECT_FLOAT_EQ(Body(hero)->velocity().y, BEFORE.y);
            EXPECT_EQ(Playing(hero), Clip(weapon, r.runClip ? "run" : "idle"));
        }
    }
}

TEST_F(HeroMoveTest, OnlyTheLighterWeaponsRunDuringTheUpperAttack) {
    struct Row {
        WEAPON_TYPE weapon;
        bool runs;
    } rows[] = {{WEAPON_TYPE::RAPIER, true},       {WEAPON_TYPE::NUCKLE, true},
                {WEAPON_TYPE::ARMING_SWORD, true}, {WEAPON_TYPE::HAMMER, false},
                {WEAPON_TYPE::KING_BLADE, false},  {WEAPON_TYPE::PIKE, false}};
    Hero* hero = MakeHero(WEAPON_TYPE::RAPIER);
    for (const Row& r : rows) {
        SCOPED_TRACE(Clip(r.weapon, ""));
        hero->setWeaponType(r.weapon);
        hero->MoveRight();
        hero->state = UPPER;
        hero->ground = false;
        Body(hero)->setVelocity({1, 2});
        hero->MoveLeft(7);
        EXPECT_EQ(hero->direction == DIRECTION::LEFT, r.runs);
        EXPECT_FLOAT_EQ(Body(hero)->velocity().x, r.runs ? -7.0f : 1.0f);
    }
}

TEST_F(HeroMoveTest, AWallStopsTheRunButTheHeroStillTurnsToIt) {
    Hero* hero = MakeHero(WEAPON_TYPE::NUCKLE);
    Wall("Wall", {3, 3}, {1, 5});
    ASSERT_TRUE(framesUntil(
        [&] {
            hero->MoveRight(7);
            return hero->barrier;
        },
        120));
    hero->MoveLeft(7);
    hero->MoveRight(7);
    EXPECT_EQ(hero->direction, DIRECTION::RIGHT);
    EXPECT_EQ(Body(hero)->velocity().x, 0);
    EXPECT_EQ(Playing(hero), "gauntlet_run");
    EXPECT_LT(hero->getThisTransform()->position().x, 3 - 0.5f - 0.4f + 0.05f) << "not through the wall";
}

TEST_F(HeroMoveTest, StoppingIdlesTheRunButADashKeepsItsCourse) {
    Hero* hero = MakeHero(WEAPON_TYPE::HAMMER);
    hero->MoveLeft(7);
    ASSERT_EQ(Playing(hero), "mace_run");
    hero->MoveStop();
    EXPECT_EQ(Playing(hero), "mace_idle");
    EXPECT_EQ(Body(hero)->velocity().x, 0);

    hero->SetAnimation("mace_base_attack01", false);
    Body(hero)->setVelocity({3, 0});
    hero->MoveStop();
    EXPECT_EQ(Playing(hero), "mace_base_attack01") << "only the run clip gives way";
    EXPECT_EQ(Body(hero)->velocity().x, 0);

    hero->state = DASH;
    Body(hero)->setVelocity({12, 0});
    hero->MoveStop();
    EXPECT_EQ(Body(hero)->velocity().x, 12);
}

TEST_F(HeroMoveTest, TheRunSoundPlaysOnlyOnTheGroundAndInSilence) {
    Hero* hero = MakeHero(WEAPON_TYPE::RAPIER);
    const std::string run = testing_support::SoundPath(SOUND::BATTLE_HERO_RUN);
    auto runs = [&] {
        int n = 0;
        for (const std::string& clip : testing_support::SoundsHeard()) n += clip == run ? 1 : 0;
        return n;
    };
    hero->MoveRight(7);
    EXPECT_EQ(runs(), 1);
    frames(1);
    hero->MoveRight(7);
    EXPECT_EQ(runs(), 1) << "the step still sounds";
    seconds(1.1);

    QVManagerSound::Ins().PlaySound(SOUND::BATTLE_WEAPON_RAPIER_EFFECT_SOUND_01);
    hero->MoveRight(7);
    EXPECT_EQ(runs(), 1) << "a swing sounds";
    seconds(1.1);

    hero->ground = false;
    hero->MoveRight(7);
    hero->ground = true;
    hero->jumpState = JUMP::ONCE;
    hero->MoveRight(7);
    EXPECT_EQ(runs(), 1) << "airborne";
    hero->jumpState = JUMP::NONE;
    hero->MoveRight(7);
    EXPECT_EQ(runs(), 2);
}

TEST_F(HeroMoveTest, ADeadHeroNeitherRunsNorStops) {
    Hero* hero = MakeHero(WEAPON_TYPE::RAPIER);
    hero->Dead();
    EXPECT_EQ(Playing(hero), "rapier_dead");
    Body(hero)->setVelocity({2, 0});
    hero->MoveRight(7);
    hero->MoveStop();
    EXPECT_EQ(Body(hero)->velocity().x, 2);
    EXPECT_EQ(Playing(hero), "rapier_dead");
    EXPECT_TRUE(testing_support::SoundsHeard().empty());

    hero->Revive(0);
    EXPECT_EQ(Playing(hero), "rapier_idle");
    EXPECT_FALSE(hero->isLive) << "a revival brings nothing back by itself";
}

TEST_F(HeroMoveTest, CooldownsCountDownGameTimeAndStopAtZero) {
    struct Row {
        float before, frame, after;
    } rows[] = {{0.05f, 0.1f, 0}, {0.5f, 0.1f, 0.4f}, {0, 0.1f, 0}, {0.1f, 0.1f, 0}};
    Hero* hero = MakeHero(WEAPON_TYPE::RAPIER);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        hero->attackTimer = r.before;
        hero->bulletTimer = r.before;
        scene().Step(r.frame);
        EXPECT_FLOAT_EQ(hero->attackTimer, r.after);
        EXPECT_FLOAT_EQ(hero->bulletTimer, r.after);
        EXPECT_GE(hero->attackTimer, 0);
    }
}

// A trap that tells when it was touched and how the hero stood then.
class TestTrap : public SC_Trap {
  public:
    struct Touch {
        DIRECTION direction;
        engine::Transform* target;
        float heroHp;
    };
    void TrapActive(DIRECTION d, engine::Transform* t) override {
        touches.push_back({d, t, t ? t->gameObject().GetComponent<Hero>()->finalStat.hp : 0});
    }
    std::vector<Touch> touches;
};

TEST_F(HeroMoveTest, ATrapReactsAndThenHitsTheHeroWithItsStat) {
    struct Row {
        const char* what;
        const char* tag;
        bool trap;
        bool alive;
        bool hit;
    } rows[] = {
        {"a trap", "Trap", true, true, true},
        {"an untagged trap", "Untagged", true, true, false},
        {"a tagged collider without a trap", "Trap", false, true, false},
        {"a dead hero", "Trap", true, false, false},
    };
    float x = -60;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        x += 20;
        Hero* hero = MakeHero(WEAPON_TYPE::RAPIER, x);
        hero->MoveRight();
        if (!r.alive) hero->Dead();
        const float hp = hero->finalStat.hp;
        engine::GameObject* thorns = scene().CreateGameObject("Thorns");
        thorns->setTag(r.tag);
        thorns->transform().setLocalPosition({x + 2, StandingOn(GROUND_TOP), 0});
        thorns->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        thorns->GetComponent<engine::BoxCollider2D>()->isTrigger = true;
        TestTrap* trap = nullptr;
        if (r.trap) {
            // The collider sits on a child, the trap on its parent.
            engine::GameObject* root = scene().CreateGameObject("Trap");
            thorns->setParent(root, true);
            trap = root->AddComponent<TestTrap>();
            trap->trapStat = Stat(50, 0, 0, 0, 0, 0, 0, 0, 0);
        }
        frames(1);
        // Into the thorns.
        const engine::Vec3 at = hero->getThisTransform()->position();
        hero->getThisTransform()->setPosition({x + 2, at.y, at.z});
        frames(2);
        if (!r.hit) {
            EXPECT_EQ(hero->finalStat.hp, hp);
            EXPECT_TRUE(!trap || trap->touches.empty());
            continue;
        }
        ASSERT_EQ(trap->touches.size(), 1u);
        EXPECT_EQ(trap->touches[0].direction, DIRECTION::RIGHT);
        EXPECT_EQ(trap->touches[0].target, hero->getThisTransform());
        EXPECT_EQ(trap->touches[0].heroHp, hp) << "the trap first, then the hit";
        EXPECT_FLOAT_EQ(hero->finalStat.hp, hp - 50);
    }
}

TEST_F(HeroMoveTest, SetUpMakesTheWeaponsEffectsOnceAndDisablingTakesThemAway) {
    Hero* hero = MakeHero(WEAPON_TYPE::KING_BLADE);
    const engine::Ref<ActionEffect> Hero::*made[] = {
        &Hero::attack1_Effect, &Hero::attack2_Effect, &Hero::attack3_Effect,
        &Hero::additional_upper_splash_Effect, &Hero::ground_hit_falling_Effect};
    for (size_t k = 0; k < 5; ++k) {
        const ActionEffect* e = (hero->*made[k]).get();
        ASSERT_NE(e, nullptr) << k;
        EXPECT_EQ(e->gameObject().name(), std::string("Effect_GiantSword_") + EFFECT_KINDS[k]);
        EXPECT_EQ(e->gameObject().parent(), &hero->gameObject());
        EXPECT_FALSE(e->gameObject().activeSelf());
    }

    // A weapon change keeps what the first set-up made; a missing one is made for the new weapon.
    ActionEffect* first = hero->attack1_Effect.get();
    scene().Destroy(&hero->ground_hit_falling_Effect->gameObject());
    frames(1);
    hero->setWeaponType(WEAPON_TYPE::PIKE);
    hero->Init(0);
    EXPECT_EQ(hero->attack1_Effect.get(), first);
    EXPECT_EQ(hero->ground_hit_falling_Effect->gameObject().name(), "Effect_Spear_Ground_Hit");
    EXPECT_EQ(hero->gameObject().childCount(), 3u + 5u) << "the template's three and the five made";

    hero->gameObject().SetActive(false);
    frames(1);
    for (auto m : made) EXPECT_FALSE(hero->*m);
    EXPECT_EQ(hero->gameObject().childCount(), 3u);
    EXPECT_EQ(hero->additional_upper_dust_Effect.get(), dust);
    EXPECT_EQ(hero->ground_hit_explosion_Effect.get(), explosion);
    EXPECT_EQ(hero->dash_dust_Effect.get(), dashDust);

    // Without templates the effects stay empty.
    hero->gameObject().SetActive(true);
    hero->setWeaponType(WEAPON_TYPE::NONE);
    hero->Init(0);
    for (auto m : made) EXPECT_FALSE(hero->*m);
}

TEST_F(HeroMoveTest, SetUpMakesTheHitBoxSolidAndGravityNormal) {
    Hero* hero = MakeHero(WEAPON_TYPE::RAPIER);
    EXPECT_FALSE(hero->getHitCollider()->isTrigger);
    EXPECT_EQ(Body(hero)->constraints, engine::RigidbodyConstraints2D::FreezeRotation);
    EXPECT_TRUE(hero->isAlly);
    EXPECT_TRUE(hero->isLive);
    EXPECT_FLOAT_EQ(hero->finalStat.hp, hero->finalStat.maxHP);
    EXPECT_GT(hero->finalStat.maxHP, 0) << "the profile's final stats";
}

TEST_F(HeroMoveTest, ATemplateGivesTheHeroItsBulletAndEffects) {
    testing_support::TempDirectory assets;
    std::filesystem::create_directories(assets / "templates/Test");
    std::ofstream(assets / "templates/Test/MagicWave.json") << R"({"version": 1, "root": {"name": "Wave"}})";
    std::ofstream(assets / "templates/Test/Hero.json") << R"({
      "version": 1,
      "root": {"name": "Hero", "layer": 30, "components": [
        {"class": "Rigidbody2D", "constraints": ["FreezeRotation"]},
        {"class": "CapsuleCollider2D", "size": [0.8, 1.8], "isTrigger": true},
        {"class": "Hero", "direction": "RIGHT", "attackMoveSpeed": 0.2, "attackGravityRate": 0.5,
         "magic_wave_Bullet": "Test/MagicWave"}],
       "children": [
        {"name": "additional_upper_dust_Effect", "active": false, "components": [{"class": "ActionEffect"}]},
        {"name": "ground_hit_explosion_Effect", "active": false, "components": [{"class": "ActionEffect"}]},
        {"name": "dash_dust_Effect", "active": false, "components": [{"class": "ActionEffect"}]}]}
    })";
    engine::data::DataLibrary library(assets.path().string());
    engine::GameObject* o = library.instantiate("Test/Hero", scene());
    auto* hero = o->GetComponent<Hero>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->direction, DIRECTION::RIGHT);
    EXPECT_FLOAT_EQ(hero->attackMoveSpeed, 0.2f);
    EXPECT_FLOAT_EQ(hero->attackGravityRate, 0.5f);
    EXPECT_EQ(hero->magic_wave_Bullet.path(), "Test/MagicWave");
    EXPECT_EQ(hero->additional_upper_dust_Effect.get(), o->child(0)->GetComponent<ActionEffect>());
    EXPECT_EQ(hero->ground_hit_explosion_Effect.get(), o->child(1)->GetComponent<ActionEffect>());
    EXPECT_EQ(hero->dash_dust_Effect.get(), o->child(2)->GetComponent<ActionEffect>());
    frames(1);
    EXPECT_FALSE(hero->getHitCollider()->isTrigger) << "the set-up made it solid";
}

}  // namespace
