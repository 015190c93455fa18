/*
 * Checks a seeded number generator against stored outputs and against the rules callers rely on:
 * pinned streams, range bounds, and a position that moves by one draw per call. The pinned test
 * replays a table of seeds, and the copy test reuses a number from that table. The tests share no
 * generator; each builds its own from a fixed seed, so a failure repeats on the next run.
 */
#include "engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

using engine::SeededRandom;

namespace {

// One generator yields the three lists in member order, so adding or removing an entry in an
// earlier list shifts the expected values of the later ones.
struct PinnedSequence {
    std::int32_t seed;
    std::vector<std::int32_t> smallInts;  // nextInt(0, 1000000)
    std::vector<std::int32_t> fullInts;   // nextInt(INT32_MIN, INT32_MAX), continuing
    std::vector<float> floats;            // nextFloat(0, 1), continuing
};

// Saved accounts and runs replay these sequences: a change here is a change of
// every stored stream, not a test to update.
const PinnedSequence kPinned[] = {
    {1,
     {702921, 520436, 574105, 391328, 697178, 143572, 71045, 381184},
     {1576907913, 222092171, 1857884490, 1963737072},
     {0.932772756f, 0.669096828f, 0.599933445f, 0.890542328f}},
    {-123456789,
     {991443, 70959, 801771, 660776, 789014, 121058, 475685, 415698},
     {1931248617, -54641612, -545817441, 1417834622},
     {0.909694791f, 0.133190349f, 0.938196063f, 0.173374131f}},
};

}  // namespace

TEST(SeededRandom, GivesThePinnedSequenceForEachSeed) {
    for (const PinnedSequence& pinned : kPinned) {
        SeededRandom random(pinned.seed);
        for (std::int32_t expected : pinned.smallInts) EXPECT_EQ(random.nextInt(0, 1000000), expected);
        for (std::int32_t expected : pinned.fullInts) {
            EXPECT_EQ(random.nextInt(std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()),
                      expected);
        }
        for (float expected : pinned.floats) EXPECT_EQ(random.nextFloat(0.0f, 1.0f), expected);
    }
}

TEST(SeededRandom, DrawsStayInTheirRanges) {
    struct IntRange {
        std::int32_t min, max;
    };
    const IntRange intRanges[] = {
        {0, 2}, {1, 100001}, {-200000000, 200000000}, {-99999999, 99999999}, {7, 8}};
    SeededRandom random(42);
    for (const IntRange& range : intRanges) {
        bool sawMin = false;
        for (int i = 0; i < 4000; ++i) {
            const std::int32_t value = random.nextInt(range.min, range.max);
            // Integer ranges are half open: {0, 2} may give 0 or 1, and {7, 8} only 7.
            ASSERT_GE(value, range.min);
            ASSERT_LT(value, range.max);
            sawMin = sawMin || value == range.min;
        }
        // Only {0, 2} and {7, 8} are narrow enough for 4000 draws to be expected to hit the
        // minimum.
        if (range.max - range.min <= 2) {
            EXPECT_TRUE(sawMin);
        }
    }
    struct FloatRange {
        float min, max;
    };
    // Float draws may reach the upper bound, and {100, 100} must give exactly 100.
    const FloatRange floatRanges[] = {{0.0f, 1.0f}, {-3.5f, 12.25f}, {0.9f, 1.1f}, {100.0f, 100.0f}};
    for (const FloatRange& range : floatRanges) {
        for (int i = 0; i < 4000; ++i) {
            const float value = random.nextFloat(range.min, range.max);
            ASSERT_GE(value, range.min);
            ASSERT_LE(value, range.max);
        }
    }
    for (int i = 0; i < 100; ++i) {
        // Swapped float bounds still give a value between the two, unlike swapped integer bounds,
        // which give the first argument.
        const float reversed = random.nextFloat(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
}

TEST(SeededRandom, AnEmptyRangeGivesMinAndStillAdvancesOneDraw) {
    SeededRandom random(1);
    EXPECT_EQ(random.nextInt(5, 5), 5);
    EXPECT_EQ(random.nextInt(9, -9), 9);
    // Two ordinary draws stand against the two empty-range draws above; equality compares the
    // generators' states, so a skipped draw would show here.
    SeededRandom reference(1);
    reference.nextInt(0, 10);
    reference.nextInt(0, 10);
    EXPECT_EQ(random, reference) << "a stream's position is its number of draws";
}

TEST(SeededRandom, ACopyContinuesFromTheSamePosition) {
    SeededRandom original(-123456789);
    original.nextInt(0, 1000000);
    SeededRandom copy = original;
    // This is the second small integer pinned for this seed, since the first was drawn before the
    // copy was made.
    EXPECT_EQ(copy.nextInt(0, 1000000), 70959);
    EXPECT_EQ(original.nextInt(0, 1000000), 70959)
        << "drawing from the copy leaves the original where it was";
    EXPECT_NE(SeededRandom(1), SeededRandom(2));
}
