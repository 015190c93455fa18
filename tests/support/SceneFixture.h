#pragma once
// A fresh scene and a manual wall clock for every test, so nothing leaks from
// one test into the next.
#include <gtest/gtest.h>
#include <cmath>

#include <functional>

#include "engine/Clock.h"
#include "engine/HeadlessLoop.h"
#include "engine/Scene.h"

namespace testing_support {

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Scene::reset();
        clock = &engine::useManualClock();
    }
    void TearDown() override {
        engine::Scene::reset();
        engine::setWallClock(nullptr);
    }

    engine::Scene& scene() { return engine::Scene::current(); }
    // Steps frames of 1/60 s; the manual wall clock follows the frames.
    void frames(int64_t n) {
        for (int64_t i = 0; i < n; ++i) {
            clock->advance(loop.frameSeconds());
            scene().Step(loop.frameSeconds());
        }
    }
    void seconds(double s) { frames(std::llround(s * 60.0)); }
    // Frames until the condition holds after one, at most maxFrames; false if it never did.
    bool framesUntil(const std::function<bool()>& condition, int64_t maxFrames = 600) {
        for (int64_t i = 0; i < maxFrames; ++i) {
            frames(1);
            if (condition()) return true;
        }
        return false;
    }

    engine::ManualClock* clock = nullptr;
    engine::HeadlessLoop loop;
};

}  // namespace testing_support
