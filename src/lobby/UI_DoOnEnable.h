#pragma once

#include "lobby/UI_DoSomething.h"

// Runs its handlers in order each time its object is shown: what a panel
// rebuilds or resets whenever it comes up.
class UI_DoOnEnable : public UI_DoSomething {
  public:
    void OnEnable() override { DoSomething(); }
};
