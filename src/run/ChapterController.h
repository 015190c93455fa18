#pragma once

#include <cstdint>

#include "engine/Component.h"

// The room chain of one run. Only the progress the checkpoint keeps exists so far.
class ChapterController : public engine::Component {
  public:
    int32_t clearStage = 0;  // the highest stage reached in the run
};
