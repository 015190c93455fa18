#pragma once
// A button: its click listeners run, in order, when a touch that began on its
// touch area ends on it without having dragged. A disabled button ignores touches.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/input/Touch.h"

namespace engine {

class UIButton : public Component, public TouchReceiver {
  public:
    std::vector<std::function<void()>> onClick;
    bool isEnabled = true;

    void AddOnClick(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    // Runs the listeners as a click would (the scene's bindings call this too).
    void Click();
    void OnClick(const TouchEvent&) override { Click(); }
};

}  // namespace engine
