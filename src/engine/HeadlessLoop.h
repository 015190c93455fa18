#pragma once
// Drives the scene on a fixed frame time, as fast as it can: the test harness
// and the headless game both run on this.
#include <cstdint>
#include <functional>

namespace engine {

class Scene;

class HeadlessLoop {
  public:
    explicit HeadlessLoop(float frameSeconds = 1.0f / 60.0f) : frame_(frameSeconds) {}

    void runFrames(Scene& scene, int64_t frames);
    // Runs until the condition holds after a frame, at most maxFrames; true if it held.
    bool runUntil(Scene& scene, const std::function<bool()>& condition, int64_t maxFrames);
    // Runs frames covering the given real seconds.
    void runSeconds(Scene& scene, double seconds);

    float frameSeconds() const { return frame_; }

  private:
    float frame_;
};

}  // namespace engine
