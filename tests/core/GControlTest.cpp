/*
 * Checks how the game's speed is controlled through the engine's global time scale. The pause and
 * play calls set a scale and a status together, while SetGameSpeed and SetGameSpeedDuration change
 * the scale and leave the status as it was. Interface time and the length of a timed change follow
 * real time, so they keep running in a pause. The status is static, so the fixture sets PLAY
 * before a test runs.
 */
#include "core/GControl.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "support/SceneFixture.h"

namespace {

using engine::Time;
using Status = GControl::TIME_SCALE_TYPE;

class GControlTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        GControl::timeScaleStatus = Status::PLAY;
    }
};

TEST_F(GControlTest, CreatedOnFirstUseWithNormalSpeedAndSixtyFrames) {
    Time::setTimeScale(0.5f);
    Time::setTargetFrameRate(30);
    GControl& g = GControl::Ins();
    EXPECT_EQ(&g, &GControl::Ins());
    EXPECT_EQ(g.gameObject().name(), "GControl");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(GControlTest, EachPauseSetsItsStatusAndTheFloorScaleNeverZero) {
    struct Case {
        void (*call)();
        Status status;
        float scale;
    };
    const Case cases[] = {
        {&GControl::TimeScalePause, Status::PLAY_PAUSE, 0.00001f},
        {&GControl::TimeScaleLevelUpPause, Status::LEVEL_UP_PAUSE, 0.00001f},
        {&GControl::TutorialTimeScalePause, Status::TUTORIAL_PAUSE, 0.00001f},
        {&GControl::HIT_TimeScale, Status::PLAY, 0.2f},
        {&GControl::TimeScalePlay, Status::PLAY, 1.0f},
    };
    // Creating the instance sets the scale to 1, so it is done before the loop and cannot
    // overwrite a scale under test.
    GControl::Ins();
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(GControl::getTimeScaleStatus(), c.status);
        EXPECT_EQ(Time::timeScale(), c.scale);
        EXPECT_GT(Time::timeScale(), 0.0f);
        frames(1);
        EXPECT_EQ(GControl::deltaTime(), c.scale * (1.0f / 60.0f));
        EXPECT_EQ(GControl::deltaTime_UI(), 1.0f / 60.0f) << "interface time is never scaled";
    }
}

TEST_F(GControlTest, PlayRestoresOneNotTheChangedBaseSpeed) {
    GControl& g = GControl::Ins();
    g.SetGameSpeed(2);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    GControl::TimeScalePause();
    g.SetGameSpeed(3);
    EXPECT_EQ(GControl::getTimeScaleStatus(), Status::PLAY_PAUSE) << "a speed change keeps the status";
    GControl::TimeScalePlay();
    // SetGameSpeed(3) came during the pause, and play still goes to 1, not to 3.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GControlTest, TimedSpeedChangeRunsOnRealTimeThroughAPauseThenRestoresTheBase) {
    GControl& g = GControl::Ins();
    frames(1);  // started
    g.SetGameSpeedDuration(0.5f, 3);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // 1 s plus 1.9 s leaves the 3 s change running, and 0.2 s more ends it, although over 2 s of
    // that time passed at the pause scale.
    seconds(1);
    GControl::TimeScalePause();
    seconds(1.9);
    EXPECT_TRUE(g.isGameSpeedDurationChange);
    EXPECT_EQ(Time::timeScale(), GControl::PAUSE_TIME_SCALE);
    seconds(0.2);
    EXPECT_FALSE(g.isGameSpeedDurationChange);
    EXPECT_EQ(Time::timeScale(), g.baseTimeScale);
    EXPECT_EQ(GControl::getTimeScaleStatus(), Status::PLAY_PAUSE);
}

TEST_F(GControlTest, DeviceTimeIsLocalSecondsSince1970) {
    clock->setUtc(1'000'000.5);
    clock->setLocalOffset(3600);
    EXPECT_EQ(GControl::Ins().GetTimeNowSec(), 1'003'600.5);
}

}  // namespace
