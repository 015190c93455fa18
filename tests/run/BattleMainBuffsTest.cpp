// Given a fresh run on the headless clock, when buffs start, run and end,
// then each lifecycle keeps its timing on game time: patience lasts 5 s after
// the last hit (also for a hit right at its end), an aura alternates on and
// off, a passive buff follows the hero every second, a perfect-battle level
// counts from the next activation, the equipment's buffs start inside the
// reset, and a reset or the end of the run stops every buff.
#include <gtest/gtest.h>

#include <memory>

#include "core/QVConfig.h"
#include "run/StageController.h"
#include "support/BattleSkillFixture.h"

namespace {

using Status = SkillSystem::SKILL_USAGE_STATUS;

constexpr float FRAME = 1.0f / 60;
constexpr float BASE_MOVE_SPEED = 7;        // the profile's
constexpr float PATIENT_MOVE_SPEED = 8.4f;  // with the patience bonus of 20 %

class BattleMainBuffsTest : public testing_support::BattleSkillTest {
  protected:
    float MoveSpeed() const { return hero->finalStat.moveSpeed; }
    float Damage() const { return hero->finalStat.damage; }
};

TEST_F(BattleMainBuffsTest, PatienceHitsAtZeroAndThreeSecondsLastUntilEight) {
    Learn(Passive::PATIENCE_MOVE_SPEED);
    EXPECT_FALSE(Running(Buff::PATIENCE_MOVE_SPEED)) << "learning starts nothing";
    HitHero();
    ASSERT_TRUE(Running(Buff::PATIENCE_MOVE_SPEED));
    EXPECT_FLOAT_EQ(MoveSpeed(), PATIENT_MOVE_SPEED);
    seconds(3);
    HitHero();
    EXPECT_EQ(battleMain->stageHitCount, 2);
    EXPECT_EQ(battleMain->InGameBuffSkillList.size(), 1u) << "a hit renews the running buff";
    seconds(4.9);
    EXPECT_TRUE(Running(Buff::PATIENCE_MOVE_SPEED)) << "at 7.9 s";
    EXPECT_FLOAT_EQ(MoveSpeed(), PATIENT_MOVE_SPEED);
    seconds(0.2);
    EXPECT_FALSE(Running(Buff::PATIENCE_MOVE_SPEED)) << "at 8.1 s";
    EXPECT_FLOAT_EQ(MoveSpeed(), BASE_MOVE_SPEED);
    EXPECT_FLOAT_EQ(battleMain->buffSkillStat.moveSpeed, 0.0f);
}

TEST_F(BattleMainBuffsTest, AHitAtTheEndOfThePatienceRetentionStillGivesFiveSeconds) {
    enum class When { LastFrame, FrameAfter };
    for (When when : {When::LastFrame, When::FrameAfter}) {
        SCOPED_TRACE(when == When::LastFrame ? "in the frame the retention runs out, before the buff's task"
                                             : "in the frame after the buff ended");
        ASSERT_TRUE(battleMain->BattleStart(false, 0, BattleMain::BATTLE_MODE::NORMAL));
        Learn(Passive::PATIENCE_ATTACK_SPEED);
        HitHero();
        const auto ending = [&] {
            const auto buff = Running(Buff::PATIENCE_ATTACK_SPEED);
            // The lifecycle's step of the next frame takes the timer to 5 s.
            return when == When::LastFrame ? buff && buff->retentionTimer + FRAME >= 5 : !buff;
        };
        ASSERT_TRUE(framesUntil(ending, 400));
        HitHero();
        ASSERT_TRUE(Running(Buff::PATIENCE_ATTACK_SPEED));
        seconds(4.9);
        EXPECT_TRUE(Running(Buff::PATIENCE_ATTACK_SPEED));
        seconds(0.2);
        EXPECT_FALSE(Running(Buff::PATIENCE_ATTACK_SPEED)) << "ended, not active for the rest of the run";
        EXPECT_FLOAT_EQ(battleMain->buffSkillStat.attackSpeed, 0.0f);
    }
}

TEST_F(BattleMainBuffsTest, AnAuraOfTenTwentyAndTwoIsOnTenSecondsOffTwentyTwoThenOnAgain) {
    TimeAura(Buff::AURA_ATTACK, 10, 20, 2);
    Learn(Passive::ATTACK_AURA);
    const auto buff = Running(Buff::AURA_ATTACK);
    ASSERT_TRUE(buff);
    struct Check {
        double at;  // seconds since the learning
        float damage;
        Status status;
    } checks[] = {
        {0, 180, Status::CREATE},    {9.9, 180, Status::CREATE},  {10.1, 150, Status::DELETE},
        {31.9, 150, Status::DELETE}, {32.1, 180, Status::ACTIVE}, {41.9, 180, Status::ACTIVE},
        {42.1, 150, Status::DELETE},
    };
    double now = 0;
    for (const Check& c : checks) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << " s");
        seconds(c.at - now);
        now = c.at;
        EXPECT_FLOAT_EQ(Damage(), c.damage);
        EXPECT_EQ(buff->skillUsageStatus, c.status);
    }
    EXPECT_EQ(battleMain->InGameBuffSkillList.size(), 1u) << "an aura runs for the whole run";
}

TEST_F(BattleMainBuffsTest, APassiveBuffFollowsTheHeroEverySecond) {
    // Anger: +0.5 % damage per 1 % of HP lost, read at each activation.
    hero->finalStat.hp = 300;
    Learn(Passive::ANGER);
    EXPECT_FLOAT_EQ(Damage(), 187);  // 150 + trunc(50 x 0.005 x 150)
    hero->finalStat.hp = 150;
    seconds(0.9);
    EXPECT_FLOAT_EQ(Damage(), 187);
    seconds(0.2);
    EXPECT_FLOAT_EQ(Damage(), 206);  // 150 + trunc(75 x 0.005 x 150)

    // A bracelet's buff holds while its caster is at 30 % of its HP or below.
    ASSERT_TRUE(battleMain->BattleStart(false, 0, BattleMain::BATTLE_MODE::NORMAL));
    hero->finalStat.addLessThanHPPercentCritical = 0.1f;
    battleMain->EuiqpmentPassiveSkill();
    const float critical = profile().FinalStat(false).critical;
    EXPECT_FLOAT_EQ(hero->finalStat.critical, critical) << "full HP";
    hero->finalStat.hp = 180;
    seconds(1.1);
    EXPECT_FLOAT_EQ(hero->finalStat.critical, critical + 0.1f) << "30 %";
    hero->finalStat.hp = 181;
    seconds(1);
    EXPECT_FLOAT_EQ(hero->finalStat.critical, critical);
}

TEST_F(BattleMainBuffsTest, APerfectBattleLevelRaisedAtANoHitClearAppliesAtTheNextActivation) {
    Learn(Passive::PERFECT_BATTLE_ATTACK);
    const auto buff = Running(Buff::PERFECT_BATTLE_ATTACK);
    ASSERT_TRUE(buff);
    EXPECT_FLOAT_EQ(Damage(), 157.5f);  // 150 + 5 %
    seconds(0.5);
    StageController* room = Room(chain->nowStage);
    room->StartStage(true);
    Kill(RoomMonsters(chain->nowStage));
    EXPECT_EQ(buff->skillLevel, 2);
    EXPECT_FLOAT_EQ(Damage(), 157.5f) << "until the buff's next activation";
    seconds(0.6);
    EXPECT_FLOAT_EQ(Damage(), 165);  // 150 + 2 x 5 %
    EXPECT_FLOAT_EQ(battleMain->buffSkillStat.damage, 15);
}

TEST_F(BattleMainBuffsTest, EquipmentBuffsStartInsideTheResetAndEveryBuffStopsAtGameOverAndReset) {
    // The run's equipment: a necklace of damage bonus 0.02 in its slot (6).
    profile().SetPrefString(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM,
                            R"([{"E":-1},{"E":-1},{"E":-1},{"E":-1},{"E":-1},{"E":-1},)"
                            R"({"T":100005,"E":1,"G":0,"C":0,"U":1}])");
    battleMain->Reset();
    const auto necklace = Running(Buff::NECKLACE_DAMAGE);
    ASSERT_TRUE(necklace) << "started inside the reset";
    EXPECT_FLOAT_EQ(necklace->buffSkillEffect->skillValue, 0.02f);
    EXPECT_FLOAT_EQ(Damage(), 153) << "active before the first frame";
    ASSERT_EQ(grid->gameObject().children().size(), 1u);

    Learn(Passive::PATIENCE_MOVE_SPEED);
    HitHero();
    battleMain->GameOver();
    const float speed = MoveSpeed();
    seconds(12);
    EXPECT_FLOAT_EQ(MoveSpeed(), speed) << "no buff task runs after the end";
    EXPECT_FLOAT_EQ(Damage(), 153);

    battleMain->Reset();
    EXPECT_EQ(battleMain->InGameBuffSkillList.size(), 1u) << "only the necklace's, started again";
    frames(1);
    EXPECT_EQ(grid->gameObject().children().size(), 1u) << "the old icons are gone";
    seconds(10.1);
    EXPECT_FLOAT_EQ(Damage(), 150) << "the new necklace buff runs its own lifecycle";
}

}  // namespace
