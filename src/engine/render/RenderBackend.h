#pragma once
// What the scene asks a backend to draw. Everything is already in pixels of
// the target, origin at the top-left, y down; backends only draw.
#include <cstdint>
#include <optional>
#include <span>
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
    // Placeholders write the sprite name where it fits whole; sliced UI frames
    // and the pictures of widgets with a caption of their own do not.
    bool showName = true;
    // The sprite material's flash fill: this colour laid over the sprite's own
    // pixels with this strength (0: none), after the tint.
    Color fillColor;
    float fillAlpha = 0;
};

struct TextDraw {
    std::span<const PlacedSpan> spans;  // positions and sizes already in target pixels
    Color tint;                         // the label colour, alpha included
    bool gradient = false;
    Color gradientTop, gradientBottom;
    std::optional<ScreenRect> clip;
};

// A mesh's triangles in target pixels, its colours already tinted by its material.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;  // (0, 0) the texture's bottom-left, (1, 1) its top-right
    Color color;
};
struct MeshDraw {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three a triangle, each inside the vertices
    uint64_t texture = 0;      // a render texture drawn this frame (Texture::id); 0: none, plain colour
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
    // Between these, draws go into the render texture of that id (made at
    // that size when the backend first sees it, or when the size changes),
    // cleared first when `clear` is set; then back to the frame.
    virtual void beginTarget(uint64_t /*texture*/, int /*width*/, int /*height*/,
                             std::optional<Color> /*clear*/) {}
    virtual void endTarget() {}
    virtual void drawMesh(const MeshDraw& /*draw*/) {}
};

}  // namespace engine
