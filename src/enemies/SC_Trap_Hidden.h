#pragma once
// Hidden thorns: a touch shows them (TrapActive starts the sprite
// animation), and once it plays the trap is in its ATTACK state until the
// next activation hides it again.
#include <cstdint>

#include "enemies/SC_Trap.h"

class SC_Trap_Hidden : public SC_Trap {
  public:
    enum class TRAP_HIDDEN_STATUS : int32_t { IDLE = 0, ATTACK = 1 };

    TRAP_HIDDEN_STATUS trapStatus = TRAP_HIDDEN_STATUS::IDLE;

    // The chapter's stat, IDLE, the animation back on its first frame, and the watch task.
    void OnEnable() override;
    // Every frame: IDLE with the animation playing becomes ATTACK.
    engine::Task TrapAction() override;
};
