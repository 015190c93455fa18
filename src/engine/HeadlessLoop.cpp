/*
 * Advances a scene by calling its step with one constant frame time, for a number of frames, until
 * a condition holds, or for a span of seconds.
 */
#include "engine/HeadlessLoop.h"

#include <cmath>

#include "engine/Scene.h"

namespace engine {

void HeadlessLoop::runFrames(Scene& scene, int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) scene.Step(frame_);
}

bool HeadlessLoop::runUntil(Scene& scene, const std::function<bool()>& condition, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        scene.Step(frame_);
        if (condition()) return true;
    }
    return false;
}

void HeadlessLoop::runSeconds(Scene& scene, double seconds) {
    // A partial frame counts as a whole one, but float rounding must not add one: 0.7 s at 0.7f
    // gives 1.00000002, which stays 1.
    runFrames(scene, static_cast<int64_t>(std::ceil(seconds / frame_ - 1e-6)));
}

}  // namespace engine
