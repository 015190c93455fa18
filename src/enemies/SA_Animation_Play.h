#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// Activates a list of objects again and again, each time after a wait drawn
// anew from [fRandomPlayMin, fRandomPlayMax] seconds of game time.
class SA_Animation_Play : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    float fRandomPlayMin = 0;
    float fRandomPlayMax = 10;

    void Start() override;
    void Update() override;

  private:
    float waitTime_ = 0;
    float waited_ = 0;
};
