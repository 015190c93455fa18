#pragma once
// One walk over a UI root's active objects, in drawing order, for the
// renderer (widgets and sprite renderers) and the touch input (touch areas,
// and the colliders of objects on the root's layer, which take touches by a
// ray cast through the UI's camera). Rectangles are in the root's virtual space.
#include <vector>

#include "engine/ui/UIWidget.h"

namespace engine {

class UIRoot;
class SpriteRenderer;
class TouchArea;
class Collider2D;
class GameObject;

struct UIPlacement {
    Vec2 center{};  // centre of the rectangle in root space
    float width = 0, height = 0;
    float rotation = 0;                 // degrees, counter-clockwise, relative to the root
    bool flipX = false, flipY = false;  // negative scales
    float alpha = 1;                    // product of the panels' alphas
    bool clipped = false;
    UIRect clip;  // intersection of the clip regions above
    // Order: panel depth, then the panel's place in the walk, then depth, then walk order.
    int panelDepth = 0, panelOrder = 0, depth = 0, order = 0;

    UIRect rect() const { return {center.x - width * 0.5f, center.y - height * 0.5f, width, height}; }
    bool operator<(const UIPlacement& o) const;
};

// A widget, or a sprite renderer inside the UI (effects, sprite animations):
// one virtual pixel per sprite pixel, its sorting order standing for the depth.
struct UIWidgetEntry {
    UIWidget* widget = nullptr;
    SpriteRenderer* renderer = nullptr;
    UIPlacement place;
};
// A touch area, or a collider (its shape's local bounds) when `area` is null.
struct UITouchEntry {
    TouchArea* area = nullptr;
    Collider2D* collider = nullptr;
    UIPlacement place;
    GameObject& object() const;
};

// Both lists come back sorted back to front.
void collectUI(UIRoot& root, std::vector<UIWidgetEntry>* widgets, std::vector<UITouchEntry>* areas);
// Places a local rectangle of an object in the root's space.
UIPlacement placeInRoot(const UIRoot& root, const GameObject& object, const UIRect& local);

}  // namespace engine
