#pragma once

#include <cstdint>

#include "engine/Component.h"

// Times an effect object on game time, after the frame's ordinary work:
//   Target         shows the object's renderer once `delay` has run out
//   Child_Destroy  destroys the object as soon as it has no children left
//   Count_Destroy  destroys the object once `countTimer` has run out
class EffectLifeTime : public engine::Component {
  public:
    enum class EffectLIeftType : int32_t { Target = 0, Child_Destroy = 1, Count_Destroy = 2 };

    EffectLIeftType effectTarget = EffectLIeftType::Target;
    float delay = 0;
    float countTimer = 0;

    void Start() override;
    void LateUpdate() override;

  private:
    bool started_ = true;  // false while a delayed Target effect waits, hidden
};
