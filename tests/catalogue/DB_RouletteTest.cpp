/*
 * Checks the three families of roulette wheels and the choice of a wheel for a chapter. The
 * starting wheels differ by position in the list, while the random and advertising wheels are
 * computed from the profile's account level and selected chapter. Those tests therefore set the
 * profile first and then ask for the wheels, and shared helpers compare the result slot by slot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/DB_Roulette.h"
#include "core/QVConfig.h"
#include "support/ProfileFixture.h"

namespace {

using Wheel = DB_Roulette::Wheel;
constexpr int32_t COIN = 0, GEM = 1;

struct Slot {
    int32_t type;
    float value;
};

// A fatal size mismatch leaves just this helper, which keeps the loop from indexing past the
// shorter list; the calling test goes on.
void ExpectWheel(const Wheel& wheel, const std::vector<Slot>& slots) {
    ASSERT_EQ(slots.size(), wheel.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wheel[i].rewardType, slots[i].type);
        // Compares floats exactly, which works because expected values such as 44.5 and 22.5 have
        // exact binary forms.
        EXPECT_EQ(wheel[i].rewardValue, slots[i].value);
    }
}

void ExpectAllEqual(const std::vector<Wheel>& wheels, const std::vector<Slot>& slots) {
    // Ten wheels come back even though their contents are the same, so the list can still be
    // indexed by chapter.
    ASSERT_EQ(wheels.size(), 10u);
    for (const Wheel& wheel : wheels) ExpectWheel(wheel, slots);
}

class DB_RouletteTest : public testing_support::ProfileTest {};

// The amounts follow 100, 150 and 200 times the wheel's index: wheel 5 pays 500, 750 and 1000, and
// wheel 0 pays nothing.
TEST_F(DB_RouletteTest, StartingWheelsGrowWithTheChapter) {
    const std::vector<Wheel> wheels = DB_Roulette::StartingRoulette();
    ASSERT_EQ(wheels.size(), 10u);
    ExpectWheel(wheels[0], {{COIN, 0}, {COIN, 0}, {COIN, 0}, {COIN, 0}, {COIN, 0}, {COIN, 0}});
    ExpectWheel(wheels[5], {{COIN, 500}, {COIN, 500}, {COIN, 500}, {COIN, 750}, {COIN, 750}, {COIN, 1000}});
    ExpectWheel(wheels[9], {{COIN, 900}, {COIN, 900}, {COIN, 900}, {COIN, 1350}, {COIN, 1350}, {COIN, 1800}});
}

TEST_F(DB_RouletteTest, RandomWheelsGrowWithTheAccountLevel) {
    struct Case {
        int32_t level;
        float first, second;
    } cases[] = {{1, 44.5f, 22.5f}, {10, 85.0f, 45.0f}};
    // Both rows fit 40 + 4.5 * level for the first slot and 20 + 2.5 * level for the next two:
    // level 10 gives 85 and 45.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        profile().setUserLevel(c.level);
        ExpectAllEqual(DB_Roulette::RandomRoulette(), {{COIN, c.first},
                                                       {COIN, c.second},
                                                       {COIN, c.second},
                                                       {DB_Roulette::ROULETTE_REWARD_NORMAL_SKILL, 1},
                                                       {DB_Roulette::ROULETTE_REWARD_ANGEL_SKILL_LEFT, 1},
                                                       {DB_Roulette::ROULETTE_REWARD_ANGEL_SKILL_RIGHT, 1}});
    }
}

TEST_F(DB_RouletteTest, AdvertisingWheelsGrowWithTheSelectedChapter) {
    struct Case {
        int32_t chapter;
        float unit;
    } cases[] = {{0, 1}, {2, 3}, {12, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        profile().setSelectedChapter(c.chapter);
        ExpectAllEqual(DB_Roulette::AdvertisingRoulette(), {{COIN, 100 * c.unit},
                                                            {GEM, 10},
                                                            {COIN, 150 * c.unit},
                                                            {GEM, 10},
                                                            {COIN, 250 * c.unit},
                                                            {GEM, 20}});
    }
}

TEST_F(DB_RouletteTest, ChaptersPastTheListTakeTheLastWheel) {
    const std::vector<Wheel> wheels = DB_Roulette::StartingRoulette();
    struct Case {
        int32_t chapter;
        size_t wheel;
    } cases[] = {{0, 0}, {4, 4}, {9, 9}, {10, 9}, {12, 9}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Comparing addresses proves that the result refers into the list passed in, so that list
        // must outlive it. Chapters 10 and 12 land on index 9, and -1 on index 0.
        EXPECT_EQ(&DB_Roulette::WheelOfChapter(wheels, c.chapter), &wheels[c.wheel]);
    }
}

}  // namespace
