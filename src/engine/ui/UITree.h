#pragma once
// One walk over a UI root's active objects, in drawing order, for the
// renderer (widgets and sprite renderers) and the touch input (touch areas,
// and the colliders of objects on the root's layer, which take touches by a
// ray cast through the UI's camera). Rectangles are in the root's virtual space.
#include <cstdint>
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

// What a root's drawing walk found, kept for the next frame. The walk runs
// every frame, and most frames make, destroy, show, hide, enable and disable
// nothing: the active objects, their UI parts and their panels are then the
// ones found before, and only what is read from them is read again (sizes,
// depths, alphas, clip regions). A placement is placed again only when a
// transform on its chain or its local rectangle changed; the drawing order
// is sorted again only when a sort key changed.
class UIPanel;
struct UIWalkRecord {
    struct PanelState {
        int depth = 0, order = 0;
        float alpha = 1;
        bool clipped = false;
        UIRect clip;
    };
    // An active object, in walk order (its index is its walk order).
    struct Node {
        GameObject* object = nullptr;
        uint32_t parent = 0;       // index of the parent's node; the root's node is its own
        UIPanel* panel = nullptr;  // its first panel when enabled
        bool moved = true;         // its transform or one above changed since the last walk
        PanelState state;          // of the panels down to this object
        bool clipPlaced = false;
        UIRect clipLocal, clipInRoot;  // the panel's clip region, local and placed
    };
    // An enabled widget or sprite renderer, in walk order.
    struct Item {
        UIWidget* widget = nullptr;
        SpriteRenderer* renderer = nullptr;
        uint32_t node = 0;
        bool placed = false;
        UIRect local;       // the rectangle `place` was placed from
        UIPlacement place;  // its geometry (centre, size, rotation, flips)
    };
    struct Key {
        int panelDepth, panelOrder, depth, order;
        uint32_t index;
        bool operator<(const Key& o) const;
        bool operator==(const Key& o) const = default;
    };

    bool valid = false;
    uint64_t tree = 0, activity = 0, enables = 0;  // the clocks' ticks the nodes and items were found at
    uint64_t placedAt = 0;                         // the change clock's tick of the last placing
    std::vector<Node> nodes;
    std::vector<Item> items;
    std::vector<Key> keys;         // the items' sort keys of the last walk, in walk order
    std::vector<uint32_t> sorted;  // the items in drawing order for those keys
};

// Both lists come back sorted back to front.
void collectUI(UIRoot& root, std::vector<UIWidgetEntry>* widgets, std::vector<UITouchEntry>* areas);
// Places a local rectangle of an object in the root's space.
UIPlacement placeInRoot(const UIRoot& root, const GameObject& object, const UIRect& local);

}  // namespace engine
