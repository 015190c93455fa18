// Given a fresh run with the real skill definitions, when passive skills are
// learned and buffs computed, then the hero's stats, heals, shield and flags
// come out as the skill tables say, and every buff that a skill or a piece of
// equipment starts has a definition that a lifecycle runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "catalogue/ItemSystemUtility.h"
#include "core/QVConfig.h"
#include "support/BattleSkillFixture.h"
#include "support/LogCapture.h"

namespace {

using SkillSystem::OPERATOR;
using SkillSystem::SKILL_EFFECT;

// Adds the builders that the tests share. The cases drive the real controller through the
// fixture's battleMain, hero and Learn, then read the outcome from public fields.
class BattleMainSkillsTest : public testing_support::BattleSkillTest {
  protected:
    // A level-L buff of one effect, as the lifecycle hands it to BuffActive.
    static BuffSkill EffectBuff(SKILL_EFFECT effect, OPERATOR op, float v, int32_t L) {
        // The effect is a new object and not one of the definitions, so a case can pick any
        // operator and value without altering the catalogue. Fields not set here keep BuffSkill's
        // defaults.
        BuffSkill buff;
        buff.skillLevel = L;
        buff.buffSkillEffect = std::make_shared<SkillSystem::SkillEffect>(effect, op, v);
        return buff;
    }
    // The run's equipment: a weapon of the first definition, whose attack
    // interval is set to `interval`.
    void EquipWeaponOfInterval(float interval) {
        // ASSERT_TRUE leaves just this helper, not the test that called it. A failed load is
        // recorded as a failure, but the calling case still runs on.
        ASSERT_TRUE(ItemSystem::ItemSystemUtility::LoadItemDatabase());
        // The interval is written into the loaded definition, so this must come after the load.
        ItemSystem::ItemSystemUtility::vidLists->autoItemWeapon.at(0)->weaponBaseStat.attackSpeed = interval;
        DB_Item::ClearCatalogueLists();
        profile().SetPrefString(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM,
                                R"([{"T":100000,"E":1,"G":0,"C":0,"U":1}])");
    }
    // Gives the learned skills as the profile holds them, or an empty string when there are none.
    // Comparing two results shows whether a learning touched the checkpoint.
    std::string StoredSkills() {
        return profile().GetPrefString(QVConfig::USER_GAME_IS_PLAYING_LEARN_SKILL, "");
    }
};

// A table of scenarios. Each run does its own steps and side checks and returns one number, which
// the loop compares. The order of the rows matters, because a row whose name starts with dots
// reads the state its predecessor left.
TEST_F(BattleMainSkillsTest, TheSkillTablesCasesComeOutAsWritten) {
    SC_Hero& H = *hero;
    BattleMain& bm = *battleMain;
    struct Case {
        const char* what;
        std::function<float()> run;
        float expected;
    } cases[] = {
        {"ATTACK_01 at level 2 turns damage 150 into 195",
         [&] {
             // The bonus is kept as a fraction of the base: 0.3 at level 2, so 150 + 150 x 0.3 =
             // 195.
             EXPECT_EQ(Learn(Passive::ATTACK_01)->skillLevel, 2);
             EXPECT_FLOAT_EQ(bm.passiveSkillStat.damage, 0.3f);
             return H.finalStat.damage;
         },
         195},
        {"CRITICAL_02 at level 1 adds 0.1 critical",
         [&] {
             auto skill = DB_Skill::getPassiveSkillBase(static_cast<int32_t>(Passive::CRITICAL_02));
             // Learning raises the level by one. Starting from 0 gives level 1 here, where a plain
             // Learn of ATTACK_01 above ends at 2.
             skill->skillLevel = 0;
             bm.InGameSkillLearn(skill, true, false);
             return bm.passiveSkillStat.critical;
         },
         0.1f},
        {"... and 0.4 critical damage", [&] { return bm.passiveSkillStat.criticalDamage; }, 0.4f},
        {"MAX_HP heals P.maxHP x 0.2 once per new level, not at every rebuild",
         [&] {
             // 600 x 0.2 = 120 on top of 300 gives 420. The two learnings after MAX_HP each
             // rebuild the skills; a heal repeated there would add 240 more.
             H.finalStat.hp = 300;
             Learn(Passive::MAX_HP);
             Learn(Passive::ATTACK_01);
             Learn(Passive::SPEED_01);
             return H.finalStat.hp;
         },
         420},
        {"SHIELD with max HP 612 gives 122",
         [&] {
             // 612 x 0.2 = 122.4, cut to 122. The odd maximum shows that the shield reads the
             // hero's current max HP, since the profile's 600 would give 120.
             H.finalStat.maxHP = 612;
             Learn(Passive::SHIELD);
             EXPECT_EQ(bm.getHeroShieldPoint(), 122.0f);
             return static_cast<float>(bm.scheroMaxShieldPoint);
         },
         122},
        {"learning SHIELD again changes nothing",
         [&] {
             Learn(Passive::SHIELD);
             // Lowers the points below the full 120 so that a refill by the second learning would
             // show.
             bm.setHeroShieldPoint(50);
             Learn(Passive::SHIELD);
             EXPECT_EQ(bm.scheroMaxShieldPoint, 120);
             return bm.getHeroShieldPoint();
         },
         50},
        {"HP_RECOVERY heals half the max HP",
         [&] {
             // 100 + 600 / 2 = 400, which stays below the maximum, so no clamp hides a wrong
             // amount.
             H.finalStat.hp = 100;
             Learn(Passive::HP_RECOVERY);
             return H.finalStat.hp;
         },
         400},
        {"... and stays out of the list and the checkpoint",
         [&] {
             // The previous row has already learned HP_RECOVERY once. The string comparison covers
             // this second learning, and the empty list covers both.
             const std::string before = StoredSkills();
             Learn(Passive::HP_RECOVERY);
             EXPECT_EQ(StoredSkills(), before);
             return static_cast<float>(bm.InGamelearnedSkillList.size());
         },
         0},
        {"HP_LOWER_DAMAGE_UP 0.01 at 300 of 600 HP and damage 150 gives 75 in float32 (74 in double)",
         [&] {
             // At half HP, 50 points of 0.01 on damage 150 make 75. The float 0.01f lies slightly
             // below 0.01, so wider arithmetic stays just under 75 and is cut to 74. Changing the
             // calculation to double would fail this row.
             H.finalStat.hp = 300;
             H.finalStat.maxHP = 600;
             BuffSkill buff = EffectBuff(SKILL_EFFECT::HP_LOWER_DAMAGE_UP, OPERATOR::NONE, 0.01f, 1);
             bm.BuffActive(buff);
             return buff.buffActualStat.damage;
         },
         75},
        {"ATTACK_SPEED, PERCENT 0.1 at level 2 on an interval of 1.5 gives -0.3",
         [&] {
             EquipWeaponOfInterval(1.5f);
             // Confirms that the weapon's interval reached the profile before the buff is computed
             // from it.
             EXPECT_EQ(profile().FinalStat(false).attackSpeed, 1.5f);
             // 1.5 x 0.1 x 2 = 0.3, with the sign turned: attackSpeed is the time between attacks,
             // so a faster hero has a smaller value.
             BuffSkill buff = EffectBuff(SKILL_EFFECT::ATTACK_SPEED, OPERATOR::PERCENT, 0.1f, 2);
             bm.BuffActive(buff);
             return buff.buffActualStat.attackSpeed;
         },
         -0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A name with leading dots continues the previous row. Every other row gets a fresh run,
        // so nothing learned earlier leaks into it.
        if (c.what[0] != '.') {
            ASSERT_TRUE(bm.BattleStart(false, 0, BattleMain::BATTLE_MODE::NORMAL));
        }
        EXPECT_FLOAT_EQ(c.run(), c.expected);
    }
}

TEST_F(BattleMainSkillsTest, EachOperatorWritesItsValueAndEachEffectItsField) {
    // P: damage 150, critical damage 1.5, max HP 600, move speed 7; L 2.
    const Stat P = profile().FinalStat(false);
    // The expected values below derive from this base, so a changed profile stops here and not in
    // a series of puzzling mismatches.
    ASSERT_EQ(P.damage, 150.0f);
    struct Row {
        SKILL_EFFECT effect;
        OPERATOR op;
        float v;
        // A pointer to member lets one loop check a different stat in each row. The level
        // multiplies the value first: PLUS 10 at level 2 adds 20, and MUL 0.75 becomes a factor of
        // 1.5.
        float Stat::*field;
        float expected;
    } rows[] = {
        {SKILL_EFFECT::ADD_ALL_DAMAGE, OPERATOR::PLUS, 10, &Stat::damage, 20},
        {SKILL_EFFECT::ADD_ALL_DAMAGE, OPERATOR::MINUS, 10, &Stat::damage, -20},
        {SKILL_EFFECT::ADD_ALL_DAMAGE, OPERATOR::MUL, 0.75f, &Stat::damage, 75},     // 150 x (1.5 - 1)
        {SKILL_EFFECT::ADD_ALL_DAMAGE, OPERATOR::DIV, 2.5f, &Stat::damage, -30},     // -(150 / 5)
        {SKILL_EFFECT::ADD_ALL_DAMAGE, OPERATOR::DIV, 0, &Stat::damage, 0},          // nothing to divide by
        {SKILL_EFFECT::ADD_ALL_DAMAGE, OPERATOR::PERCENT, 0.1f, &Stat::damage, 30},  // 150 x 0.1 x 2
        {SKILL_EFFECT::ADD_ALL_DAMAGE, OPERATOR::NONE, 0.1f, &Stat::damage, 0},
        {SKILL_EFFECT::CRITICAL, OPERATOR::PLUS, 0.05f, &Stat::critical, 0.1f},
        {SKILL_EFFECT::CRITICAL_DAMAGE, OPERATOR::PERCENT, 0.1f, &Stat::criticalDamage, 0.3f},
        {SKILL_EFFECT::MOVE_SPEED, OPERATOR::PERCENT, 0.1f, &Stat::moveSpeed, 1.4f},
        {SKILL_EFFECT::MAX_HP, OPERATOR::PERCENT, 0.1f, &Stat::maxHP, 120},
        {SKILL_EFFECT::ATTACK_SPEED, OPERATOR::PLUS, 0.1f, &Stat::attackSpeed, -0.2f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "effect " << static_cast<int>(r.effect) << " operator " << static_cast<int>(r.op));
        BuffSkill buff = EffectBuff(r.effect, r.op, r.v, 2);
        battleMain->BuffActive(buff);
        EXPECT_FLOAT_EQ(buff.buffActualStat.*r.field, r.expected);
    }
}

TEST_F(BattleMainSkillsTest, FlagsResurrectionAndGravityComeFromTheListAndARebuildClearsNone) {
    Learn(Passive::DRAIN);
    Learn(Passive::INSTANTKILL);
    Learn(Passive::EXPLOSION);
    Learn(Passive::GRAVITY_FIELD);
    Learn(Passive::RESURRECTION);
    // The flags are read after all five learnings, so each one must also survive the rebuilds that
    // the later learnings cause.
    EXPECT_TRUE(battleMain->learnSkill_Drain);
    EXPECT_TRUE(battleMain->learnSkill_InstantKill);
    EXPECT_TRUE(battleMain->learnSkill_Explosion);
    EXPECT_EQ(battleMain->learnSkillRangedObjectSpeed, QVConfig::RANGED_OBJECT_SPEED_RATE_GRAVITY_FILED);
    EXPECT_EQ(hero->resurrectionSkill, SC_Hero::CHARACTER_RESURRECTION_STATUS::AVAILABLE_RESURRECTION);

    // A revival spent stays spent: learning more does not make it available again.
    hero->resurrectionSkill = SC_Hero::CHARACTER_RESURRECTION_STATUS::USED_RESURRECTION;
    Learn(Passive::ATTACK_01);
    EXPECT_EQ(hero->resurrectionSkill, SC_Hero::CHARACTER_RESURRECTION_STATUS::USED_RESURRECTION);
    EXPECT_TRUE(battleMain->learnSkill_Drain) << "re-applied from the list";
}

TEST_F(BattleMainSkillsTest, EveryBuffTheSkillsAndTheEquipmentStartHasARunnableDefinition) {
    // Capturing starts before any buff does, because every line logged from here on is turned into
    // a failure at the end.
    testing_support::LogCapture log;
    // Every bracelet and necklace bonus of the hero's stats at the run's start.
    for (float Stat::*field :
         {&Stat::addLessThanHPPercentDamage, &Stat::addLessThanHPPercentCritical,
          &Stat::addLessThanHPPercentMoveSpeed, &Stat::addLessThanHPPercentCriticalDamage,
          &Stat::addNecklaceMoveSpeed, &Stat::addNecklaceAttackSpeed, &Stat::addNecklaceCritical,
          &Stat::addNecklaceDamage})
        hero->finalStat.*field = 0.05f;
    // Reads the bonuses from finalStat, so they have to be set before this call.
    battleMain->EuiqpmentPassiveSkill();
    // Every passive skill of the definitions, then a hit for the patience buffs.
    for (const auto& skill : DB_Skill::getPassiveSkillList()) Learn(static_cast<Passive>(skill->skill_ID));
    // The patience buffs start on a hit, not on learning, so without this the count below would be
    // two short.
    HitHero();

    // 8 equipment buffs, anger, 5 auras, 6 perfect-battle buffs, 2 patience buffs.
    EXPECT_EQ(battleMain->InGameBuffSkillList.size(), 22u);
    // These three types are the ones a lifecycle runs. A definition of another type ends its buff
    // at once, as the next test shows.
    for (const auto& buff : battleMain->InGameBuffSkillList) {
        SCOPED_TRACE(buff->skillName);
        EXPECT_TRUE(buff->buffSkillType == SKILL_EFFECT_TYPE::PASSIVE ||
                    buff->buffSkillType == SKILL_EFFECT_TYPE::BUFF ||
                    buff->buffSkillType == SKILL_EFFECT_TYPE::AURA);
        EXPECT_FALSE(buff->skillIcon.empty());
    }
    for (const std::string& line : log.lines) ADD_FAILURE() << line;
    // The equipment buffs carry the equipment's value and read the hero's HP.
    const auto bracelet = Running(Buff::BRACELET_DAMAGE);
    ASSERT_TRUE(bracelet);
    // The value comes from the hero's bonus set above, not from the buff's definition.
    EXPECT_EQ(bracelet->buffSkillEffect->skillValue, 0.05f);
    EXPECT_EQ(bracelet->buffCaster.get(), hero);
}

// Covers the two ways a buff fails to start: its type has no lifecycle, or its id finds no
// definition. Both must leave a log line and nothing in the running list.
TEST_F(BattleMainSkillsTest, ABuffWithoutADefinitionOrALifecycleEndsAndIsLogged) {
    {
        // The inner scope ends this capture before the second one begins, so each message is
        // looked for in its own part.
        testing_support::LogCapture log;
        // The definition is changed before the learning, since ANGER starts this buff as it is
        // learned.
        Definition(Buff::BUFF_ANGER).buffSkillType = SKILL_EFFECT_TYPE::CROWD_CONTRO;
        Learn(Passive::ANGER);
        EXPECT_TRUE(log.contains("which no lifecycle runs"));
        EXPECT_FALSE(Running(Buff::BUFF_ANGER));
        EXPECT_FLOAT_EQ(battleMain->buffSkillStat.damage, 0.0f);
        EXPECT_EQ(grid->gameObject().children().size(), 0u) << "no icon";
    }
    testing_support::LogCapture log;
    hero->finalStat.addNecklaceDamage = 0.05f;
    // The lookup still asks for the original id, which is why the log names that one and not
    // 12345.
    Definition(Buff::NECKLACE_DAMAGE).skill_ID = 12345;  // the id names no definition any more
    battleMain->EuiqpmentPassiveSkill();
    EXPECT_TRUE(log.contains("no buff definition has the id 1885443864"));
    EXPECT_TRUE(battleMain->InGameBuffSkillList.empty());
}

}  // namespace
