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
    list().push_back({Item::Rect, "", rect, color});
}

void NullRenderBackend::beginTarget(uint64_t texture, int width, int height, std::optional<Color> clear) {
    target_ = &targets_[texture];
    target_->clear();
    if (clear)
        target_->push_back(
            {Item::Rect, "", {0, 0, static_cast<float>(width), static_cast<float>(height)}, *clear});
}

const std::vector<NullRenderBackend::Item>& NullRenderBackend::lastTarget(uint64_t texture) const {
    static const std::vector<Item> none;
    auto it = targets_.find(texture);
    return it == targets_.end() ? none : it->second;
}

void NullRenderBackend::drawMesh(const MeshDraw& d) {
    Item item{Item::Mesh, "", {}, d.vertices.empty() ? Color{} : d.vertices.front().color};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < d.vertices.size(); ++i) {
        const Vec2 p = d.vertices[i].position;
        x0 = i ? std::min(x0, p.x) : p.x;
        y0 = i ? std::min(y0, p.y) : p.y;
        x1 = i ? std::max(x1, p.x) : p.x;
        y1 = i ? std::max(y1, p.y) : p.y;
    }
    item.rect = {x0, y0, x1 - x0, y1 - y0};
    item.texture = d.texture;
    item.vertices = d.vertices;
    item.clip = d.clip;
    list().push_back(std::move(item));
}

void NullRenderBackend::drawSprite(const SpriteDraw& d) {
    list().push_back({Item::Sprite, d.sprite->name, d.dst, d.color, d.flipX, d.flipY, d.fillColor,
                      d.fillAlpha, d.showName});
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
    list().push_back(std::move(item));
}

}  // namespace engine
