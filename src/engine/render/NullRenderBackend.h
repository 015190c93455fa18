#pragma once
// Draws nothing; keeps the last frame's draw list so tests can read what the
// scene would show, in draw order.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
  public:
    struct Item {
        enum Kind { Rect, Sprite, Text } kind;
        std::string name;  // sprite name, or the text of all spans
        ScreenRect rect;
        Color color;
        bool flipX = false, flipY = false;  // sprites only
        // A sprite's flash fill (strength 0: none).
        Color fillColor{0, 0, 0, 1};
        float fillAlpha = 0;
    };

    void beginFrame(int width, int height, Color clear) override;
    void fillRect(const ScreenRect& rect, Color color) override;
    void drawSprite(const SpriteDraw& draw) override;
    void drawText(const TextDraw& draw) override;
    void endFrame() override {
        done_.swap(building_);
        ++frames_;
    }

    const std::vector<Item>& lastFrame() const { return done_; }
    int frames() const { return frames_; }

  private:
    std::vector<Item> building_, done_;
    int frames_ = 0;
};

}  // namespace engine
