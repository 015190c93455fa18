#pragma once

#include "engine/Component.h"

// One talent cell of the character screen's talent panel. Only its selection
// frame exists so far; the talent upgrade lights it.
class SC_Talent_Slot : public engine::Component {
  public:
    bool isSelected = false;  // the selection frame is shown
    int selectCount = 0;      // how often it was lit

    void Select() {
        isSelected = true;
        ++selectCount;
    }
    void UnSelect() { isSelected = false; }
};
