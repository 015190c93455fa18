#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UISprite;
}

// A bar that shows a rate by its width; with the alert colour it reddens as it empties.
class UI_Gauge : public engine::Component {
  public:
    bool isAlertColor = false;
    engine::Ref<engine::GameObject> spriteTransform;  // the bar, scaled along x
    engine::Ref<engine::UISprite> Sprite_Gauge_BG;
    engine::Ref<engine::UISprite> Sprite_Gauge_Bar;
    int32_t iGuageRate_Base = 100;  // the bar's width, taken on the first frame
    float fGaugeRate = 1;
    int32_t WIDTH = 0;
    bool isShowRest = true;

    // The rate is kept within 0 … 1.
    void SetGaugeRate(float RATE);

    void Start() override;
};
