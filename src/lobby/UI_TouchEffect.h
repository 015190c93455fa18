#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class SA_SpriteAnimation;

// Touch feedback on the UI root: each time the first finger goes down, a
// short sprite animation plays where it touched.
class UI_TouchEffect : public engine::Component {
  public:
    // The scene's touch effect; null when there is none.
    static UI_TouchEffect* Ins();

    engine::Ref<SA_SpriteAnimation> saSpriteAnimation_TouchEffect;
    engine::Vec3 mouseButtonPos{};  // world position of the last touch

    // The animation's local scale becomes (RATE, RATE, 1).
    void SetTouchEffectSize(float RATE);

    void Awake() override;
    void Update() override;

  private:
    static inline engine::Ref<UI_TouchEffect> ins_;
};
