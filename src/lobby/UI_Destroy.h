#pragma once

#include "engine/Component.h"

// Destroys its object after a countdown of unscaled seconds, or at once.
class UI_Destroy : public engine::Component {
  public:
    bool isDestroyStart = false;  // a countdown runs
    float fDelay = 0;             // seconds left

    // Starts a countdown of WAIT seconds; a running one continues unless RESTART.
    void DestroyDelay(float WAIT, bool RESTART);
    // A countdown of 1 … 5 seconds, only when none runs.
    void DestroyDelay_Sec_1() { StartIfIdle(1); }
    void DestroyDelay_Sec_2() { StartIfIdle(2); }
    void DestroyDelay_Sec_3() { StartIfIdle(3); }
    void DestroyDelay_Sec_4() { StartIfIdle(4); }
    void DestroyDelay_Sec_5() { StartIfIdle(5); }
    void DestroyImmediate();

    void Update() override;

  private:
    void StartIfIdle(float seconds) { DestroyDelay(seconds, false); }
};
