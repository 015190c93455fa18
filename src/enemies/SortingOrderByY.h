#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

// Draws lower objects in front: the sorting order is minus ten times the
// world height, truncated towards zero (y 1.25 gives -12, y -0.35 gives 3).
class SortingOrderByY : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    static int OrderFor(float worldY);

    void Start() override;
    void Update() override;
};
