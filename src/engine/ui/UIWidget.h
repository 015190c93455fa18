#pragma once
// Base of every drawn UI element: size, pivot, colour and alpha, depth.
// Sizes are in virtual pixels and scaled by the object's transforms.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// Where the pivot lies in the rectangle: (0, 0) bottom-left, (1, 1) top-right.
Vec2 pivotOffset(Pivot pivot);

enum class AspectRatioSource { Free, BasedOnWidth, BasedOnHeight };

// An axis-aligned rectangle in some 2D space: x, y the bottom-left corner.
struct UIRect {
    float x = 0, y = 0, w = 0, h = 0;
    float right() const { return x + w; }
    float top() const { return y + h; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    UIRect intersect(const UIRect& o) const;
};

class UIWidget : public Component {
  public:
    int width = 100, height = 100;
    Pivot pivot = Pivot::Center;
    Color color{1, 1, 1, 1};
    int depth = 0;
    AspectRatioSource keepAspectRatio = AspectRatioSource::Free;
    float aspectRatio = 1;  // width / height kept by the aspect lock

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    // Size changes that keep the locked aspect: a width-based lock follows
    // the width with the height, a height-based lock the other way round.
    void setWidth(int w);
    void setHeight(int h);
    void setDimensions(int w, int h);
    // Switching a lock on keeps the aspect the widget has at that moment.
    void setKeepAspectRatio(AspectRatioSource source);
    // The widget's natural size (a sprite's native size); the base widget has none.
    virtual void MakePixelPerfect() {}
    // Brings the size up to date before the widget is placed (a label lays its text out).
    virtual void UpdateGeometry() {}

    // The rectangle in the object's local space.
    UIRect localRect() const;
};

}  // namespace engine
