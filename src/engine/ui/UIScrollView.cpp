/*
 * Scrolls by moving the content object while the clip region stays where it is. Scroll applies a
 * drag along the allowed axis, and restrict then corrects the outcome. Both restrict and
 * ResetPosition compare the bounds of the content's widgets with the clip rectangle, in the scroll
 * view's local space, and add the difference to the content's local position.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"

namespace engine {

GameObject* UIScrollView::contentObject() const {
    if (GameObject* c = content.get()) return c;
    return gameObject().child(0);
}

// Turns the panel's centre and size into a corner and size: centre 0 and width 1280 start at -640.
// Without a panel the result is an empty rectangle.
UIRect UIScrollView::clipBounds() const {
    const UIPanel* p = gameObject().GetComponent<UIPanel>();
    if (!p) return {};
    Vec2 c = p->clipCenter + p->clipOffset;
    return {c.x - p->clipSize.x * 0.5f, c.y - p->clipSize.y * 0.5f, p->clipSize.x, p->clipSize.y};
}

// Returns false without a content object or when it holds no widgets; callers must then not use
// the bounds.
bool UIScrollView::contentBounds(UIRect& out) const {
    GameObject* c = contentObject();
    if (!c) return false;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (UIWidget* w : c->GetComponentsInChildren<UIWidget>()) {
        UIRect r = w->localRect();
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.right(), r.top()}}) {
            Vec3 world = w->transform().TransformPoint(Vec3(corner));
            Vec2 p = transform().InverseTransformPoint(world).xy();
            // The first corner seeds the bounds. Starting from the zeros would wrongly stretch
            // them to the origin.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return any;
}

void UIScrollView::Scroll(Vec2 delta) {
    GameObject* c = contentObject();
    if (!c) return;
    if (movement == Movement::Horizontal) delta.y = 0;
    if (movement == Movement::Vertical) delta.x = 0;
    c->transform().setLocalPosition(c->transform().localPosition() + Vec3(delta));
    // The content may overshoot first and is pulled back within the same call.
    if (restrictWithinPanel) restrict();
}

// The shift that keeps one axis of the content covering the clip region.
static float coverShift(float contentMin, float contentMax, float clipMin, float clipMax, bool alignMax) {
    // Content that fits is pinned to one edge, whatever the drag: the upper bound with alignMax,
    // else the lower.
    if (contentMax - contentMin <= clipMax - clipMin)
        return alignMax ? clipMax - contentMax : clipMin - contentMin;
    // Larger content moves only to close a gap. For a clip of 0 to 400, content at 50 to 650
    // shifts by -50, while content at -100 to 500 stays.
    if (contentMin > clipMin) return clipMin - contentMin;
    if (contentMax < clipMax) return clipMax - contentMax;
    return 0;
}

void UIScrollView::restrict() {
    UIRect b;
    GameObject* c = contentObject();
    if (!c || !contentBounds(b)) return;
    UIRect clip = clipBounds();
    Vec2 shift{};
    if (movement != Movement::Vertical) shift.x = coverShift(b.x, b.right(), clip.x, clip.right(), false);
    // y runs upwards, so the top edge is the maximum; for x the left edge is the minimum.
    if (movement != Movement::Horizontal) shift.y = coverShift(b.y, b.top(), clip.y, clip.top(), true);
    c->transform().setLocalPosition(c->transform().localPosition() + Vec3(shift));
}

void UIScrollView::ResetPosition() {
    UIRect b;
    GameObject* c = contentObject();
    if (!c || !contentBounds(b)) return;
    UIRect clip = clipBounds();
    Vec2 shift{};
    // Unlike restrict, this aligns the edges even when the content already covers the region.
    if (movement != Movement::Vertical) shift.x = clip.x - b.x;
    if (movement != Movement::Horizontal) shift.y = clip.top() - b.top();
    c->transform().setLocalPosition(c->transform().localPosition() + Vec3(shift));
}

void UIDragScrollView::OnDrag(const TouchEvent& e) {
    UIScrollView* s = scrollView.get();
    // Looked up anew on each drag and not stored, so a cell moved under another list scrolls that
    // one.
    if (!s && gameObject().parent()) s = gameObject().parent()->GetComponentInParent<UIScrollView>();
    if (s && s->isActiveAndEnabled()) s->Scroll(e.uiDelta);
}

}  // namespace engine
