#pragma once
// The rectangle of an object that catches touches (the UI's collider). With a
// zero size it takes the rectangle of the widget on the same object. A touch
// goes to the area in front, by panel depth, then widget depth, then the
// order of drawing, so an area without receivers (a touch blocker) swallows
// touches for what lies behind it.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class TouchArea : public Component {
  public:
    Vec2 center{};
    Vec2 size{};    // zero: the widget's rectangle
    int depth = 0;  // used when the object has no widget

    // The area in the object's local space; false when it has none.
    bool localRect(UIRect& out) const;
    int effectiveDepth() const;
};

}  // namespace engine
