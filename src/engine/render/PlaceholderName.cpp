/*
 * Finds the largest font size, from a start based on the sprite's height, at which the whole name
 * fits, then places the text box and checks it against the clip.
 */
#include "engine/render/PlaceholderName.h"

#include <algorithm>

namespace engine {

std::optional<PlaceholderName> PlacePlaceholderName(const SpriteDraw& d) {
    if (!d.showName || d.dst.h < 12 || d.dst.w < 24 || d.sprite->name.empty()) return std::nullopt;
    const bool corner = d.dst.h > 64 && d.dst.w > 128;
    // The margin is 4 pixels a side in the corner and 2 a side in the middle.
    const float room = d.dst.w - (corner ? 8.0f : 4.0f);
    PlaceholderName out;
    float width = 0;
    // A sprite 40 pixels high starts at 12, one 20 high at 9 (raised from 6); the size then drops
    // by one until the name fits or falls below kLeastSize.
    for (out.pixelSize = static_cast<int>(std::clamp(d.dst.h * 0.3f, 9.0f, 14.0f));; --out.pixelSize) {
        if (out.pixelSize < PlaceholderName::kLeastSize) return std::nullopt;
        out.spans = fonts().spans(d.sprite->name, out.pixelSize, false);
        width = 0;
        for (const FontSpan& s : out.spans) width += s.width;
        if (width <= room && fonts().lineHeight(out.pixelSize) <= d.dst.h) break;
    }
    const float height = fonts().lineHeight(out.pixelSize);
    out.rect = {corner ? d.dst.x + 4 : d.dst.x + (d.dst.w - width) * 0.5f,
                corner ? d.dst.y + 2 : d.dst.y + (d.dst.h - height) * 0.5f, width, height};
    if (d.clip) {
        const ScreenRect kept = d.clip->intersect(out.rect);
        // Losing up to half a pixel to the clip is accepted.
        if (kept.w < out.rect.w - 0.5f || kept.h < out.rect.h - 0.5f) return std::nullopt;
    }
    return out;
}

}  // namespace engine
