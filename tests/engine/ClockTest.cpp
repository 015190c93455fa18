#include "engine/Clock.h"

#include <gtest/gtest.h>

TEST(ManualClock, TheTickFollowsTheTimeAdvancedInShortSteps) {
    engine::ManualClock clock(1000.0);
    for (int frame = 0; frame < 60; ++frame) clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.tickMs(), 1000u) << "sixty frames of 1/60 s are one second";
    clock.advance(0.0004);
    EXPECT_EQ(clock.tickMs(), 1000u);
    clock.advance(0.0002);
    EXPECT_EQ(clock.tickMs(), 1001u);
}
