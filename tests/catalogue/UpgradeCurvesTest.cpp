/*
 * Pins down the numbers behind item upgrades: how a main stat grows with level for each kind and
 * grade, and what each level costs in gold and scrolls. All seven stat curves share one linear
 * rule with a level cap per grade, so a single table of slopes drives the same checks for each.
 * The two cost functions work in level bands and are checked at the edges, where a wrong
 * comparison would show.
 */
#include <gtest/gtest.h>

#include <array>

#include "catalogue/DB_Item.h"

namespace {

using Curve = int32_t (*)(int32_t, int32_t, int32_t);

// The slope array is indexed by the zero-based grade and holds the gain per level. Curve arguments
// are grade, level and base value, in that order.
struct CurveCase {
    const char* name;
    Curve curve;
    std::array<int32_t, 6> slope;
};

const CurveCase kCurves[] = {
    {"weapon", &DB_Item::WEAPON_GRADE_UPGRADE_DAMAGE, {8, 45, 50, 60, 70, 80}},
    {"armor", &DB_Item::ARMOR_GRADE_UPGRADE_MAX_HP, {25, 30, 35, 40, 50, 65}},
    {"ring", &DB_Item::RING_GRADE_UPGRADE_DAMAGE, {2, 2, 2, 3, 3, 4}},
    {"helmet", &DB_Item::HELMET_GRADE_UPGRADE_MAX_HP, {15, 18, 20, 25, 30, 40}},
    {"bracelet", &DB_Item::BRACELET_GRADE_UPGRADE_DAMAGE, {3, 4, 5, 5, 5, 5}},
    {"necklace", &DB_Item::NECKLACE_GRADE_UPGRADE_MAX_HP, {3, 4, 5, 5, 5, 5}},
    {"sub weapon", &DB_Item::SUB_WEAPON_GRADE_UPGRADE_DAMAGE, {3, 3, 4, 5, 5, 5}},
};

// The rule is base + (min(level, cap) - 1) x slope. For a weapon of grade 0 with cap 20, level 10
// gives 37 + 9 x 8 = 109, and levels 20 and 21 both give 189.
TEST(UpgradeCurves, FirstMiddleAndLastLevelOfEveryGradeAndTheCapBeyond) {
    const int32_t base = 37;
    for (const CurveCase& c : kCurves)
        for (int32_t grade = 0; grade <= 5; ++grade) {
            const int32_t cap = DB_Item::GRADE_MAX_LEVEL[grade];
            const int32_t k = c.slope[grade];
            const int32_t middle = cap / 2;
            EXPECT_EQ(c.curve(grade, 1, base), base) << c.name << " grade " << grade;
            EXPECT_EQ(c.curve(grade, middle, base), base + (middle - 1) * k) << c.name << " grade " << grade;
            EXPECT_EQ(c.curve(grade, cap, base), base + (cap - 1) * k) << c.name << " grade " << grade;
            EXPECT_EQ(c.curve(grade, cap + 1, base), c.curve(grade, cap, base))
                << c.name << " grade " << grade;
            // There is no lower bound: level 0 falls one slope below the base.
            EXPECT_EQ(c.curve(grade, 0, base), base - k) << c.name << " grade " << grade;
        }
}

TEST(UpgradeCurves, WorkedValues) {
    // Level 25 counts as 20 here: 10 + 19 x 8 = 162.
    EXPECT_EQ(DB_Item::WEAPON_GRADE_UPGRADE_DAMAGE(0, 25, 10), 162);
    EXPECT_EQ(DB_Item::ARMOR_GRADE_UPGRADE_MAX_HP(5, 60, 100), 3935);
    EXPECT_EQ(DB_Item::ARMOR_GRADE_UPGRADE_MAX_HP(5, 61, 100), 3935);
    EXPECT_EQ(DB_Item::RING_GRADE_UPGRADE_DAMAGE(2, 30, 5), 63);
    EXPECT_EQ(DB_Item::RING_GRADE_UPGRADE_DAMAGE(3, 30, 5), 92);
}

// Both the slope and the level cap fall back to grade 0, for a grade too high as well as a
// negative one.
TEST(UpgradeCurves, AGradeOutsideTheTableReadsAsGradeZero) {
    EXPECT_EQ(DB_Item::WEAPON_GRADE_UPGRADE_DAMAGE(9, 30, 10),
              DB_Item::WEAPON_GRADE_UPGRADE_DAMAGE(0, 30, 10));
    EXPECT_EQ(DB_Item::HELMET_GRADE_UPGRADE_MAX_HP(-1, 5, 10),
              DB_Item::HELMET_GRADE_UPGRADE_MAX_HP(0, 5, 10));
}

TEST(UpgradeCosts, GoldAtEveryBandEdge) {
    struct Row {
        int32_t level, gold;
    };
    // Each level adds 200 up to 25, 500 up to 35, 1000 up to 45, 2000 up to 55 and 5000 beyond,
    // each band continuing from the last total. Level 36 costs 10000 + 1000, and -2 stays on the
    // first slope with -400.
    const Row rows[] = {{0, 0},      {1, 200},    {25, 5000},  {26, 5500},  {30, 7500},
                        {35, 10000}, {36, 11000}, {45, 20000}, {46, 22000}, {55, 40000},
                        {56, 45000}, {60, 65000}, {-2, -400}};
    for (const Row& row : rows)
        EXPECT_EQ(DB_Item::NEED_UPGRADE_RESOUCES_GOLD(row.level), row.gold) << row.level;
}

// The products don't fit in 32 bits at these levels, so the result stops at the limit of its sign
// instead of wrapping round.
TEST(UpgradeCosts, GoldNeverOverflowsForAbsurdLevels) {
    EXPECT_EQ(DB_Item::NEED_UPGRADE_RESOUCES_GOLD(INT32_MAX), INT32_MAX);
    EXPECT_EQ(DB_Item::NEED_UPGRADE_RESOUCES_GOLD(INT32_MIN), INT32_MIN);
}

TEST(UpgradeCosts, ScrollsAtEveryBandEdge) {
    struct Row {
        int32_t level, scrolls;
    };
    // Costs jump at a band's first level and stay flat inside it: 29 still needs 30 scrolls and 30
    // needs 40. Levels below 1 cost one scroll, and from 60 on the cost stays at 1000.
    const Row rows[] = {{0, 1},    {1, 1},     {2, 2},      {3, 4},      {4, 6},    {5, 8},    {6, 10},
                        {9, 10},   {10, 15},   {14, 15},    {15, 20},    {20, 25},  {25, 30},  {29, 30},
                        {30, 40},  {35, 50},   {40, 70},    {45, 100},   {49, 100}, {50, 150}, {55, 200},
                        {59, 200}, {60, 1000}, {100, 1000}, {150, 1000}, {-3, 1}};
    for (const Row& row : rows)
        EXPECT_EQ(DB_Item::NEED_UPGRADE_RESOUCES_SCROLL(row.level), row.scrolls) << row.level;
}

}  // namespace
