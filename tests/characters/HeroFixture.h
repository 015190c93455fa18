#pragma once
// A hero in a physics room on wide ground (top at y 0.5), with what its
// content would give it, built here: a clip table of every weapon's clips
// (each 0.5 s) played by the skeletal player, the weapons' effect templates
// (objects named after their template, shown for 0.2 s), its template's dust,
// explosion and dash-dust effects as hidden children, and a sword-wave bullet
// template that waits 10 s before it does anything. The hero skill records of
// the catalogue get the timings below, so a test can count frames against them.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSystemUtility.h"
#include "characters/Hero.h"
#include "enemies/ActionEffect.h"
#include "enemies/Bullet.h"
#include "enemies/SkeinAction.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/PhysicsRoomFixture.h"

namespace hero_test {

using Skill = SkillSystem::ActiveSkillSkills;
using DIRECTION = ObjectBody::DIRECTION;
using JUMP = Hero::HERO_JUMP_STATE;

constexpr Skill BASE_ATTACK_01 = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01;
constexpr Skill BASE_ATTACK_02 = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02;
constexpr Skill BASE_ATTACK_03 = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03;
constexpr Skill JUMP_SKILL = Skill::HERO_ARMING_SWORD_SKILL_JUMP;
constexpr Skill UPPER = Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER;
constexpr Skill GROUND_HIT = Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT;
constexpr Skill SWORD_WAVE = Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE;
constexpr Skill DASH = Skill::HERO_ARMING_SWORD_SKILL_DASH;

// The clip names' parts, as the game names them.
constexpr std::array<const char*, 6> PREFIXES = {"rapier_", "gauntlet_",    "onehandsword_",
                                                 "mace_",   "giant_sword_", "spear_"};
constexpr std::array<const char*, 15> SUFFIXES = {"idle",
                                                  "run",
                                                  "jump",
                                                  "jump_double",
                                                  "skill_charge_idle",
                                                  "skill_charge_move",
                                                  "base_attack01",
                                                  "base_attack02",
                                                  "base_attack03",
                                                  "skill_dash",
                                                  "skill_sword_wave",
                                                  "skill_additional_upper_attack_add",
                                                  "skill_ground_hit",
                                                  "hit",
                                                  "dead"};
// The effect template paths' parts: "Prefabs/Effect/Effect_" + weapon + "_" + kind.
constexpr std::array<const char*, 6> EFFECT_WEAPONS = {"Rapier", "Gauntlet",   "OneHandSword",
                                                       "Mace",   "GiantSword", "Spear"};
constexpr std::array<const char*, 5> EFFECT_KINDS = {"Base_Attack_01", "Base_Attack_02", "Base_Attack_03",
                                                     "Additional_Upper_Attack", "Ground_Hit"};

inline std::string Clip(WEAPON_TYPE w, const std::string& suffix) {
    return PREFIXES[static_cast<size_t>(w)] + suffix;
}

class HeroTest : public testing_support::PhysicsRoomTest {
  protected:
    static constexpr float GROUND_TOP = 0.5f;
    static constexpr float CLIP_SECONDS = 0.5f;
    static constexpr float ATTACK_SPEED = 0.3f;  // the hero's base-attack cooldown
    static constexpr const char* WAVE_TEMPLATE = "Test/MagicWave";
    // A fighter that takes a long beating.
    static constexpr Stat STURDY{10, 100000, 0, 0, 0, 0, 0, 0, 0};

    void SetUp() override {
        PhysicsRoomTest::SetUp();
        engine::useNullAudio().clearRecord();
        Floor("Ground", {0, 0}, {200, 1});
        RegisterEffectTemplates();
        scene().registerTemplate(WAVE_TEMPLATE, [](engine::Scene& s, engine::GameObject* parent) {
            engine::GameObject* o = s.CreateGameObject("MagicWave", parent);
            o->AddComponent<engine::Rigidbody2D>();
            o->AddComponent<engine::BoxCollider2D>()->size = {2, 1};
            o->AddComponent<Bullet>()->waiting = 10;
            return o;
        });
        TuneSkillRecords();
    }
    void TearDown() override {
        DB_Skill::ClearSkillLists();
        SkillSystem::SkillSystemUtility::UnloadSkillDatabase();
        PhysicsRoomTest::TearDown();
    }

    // The catalogue's record of a hero skill; what a test changes here the next press copies.
    static ActiveSkill& Record(Skill id) {
        for (const auto& s : DB_Skill::getActiveSkillList())
            if (s->skill_ID == static_cast<int32_t>(id)) return *s;
        throw std::runtime_error("no record");
    }

    // A hero (Hero or SC_Hero) standing at x with `weapon`, set up (Init) and
    // landed. Its final stats are the profile's, with the attack cooldown above.
    template <class H = Hero>
    H* MakeHero(WEAPON_TYPE weapon, float x = 0) {
        engine::GameObject* o = scene().CreateGameObject("Hero");
        o->setLayer(ALLY_HIT_LAYER);
        o->setTag(std::string(UNIT::TAG_ALLY_HITBOX));
        o->transform().setLocalPosition({x, StandingOn(GROUND_TOP), 0});
        o->AddComponent<engine::Rigidbody2D>()->constraints = engine::RigidbodyConstraints2D::FreezeRotation;
        auto* hitBox = o->AddComponent<engine::CapsuleCollider2D>();
        hitBox->size = FIGHTER_SIZE;
        hitBox->friction = 0;
        o->AddComponent<engine::SkeletonAnimation>()->setData(HeroClips());
        o->AddComponent<SkeinAction>();
        dust = HiddenEffect(o, "Dust");
        explosion = HiddenEffect(o, "Explosion");
        dashDust = HiddenEffect(o, "DashDust");
        auto* h = o->AddComponent<H>();
        h->additional_upper_dust_Effect = dust;
        h->ground_hit_explosion_Effect = explosion;
        h->dash_dust_Effect = dashDust;
        h->magic_wave_Bullet = engine::data::TemplateRef(WAVE_TEMPLATE);
        h->setWeaponType(weapon);  // no equipment in these rooms: the set-up keeps it
        h->Init(0);
        h->finalStat.attackSpeed = ATTACK_SPEED;
        frames(10);
        return h;
    }
    // An enemy standing at x that records its hits and outlives them.
    testing_support::TestFighter* Enemy(const std::string& name, float x) {
        return Fighter(name, {x, StandingOn(GROUND_TOP)}, Side::Enemy, STURDY);
    }

    static bool Shown(const engine::Ref<ActionEffect>& e) { return e && e->gameObject().activeSelf(); }
    static engine::Rigidbody2D* Body(Hero* h) { return h->getThisRigidbody2D(); }
    static std::string Playing(Hero* h) { return h->GetAnimationName(); }
    // The frames until the hero stands on the ground again (at most 5 s).
    bool Lands(Hero* h) {
        return framesUntil([h] { return h->ground; }, 300);
    }

    ActionEffect* dust = nullptr;
    ActionEffect* explosion = nullptr;
    ActionEffect* dashDust = nullptr;

  private:
    static std::shared_ptr<engine::SkeletonData> HeroClips() {
        auto data = std::make_shared<engine::SkeletonData>();
        for (const char* prefix : PREFIXES) {
            for (const char* suffix : SUFFIXES) {
                const std::string name = std::string(prefix) + suffix;
                data->clips[name] = engine::AnimationClip{name, CLIP_SECONDS, false, {}};
            }
        }
        return data;
    }
    void RegisterEffectTemplates() {
        for (const char* weapon : EFFECT_WEAPONS) {
            for (const char* kind : EFFECT_KINDS) {
                const std::string name = std::string("Effect_") + weapon + "_" + kind;
                scene().registerTemplate("Prefabs/Effect/" + name,
                                         [name](engine::Scene& s, engine::GameObject* parent) {
                                             engine::GameObject* o = s.CreateGameObject(name, parent);
                                             o->AddComponent<ActionEffect>()->duration = 0.2f;
                                             return o;
                                         });
            }
        }
    }
    ActionEffect* HiddenEffect(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = scene().CreateGameObject(name, parent);
        o->SetActive(false);
        auto* e = o->AddComponent<ActionEffect>();
        e->duration = 0.2f;
        return e;
    }
    // Timings the tests count against; every record aims at the enemies.
    static void TuneSkillRecords() {
        struct Timing {
            Skill id;
            float hitDelay, restDelay;
            engine::Vec2 momentum;
            float areaSize;
        } rows[] = {
            {BASE_ATTACK_01, 0.1f, 0.2f, {0, 0}, 1}, {BASE_ATTACK_02, 0.1f, 0.2f, {0, 0}, 1},
            {BASE_ATTACK_03, 0.1f, 0.2f, {0, 0}, 1}, {JUMP_SKILL, 0, 0.1f, {0, 8}, 1},
            {UPPER, 0.1f, 0.1f, {0, 10}, 1},         {GROUND_HIT, 0.1f, 0.1f, {0, -15}, 2},
            {SWORD_WAVE, 0.2f, 0.1f, {0, 0}, 1},     {DASH, 0.05f, 0.2f, {10, 0}, 1},
        };
        for (const Timing& t : rows) {
            ActiveSkill& s = Record(t.id);
            s.TargetType = SkillSystem::SKILL_TARGET_TYPE::TARGETING_ENEMY;
            s.weaponType = WEAPON_TYPE::ARMING_SWORD;  // an area factor of 1.8
            s.skillAreaType = ActiveSkill::SKILL_AREA_TYPE::CIRCLE_ALL;
            s.skillAreaSize = t.areaSize;
            s.skillOffset = {0, 0};
            s.damageFactor = 0;
            s.knockbackVelocity = {0, 0};
            s.hitDelay = t.hitDelay;
            s.restDelay = t.restDelay;
            s.momentumVelocity = t.momentum;
        }
    }
};

}  // namespace hero_test
