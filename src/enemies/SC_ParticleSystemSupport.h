#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
}

// The renderers of one particle effect, so a caller can sort them together.
class SC_ParticleSystemSupport : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Renderer>> arParticleRenderer;
    engine::Vec3 scaleOrigin;  // the effect's base local scale

    void SetSortingOrder(int SORTING_ORDER);
    void Init();
};
