#pragma once
// A scrolling list inside a clipping panel on the same object. Drags move the
// content object (by default the first child) along the allowed axis and keep
// it covering the clip region: content larger than the region cannot be
// dragged past its edges, smaller content stays at the top (or left) edge.
// Cells take part in the drag through UIDragScrollView.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/Touch.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class GameObject;

class UIScrollView : public Component, public TouchReceiver {
  public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Vertical;
    bool restrictWithinPanel = true;
    Ref<GameObject> content;  // none: the first child

    void OnDrag(const TouchEvent& e) override { Scroll(e.uiDelta); }
    // Moves the content by a distance in the panel's space, then restricts it.
    void Scroll(Vec2 delta);
    // Puts the content's top-left edge at the clip region's top-left edge.
    void ResetPosition();
    GameObject* contentObject() const;
    // The bounds of the content's widgets and of the clip region, in the panel's local space.
    bool contentBounds(UIRect& out) const;
    UIRect clipBounds() const;

  private:
    void restrict();
};

// On a cell of a scroll view: drags on the cell scroll the list.
class UIDragScrollView : public Component, public TouchReceiver {
  public:
    Ref<UIScrollView> scrollView;  // none: the nearest one above
    void OnDrag(const TouchEvent& e) override;
};

}  // namespace engine
