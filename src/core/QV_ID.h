#pragma once

#include <cstdint>

#include "engine/Component.h"

// A number a scene object carries; nothing reads or writes it after construction.
class QV_ID : public engine::Component {
  public:
    int32_t ID = 0;
};
