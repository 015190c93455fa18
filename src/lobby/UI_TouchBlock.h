#pragma once

#include "engine/Component.h"

// The UI services' touch blocker: a full-screen touch area in front of every
// screen, dialog and spinner. While its object is active every touch lands on
// it and reaches nothing behind; the back key is ignored while it blocks.
// Blocks do not nest: a new block replaces the time left of a running one.
class UI_TouchBlock : public engine::Component {
  public:
    // A block is in force; read by the back-key handler.
    inline static bool isTouchBlocking = false;
    float DELAY = 0;  // seconds of real time left

    // Blocks for _DELAY seconds, whatever time a running block had left.
    void Show(float _DELAY);
    // Ends the block at the blocker's next frame.
    void Dismiss() { DELAY = 0; }
    float getDelay() const { return DELAY; }

    // Counts down on real time; a pause does not hold a block.
    void Update() override;
    // A blocker that goes blocks nothing any more.
    void OnDestroy() override;
};
