#pragma once
// The hint of a tutorial room on hitting back an enemy's bomb before it lands:
// the game's words for the button layouts 0 and 1, the template's for others;
// hidden after 10 game seconds.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class TutorialStageReflectionBomb : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_Tutorial_ReflectionBomb_Explanation_01;

    // The words as the hint wakes, so its first drawn frame shows them already.
    void Awake() override;
    void Start() override;  // the 10 s
};
