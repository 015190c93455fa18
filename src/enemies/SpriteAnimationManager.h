#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/data/SpriteRef.h"

namespace engine {
class SpriteRenderer;
}

// Loops a list of sprites on a sprite renderer at 12 frames per second of game time.
class SpriteAnimationManager : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> target;
    std::vector<engine::data::SpriteRef> animationSprite;
    float freme = 0;  // the frame cursor

    void Update() override;
};
