// The hero's active skills through the dispatcher the battle buttons call,
// on real physics with the skill timings of the fixture.
#include <gtest/gtest.h>

#include "characters/HeroFixture.h"
#include "characters/SC_Hero.h"
#include "support/SoundRecord.h"

using namespace hero_test;
using SOUND = QVManagerSound::SOUND_ID;
using testing_support::TestFighter;

namespace {

class HeroSkillTest : public HeroTest {
  protected:
    void Press(Hero* h, Skill id) { h->UseActiveSkill(id, nullptr); }
    static int Heard(SOUND id) {
        const std::string path = testing_support::SoundPath(id);
        int n = 0;
        for (const std::string& clip : testing_support::SoundsHeard()) n += clip == path ? 1 : 0;
        return n;
    }
    // The bullets under the battle's effect panel.
    std::vector<Bullet*> Waves() {
        std::vector<Bullet*> found;
        for (const auto& child : effectPanel->children())
            if (auto* b = child->GetComponent<Bullet>()) found.push_back(b);
        return found;
    }
};

TEST_F(HeroSkillTest, TheComboRunsThreeStepsAndAFourthPressStartsOver) {
    Hero* hero = MakeHero(WEAPON_TYPE::ARMING_SWORD);
    hero->MoveRight();
    TestFighter* slime = Enemy("Slime", 1);  // 0.6 in front: inside the swing's radius of 0.9
    struct Step {
        Skill state;
        const char* clip;
        engine::Ref<ActionEffect> Hero::*effect;
    } steps[] = {
        {BASE_ATTACK_01, "onehandsword_base_attack01", &Hero::attack1_Effect},
        {BASE_ATTACK_02, "onehandsword_base_attack02", &Hero::attack2_Effect},
        {BASE_ATTACK_03, "onehandsword_base_attack03", &Hero::attack3_Effect},
        {BASE_ATTACK_01, "onehandsword_base_attack01", &Hero::attack1_Effect},
    };
    size_t hits = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.clip);
        Press(hero, BASE_ATTACK_03);  // the step follows the one running, whichever button
        EXPECT_EQ(hero->state, s.state);
        EXPECT_EQ(Playing(hero), s.clip);
        EXPECT_TRUE(Shown(hero->*s.effect));
        EXPECT_FLOAT_EQ(hero->attackTimer, ATTACK_SPEED);
        seconds(0.2);  // past the hit, still cooling down
        EXPECT_EQ(slime->hits.size(), ++hits);
        Press(hero, BASE_ATTACK_01);
        EXPECT_EQ(hero->state, s.state) << "refused while the cooldown runs";
        EXPECT_EQ(slime->hits.size(), hits);
        seconds(0.2);  // cooled down, the step not over
        EXPECT_EQ(hero->attackTimer, 0);
        EXPECT_EQ(hero->state, s.state);
    }
    // No follow-up: the step ends, and the next press starts at the first step.
    seconds(0.3);
    EXPECT_EQ(hero->state, Skill::None);
    EXPECT_EQ(Playing(hero), "onehandsword_idle");
    Press(hero, BASE_ATTACK_02);
    EXPECT_EQ(hero->state, BASE_ATTACK_01);
    EXPECT_EQ(slime->hits.size(), hits);
    frames(10);
    EXPECT_EQ(slime->hits.size(), hits + 1);
}

TEST_F(HeroSkillTest, TheSwingSoundsFollowTheRunsHeroWeapon) {
    struct Row {
        const char* what;
        bool runHero;  // the battle's hero carries a pike
        bool target;
        SOUND expected;
    } rows[] = {
        {"a hit", false, true, SOUND::BATTLE_WEAPON_RAPIER_HIT_EFFECT_SOUND_01},
        {"a miss", false, false, SOUND::BATTLE_WEAPON_RAPIER_EFFECT_SOUND_01},
        {"the run's hero decides", true, true, SOUND::BATTLE_WEAPON_PIKE_HIT_EFFECT_SOUND_01},
    };
    float x = -40;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        x += 20;
        Hero* hero = MakeHero(WEAPON_TYPE::RAPIER, x);
        hero->MoveRight();
        if (r.target) Enemy(std::string("Slime ") + r.what, x + 1);
        if (r.runHero) {
            battleMain->scHero = scene().CreateGameObject("Run hero")->AddComponent<SC_Hero>();
            battleMain->scHero->setWeaponType(WEAPON_TYPE::PIKE);
        }
        engine::useNullAudio().clearRecord();
        Press(hero, BASE_ATTACK_01);
        frames(10);
        EXPECT_EQ(testing_support::SoundsHeard(),
                  std::vector<std::string>{testing_support::SoundPath(r.expected)});
        EXPECT_EQ(Record(BASE_ATTACK_01).playSkillHitEffectSound, SOUND::NONE) << "the press's own copy";
    }
}

TEST_F(HeroSkillTest, TheAreaGrowsByTheRecordsWeaponNotTheHeros) {
    struct Row {
        Skill skill;
        WEAPON_TYPE recordWeapon;
        float radius;  // the area's, for a recorded size of 1
    } rows[] = {
        {BASE_ATTACK_01, WEAPON_TYPE::RAPIER, 1.0f},
        {BASE_ATTACK_01, WEAPON_TYPE::NUCKLE, 0.5f},
        {BASE_ATTACK_01, WEAPON_TYPE::ARMING_SWORD, 0.9f},
        {BASE_ATTACK_01, WEAPON_TYPE::HAMMER, 0.9f},
        {BASE_ATTACK_01, WEAPON_TYPE::KING_BLADE, 1.15f},
        {BASE_ATTACK_01, WEAPON_TYPE::PIKE, 1.4f},
        {BASE_ATTACK_01, WEAPON_TYPE::NONE, 0.5f},
        {UPPER, WEAPON_TYPE::PIKE, 1.4f},
        {UPPER, WEAPON_TYPE::NUCKLE, 0.5f},
    };
    float x = -100;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.recordWeapon)) +
                     (r.skill == UPPER ? " upper" : " base"));
        x += 20;
        Hero* hero = MakeHero(WEAPON_TYPE::NUCKLE, x);  // the hero's own weapon grows nothing
        hero->MoveRight();
        // The nearest points of their capsules just inside the radius ahead and
        // just outside it behind (the area is a whole circle about the hero).
        TestFighter* inside = Enemy("Inside", x + (r.radius - 0.05f + 0.4f));
        TestFighter* outside = Enemy("Outside", x - (r.radius + 0.05f + 0.4f));
        Record(r.skill).weaponType = r.recordWeapon;
        frames(1);
        Press(hero, r.skill);
        frames(10);
        EXPECT_EQ(inside->hits.size(), 1u);
        EXPECT_EQ(outside->hits.size(), 0u);
        EXPECT_EQ(Record(r.skill).skillAreaSize, 1) << "the catalogue's record keeps its size";
    }
}

TEST_F(HeroSkillTest, JumpThenDoubleJumpWithDustAndAThirdPressIsIgnored) {
    Hero* hero = MakeHero(WEAPON_TYPE::PIKE);
    Press(hero, JUMP_SKILL);
    EXPECT_EQ(hero->state, JUMP_SKILL);
    frames(1);
    EXPECT_EQ(hero->jumpState, JUMP::ONCE);
    EXPECT_EQ(Playing(hero), "spear_jump");
    EXPECT_FLOAT_EQ(Body(hero)->velocity().y, 8);
    EXPECT_EQ(Heard(SOUND::BATTLE_HERO_JUMP), 1);
    frames(10);
    ASSERT_FALSE(hero->ground);

    Press(hero, JUMP_SKILL);
    frames(1);
    EXPECT_EQ(hero->jumpState, JUMP::DOUBLE);
    EXPECT_EQ(Playing(hero), "spear_jump_double");
    EXPECT_TRUE(Shown(hero->additional_upper_dust_Effect));
    EXPECT_FLOAT_EQ(Body(hero)->velocity().y, 8);
    EXPECT_EQ(Heard(SOUND::BATTLE_HERO_JUMP), 2);

    frames(5);
    const float vy = Body(hero)->velocity().y;
    Press(hero, JUMP_SKILL);
    frames(1);
    EXPECT_LT(Body(hero)->velocity().y, vy) << "no third take-off";
    EXPECT_EQ(Heard(SOUND::BATTLE_HERO_JUMP), 2);

    ASSERT_TRUE(Lands(hero));
    EXPECT_EQ(hero->jumpState, JUMP::DOUBLE) << "until the rest after landing";
    seconds(0.15);
    EXPECT_EQ(hero->jumpState, JUMP::NONE);
    EXPECT_EQ(hero->state, Skill::None);
    EXPECT_EQ(Playing(hero), "spear_idle");
}

TEST_F(HeroSkillTest, AJumpDuringABaseAttackEndsItBeforeItsHit) {
    Hero* hero = MakeHero(WEAPON_TYPE::RAPIER);
    hero->MoveRight();
    TestFighter* slime = Enemy("Slime", 1);
    Press(hero, BASE_ATTACK_01);
    frames(2);
    Press(hero, JUMP_SKILL);
    EXPECT_EQ(hero->state, JUMP_SKILL);
    seconds(0.3);
    EXPECT_TRUE(slime->hits.empty());
    EXPECT_EQ(hero->state, JUMP_SKILL);
}

TEST_F(HeroSkillTest, TheGroundHitComesOnlyOutOfTheUpperAttackAndHitsWhenItsEffectsExist) {
    for (bool effects : {true, false}) {
        SCOPED_TRACE(effects ? "with the splash and the explosion" : "without them");
        const float x = effects ? -20.0f : 20.0f;
        Hero* hero = MakeHero(WEAPON_TYPE::ARMING_SWORD, x);
        hero->MoveRight();
        TestFighter* slime = Enemy(effects ? "Slime" : "Other slime", x + 1);
        if (!effects) {
            scene().Destroy(&hero->additional_upper_splash_Effect->gameObject());
            hero->ground_hit_explosion_Effect = nullptr;
            frames(1);
        }

        Press(hero, GROUND_HIT);
        EXPECT_EQ(hero->state, Skill::None) << "refused on the ground";
        Press(hero, JUMP_SKILL);
        frames(10);
        ASSERT_FALSE(hero->ground);
        Press(hero, GROUND_HIT);
        EXPECT_EQ(hero->state, JUMP_SKILL) << "refused after a plain jump";
        ASSERT_TRUE(Lands(hero));
        seconds(0.3);
        ASSERT_EQ(hero->state, Skill::None);

        Press(hero, UPPER);
        EXPECT_EQ(hero->state, UPPER);
        seconds(0.15);
        EXPECT_EQ(Playing(hero), "onehandsword_skill_additional_upper_attack_add");
        EXPECT_TRUE(Shown(hero->additional_upper_dust_Effect));
        EXPECT_EQ(Shown(hero->additional_upper_splash_Effect), effects);
        EXPECT_EQ(slime->hits.size(), effects ? 1u : 0u);
        EXPECT_GT(Body(hero)->velocity().y, 0);

        frames(6);
        ASSERT_FALSE(hero->ground);
        Press(hero, GROUND_HIT);
        EXPECT_EQ(hero->state, GROUND_HIT);
        EXPECT_EQ(Playing(hero), "onehandsword_skill_ground_hit");
        EXPECT_EQ(Body(hero)->constraints, engine::RigidbodyConstraints2D::FreezeAll)
            << "held before the plunge";
        seconds(0.12);
        EXPECT_TRUE(Shown(hero->ground_hit_falling_Effect));
        EXPECT_LT(Body(hero)->velocity().y, -10) << "the plunge";
        ASSERT_TRUE(Lands(hero));
        frames(1);
        EXPECT_EQ(Shown(hero->ground_hit_explosion_Effect), effects);
        EXPECT_EQ(slime->hits.size(), effects ? 2u : 0u);
        EXPECT_EQ(hero->state, GROUND_HIT);
        ASSERT_TRUE(framesUntil([&] { return hero->state == Skill::None; }, 60)) << "once the clip is over";
        EXPECT_EQ(Playing(hero), "onehandsword_idle");
    }
}

TEST_F(HeroSkillTest, AJumpOrAPlungeHeldInTheAirEndsAndFreesTheSkills) {
    // Something that is no ground stops the hero in the air, free to fall
    // (no gravity, no speed): the wait for landing must not last for ever.
    const auto hold = [&](Hero* hero) {
        Body(hero)->gravityScale = 0;
        Body(hero)->setVelocity({0, 0});
    };
    {
        SCOPED_TRACE("the plunge");
        Hero* hero = MakeHero(WEAPON_TYPE::ARMING_SWORD);
        Press(hero, UPPER);
        seconds(0.25);
        ASSERT_FALSE(hero->ground);
        Press(hero, GROUND_HIT);
        ASSERT_EQ(hero->state, GROUND_HIT);
        seconds(0.12);
        ASSERT_LT(Body(hero)->velocity().y, 0) << "plunging";
        hold(hero);
        EXPECT_TRUE(framesUntil([&] { return hero->state == Skill::None; }, 60)) << "within a second";
        EXPECT_FALSE(hero->ground);
        Press(hero, DASH);
        EXPECT_EQ(hero->state, DASH) << "the skills are free again";
    }
    {
        SCOPED_TRACE("the double jump");
        Hero* hero = MakeHero(WEAPON_TYPE::ARMING_SWORD, 10);
        Press(hero, JUMP_SKILL);
        seconds(0.1);
        Press(hero, JUMP_SKILL);
        seconds(0.1);
        ASSERT_EQ(hero->jumpState, Hero::HERO_JUMP_STATE::DOUBLE);
        hold(hero);
        EXPECT_TRUE(framesUntil([&] { return hero->jumpState == Hero::HERO_JUMP_STATE::NONE; }, 60));
        Press(hero, JUMP_SKILL);
        EXPECT_EQ(hero->state, JUMP_SKILL) << "a jump is taken again";
    }
}

TEST_F(HeroSkillTest, APlungeBesideAWallLandsOnTheFloorAndFreesTheSkills) {
    // Out of the upper cut, put beside a wall's face with its round bottom
    // below the wall's top and pressing into it: where a hero once caught on
    // the wall's top edge and hung, the plunge waiting for ground for good.
    Hero* hero = MakeHero(WEAPON_TYPE::ARMING_SWORD);
    Press(hero, UPPER);
    seconds(0.25);
    ASSERT_FALSE(hero->ground);
    const engine::Bounds2D h = hero->getHitCollider()->bounds();
    constexpr float WALL_TOP = GROUND_TOP + 2;
    Wall("Wall", {h.max.x + 0.5f, WALL_TOP - 1}, {1, 2});
    const engine::Vec3 at = hero->transform().position();
    hero->transform().setPosition({at.x, at.y + (WALL_TOP - 0.2f - h.min.y), 0});
    hero->MoveRight();
    Press(hero, GROUND_HIT);
    ASSERT_EQ(hero->state, GROUND_HIT);
    EXPECT_TRUE(framesUntil([&] { return hero->state == Skill::None; }, 60)) << "within a second";
    EXPECT_TRUE(hero->ground);
    EXPECT_NEAR(hero->getHitCollider()->bounds().min.y, GROUND_TOP, 0.02f) << "on the floor";
    Press(hero, DASH);
    EXPECT_EQ(hero->state, DASH) << "the skills are free again";
}

TEST_F(HeroSkillTest, TheDashRunsAlongTheFacingFartherByTheRollingDistance) {
    for (DIRECTION facing : {DIRECTION::RIGHT, DIRECTION::LEFT}) {
        const bool right = facing == DIRECTION::RIGHT;
        SCOPED_TRACE(right ? "right" : "left");
        Hero* hero = MakeHero(WEAPON_TYPE::HAMMER, right ? -20.0f : 20.0f);
        right ? hero->MoveRight() : hero->MoveLeft();
        hero->finalStat.addRollingDistance = 0.2f;
        engine::useNullAudio().clearRecord();
        Press(hero, DASH);
        EXPECT_EQ(hero->state, DASH);
        ASSERT_TRUE(framesUntil([&] { return Playing(hero) == "mace_skill_dash"; }, 10));
        EXPECT_FLOAT_EQ(Body(hero)->velocity().x, right ? 12.0f : -12.0f);
        EXPECT_EQ(Body(hero)->velocity().y, 0);
        EXPECT_TRUE(Shown(hero->dash_dust_Effect));
        EXPECT_EQ(Heard(SOUND::BATTLE_HERO_DASH), 1);

        // Neither the move buttons nor a stop change its course.
        frames(3);
        right ? hero->MoveLeft(7) : hero->MoveRight(7);
        hero->MoveStop();
        EXPECT_EQ(hero->direction, facing);
        EXPECT_FLOAT_EQ(Body(hero)->velocity().x, right ? 12.0f : -12.0f);
        Press(hero, DASH);
        Press(hero, SWORD_WAVE);
        Press(hero, BASE_ATTACK_01);
        EXPECT_EQ(hero->state, DASH) << "nothing but a jump or an upper attack breaks in";

        seconds(0.25);
        EXPECT_EQ(hero->state, Skill::None);
        EXPECT_EQ(Playing(hero), "mace_idle");
    }
}

TEST_F(HeroSkillTest, TheSwordWaveFliesFromTheEffectPanelAndWaitsForItsCooldown) {
    Hero* hero = MakeHero(WEAPON_TYPE::KING_BLADE);
    Press(hero, SWORD_WAVE);
    EXPECT_EQ(hero->state, SWORD_WAVE);
    EXPECT_FLOAT_EQ(hero->bulletTimer, 0.2f);
    EXPECT_EQ(Playing(hero), "giant_sword_skill_sword_wave");
    EXPECT_EQ(Body(hero)->constraints, engine::RigidbodyConstraints2D::FreezeAll);
    frames(3);
    Press(hero, SWORD_WAVE);
    EXPECT_LT(hero->bulletTimer, 0.2f) << "refused while it runs";
    EXPECT_TRUE(Waves().empty());
    seconds(0.2);
    ASSERT_EQ(Waves().size(), 1u);
    EXPECT_EQ(Waves()[0]->owner.get(), hero);
    EXPECT_EQ(Waves()[0]->skill->skill_ID, static_cast<int32_t>(SWORD_WAVE));
    EXPECT_EQ(Body(hero)->constraints, engine::RigidbodyConstraints2D::FreezeRotation);

    // Another skill takes the state over; the cooldown alone still holds the wave back.
    Record(SWORD_WAVE).hitDelay = 0.5f;
    ASSERT_TRUE(framesUntil([&] { return hero->state == Skill::None; }, 60));
    Press(hero, SWORD_WAVE);  // cooldown 0.5
    Press(hero, JUMP_SKILL);
    ASSERT_EQ(hero->state, JUMP_SKILL);
    seconds(0.2);
    Press(hero, SWORD_WAVE);
    EXPECT_EQ(hero->state, JUMP_SKILL) << "cooling down";
    seconds(0.35);
    EXPECT_EQ(hero->bulletTimer, 0);
    Press(hero, SWORD_WAVE);
    EXPECT_EQ(hero->state, SWORD_WAVE);
}

TEST_F(HeroSkillTest, ADeadHeroStartsNothingAndAnUnknownIdDoesNothing) {
    Hero* hero = MakeHero(WEAPON_TYPE::RAPIER);
    for (Skill id : {Skill::None, Skill::HERO_ARMING_SWORD_SKILL_FLYING_SWORD}) {
        Press(hero, id);
        EXPECT_EQ(hero->state, Skill::None);
    }
    hero->Dead();
    for (Skill id : {BASE_ATTACK_01, JUMP_SKILL, UPPER, SWORD_WAVE, DASH}) {
        Press(hero, id);
        EXPECT_EQ(hero->state, Skill::None);
    }
    EXPECT_EQ(Playing(hero), "rapier_dead");
}

}  // namespace
