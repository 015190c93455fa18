#pragma once
// The player's fighter. Its weapon clips, running and active skills come with
// the hero's own code; so far it is the fighter the in-run hero stands on,
// idle and standing still, set up with the profile's stats.
#include <cstdint>

#include "characters/Character.h"

class Hero : public Character {
  public:
    void Idle() override {}
    void MoveStop() override {}
    // Fresh final stats of the hero's equipment and talents, on the player's
    // side, alive with full hit points. Cell has no effect.
    void Init(int32_t Cell) override;
};
