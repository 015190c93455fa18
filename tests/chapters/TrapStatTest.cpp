/*
 * Checks the ten trap records and the lookup by chapter, which clamps its index: past 9 it gives
 * the last record, below 0 the first.
 */
#include <gtest/gtest.h>

#include <climits>

#include "chapters/DB_Chapter.h"

namespace {

TEST(TrapStat, RecordsPerChapterWithOnlyDamageAndCriticalSet) {
    const struct {
        float damage, critical;
    } expected[] = {{20, 0.01f},  {40, 0.015f}, {100, 0.02f},  {150, 0.04f},  {200, 0.06f},
                    {300, 0.08f}, {500, 0.10f}, {1000, 0.12f}, {1500, 0.14f}, {2000, 0.15f}};
    ASSERT_EQ(DB_Chapter::TRAP_STAT_CHAPTER.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Starts from a default Stat and sets three fields, so comparing all LIVE_FIELDS also
        // shows that the other fields of a record keep their defaults.
        Stat want;
        want.damage = expected[i].damage;
        want.critical = expected[i].critical;
        want.criticalDamage = 1.5f;
        const Stat& got = DB_Chapter::TRAP_STAT_CHAPTER[i];
        for (float Stat::*field : Stat::LIVE_FIELDS) EXPECT_EQ(got.*field, want.*field);
        // Health is checked against a literal 0, so the check holds whatever a default Stat
        // contains.
        EXPECT_EQ(got.maxHP, 0.0f);
        EXPECT_EQ(got.hp, 0.0f);
    }
}

TEST(TrapStat, ChaptersPastTheTableUseTheLastRecordAndNegativeTheFirst) {
    const Stat* first = &DB_Chapter::TRAP_STAT_CHAPTER.front();
    const Stat* last = &DB_Chapter::TRAP_STAT_CHAPTER.back();
    const struct {
        int chapter;
        const Stat* record;
    } cases[] = {
        {0, first},   {9, last},   {10, last},       {12, last},
        {1000, last}, {-1, first}, {INT_MIN, first}, {4, &DB_Chapter::TRAP_STAT_CHAPTER[4]},
    };
    // Compares addresses: the lookup must hand out the table's record itself, and two records with
    // equal values could not be told apart otherwise.
    for (const auto& c : cases) EXPECT_EQ(&DB_Chapter::TrapStat(c.chapter), c.record) << c.chapter;
    EXPECT_EQ(DB_Chapter::TrapStat(11).damage, 2000.0f);
}

}  // namespace
