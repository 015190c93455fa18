/*
 * Turns pause, hit and speed requests into writes of the engine's time scale. The static pause and
 * play calls set the scale and the shared status together; the speed calls set the scale alone and
 * keep the base speed in the instance. Nothing stacks, so the last write wins. Update counts a
 * timed change down and then goes back to the base speed.
 */
#include "core/GControl.h"

#include "engine/Clock.h"
#include "engine/Singleton.h"
#include "engine/Time.h"

GControl& GControl::Ins() {
    return engine::FindOrCreateSingleton<GControl>("GControl");
}

float GControl::deltaTime() {
    return engine::Time::deltaTime();
}

float GControl::deltaTime_UI() {
    return engine::Time::unscaledDeltaTime();
}

double GControl::time() {
    return engine::Time::time();
}

void GControl::TimeScalePause() {
    engine::Time::setTimeScale(PAUSE_TIME_SCALE);
    timeScaleStatus = TIME_SCALE_TYPE::PLAY_PAUSE;
}

void GControl::TimeScaleLevelUpPause() {
    engine::Time::setTimeScale(PAUSE_TIME_SCALE);
    timeScaleStatus = TIME_SCALE_TYPE::LEVEL_UP_PAUSE;
}

void GControl::TutorialTimeScalePause() {
    engine::Time::setTimeScale(PAUSE_TIME_SCALE);
    timeScaleStatus = TIME_SCALE_TYPE::TUTORIAL_PAUSE;
}

void GControl::TimeScalePlay() {
    engine::Time::setTimeScale(1.0f);
    timeScaleStatus = TIME_SCALE_TYPE::PLAY;
}

void GControl::HIT_TimeScale() {
    engine::Time::setTimeScale(HIT_TIME_SCALE);
    timeScaleStatus = TIME_SCALE_TYPE::PLAY;
}

void GControl::SetGameSpeed(float BASE_TIME_SCALE) {
    baseTimeScale = BASE_TIME_SCALE;
    engine::Time::setTimeScale(BASE_TIME_SCALE);
}

void GControl::SetGameSpeedDuration(float SPEED, float DURATION) {
    // A base of 1.0 and SPEED 0.5 give a scale of 0.5. baseTimeScale stays as it was, so Update
    // has a value to return to; a second call replaces the countdown.
    engine::Time::setTimeScale(baseTimeScale * SPEED);
    isGameSpeedDurationChange = true;
    fGameSpeedDurationChange = DURATION;
}

double GControl::GetTimeNowSec() const {
    const engine::WallClock& clock = engine::wallClock();
    return clock.utcSeconds() + double(clock.localOffsetSeconds());
}

void GControl::Awake() {
    engine::Time::setTimeScale(baseTimeScale);
    engine::Time::setTargetFrameRate(BASE_GAME_FRAME_RATE);
}

void GControl::Start() {
    // Frame pacing comes from the target frame rate alone; the window backend keeps
    // vertical sync off.
    timeScaleStatus = TIME_SCALE_TYPE::PLAY;
}

void GControl::Update() {
    if (!isGameSpeedDurationChange) return;
    // Unscaled time, because the scaled delta would shrink with the slowdown it is meant to time.
    fGameSpeedDurationChange -= deltaTime_UI();
    if (fGameSpeedDurationChange <= 0) {
        isGameSpeedDurationChange = false;
        SetGameSpeed(baseTimeScale);
    }
}
