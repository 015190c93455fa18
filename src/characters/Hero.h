#pragma once
// The player's fighter. Its weapon clips, running and active skills come with
// the hero's own code; so far it is the fighter the in-run hero stands on,
// idle and standing still.
#include "characters/Character.h"

class Hero : public Character {
  public:
    void Idle() override {}
    void MoveStop() override {}
};
