#pragma once

#include <cstdint>

#include "engine/Component.h"

// The scene's UI services: progress spinners, touch block, toasts.
class UI_Controller : public engine::Component {
  public:
    // The scene's UI services, or null before the UI exists.
    static UI_Controller* Ins();

    // Blocks every touch on the interface for a while. Only the request exists so far.
    struct UITouchBlock {
        float lastDelay = 0;  // seconds asked for by the last Show
        int32_t shows = 0;
        void Show(float DELAY) {
            lastDelay = DELAY;
            ++shows;
        }
    };
    UITouchBlock uiTouchBlock;

    // Takes the cross-marketing kind chosen from the remote settings; nothing
    // beyond a diagnostic line comes of it.
    void InitCrossMarketing(int32_t kind);
};
