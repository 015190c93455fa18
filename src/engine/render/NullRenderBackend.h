#pragma once
// Draws nothing; keeps the last frame's draw list so tests can read what the
// scene would show, in draw order, and apart from it what was drawn into
// each render texture. The lists' items are overwritten in place frame after
// frame, so a steady scene draws without allocating.
#include <map>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
  public:
    struct Item {
        enum Kind { Rect, Sprite, Text, Mesh } kind;
        std::string name;  // sprite name, or the text of all spans
        ScreenRect rect;
        Color color;
        bool flipX = false, flipY = false;  // sprites only
        // A sprite's flash fill (strength 0: none).
        Color fillColor{0, 0, 0, 1};
        float fillAlpha = 0;
        bool showName = false;  // sprites only: a placeholder may write its name
        // Meshes only: the texture drawn (0: none), the vertices and the clip.
        uint64_t texture = 0;
        std::vector<MeshVertex> vertices{};
        std::optional<ScreenRect> clip{};
    };

    void beginFrame(int width, int height, Color clear) override;
    void fillRect(const ScreenRect& rect, Color color) override;
    void drawSprite(const SpriteDraw& draw) override;
    void drawText(const TextDraw& draw) override;
    void endFrame() override;
    void beginTarget(uint64_t texture, int width, int height, std::optional<Color> clear) override;
    void endTarget() override;
    void drawMesh(const MeshDraw& draw) override;

    const std::vector<Item>& lastFrame() const { return done_; }
    // What the last frame drew into the render texture (empty when none).
    const std::vector<Item>& lastTarget(uint64_t texture) const;
    int frames() const { return frames_; }

  private:
    // The next item of the list being drawn, reset to this kind, rectangle and
    // colour; its name and vertices keep their storage.
    Item& add(Item::Kind kind, const ScreenRect& rect, Color color);
    std::vector<Item>& list() { return target_ ? *target_ : building_; }
    // Items of the list being drawn are its first `used_`; the rest are last
    // frames' items waiting to be overwritten, cut off when the list is done.
    std::vector<Item> building_, done_;
    std::map<uint64_t, std::vector<Item>> targets_;
    std::vector<Item>* target_ = nullptr;  // the texture being drawn into
    size_t used_ = 0, targetUsed_ = 0;
    int frames_ = 0;
};

}  // namespace engine
