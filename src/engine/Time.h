#pragma once
// Frame time of the current scene: scaled game time and unscaled real time.
//
// Game logic reads deltaTime (scaled by timeScale); UI timers read
// unscaledDeltaTime. A pause is a tiny time scale, never 0, so game-time waits
// crawl while real-time waits still end on time.
#include <cstdint>

namespace engine {

struct TimeState {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;          // scaled seconds since the scene started
    double unscaledTime = 0.0;  // real seconds since the scene started
    double fixedAccumulator = 0.0;
    float fixedDeltaTime = 1.0f / 60.0f;
    int targetFrameRate = 60;
    int64_t frameCount = 0;
};

class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static int64_t frameCount();
};

}  // namespace engine
