#pragma once
// The dash hint of a tutorial room, worded for the player's movement-button
// layout (0 and 1 tap twice, 2 drags; another layout keeps the template's
// first line), hidden after 10 game seconds.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class TutorialStageDash : public engine::Component {
  public:
    static constexpr int32_t DRAG_LAYOUT = 2;

    engine::Ref<engine::UILabel> Label_Tutorial_Dash_Explanation_01;
    engine::Ref<engine::UILabel> Label_Tutorial_Dash_Explanation_02;

    // The words as the hint wakes, so its first drawn frame shows them already.
    void Awake() override;
    void Start() override;  // the 10 s
};
