/*
 * Holds the size arithmetic of widgets: where a pivot lies, how two rectangles overlap and how a
 * locked aspect ties width to height.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 pivotOffset(Pivot p) {
    switch (p) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

UIRect UIRect::intersect(const UIRect& o) const {
    // Rectangles that don't meet give a size of 0, not a negative one: x from 0 to 10 against 20
    // to 30 yields x = 20, w = 0.
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(right(), o.right()), y1 = std::min(top(), o.top());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void UIWidget::setWidth(int w) {
    width = std::max(0, w);
    // The ratio test guards the division. At a ratio of 2, a width of 101 gives a height of 51,
    // rounded from 50.5.
    if (keepAspectRatio == AspectRatioSource::BasedOnWidth && aspectRatio > 0)
        height = static_cast<int>(std::lround(width / aspectRatio));
}

void UIWidget::setHeight(int h) {
    height = std::max(0, h);
    if (keepAspectRatio == AspectRatioSource::BasedOnHeight)
        width = static_cast<int>(std::lround(height * aspectRatio));
}

void UIWidget::setDimensions(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    // Setting both sizes redefines the locked ratio; a height of 0 keeps the old one.
    if (keepAspectRatio != AspectRatioSource::Free && height > 0)
        aspectRatio = static_cast<float>(width) / height;
}

void UIWidget::setKeepAspectRatio(AspectRatioSource source) {
    keepAspectRatio = source;
    if (source != AspectRatioSource::Free && height > 0) aspectRatio = static_cast<float>(width) / height;
}

UIRect UIWidget::localRect() const {
    // The pivot becomes the local origin: TopLeft at 100 by 40 gives x = 0, y = -40.
    Vec2 po = pivotOffset(pivot);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    return {-po.x * w, -po.y * h, w, h};
}

}  // namespace engine
