#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

// A developer's frame-rate readout: a smoothed frame time, shown as frames per
// second and milliseconds every third frame, coloured by how it fares.
class UI_FPS : public engine::Component {
  public:
    static constexpr const char* CALCULATING = "[ ...calculating FPS ]";

    engine::Ref<engine::UILabel> FPS;
    float deltaTime = 0;    // smoothed scaled frame time
    float elapsedTime = 0;  // scaled seconds since it started
    float msec = 0;
    float fps = 0;
    std::string text;

    void Update() override;
};
