#pragma once

#include <cstdint>

#include "engine/Component.h"

// Owns the game's time scale and frame pacing. Combat reads the scaled deltaTime,
// the interface the unscaled deltaTime_UI, so menus keep moving while a pause
// freezes the battle. A pause is the scale 0.00001, never 0.
class GControl : public engine::Component {
  public:
    enum class TIME_SCALE_TYPE : int32_t { PLAY = 0, TUTORIAL_PAUSE = 1, PLAY_PAUSE = 2, LEVEL_UP_PAUSE = 3 };

    static constexpr float PAUSE_TIME_SCALE = 0.00001f;
    static constexpr float HIT_TIME_SCALE = 0.2f;

    inline static TIME_SCALE_TYPE timeScaleStatus = TIME_SCALE_TYPE::PLAY;

    int BASE_GAME_FRAME_RATE = 60;
    float baseTimeScale = 1.0f;
    bool isGameSpeedDurationChange = false;
    float fGameSpeedDurationChange = 0;  // real seconds left of a timed speed change

    // The instance on the scene object "GControl", created when there is none.
    static GControl& Ins();

    static float deltaTime();
    static float deltaTime_UI();
    static double time();
    static TIME_SCALE_TYPE getTimeScaleStatus() { return timeScaleStatus; }

    static void TimeScalePause();         // the pause menu
    static void TimeScaleLevelUpPause();  // the level-up skill choice
    static void TutorialTimeScalePause();
    // Normal speed 1.0, not baseTimeScale: a run start must never inherit a changed speed.
    static void TimeScalePlay();
    // Hit slow motion; the status stays PLAY so running-game checks keep going.
    static void HIT_TimeScale();

    // New base speed and time scale; the status is unchanged.
    void SetGameSpeed(float BASE_TIME_SCALE);
    // baseTimeScale x SPEED for DURATION real seconds, then baseTimeScale again
    // (whatever pause came in between).
    void SetGameSpeedDuration(float SPEED, float DURATION);
    // Local seconds since 1970 of the device clock (not the server-corrected clock).
    double GetTimeNowSec() const;

    void Awake() override;
    void Start() override;
    void Update() override;
};
