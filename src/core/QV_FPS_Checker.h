#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

// A frame-rate label, rewritten once a second. The frame that completes a second
// is not counted, so it shows one less than the frames drawn in that second.
class QV_FPS_Checker : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_FPS;  // set in the scene, may be empty
    float delay = 0;
    int32_t FPS_Count = 0;

    void Update() override;
};
