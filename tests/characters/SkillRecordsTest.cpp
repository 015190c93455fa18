/*
 * Checks the defaults and copy rules of the active, passive and buff skill records. Three kinds of
 * copying are told apart: a clone of a specific kind, the generic SkillBaseClone, and
 * UpdateUniqueProperties, which carries over only what belongs to one kind. They differ in what
 * they drop, share or reset, so a field added to a record needs a decision for each of them.
 */
#include <gtest/gtest.h>

#include "characters/ActiveSkill.h"
#include "characters/BuffSkill.h"
#include "characters/PassiveSkill.h"

namespace {

using namespace SkillSystem;

TEST(SkillRecords, KindsStartWithTheirDefaults) {
    ActiveSkill active;
    EXPECT_EQ(active.skillType, SkillType::ActiveSkill);
    EXPECT_EQ(active.skillAreaSize, 1.0f);
    EXPECT_EQ(active.playSkillEffectSound, QVManagerSound::SOUND_ID::NONE);
    EXPECT_EQ(active.playSkillHitEffectSound, QVManagerSound::SOUND_ID::NONE);
    EXPECT_EQ(active.weaponType, WEAPON_TYPE::ARMING_SWORD);
    EXPECT_EQ(active.skillAttackerID, -1);
    EXPECT_EQ(active.targetSkillApplication, SKILL_APPLICATION_TYPE::SKILL_INSTANT);

    PassiveSkill passive;
    EXPECT_EQ(passive.skillType, SkillType::PassiveSkill);
    EXPECT_EQ(passive.TARGET_CHAPTER, DB_Chapter::CHAPTER_ORDER::CHAPTER_01);

    BuffSkill buff;
    EXPECT_EQ(buff.skillType, SkillType::BuffSkill);
    EXPECT_EQ(buff.buffSkillType, SKILL_EFFECT_TYPE::BUFF);
    EXPECT_EQ(buff.skillRetentionType, SKILL_MAINTENANCE_TYPE::NONE);
    // An ASSERT, because the next lines dereference the pointer and must not run when it is null.
    ASSERT_NE(buff.buffSkillEffect, nullptr);
    EXPECT_EQ(buff.buffSkillEffect->skillEffect, SKILL_EFFECT::ADD_ALL_DAMAGE);
    EXPECT_EQ(buff.buffSkillEffect->skillOperator, OPERATOR::PLUS);
}

TEST(SkillRecords, AnActiveCloneOwnsItsListAndDropsTheEarlierLevel) {
    ActiveSkill source;
    source.skill_ID = 5;
    source.beforeSkillLevel = 3;
    source.skillLevel = 2;
    source.skillTarget_ID_List = {1, 2};
    source.skillAreaSize = 2.5f;
    source.knockbackVelocity = {3, 4};
    auto clone = source.ActiveSkillClone();
    // The earlier level restarts at 0 although the source holds 3, while the current level is
    // copied.
    EXPECT_EQ(clone->beforeSkillLevel, 0);
    EXPECT_EQ(clone->skillLevel, 2);
    EXPECT_EQ(clone->skillAreaSize, 2.5f);
    EXPECT_EQ(clone->knockbackVelocity, engine::Vec2(3, 4));
    // Changing the clone and then reading the source shows that the list is a separate copy; a
    // shared one would now have three entries.
    clone->skillTarget_ID_List.push_back(9);
    clone->skillAreaSize = 8;
    EXPECT_EQ(source.skillTarget_ID_List.size(), 2u);
    EXPECT_EQ(source.skillAreaSize, 2.5f);
}

TEST(SkillRecords, UniqueCopiesShareTheBuffEffectButNotTheAppliedStat) {
    BuffSkill source;
    source.retentionValue = 4;
    source.buffActualStat.damage = 10;
    BuffSkill target;
    target.UpdateUniqueProperties(source);
    // Compares addresses: both records point at one effect object, so a change made through either
    // is seen by both.
    EXPECT_EQ(target.buffSkillEffect, source.buffSkillEffect);
    EXPECT_EQ(target.retentionValue, 4.0f);
    // The source's 10 stays behind, so a target does not take over a stat amount that was applied
    // for another record.
    EXPECT_EQ(target.buffActualStat.damage, 0.0f);

    // A source of another kind changes nothing.
    PassiveSkill passive;
    passive.TARGET_CHAPTER = DB_Chapter::CHAPTER_ORDER::CHAPTER_05;
    PassiveSkill fresh;
    fresh.UpdateUniqueProperties(source);
    EXPECT_EQ(fresh.TARGET_CHAPTER, DB_Chapter::CHAPTER_ORDER::CHAPTER_01);
    fresh.UpdateUniqueProperties(passive);
    EXPECT_EQ(fresh.TARGET_CHAPTER, DB_Chapter::CHAPTER_ORDER::CHAPTER_05);
}

TEST(SkillRecords, PassiveAndBuffClonesLeaveTheApplicationMomentUnset) {
    PassiveSkill passive;
    passive.targetSkillApplication = SKILL_APPLICATION_TYPE::HIT;
    passive.TARGET_CHAPTER = DB_Chapter::CHAPTER_ORDER::CHAPTER_03;
    auto clone = passive.PassiveSkillClone();
    // Compared as a number because the clone holds the enum's zero value instead of the source's
    // HIT.
    EXPECT_EQ(static_cast<int32_t>(clone->targetSkillApplication), 0);
    EXPECT_EQ(clone->TARGET_CHAPTER, DB_Chapter::CHAPTER_ORDER::CHAPTER_03);
    auto base = passive.SkillBaseClone();
    EXPECT_EQ(base->targetSkillApplication, SKILL_APPLICATION_TYPE::HIT) << "the generic copy carries it";
}

}  // namespace
