/*
 * Resolves a touch area's rectangle and depth from its own fields or the widget on the same
 * object.
 */
#include "engine/input/TouchArea.h"

#include "engine/GameObject.h"

namespace engine {

bool TouchArea::localRect(UIRect& out) const {
    // Both sides must be positive: size (50, 0) still falls through to the widget.
    if (size.x > 0 && size.y > 0) {
        out = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
        return true;
    }
    if (auto* w = gameObject().GetComponent<UIWidget>()) {
        out = w->localRect();
        out.x += center.x;
        out.y += center.y;
        return out.w > 0 && out.h > 0;
    }
    return false;
}

int TouchArea::effectiveDepth() const {
    if (auto* w = gameObject().GetComponent<UIWidget>()) return w->depth;
    return depth;
}

}  // namespace engine
