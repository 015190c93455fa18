#pragma once

#include <cstdint>

#include "engine/Component.h"

// The scene's UI services: progress spinners, touch block, toasts.
class UI_Controller : public engine::Component {
  public:
    // The scene's UI services, or null before the UI exists.
    static UI_Controller* Ins();

    // Takes the cross-marketing kind chosen from the remote settings; nothing
    // beyond a diagnostic line comes of it.
    void InitCrossMarketing(int32_t kind);
};
