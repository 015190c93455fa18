/*
 * Records draw calls as items instead of drawing them. Each draw method takes an item from add(),
 * which writes to the open render texture's list or, with none open, to the frame's list. Ending a
 * frame or a target cuts its list to the items used, and endFrame also publishes the frame through
 * lastFrame().
 */
#include "engine/render/NullRenderBackend.h"

#include <algorithm>

namespace engine {

ScreenRect ScreenRect::intersect(const ScreenRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    // Rectangles that do not meet get zero size, not a negative one: spans 0 to 10 and 20 to 30
    // give x0 = 20, x1 = 10 and width 0.
    float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void NullRenderBackend::beginFrame(int, int, Color) {
    used_ = 0;
}

void NullRenderBackend::endFrame() {
    // Cutting comes before the swap, or leftovers of a longer earlier frame would show up in
    // lastFrame(). The swap hands the old finished list back as storage for the next frame.
    building_.resize(used_);
    done_.swap(building_);
    used_ = 0;
    ++frames_;
}

NullRenderBackend::Item& NullRenderBackend::add(Item::Kind kind, const ScreenRect& rect, Color color) {
    std::vector<Item>& items = list();
    // The counter must belong to the list that list() chose. The returned reference holds until
    // the next add to that list, which may move its items.
    size_t& used = target_ ? targetUsed_ : used_;
    if (used == items.size()) items.emplace_back();
    Item& item = items[used++];
    // Assigning from a blank item empties the name and vertices in place.
    static const Item blank{};
    item = blank;
    item.kind = kind;
    item.rect = rect;
    item.color = color;
    return item;
}

void NullRenderBackend::fillRect(const ScreenRect& rect, Color color) {
    add(Item::Rect, rect, color);
}

void NullRenderBackend::beginTarget(uint64_t texture, int width, int height, std::optional<Color> clear) {
    // Map elements stay where they are when others are added, so the pointer holds until
    // endTarget. Beginning the same texture again overwrites its earlier list.
    target_ = &targets_[texture];
    targetUsed_ = 0;
    if (clear) add(Item::Rect, {0, 0, static_cast<float>(width), static_cast<float>(height)}, *clear);
}

void NullRenderBackend::endTarget() {
    if (target_) target_->resize(targetUsed_);
    target_ = nullptr;
}

const std::vector<NullRenderBackend::Item>& NullRenderBackend::lastTarget(uint64_t texture) const {
    static const std::vector<Item> none;
    auto it = targets_.find(texture);
    return it == targets_.end() ? none : it->second;
}

void NullRenderBackend::drawMesh(const MeshDraw& d) {
    Item& item = add(Item::Mesh, {}, d.vertices.empty() ? Color{} : d.vertices.front().color);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < d.vertices.size(); ++i) {
        const Vec2 p = d.vertices[i].position;
        // The first vertex sets the box by itself; starting from zero would stretch it to the
        // origin.
        x0 = i ? std::min(x0, p.x) : p.x;
        y0 = i ? std::min(y0, p.y) : p.y;
        x1 = i ? std::max(x1, p.x) : p.x;
        y1 = i ? std::max(y1, p.y) : p.y;
    }
    item.rect = {x0, y0, x1 - x0, y1 - y0};
    item.texture = d.texture;
    item.vertices.assign(d.vertices.begin(), d.vertices.end());
    item.clip = d.clip;
}

void NullRenderBackend::drawSprite(const SpriteDraw& d) {
    Item& item = add(Item::Sprite, d.dst, d.color);
    item.name.assign(d.sprite->name);
    item.flipX = d.flipX;
    item.flipY = d.flipY;
    item.fillColor = d.fillColor;
    item.fillAlpha = d.fillAlpha;
    item.showName = d.showName;
}

void NullRenderBackend::drawText(const TextDraw& d) {
    Item& item = add(Item::Text, {}, d.tint);
    bool first = true;
    for (const PlacedSpan& s : d.spans) {
        // Appending works because add() handed the item over with an empty name.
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
}

}  // namespace engine
