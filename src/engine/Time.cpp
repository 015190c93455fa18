/*
 * Reads and writes the time values of the current scene. The scene is looked up on each call, so a
 * change made through a setter belongs to the scene current at that moment.
 */
#include "engine/Time.h"

#include "engine/Scene.h"

namespace engine {

namespace {
TimeState& state() {
    return Scene::current().time();
}
}  // namespace

float Time::deltaTime() {
    return state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored; the earlier step stays.
    if (seconds > 0) state().fixedDeltaTime = seconds;
}
double Time::time() {
    return state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    state().timeScale = scale < 0 ? 0 : scale;
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    state().targetFrameRate = fps;
}
int64_t Time::frameCount() {
    return state().frameCount;
}

}  // namespace engine
