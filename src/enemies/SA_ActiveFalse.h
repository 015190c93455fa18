#pragma once

#include "engine/Component.h"

// Hides its object when called (from a clip or a button in the scene).
class SA_ActiveFalse : public engine::Component {
  public:
    void setActiveFalse();
};
