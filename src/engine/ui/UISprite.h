#pragma once
// A sprite from a UI atlas: simple (stretched), sliced (nine-slice borders
// keep their size), tiled (repeated at its native size from the top-left
// corner, cut at the far edges) or filled (a fill amount crops it
// horizontally, vertically or as a pie). A sprite the atlas lacks draws as a
// placeholder; an empty sprite name draws nothing.
#include <string>

#include "engine/render/Atlas.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UISprite : public UIWidget {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial360 };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    std::string atlas;
    std::string spriteName;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;  // 0 … 1
    bool invert = false;   // fill from the right (top, or counter-clockwise) instead
    Flip flip = Flip::Nothing;

    // The atlas record of the sprite (a placeholder record when missing).
    const AtlasSprite& atlasSprite() const;
    // Native size of the sprite (the aspect lock, if any, is refreshed).
    void MakePixelPerfect() override;
};

}  // namespace engine
