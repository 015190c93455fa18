#pragma once
// The base of every enemy fighter. So far it carries what the rooms rely on:
// the leader flag, set in the template, and the report of a death to the
// room being fought. Stat selection by kind, the attack cycle and the hit
// extras come with the monster frame; a concrete monster supplies the
// movement (Idle, MoveStop).
#include <cstdint>

#include "characters/Character.h"

class Monster : public Character {
  public:
    bool isLeader = false;  // a boss: the room shows its bar and counts it apart

    // Dies as a fighter, then tells the room being fought
    // (ChapterController::nowStage), whichever room the monster stands in.
    void Dead() override;
};
