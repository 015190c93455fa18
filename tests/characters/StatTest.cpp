/*
 * Pins down the memory layout and the arithmetic of the Stat record. Every operation walks the
 * fields in LIVE_FIELDS, while four monster-kind bonuses stay outside that list and keep their
 * value or are zeroed on cloning. Records are filled and read back as raw floats, so the tests
 * also see fields that no operation names. A field added to Stat changes the count of 44 used
 * throughout.
 */
#include "characters/Stat.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/QVConfig.h"

namespace {

// Fills every field, non-live ones included, with distinct values.
Stat Filled(float base) {
    // The values run from base to base + 43, one for each float in declaration order, so a field
    // copied to the wrong place shows up as a wrong number. The raw copy relies on the size and
    // trivial-copy assertions in the layout test.
    std::array<float, 44> values;
    for (int i = 0; i < 44; ++i) values[i] = base + float(i);
    Stat s;
    std::memcpy(static_cast<void*>(&s), values.data(), sizeof s);
    return s;
}

std::array<float, 44> AllFields(const Stat& s) {
    std::array<float, 44> values;
    std::memcpy(values.data(), &s, sizeof s);
    return values;
}

// Member pointers can be compared for equality, so a plain search through the list is enough.
bool IsLive(const float Stat::*field) {
    for (auto live : Stat::LIVE_FIELDS)
        if (live == field) return true;
    return false;
}

const float Stat::*const NON_LIVE[] = {&Stat::addRangedMonsterDamage, &Stat::addMeleeMonsterDamage,
                                       &Stat::addGroundMonsterDamage, &Stat::addAerialMonsterDamage};

TEST(Stat, LayoutIs44FloatsWithTheFourMonsterKindBonusesNotLive) {
    static_assert(sizeof(Stat) == 44 * sizeof(float));
    static_assert(std::is_trivially_copyable_v<Stat>);
    for (auto f : NON_LIVE) EXPECT_FALSE(IsLive(f));
    // Live fields are distinct and in declaration order.
    for (int i = 1; i < Stat::LIVE_FIELD_COUNT; ++i) {
        Stat s;
        // Members of one object have rising addresses in declaration order, so strict less-than
        // proves both the order and the absence of duplicates.
        EXPECT_LT(&(s.*Stat::LIVE_FIELDS[i - 1]), &(s.*Stat::LIVE_FIELDS[i]));
    }
}

TEST(Stat, NineValueConstructorSetsBothHealthFieldsAndNothingElse) {
    Stat s(100, 500, 0, 0.1f, 1.5f, 2, 3, 0.2f, 0.05f);
    EXPECT_EQ(s.damage, 100);
    EXPECT_EQ(s.maxHP, 500);
    EXPECT_EQ(s.hp, 500);
    EXPECT_EQ(s.hpStrengthenRecoveryRate, 0);
    EXPECT_EQ(s.critical, 0.1f);
    EXPECT_EQ(s.criticalDamage, 1.5f);
    EXPECT_EQ(s.attackSpeed, 2);
    EXPECT_EQ(s.moveSpeed, 3);
    EXPECT_EQ(s.damageReduce, 0.2f);
    EXPECT_EQ(s.avoidRate, 0.05f);
    // Clears the nine fields the constructor is expected to set; whatever is still non-zero
    // afterwards was written without being asked for.
    Stat expectedZero = s;
    for (auto f : {&Stat::damage, &Stat::maxHP, &Stat::hp, &Stat::critical, &Stat::criticalDamage,
                   &Stat::attackSpeed, &Stat::moveSpeed, &Stat::damageReduce, &Stat::avoidRate})
        expectedZero.*f = 0;
    const auto all = AllFields(expectedZero);
    for (int i = 0; i < 44; ++i) EXPECT_EQ(all[i], 0) << "field " << i;
}

TEST(Stat, CloneCopiesTheLiveFieldsZeroesTheOtherFourAndIsIndependent) {
    const Stat source = Filled(1);
    Stat clone = source.Clone();
    for (auto f : Stat::LIVE_FIELDS) EXPECT_EQ(clone.*f, source.*f);
    for (auto f : NON_LIVE) {
        EXPECT_EQ(clone.*f, 0);
        // Guards the check above: a zero in the clone means something only if the source was not
        // zero.
        EXPECT_NE(source.*f, 0);
    }
    clone.damage = -5;
    EXPECT_EQ(source.damage, 1);
}

TEST(Stat, AdditionChangesAndReturnsTheLeftRecordOnly) {
    Stat a = Filled(1);
    const Stat b = Filled(100);
    const Stat aBefore = a;
    Stat& result = (a += b);
    EXPECT_EQ(&result, &a);
    for (auto f : Stat::LIVE_FIELDS) EXPECT_EQ(a.*f, aBefore.*f + b.*f);
    for (auto f : NON_LIVE) EXPECT_EQ(a.*f, aBefore.*f) << "non-live fields keep their own value";
    EXPECT_EQ(b.damage, 100);

    a -= b;
    // Exact equality holds because the values are small whole numbers, which floats add and
    // subtract without rounding.
    for (auto f : Stat::LIVE_FIELDS) EXPECT_EQ(a.*f, aBefore.*f);

    Stat self(10, 0, 0, 0, 0, 0, 0, 0, 0);
    self += self;
    EXPECT_EQ(self.damage, 20);
}

TEST(Stat, PercentCombineScalesShortensOrAddsPerField) {
    struct Case {
        float Stat::*field;
        float x, y, expected;
    };
    const Case cases[] = {
        {&Stat::damage, 100, 0.2f, 100 * (1 + 0.2f)},  // scaled
        {&Stat::attackSpeed, 2, 0.25f, 1.5f},          // shortened
        {&Stat::moveSpeed, 7, 0.1f, 7 + 0.1f},         // added as an absolute amount
        {&Stat::critical, 0.02f, 0.1f, 0.02f + 0.1f}, {&Stat::avoidRate, 0.02f, 0.1f, 0.02f + 0.1f},
        {&Stat::addNecklaceCritical, 4, 0.5f, 6},     {&Stat::addRollingDistance, 4, 0.5f, 4.5f},
    };
    for (const auto& c : cases) {
        Stat left, right;
        left.*c.field = c.x;
        right.*c.field = c.y;
        left *= right;
        EXPECT_EQ(left.*c.field, c.expected);
    }

    // Exactly 12 fields scale, attackSpeed shortens, the other 27 live fields add.
    Stat left = Filled(2), right;
    for (auto f : Stat::LIVE_FIELDS) right.*f = 1;
    const Stat before = left;
    left *= right;
    int scaled = 0, added = 0;
    for (auto f : Stat::LIVE_FIELDS) {
        if (left.*f == before.*f * 2)
            ++scaled;
        else if (left.*f == before.*f + 1)
            ++added;
        else
            EXPECT_EQ(f, &Stat::attackSpeed);
    }
    EXPECT_EQ(scaled, 12);
    EXPECT_EQ(added, 27);
    // 1 on the right shortens by the whole value, leaving 0.
    EXPECT_EQ(left.attackSpeed, 0);
    for (auto f : NON_LIVE) EXPECT_EQ(left.*f, before.*f);
}

TEST(Stat, PercentCombineWithAZeroRecordOrItselfUsesTheValueBeforeTheWrite) {
    Stat a = Filled(3);
    const Stat before = a;
    Stat zero;
    zero.Stat_Mul_Init();
    a *= zero;
    for (auto f : Stat::LIVE_FIELDS) EXPECT_EQ(a.*f, before.*f);

    Stat self(3, 0, 0, 0, 0, 2, 0, 0, 0);
    // Left and right are the same object, so each field has to be read before it is overwritten.
    // Damage gives 3 × 4 = 12, and attack speed gives 2 - 4 = -2, which is not held at zero.
    self *= self;
    EXPECT_EQ(self.damage, 3 * (1 + 3.0f));
    EXPECT_EQ(self.attackSpeed, 2 - 2 * 2.0f);
}

TEST(Stat, InitialisersOverwriteTheLiveFields) {
    // Starting from non-zero values exposes any live field that an initialiser leaves untouched.
    Stat s = Filled(5);
    s.Hero_BaseStat_Init();
    EXPECT_EQ(s.damage, QVConfig::USER_FIRST_BASE_ATTACK);
    EXPECT_EQ(s.maxHP, 600);
    EXPECT_EQ(s.hp, 600);
    EXPECT_EQ(s.critical, 0.02f);
    EXPECT_EQ(s.criticalDamage, 1.5f);
    EXPECT_EQ(s.moveSpeed, 7);
    EXPECT_EQ(s.avoidRate, 0.02f);
    EXPECT_EQ(s.attackSpeed, 0);
    EXPECT_EQ(s.lightningDamage, 0);
    EXPECT_EQ(s.addNecklaceCritical, 0);

    Stat t = Filled(5);
    t.Stat_Add_Init();
    for (auto f : Stat::LIVE_FIELDS) EXPECT_EQ(t.*f, 0);
    // The four fields outside the list keep the filled values, so this call alone does not clear a
    // whole record.
    for (auto f : NON_LIVE) EXPECT_NE(t.*f, 0);
}

}  // namespace
