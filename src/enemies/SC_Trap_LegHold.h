#pragma once
// A leg-hold: the hero's touch starts its sprite animation; from the next
// frame the trap holds the hero on its own position, switches its box
// collider off for good (so that touch was the one hit), and shakes for a
// second; then it spins, jumps off on a rigid body of its own and falls, and
// two seconds later its object goes out.
#include <cstdint>

#include "enemies/SC_Trap.h"

class SC_Trap_LegHold : public SC_Trap {
  public:
    enum class TRAP_LEGHOLD_STATUS : int32_t { IDLE = 0, ATTACK = 1, END = 2 };

    TRAP_LEGHOLD_STATUS trapStatus = TRAP_LEGHOLD_STATUS::IDLE;
    engine::Ref<engine::GameObject> targetTrs;  // the held hero; not the base's target
    float retentionTime = 1;                    // the strength of the shake while it holds

    // The chapter's stat, IDLE, the animation back on its first frame, and the hold task.
    void OnEnable() override;
    // Once a frame: hold the hero while attacking; on the touch, the hold and
    // its shake; once finished, 2 s and out.
    engine::Task TrapAction() override;

  private:
    void BeginHold();
    void FlyOff();

    bool finished = false;
};
