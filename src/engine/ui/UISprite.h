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
    const AtlasSprite& atlasSprite() const { return *atlasEntry().sprite; }
    // That record and its atlas.
    AtlasEntry atlasEntry() const { return kept_.get(atlas, spriteName); }
    // Native size of the sprite (the aspect lock, if any, is refreshed).
    void MakePixelPerfect() override;

    // Whether the picture's widget carries its own caption: a label below the
    // picture, or beside it under the widget that holds both (a button, a tab,
    // a goods slot). A plain grouping object (a panel) is no such widget, so a
    // screen's long lists of siblings are not searched.
    bool captioned() const;

  private:
    mutable KeptAtlasEntry kept_;
    // The caption's answer, kept until the tree changes: every frame asked it
    // of every drawn picture, searching the components of its siblings.
    mutable uint64_t captionedAt_ = ~uint64_t{0};  // the tree clock's tick of captioned_; never yet
    mutable bool captioned_ = false;
};

}  // namespace engine
