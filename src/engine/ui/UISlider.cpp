/*
 * Maps touches to values and values to thumb positions along the same bar rectangle. barRect
 * supplies the rectangle and the object whose local space it is in. setFromTouch brings the touch
 * through world space into that frame, and LateUpdate goes the other way for the thumb. Their two
 * switches must stay inverse to each other, or the thumb leaves the finger.
 */
#include "engine/ui/UISlider.h"

#include "engine/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine {

// The bar's full rectangle in the local space of the foreground (or the slider's own widget).
bool UISlider::barRect(UIRect& out, const GameObject*& frame) const {
    const UIWidget* w = foregroundWidget.get();
    if (!w) w = gameObject().GetComponent<UIWidget>();
    if (!w) return false;
    out = w->localRect();
    frame = &w->gameObject();
    // An empty rectangle is refused because setFromTouch divides by its width or height.
    return out.w > 0 && out.h > 0;
}

void UISlider::setFromTouch(const TouchEvent& e) {
    UIRect r;
    const GameObject* frame = nullptr;
    if (!barRect(r, frame)) return;
    const UIRoot* root = gameObject().GetComponentInParent<UIRoot>();
    // The touch position is in the root's virtual space; without a root above, it is taken as a
    // world position.
    Vec3 world = root ? root->transform().TransformPoint(Vec3(e.uiPosition)) : Vec3(e.uiPosition);
    Vec2 local = frame->transform().InverseTransformPoint(world).xy();
    float t = 0;
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            // With r.x -100 and width 200, a touch at 50 gives 0.75; RightToLeft gives 0.25 for
            // the same point.
            t = (local.x - r.x) / r.w;
            break;
        case FillDirection::RightToLeft:
            t = (r.right() - local.x) / r.w;
            break;
        case FillDirection::BottomToTop:
            t = (local.y - r.y) / r.h;
            break;
        case FillDirection::TopToBottom:
            t = (r.top() - local.y) / r.h;
            break;
    }
    // t may lie outside 0 to 1 when the finger passes an end; setValue clamps and steps it.
    setValue(t);
}

void UISlider::OnPress(const TouchEvent& e, bool down) {
    if (down) setFromTouch(e);
}

void UISlider::OnDrag(const TouchEvent& e) {
    setFromTouch(e);
}

void UISlider::LateUpdate() {
    // This override replaces the bar's own LateUpdate, so the fill must be refreshed here.
    ForceUpdate();
    GameObject* t = thumb.get();
    UIRect r;
    const GameObject* frame = nullptr;
    if (!t || !barRect(r, frame)) return;
    // Stepped again, since value can be written without setValue.
    float v = stepped(value);
    Vec2 local;
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            local = {r.x + r.w * v, r.y + r.h * 0.5f};
            break;
        case FillDirection::RightToLeft:
            local = {r.right() - r.w * v, r.y + r.h * 0.5f};
            break;
        case FillDirection::BottomToTop:
            local = {r.x + r.w * 0.5f, r.y + r.h * v};
            break;
        case FillDirection::TopToBottom:
            local = {r.x + r.w * 0.5f, r.top() - r.h * v};
            break;
    }
    Vec3 world = frame->transform().TransformPoint(Vec3(local));
    Vec3 keep = t->transform().position();
    // Only x and y follow the bar; the thumb keeps its own world z.
    t->transform().setPosition({world.x, world.y, keep.z});
}

}  // namespace engine
