#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TweenAlpha;
}

// Gives a fade of the layout another duration when a UI event asks.
class UI_TweenAlphaChange : public engine::Component {
  public:
    engine::Ref<engine::TweenAlpha> tweenAlpha;  // the fade on its own object when not set
    float fDuration = 1;

    void ChangeTween();

    void Start() override;
};
