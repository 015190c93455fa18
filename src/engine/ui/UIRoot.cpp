/*
 * Converts between screen pixels and a root's virtual space by way of the view's centre, with one
 * scale for both axes. view picks the rectangle, and ScreenToWorldPoint passes it to screenToUI
 * and sends the result through the root's transform.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UITree.h"

namespace engine {

UIRoot::UIRoot() : walk_(std::make_unique<UIWalkRecord>()) {}
// Defined here because destroying the unique_ptr needs the complete UIWalkRecord, which the header
// only declares.
UIRoot::~UIRoot() = default;

float UIRoot::scaleFor(const PixelRect& view) {
    // The smaller ratio lets the whole virtual screen fit: a 1920 × 1200 view gives 1.5 and leaves
    // 60 pixels free above and below.
    return std::min(view.width / kWidth, view.height / kHeight);
}

Vec2 UIRoot::screenToUI(Vec2 screen, const PixelRect& view) {
    float s = scaleFor(view);
    // A view without area would otherwise lead to a division by zero.
    if (s <= 0) return {};
    return {(screen.x - (view.x + view.width * 0.5f)) / s, (screen.y - (view.y + view.height * 0.5f)) / s};
}

Vec2 UIRoot::uiToScreen(Vec2 ui, const PixelRect& view) {
    float s = scaleFor(view);
    return {view.x + view.width * 0.5f + ui.x * s, view.y + view.height * 0.5f + ui.y * s};
}

Vec3 UIRoot::ScreenToWorldPoint(Vec2 screen) const {
    return transform().TransformPoint(Vec3(screenToUI(screen, view())));
}

PixelRect UIRoot::view() const {
    // The first screen camera, by depth, that draws the root's layer decides; else the whole screen.
    const Camera* best = nullptr;
    // The comparison is strict, so among cameras of equal depth the first one found wins.
    for (Camera* c : scene().ObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && !c->targetTexture && c->draws(gameObject().layer()) &&
            (!best || c->depth < best->depth))
            best = c;
    if (best) return best->viewport();
    return {0, 0, static_cast<float>(device().screenWidth()), static_cast<float>(device().screenHeight())};
}

UIRoot* UIRoot::forLayer(int layer) {
    for (UIRoot* r : Scene::current().ObjectsOfType<UIRoot>())
        if (r->isActiveAndEnabled() && r->gameObject().layer() == layer) return r;
    return nullptr;
}

}  // namespace engine
