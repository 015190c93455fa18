#pragma once
// A bar that shows a value from 0 to 1 by filling its foreground sprite.
// numberOfSteps > 1 rounds the value to that many even steps.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UIProgressBar : public Component {
  public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value = 1;  // set through setValue to clamp, step and notify
    Ref<UIWidget> foregroundWidget;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;
    std::vector<std::function<void()>> onChange;

    void setValue(float v);
    // Shows the current value on the foreground now.
    void ForceUpdate();
    void LateUpdate() override { ForceUpdate(); }

  protected:
    float stepped(float v) const;
};

}  // namespace engine
