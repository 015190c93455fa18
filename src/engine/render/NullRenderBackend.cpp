#include "engine/render/NullRenderBackend.h"

#include <algorithm>

namespace engine {

ScreenRect ScreenRect::intersect(const ScreenRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void NullRenderBackend::beginFrame(int, int, Color) {
    building_.clear();
}

void NullRenderBackend::fillRect(const ScreenRect& rect, Color color) {
    building_.push_back({Item::Rect, "", rect, color});
}

void NullRenderBackend::drawSprite(const SpriteDraw& d) {
    building_.push_back(
        {Item::Sprite, d.sprite->name, d.dst, d.color, d.flipX, d.flipY, d.fillColor, d.fillAlpha});
}

void NullRenderBackend::drawText(const TextDraw& d) {
    Item item{Item::Text, "", {}, d.tint};
    bool first = true;
    for (const PlacedSpan& s : d.spans) {
        item.name += s.text;
        ScreenRect r{s.x, s.y, s.width, s.height};
        if (first) {
            item.rect = r;
            first = false;
        } else {
            float x0 = std::min(item.rect.x, r.x), y0 = std::min(item.rect.y, r.y);
            float x1 = std::max(item.rect.x + item.rect.w, r.x + r.w),
                  y1 = std::max(item.rect.y + item.rect.h, r.y + r.h);
            item.rect = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    building_.push_back(std::move(item));
}

}  // namespace engine
