#pragma once
// Touches as the device reports them, and as UI receivers see them.
#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A touch of this frame; position in screen pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};

// What a UI receiver is told about the touch that concerns it.
struct TouchEvent {
    int fingerId = 0;
    Vec2 screenPosition{};
    Vec2 uiPosition{};  // in the virtual space of the receiver's UI root
    Vec2 uiDelta{};     // movement since the last event of this touch (drags)
};

// Components that take part in UI touches implement this; every receiver on
// the touched object is told.
class TouchReceiver {
  public:
    virtual ~TouchReceiver() = default;
    virtual void OnPress(const TouchEvent&, bool /*down*/) {}
    virtual void OnClick(const TouchEvent&) {}
    virtual void OnDrag(const TouchEvent&) {}
};

}  // namespace engine
