/*
 * Moves a hand-driven clock forward and checks its millisecond tick, then stacks shifts on the
 * wall clock and sees that they change the time of day but not the tick.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

TEST(ManualClock, TheTickFollowsTheTimeAdvancedInShortSteps) {
    engine::ManualClock clock(1000.0);
    for (int frame = 0; frame < 60; ++frame) clock.advance(1.0 / 60.0);
    // The tick counts advanced time and not the start value of 1000. It is rounded: 1.0004 s gives
    // 1000 and 1.0006 s gives 1001.
    EXPECT_EQ(clock.tickMs(), 1000u) << "sixty frames of 1/60 s are one second";
    clock.advance(0.0004);
    EXPECT_EQ(clock.tickMs(), 1000u);
    clock.advance(0.0002);
    EXPECT_EQ(clock.tickMs(), 1001u);
}

TEST(ShiftedClock, JumpsAddUpAndLeaveTheTickAndTheClockUnderneath) {
    engine::ManualClock& manual = engine::useManualClock(1000.0, 3600);
    manual.advance(2.0);
    engine::shiftWallClock(3600.0);
    engine::shiftWallClock(86400.0);
    const engine::WallClock& clock = engine::wallClock();
    EXPECT_DOUBLE_EQ(clock.utcSeconds(), 1002.0 + 3600.0 + 86400.0);
    EXPECT_EQ(clock.localOffsetSeconds(), 3600);
    EXPECT_EQ(clock.tickMs(), 2000u) << "a jump must not cut short a time-out in progress";
    // The clock underneath keeps running, and the shift stays on top of it.
    manual.advance(1.0);
    EXPECT_DOUBLE_EQ(clock.utcSeconds(), 1003.0 + 3600.0 + 86400.0);
    // The wall clock is shared by the process, so the test gives it up at the end.
    engine::setWallClock(nullptr);
}
