#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

// A list of handlers that one UI event (a button, a tween's end) runs in order.
class UI_DoSomething : public engine::Component {
  public:
    std::vector<std::function<void()>> eventDele;

    void DoSomething();
};
