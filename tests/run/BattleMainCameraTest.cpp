// Given a run of chapter 0, when combat asks for feedback, then a camera
// shake holds the rig's noise gain for its game time and stills it after
// (also when the run ends first), and the hit-stop of an ATTACK shakes, then
// slows the game to 0.2 on real time and brings it back, while HIT and SKILL
// change nothing.
#include <gtest/gtest.h>

#include "core/GControl.h"
#include "engine/Time.h"
#include "engine/render/CameraRig.h"
#include "harness/UIHarness.h"
#include "run/BattleMain.h"
#include "support/CheckpointRunFixture.h"

using ui_harness::UIHarness;
using PauseType = BattleMain::BATTLE_PAUSE_TYPE;
using Status = GControl::TIME_SCALE_TYPE;

namespace {

class BattleMainCameraTest : public testing_support::CheckpointRunFixture {
  protected:
    void SetUp() override {
        battle = StartFromCheckpoint(ui, 0, 0, 11);
        ASSERT_TRUE(battle);
        ui.frames(1);
        ASSERT_TRUE(battle->cameraNoise);
        ASSERT_EQ(&battle->cameraNoise->gameObject(), &ui.find("BattleMain/Battle/CM vcam"));
    }
    void TearDown() override {
        GControl::TimeScalePlay();
        CheckpointRunFixture::TearDown();
    }
    float Gain() const { return battle->cameraNoise->amplitudeGain; }
    static float Scale() { return engine::Time::timeScale(); }

    UIHarness ui;
    BattleMain* battle = nullptr;
};

TEST_F(BattleMainCameraTest, AShakeHoldsTheNoiseForItsGameTime) {
    battle->ShakeCamera(1.5f, 0.5f);
    EXPECT_EQ(Gain(), 1.5f);
    ui.seconds(0.25);
    EXPECT_EQ(Gain(), 1.5f);
    EXPECT_NE(ui.get<engine::VirtualCamera>("BattleMain/Battle/CM vcam").lastShake(), engine::Vec2{})
        << "the rig moves the camera";
    ui.seconds(0.35);
    EXPECT_EQ(Gain(), 0);

    battle->ShakeCamera(1, 5);
    ui.seconds(0.1);
    battle->BattleEnd();
    EXPECT_EQ(Gain(), 0) << "a run never leaves the camera shaking";
}

TEST_F(BattleMainCameraTest, OnlyAnAttacksHitStopChangesAnything) {
    for (const PauseType type : {PauseType::HIT, PauseType::SKILL}) {
        SCOPED_TRACE(static_cast<int>(type));
        battle->BattlePause(type, 1);
        for (int i = 0; i < 4; ++i) {
            ui.seconds(0.25);
            EXPECT_EQ(Scale(), 1.0f);
            EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY);
            EXPECT_EQ(Gain(), 0);
        }
    }
}

TEST_F(BattleMainCameraTest, AnAttacksHitStopRunsOnRealTimeUnderItsSlowMotion) {
    battle->BattlePause(PauseType::ATTACK, 0.5f);
    EXPECT_EQ(Gain(), BattleMain::HIT_STOP_SHAKE_INTENSITY);
    EXPECT_EQ(Scale(), 1.0f);
    ui.seconds(0.2);
    EXPECT_EQ(Gain(), 0) << "the shake's 0.1 s are over";
    EXPECT_EQ(Scale(), 1.0f);
    ui.seconds(0.2);  // 0.4 real s
    EXPECT_EQ(Scale(), GControl::HIT_TIME_SCALE);
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY);
    ui.seconds(0.3);  // 0.7 s: the slow motion does not stretch the real-time wait
    EXPECT_EQ(Scale(), GControl::HIT_TIME_SCALE);
    ui.seconds(0.2);  // 0.9 s
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY);
}

}  // namespace
