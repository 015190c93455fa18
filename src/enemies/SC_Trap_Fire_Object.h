#pragma once
// What a firing trap shoots: it flies at objectSpeed, scaled by the run's
// speed factor for ranged objects, until its life runs out, and hurts the
// hero by contact like any trap.
//
// Each frame it moves along `angle` (0 is straight up) in its own frame and
// then turns that frame to `angle`, so from its second frame on the turn
// counts twice: in its trap's frame it flies along 2 x angle. Templates are
// aimed with that in mind.
#include <string>

#include "enemies/SC_Trap.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

class SC_Trap_Fire_Object : public SC_Trap {
  public:
    float objectLifeSec = 0;       // seconds of life left
    engine::Vec2 direction{1, 0};  // recomputed every frame
    float angle = 0;               // degrees, set by the firing trap
    float objectSpeed = 0;         // world units per second
    engine::Ref<engine::SpriteRenderer> targetSprite;
    std::string m_Atlas;
    std::string targetSpriteName;

    // The chapter's stat, and its sprite shown.
    void Start() override;
    // Gone once its life is out; else a step of its flight.
    void LateUpdate() override;
};
