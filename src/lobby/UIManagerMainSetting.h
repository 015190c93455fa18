#pragma once

#include <cstdint>

#include "engine/Component.h"

// The lobby's settings screen. Only its set-up exists so far; the profile start-up
// calls it.
class UIManagerMainSetting : public engine::Component {
  public:
    // The screen of the scene, or null while there is none.
    static UIManagerMainSetting* Ins();

    // Fills the screen from the profile's settings values.
    void Init();

    // How often the screen was filled, until the screen itself exists.
    int32_t initCount = 0;
};
