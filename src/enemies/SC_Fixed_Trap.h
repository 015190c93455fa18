#pragma once
// Fixed thorns: a plain trap that shows its own sprite from its atlas.
#include <string>

#include "enemies/SC_Trap.h"

namespace engine {
class SpriteRenderer;
}

class SC_Fixed_Trap : public SC_Trap {
  public:
    engine::Ref<engine::SpriteRenderer> targetSprite;
    std::string m_Atlas;
    std::string targetSpriteName;

    // Shows targetSpriteName of m_Atlas on targetSprite.
    void Start() override;
};
