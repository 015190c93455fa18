#pragma once

#include "engine/Component.h"

// A highlight shown at a place for a while, then hidden (unscaled time).
class UI_SpotLight : public engine::Component {
  public:
    float baseScale = 40;
    float delay = 0;     // seconds shown so far
    float delayMax = 3;  // seconds to show

    void showSpotLight(float duration, float posX, float posY) { showSpotLight(duration, posX, posY, 1); }
    void showSpotLight(float duration, float posX, float posY, float SCALE);

    void Update() override;
};
