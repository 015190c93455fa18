// The damage pipeline and the heals, with the run stream scripted: misses,
// criticals, damage reduction on monsters and on the hero, the hero's shield,
// the stored hit points, flashes, numbers, knockback and death.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/QVConfig.h"
#include "engine/ReplayableStream.h"
#include "support/PhysicsRoomFixture.h"
#include "support/RunStreamScript.h"
#include "support/ShownNumbers.h"

using namespace engine;
using testing_support::RecordedAnimation;
using testing_support::RunStreamScript;
using testing_support::TestFighter;
using DIRECTION = ObjectBody::DIRECTION;

namespace {

// Fixture for Hit and Heal on one target at a time. Push scripts the values the rolls will take,
// while draws() lists the draws really made, so a test can check both the outcome and how much of
// the run stream it cost. That cost matters, because a draw too many or too few would shift each
// later roll of a seeded run.
class CharacterHit : public testing_support::PhysicsRoomTest {
  protected:
    void SetUp() override {
        PhysicsRoomTest::SetUp();
        // The recorder needs the battle object, so it can be built only after the base set-up;
        // that is why the member is an optional.
        numbers.emplace(*battleMain);
    }
    // A fighter hanging in the air (no floor contact), settled one frame.
    TestFighter* Target(Side side, float damageReduce, float hp = 1000, float maxHP = 1000) {
        // No avoid or critical rate is set here, because the tests pass those in the attacker's
        // record and a target supplies its damage reduction.
        Stat s;
        s.maxHP = maxHP;
        s.damageReduce = damageReduce;
        TestFighter* f = Fighter(side == Side::Ally ? "Hero" : "Slime", {0, 5}, side, s);
        // Set after creation, because Init fills the hit points up to the maximum and a lower
        // value in the Stat would be lost.
        f->finalStat.hp = hp;
        // Without gravity during the settling frame the target gains no falling speed, so the
        // velocity checks start from rest.
        f->FreezeGravity();
        frames(1);
        f->ResetGravity();
        // Init leaves its own flash in this list; without the clear, Flashed would report a hit
        // that never came.
        PictureOf(f)->shaders.clear();
        return f;
    }
    // The miss chance travels in the attack's own record: an avoidRate of 1 here makes the attack
    // miss whatever the target's stats are.
    static Stat Attack(float damage, float critical = 0, float criticalDamage = 0, float avoidRate = 0) {
        Stat s;
        s.damage = damage;
        s.critical = critical;
        s.criticalDamage = criticalDamage;
        s.avoidRate = avoidRate;
        return s;
    }
    bool Flashed(TestFighter* f) {
        // Matches the exact hit opacity, so the entry with opacity 0 that ends a flash does not
        // count as one.
        for (auto& s : PictureOf(f)->shaders)
            if (s.opacity == Character::HIT_FLASH_OPACITY) return true;
        return false;
    }
    std::optional<int32_t> Stored(std::string_view key) {
        // The key is looked up first so that an absent entry stays distinct from any stored
        // number, including the -1 used as the default.
        if (!store.hasKey(ProfileTest::key(key))) return std::nullopt;
        return profile().GetPrefInt(key, -1);
    }

    // Pushed values are handed out in order; when the script is empty the real stream answers, and
    // the draw is logged as unscripted.
    RunStreamScript stream;
    std::optional<testing_support::ShownNumbers> numbers;  // the floating numbers shown
};

// Runs one hit per row on a fresh target. The first draw decides the miss and the second the
// critical, and each succeeds when it is at or below its rate: a draw of 0.3 against 0.3 misses,
// 0.30001 lands.
TEST_F(CharacterHit, ThePipelineStepByStep) {
    struct Row {
        const char* what;
        Side side;
        float DR;
        Stat attack;
        // The length also tells the checks below what happened: one value means a miss, two mean a
        // landed hit.
        std::vector<float> draws;  // scripted r1, r2
        bool shield = false;
        float shieldPoints = 0;
        // expected
        int shown = 0;
        bool critical = false;
        float hpAfter = 1000;
        float shieldAfter = 0;
        bool flash = false;
    };
    // The number and the loss can differ. A monster shows damage reduced once and loses it reduced
    // twice: 100 x 1.5 x 0.5 shows 75, then 75 x 0.5 takes 37.5. The hero's number is reduced
    // twice: 100 x 0.8 x 0.8 = 64. His shield pays between the two steps: 125 x 0.8 = 100, less 60
    // points leaves 40, and 40 x 0.8 takes 32, while the number still says 80.
    const Row rows[] = {
        {"a miss", Side::Enemy, 0, Attack(100, 0, 0, 1), {0.5f}, false, 0, 0, false, 1000, 0, false},
        {"a miss at the roll's edge",
         Side::Enemy,
         0,
         Attack(100, 0, 0, 0.3f),
         {0.3f},
         false,
         0,
         0,
         false,
         1000,
         0,
         false},
        {"just not a miss",
         Side::Enemy,
         0,
         Attack(100, 0, 0, 0.3f),
         {0.30001f, 1},
         false,
         0,
         100,
         false,
         900,
         0,
         true},
        {"a critical on DR 0.5",
         Side::Enemy,
         0.5f,
         Attack(100, 1, 1.5f),
         {1, 1},
         false,
         0,
         75,
         true,
         962.5f,
         0,
         true},
        {"a plain hit on DR 0.5",
         Side::Enemy,
         0.5f,
         Attack(100, 0.2f, 1.5f),
         {1, 0.5f},
         false,
         0,
         50,
         false,
         975,
         0,
         true},
        {"the hero missed", Side::Ally, 0, Attack(100, 0, 0, 1), {0.2f}, true, 50, 0, false, 1000, 50, false},
        {"the hero on DR 0.2", Side::Ally, 0.2f, Attack(100), {1, 1}, false, 0, 64, false, 936, 0, true},
        {"a shield that holds", Side::Ally, 0, Attack(100), {1, 1}, true, 150, 100, false, 1000, 50, true},
        {"a shield that breaks", Side::Ally, 0.2f, Attack(125), {1, 1}, true, 60, 80, false, 968, 0, true},
        {"a shield exactly used up",
         Side::Ally,
         0,
         Attack(100),
         {1, 1},
         true,
         100,
         100,
         false,
         1000,
         0,
         true},
        {"no shield points", Side::Ally, 0, Attack(100), {1, 1}, true, 0, 100, false, 900, 0, true},
        {"damage below one", Side::Enemy, 0, Attack(0.6f), {1, 1}, false, 0, 0, false, 999.4f, 0, true},
        {"no damage", Side::Enemy, 0, Attack(0), {1, 1}, false, 0, 0, false, 1000, 0, false},
        {"more damage than hit points",
         Side::Enemy,
         0,
         Attack(5000),
         {1, 1},
         false,
         0,
         5000,
         false,
         0,
         0,
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TestFighter* f = Target(r.side, r.DR);
        // Both the learned skill and its points are set for each row, since either one left over
        // from the row before would change who pays for the damage.
        battleMain->learnSkill_Shiled = r.shield;
        battleMain->setHeroShieldPoint(r.shieldPoints);
        for (float d : r.draws) stream.Push(d);
        // Empties the log of past draws but not the values just pushed, so the count below belongs
        // to this hit alone.
        stream.clearDraws();
        numbers->Clear();

        // The push velocity is zero, which keeps knockback out of this table; it has a test of its
        // own.
        f->Hit(r.attack, DIRECTION::RIGHT, {0, 0}, nullptr, false);

        ASSERT_EQ(stream.draws().size(), r.draws.size());  // one draw on a miss, two on a hit
        // The lower bound lies just above 0, so a rate of 0 can never succeed, while a rate of 1
        // always does because no draw exceeds 1.
        for (auto& d : stream.draws()) {
            EXPECT_EQ(d.min, 0.0001f);
            EXPECT_EQ(d.max, 1.0f);
        }
        ASSERT_EQ(numbers->Count(), 1);
        const testing_support::ShownNumber label = numbers->Last();
        EXPECT_EQ(label.value, r.shown);
        // The label counts as a miss whenever its whole number is 0. The 0.6 damage row shows
        // this: it takes 0.6 hit points and flashes, yet its number reads as a miss.
        EXPECT_EQ(label.miss, r.shown == 0);
        EXPECT_EQ(label.critical, r.critical);
        EXPECT_FALSE(label.heal);
        EXPECT_FLOAT_EQ(f->finalStat.hp, r.hpAfter);
        EXPECT_EQ(Flashed(f), r.flash);
        if (r.side == Side::Ally) {
            EXPECT_FLOAT_EQ(battleMain->getHeroShieldPoint(), r.shieldAfter);
            // A landed hit stores the hero's hit points; a miss stores nothing.
            std::optional<int32_t> hp;
            // Stored as a whole number with the fraction cut off. For a miss the optional stays
            // empty, and the comparison then demands that the key is absent.
            if (r.draws.size() == 2) hp = static_cast<int32_t>(r.hpAfter);
            EXPECT_EQ(Stored(QVConfig::USER_GAME_IS_PLAYING_HP), hp);
            // Checked on a miss too: that row sets 50 points and must still find 50 stored.
            EXPECT_EQ(Stored(QVConfig::USER_GAME_IS_PLAYING_SHIELD_POINT),
                      static_cast<int32_t>(r.shieldAfter));
        }
        EXPECT_EQ(f->isLive, r.hpAfter > 0);
        // The next target is created at the same place, so this one has to be gone at once and not
        // at the end of a frame.
        scene().DestroyImmediate(&f->gameObject());
        // Removes the stored value so that a later row expecting no entry cannot trip over this
        // one.
        store.deleteKey(ProfileTest::key(QVConfig::USER_GAME_IS_PLAYING_HP));
    }
}

// The shield is learned and filled on purpose: a pipeline that forgot to ask for the side would
// spend it on the monster's behalf.
TEST_F(CharacterHit, AMonstersHitPointsNeverReachTheProfileNorTheShield) {
    TestFighter* f = Target(Side::Enemy, 0);
    battleMain->learnSkill_Shiled = true;
    battleMain->setHeroShieldPoint(500);
    stream.Push(1).Push(1);
    f->Hit(Attack(100), DIRECTION::RIGHT, {0, 0}, nullptr, false);
    EXPECT_FLOAT_EQ(f->finalStat.hp, 900);
    EXPECT_EQ(battleMain->getHeroShieldPoint(), 500);
    EXPECT_FALSE(Stored(QVConfig::USER_GAME_IS_PLAYING_HP));
}

// Three refusals in a row on one target, with no script pushed. A non-zero push is passed each
// time, so a velocity still at rest shows that the hit was dropped before knockback as well.
TEST_F(CharacterHit, TheDeadAndTheInvincibleIgnoreHitsWithoutADraw) {
    TestFighter* f = Target(Side::Enemy, 0);
    f->invincibleStatus = Character::INVINCIBLE_STATUS::HIT;
    f->Hit(Attack(100), DIRECTION::RIGHT, {5, 5}, nullptr, false);
    f->invincibleStatus = Character::INVINCIBLE_STATUS::SKILL;
    f->Hit(Attack(100), DIRECTION::RIGHT, {5, 5}, nullptr, false);
    // Invincibility is lifted before the death, so that only being dead can explain why the third
    // hit is ignored.
    f->invincibleStatus = Character::INVINCIBLE_STATUS::NONE;
    f->Dead();
    f->Hit(Attack(100), DIRECTION::RIGHT, {5, 5}, nullptr, false);
    EXPECT_TRUE(stream.draws().empty());
    EXPECT_EQ(numbers->Count(), 0);
    EXPECT_EQ(f->getThisRigidbody2D()->velocity(), Vec2(0, 0));
}

// The target has 50 hit points and takes 80, so they stop at 0 instead of reaching -30.
TEST_F(CharacterHit, AKillingBlowPushesAndThenKills) {
    TestFighter* f = Target(Side::Enemy, 0, 50);
    // A running skill state is planted so that the later None shows that death cleared it.
    f->state = SkillSystem::ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_DASH;
    stream.Push(1).Push(1);
    f->Hit(Attack(80), DIRECTION::LEFT, {4, 2}, nullptr, true);
    // The velocity survives the death, so the body still flies off; a kill that came first or
    // reset the motion would leave it at rest.
    EXPECT_EQ(f->getThisRigidbody2D()->velocity(), Vec2(-4, 2));
    EXPECT_FALSE(f->isLive);
    EXPECT_EQ(f->finalStat.hp, 0);
    EXPECT_EQ(f->state, SkillSystem::ActiveSkillSkills::None);
    EXPECT_TRUE(numbers->Last().instantKill);
}

TEST_F(CharacterHit, KnockbackReplacesOnlyTheGivenComponentsTowardsThePushSide) {
    struct Row {
        const char* what;
        bool knockback;
        Vec2 velocity;
        DIRECTION push;
        bool miss;
        Vec2 after;  // from a current velocity of (1, -3)
    };
    // Each component is judged separately: a zero one keeps the current speed, so {0, 5} turns (1,
    // -3) into (1, 5). The push side only sets the sign of x, as {6, 2} to the left gives (-6, 2).
    const Row rows[] = {
        {"right", true, {6, 2}, DIRECTION::RIGHT, false, {6, 2}},
        {"left", true, {6, 2}, DIRECTION::LEFT, false, {-6, 2}},
        {"only up", true, {0, 5}, DIRECTION::RIGHT, false, {1, 5}},
        {"only sideways", true, {4, 0}, DIRECTION::LEFT, false, {-4, -3}},
        {"a miss pushes too", true, {6, 2}, DIRECTION::RIGHT, true, {6, 2}},
        {"no push", true, {0, 0}, DIRECTION::RIGHT, false, {1, -3}},
        {"a push too small to count", true, {1e-6f, 0}, DIRECTION::RIGHT, false, {1, -3}},
        {"knockback off", false, {6, 2}, DIRECTION::RIGHT, false, {1, -3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TestFighter* f = Target(Side::Enemy, 0);
        f->knockback = r.knockback;
        Rigidbody2D* rb = f->getThisRigidbody2D();
        // Set after the settling frame and with no frame before the check, so neither gravity nor
        // drag can blur the exact comparison.
        rb->setVelocity({1, -3});
        // A miss uses a single draw; a second pushed value would stay in the script and be taken
        // by the next row's hit.
        if (r.miss)
            stream.Push(0.5f);
        else
            stream.Push(1).Push(1);
        f->Hit(Attack(10, 0, 0, r.miss ? 1.0f : 0.0f), r.push, r.velocity, nullptr, false);
        EXPECT_EQ(rb->velocity(), r.after);
        scene().DestroyImmediate(&f->gameObject());
    }
}

// The heal is value x (1 + rate) cut to a whole number, and the hit points receive that same cut
// amount: 10.9 raises 500 to 510, not 510.9. The result is held between 0 and the maximum, so -20
// on 10 hit points ends at 0.
TEST_F(CharacterHit, HealsTruncateAddTheRecoveryRateAndStopAtFullHitPoints) {
    struct Row {
        float value, rate, hp;
        int shown;
        float hpAfter;
    };
    const Row rows[] = {
        {10.9f, 0, 500, 10, 510}, {10, 0.5f, 500, 15, 515}, {10, -0.25f, 500, 7, 507},  // 7.5 truncated
        {300, 0, 900, 300, 1000},  // shown in full, hit points stop at the top
        {-20, 0, 10, -20, 0},
    };
    for (const Row& r : rows) {
        TestFighter* f = Target(Side::Enemy, 0, r.hp);
        f->finalStat.hpStrengthenRecoveryRate = r.rate;
        numbers->Clear();
        f->Heal(r.value, true, nullptr);
        EXPECT_FLOAT_EQ(f->finalStat.hp, r.hpAfter) << r.value;
        ASSERT_EQ(numbers->Count(), 1);
        EXPECT_EQ(numbers->Last().value, r.shown);
        EXPECT_TRUE(numbers->Last().heal);
        scene().DestroyImmediate(&f->gameObject());
    }
    // The value heal does not ask whether the fighter lives; the record heal does.
    TestFighter* dead = Target(Side::Enemy, 0, 100);
    // Death sets the hit points to 0, so the 5 found afterwards comes entirely from the value
    // heal.
    dead->Dead();
    dead->Heal(5, false, nullptr);
    EXPECT_EQ(dead->finalStat.hp, 5);
    // A critical rate of 1 would make this heal large if it went through; the unchanged 5 and the
    // empty draw log show that it stops before rolling.
    dead->Heal(Attack(50, 1, 2), nullptr);
    EXPECT_EQ(dead->finalStat.hp, 5);
    EXPECT_TRUE(stream.draws().empty());
}

// The heal multiplies the record's damage by its own recovery rate and by that of the healed
// fighter. The critical adds 60 to 100, and the plain one adds 30 to 160.
TEST_F(CharacterHit, ARecordHealRollsItsCriticalFromTheRunStream) {
    TestFighter* f = Target(Side::Enemy, 0, 100);
    f->finalStat.hpStrengthenRecoveryRate = 0.5f;
    Stat heal = Attack(10, 0.25f, 2);
    // This rate belongs to the record and gives the factor (1 + 1) in both heals below; the
    // fighter's own 0.5 comes on top.
    heal.hpStrengthenRecoveryRate = 1;
    // Equal to the critical rate, so this also pins the edge: a roll level with the rate is a
    // critical.
    stream.Push(0.25f);  // critical: 10 x 2 x (1 + 1), then x (1 + 0.5)
    f->Heal(heal, nullptr);
    EXPECT_EQ(f->finalStat.hp, 160);  // a heal's number looks the same, critical or not
    stream.Push(0.3f);                // not critical: 10 x 2 x 1.5
    f->Heal(heal, nullptr);
    EXPECT_EQ(f->finalStat.hp, 190);
    EXPECT_EQ(numbers->Last().value, 30);
    EXPECT_TRUE(numbers->Last().heal);
    // One draw per heal, for the critical alone, as a heal has no roll for a miss.
    EXPECT_EQ(stream.draws().size(), 2u);
}

TEST_F(CharacterHit, UnscriptedDrawsFollowTheStoredRunStream) {
    // Without a script the pipeline draws the stream itself: the same seed
    // gives the same rolls, and each landed hit moves the stored count by two.
    profile().setPlayRandomSeed(1234);
    TestFighter* f = Target(Side::Enemy, 0);
    // Read after the target exists, so that a draw made while setting it up would not be counted
    // as the hit's.
    const int32_t before = profile().getPlayRandomUsingCount();
    // An avoid rate of 0 makes sure the hit lands and therefore takes both draws.
    f->Hit(Attack(10, 0.5f, 2, 0.0f), DIRECTION::RIGHT, {0, 0}, nullptr, false);
    EXPECT_EQ(profile().getPlayRandomUsingCount(), before + 2);
    ASSERT_EQ(stream.draws().size(), 2u);
    EXPECT_FALSE(stream.draws()[0].scripted);
    engine::ReplayableStream replay;
    // Starts a second stream at the position the hit began from; the values match only if they are
    // asked for in the same order and with the same bounds.
    replay.seek(1234, before);
    EXPECT_EQ(stream.draws()[0].value, replay.nextFloat(0.0001f, 1));
    EXPECT_EQ(stream.draws()[1].value, replay.nextFloat(0.0001f, 1));
}

}  // namespace
