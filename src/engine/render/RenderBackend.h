#pragma once
// What the scene asks a backend to draw. Everything is already in pixels of
// the target, origin at the top-left, y down; backends only draw.
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Atlas.h"
#include "engine/ui/TextLayout.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    ScreenRect intersect(const ScreenRect& o) const;
    bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct SpriteDraw {
    const AtlasSprite* sprite = nullptr;  // never null when issued
    std::string atlasImage;               // resource path of the atlas image; empty: placeholder
    ScreenRect dst;                       // the unrotated rectangle
    float rotation = 0;                   // degrees, clockwise on screen, about the rectangle's centre
    Color color;
    bool flipX = false, flipY = false;
    bool sliced = false;
    bool tiled = false;     // repeated at native size (times borderScale) from the top-left
    float borderScale = 1;  // target pixels per sprite pixel for the slice borders and tiles
    // Radial fill of a filled sprite (horizontal and vertical fills arrive as clipping).
    bool radial = false;
    float fillAmount = 1;
    std::optional<ScreenRect> clip;
    bool showName = true;  // placeholders write the sprite name (sliced UI frames do not)
    // The sprite material's flash fill: this colour laid over the sprite's own
    // pixels with this strength (0: none), after the tint.
    Color fillColor;
    float fillAlpha = 0;
};

struct TextDraw {
    std::vector<PlacedSpan> spans;  // positions and sizes already in target pixels
    Color tint;                     // the label colour, alpha included
    bool gradient = false;
    Color gradientTop, gradientBottom;
    std::optional<ScreenRect> clip;
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void beginFrame(int width, int height, Color clear) = 0;
    virtual void fillRect(const ScreenRect& rect, Color color) = 0;
    virtual void drawSprite(const SpriteDraw& draw) = 0;
    virtual void drawText(const TextDraw& draw) = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
