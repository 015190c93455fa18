#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UISprite;
}

// One step of a depth table: when the object's local x passes the condition
// (at or above it with ifBig, at or below it without), the sprite takes the depth.
struct UIDepthChangerData {
    bool ifBig = false;
    float fChangeConditionPosX = 0;
    int32_t iChangeDepth = 0;
};

// Changes a sprite's draw depth as its object moves, stepping through a
// table of conditions in a cycle (a card passing in front of another).
class UI_DepthChanger : public engine::Component {
  public:
    engine::Ref<engine::UISprite> sprite;
    std::vector<UIDepthChangerData> DCD;
    int32_t iOrderMax = 0;
    int32_t iOrder = 0;  // the condition watched now

    void Start() override;
    void Update() override;
};
