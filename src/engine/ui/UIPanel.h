#pragma once
// A drawing panel: the widgets below it (down to the next panel) draw as one
// group ordered by the panel's depth, fade with its alpha, and are clipped to
// its clip region when clipping is on. Nested panels multiply their alphas and
// intersect their clip regions.
#include <algorithm>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class UIPanel : public Component {
  public:
    float alpha = 1;  // kept within 0 … 1 when drawn
    int depth = 0;
    // Explicit sorting against world renderers (effects inside the UI).
    bool useSortingOrder = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool clipping = false;
    Vec2 clipCenter{};  // in the panel's local space
    Vec2 clipSize{1280, 720};
    Vec2 clipOffset{};  // scroll views move it together with the panel

    void setAlpha(float a) { alpha = std::clamp(a, 0.0f, 1.0f); }
    float clampedAlpha() const { return std::clamp(alpha, 0.0f, 1.0f); }
};

}  // namespace engine
