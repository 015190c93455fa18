/*
 * Checks the talent prices, the order in which talents are learned, the stat values shown and the
 * supply reward tables. Prices are tested twice, against fixed values at the band edges and by the
 * step between neighbouring talents, so a slip in one band can't hide. The remaining tests cover
 * the limits: marker prices, kinds outside the enum's range and levels beyond a table's ends.
 */
#include "catalogue/DB_Talent.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using T = DB_Talent::TALENT_TYPE;

TEST(TalentPrice, FirstTenNeedNoAccountLevelThenEachBandContinuesTheLast) {
    struct Case {
        int32_t talent, userLevel, price;
    };
    const Case cases[] = {
        {1, 1, 200},      {10, 1, 2000},    {11, 11, 2400},    {20, 20, 6000},    {21, 21, 6800},
        {30, 30, 14000},  {31, 31, 15600},  {40, 40, 30000},   {41, 41, 33200},   {50, 50, 62000},
        {51, 51, 68400},  {60, 60, 126000}, {61, 61, 138800},  {70, 70, 254000},  {71, 71, 279600},
        {80, 80, 510000}, {81, 81, 561200}, {90, 90, 1022000}, {91, 91, 1124400}, {91, 500, 1124400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DB_Talent::TALENT_UPGRADE_PRICE(c.talent, c.userLevel), c.price) << "talent " << c.talent;
    }
    // Across every band edge the price rises by the new band's step.
    for (int32_t L = 2; L <= 91; ++L) {
        // Account level 100 meets the requirement of each talent in the loop, so no marker price
        // enters the subtraction. The loop starts at 2 because it needs a predecessor and stops at
        // 91 because 92 is already the completion marker.
        const int32_t step =
            DB_Talent::TALENT_UPGRADE_PRICE(L, 100) - DB_Talent::TALENT_UPGRADE_PRICE(L - 1, 100);
        // The step doubles every ten talents: talent 10 still adds 200, talent 11 adds 400, and
        // talent 91 adds 200 << 9 = 102400, taking 1022000 to 1124400.
        EXPECT_EQ(step, 200 << ((L - 1) / 10)) << "talent " << L;
    }
}

TEST(TalentPrice, MarkersForTooLowAnAccountAndForEverythingLearned) {
    // Refusals come back as ordinary integers far above the real prices, so a caller must compare
    // with the markers before treating the result as a cost.
    EXPECT_EQ(DB_Talent::TALENT_UPGRADE_PRICE(11, 10), DB_Talent::TALENT_NOT_ENOUGH_UPGRADE_LEVEL);
    EXPECT_EQ(DB_Talent::TALENT_UPGRADE_PRICE(91, 90), 99999998);
    EXPECT_EQ(DB_Talent::TALENT_UPGRADE_PRICE(92, 1), DB_Talent::TALENT_ALL_UPGRADES_COMPLETE);
    EXPECT_EQ(DB_Talent::TALENT_UPGRADE_PRICE(92, 1000), 99999999)
        << "everything learned wins over the level";
}

TEST(TalentTables, LearningOrderHoldsEveryKindExactlyUpToItsMaximum) {
    // The braces zero the counters; without them the increments would start from indeterminate
    // values. Each kind's enum value serves as its index.
    std::array<int32_t, DB_Talent::TALENT_SLOT_MAX_COUNT> learned{};
    for (T type : DB_Talent::TALENT_LEARNING_ORDER) ++learned[static_cast<std::size_t>(type)];
    for (std::size_t kind = 0; kind < learned.size(); ++kind) {
        EXPECT_EQ(learned[kind], DB_Talent::TALENTS_MAX_LEVEL[kind]) << "kind " << kind;
    }
    EXPECT_EQ(DB_Talent::TALENT_LEARNING_ORDER.front(), T::USER_TALENT_BLESSING);
    EXPECT_EQ(DB_Talent::TALENT_LEARNING_ORDER[31], T::USER_TALENT_SUPPLY);
    EXPECT_EQ(DB_Talent::TALENT_LEARNING_ORDER.back(), T::USER_TALENT_EVASION);
    EXPECT_EQ(DB_Talent::MaxLevel(T::USER_TALENT_BLESSING), 1);
    // A kind outside the table gives 0 instead of reading past its end.
    EXPECT_EQ(DB_Talent::MaxLevel(static_cast<T>(10)), 0);
}

TEST(TalentStat, ShownValuesKeepTheirFloatRounding) {
    struct Case {
        T type;
        int32_t level;
        float value;
    };
    // Energy starts from 99 at level 0 and gains 50 at level 1, while supply shows 0 even at level
    // 10. The last row is an unknown kind, which also gives 0.
    const Case cases[] = {
        {T::USER_TALENT_HP, 3, 300.0f},
        {T::USER_TALENT_POWER, 10, 500.0f},
        {T::USER_TALENT_RECOVERY, 1, 100.0f},
        {T::USER_TALENT_EVASION, 10, 4.9999995f},
        {T::USER_TALENT_BOOSTER, 10, 0.099999994f},
        {T::USER_TALENT_ENERGE, 0, 99.0f},
        {T::USER_TALENT_ENERGE, 1, 149.0f},
        {T::USER_TALENT_REPAIR, 10, 29.999998f},
        {T::USER_TALENT_SUPPLY, 10, 0.0f},
        {T::USER_TALENT_ATTACK_SPEED, 5, 4.9999995f},
        {T::USER_TALENT_BLESSING, 1, 1.0f},
        {static_cast<T>(12), 5, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DB_Talent::GetTalentStat(c.type, c.level), c.value)
            << "kind " << static_cast<int>(c.type) << " level " << c.level;
    }
    // 4.9999995f is the float just below 5. This line proves that the two literals differ, so the
    // exact comparison above would notice a calculation rearranged to give a round 5.
    EXPECT_NE(DB_Talent::GetTalentStat(T::USER_TALENT_EVASION, 10), 5.0f);
}

TEST(TalentTables, SupplyLevelTenReadsLevelNinesEntries) {
    EXPECT_EQ(DB_Talent::SupplyRewardMinuteGold(0), 4);
    EXPECT_EQ(DB_Talent::SupplyRewardMinuteGold(9), 23);
    // Levels are clamped to the table, so 10 repeats level 9's 23 and -1 reads level 0's 4.
    EXPECT_EQ(DB_Talent::SupplyRewardMinuteGold(10), 23);
    EXPECT_EQ(DB_Talent::SupplyRewardMinuteScrollRate(10), 0.05f);
    EXPECT_EQ(DB_Talent::SupplyRewardMinuteScrollRate(3), 0.02f);
    EXPECT_EQ(DB_Talent::SupplyRewardMinuteGold(-1), 4);
}

}  // namespace
