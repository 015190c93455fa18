#pragma once

#include <cstdint>

#include "engine/Component.h"

// An integer and a float id the layout gives an object; nothing in code reads them.
class UI_ID : public engine::Component {
  public:
    int32_t iID = 0;
    float fID = 0;
};
