#pragma once

#include <cstdint>

#include "engine/Component.h"

// The scene's UI services: progress spinners, touch block, toasts.
class UI_Controller : public engine::Component {
  public:
    // The scene's UI services, or null before the UI exists.
    static UI_Controller* Ins();

    // Shows the normal progress spinner for DELAY seconds. Until the spinner exists
    // the request is only recorded.
    void ShowProgressBar(float DELAY);
    // Blocks every touch on the interface for DELAY seconds. Until the touch block
    // exists the request is only recorded.
    void SetTouchBlock(float DELAY);
    int32_t progressBarShows = 0;
    float lastProgressBarDelay = 0;
    int32_t touchBlocks = 0;
    float lastTouchBlockDelay = 0;

    // Takes the cross-marketing kind chosen from the remote settings; nothing
    // beyond a diagnostic line comes of it.
    void InitCrossMarketing(int32_t kind);
};
