#pragma once

#include <vector>

#include "engine/Time.h"
#include "platform/HapticService.h"

// Records each haptic with the game time of the scene, for tests.
class SimulatedHapticService final : public HapticService {
  public:
    struct Haptic {
        HapticTypes kind;
        double time;
    };

    void Prepare() override { prepared = true; }
    void Trigger(HapticTypes kind) override { triggered.push_back({kind, engine::Time::time()}); }

    bool prepared = false;
    std::vector<Haptic> triggered;
};
