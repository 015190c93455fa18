#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

PixelRect Camera::viewport() const {
    if (pixelRect) return *pixelRect;
    return {0, 0, static_cast<float>(device().screenWidth()), static_cast<float>(device().screenHeight())};
}

float Camera::pixelsPerUnit() const {
    float size = orthographicSize > 0 ? orthographicSize : 1;
    return viewport().height / (2 * size);
}

Vec2 Camera::viewHalfExtents() const {
    PixelRect v = viewport();
    float h = orthographicSize;
    float w = v.height > 0 ? h * v.width / v.height : h;
    return {w, h};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    PixelRect v = viewport();
    Vec3 p = transform().position();
    float ppu = pixelsPerUnit();
    return {p.x + (screen.x - (v.x + v.width * 0.5f)) / ppu, p.y + (screen.y - (v.y + v.height * 0.5f)) / ppu,
            p.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    PixelRect v = viewport();
    Vec3 p = transform().position();
    float ppu = pixelsPerUnit();
    return {v.x + v.width * 0.5f + (world.x - p.x) * ppu, v.y + v.height * 0.5f + (world.y - p.y) * ppu};
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Scene::current().ObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera") &&
            (!best || c->depth < best->depth))
            best = c;
    return best;
}

}  // namespace engine
