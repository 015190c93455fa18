#pragma once

#include <cstdint>

#include "engine/Component.h"

// The body of every fighter. Only its facing type exists so far; effects placed
// on a fighter mirror their offsets by it.
class ObjectBody : public engine::Component {
  public:
    enum class DIRECTION : int32_t { LEFT = 0, RIGHT = 1 };
};
