/*
 * Maps between world units and target pixels for one camera. The other calculations start from
 * viewport(), which picks the rectangle drawn into, and pixelsPerUnit(), which turns the
 * orthographic size into a scale. ScreenToWorldPoint and WorldToScreenPoint undo each other
 * because both measure from the viewport's centre, where the camera's position lies.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

PixelRect Camera::viewport() const {
    // The texture takes precedence over pixelRect, so a rectangle set for the screen has no effect
    // while the camera draws into a texture.
    if (targetTexture)
        return {0, 0, static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
    if (pixelRect) return *pixelRect;
    return {0, 0, static_cast<float>(device().screenWidth()), static_cast<float>(device().screenHeight())};
}

float Camera::pixelsPerUnit() const {
    // A size of zero or less counts as 1, so the division below stays finite. A view 720 pixels
    // high with size 5 gives 720 / 10 = 72 pixels a unit.
    float size = orthographicSize > 0 ? orthographicSize : 1;
    return viewport().height / (2 * size);
}

float Camera::aspect() const {
    PixelRect v = viewport();
    return v.height > 0 ? v.width / v.height : 1.0f;
}

void Camera::CopyFrom(const Camera& other) {
    orthographicSize = other.orthographicSize;
    depth = other.depth;
    cullingMask = other.cullingMask;
    clear = other.clear;
    backgroundColor = other.backgroundColor;
    pixelRect = other.pixelRect;
    orthographic = other.orthographic;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    targetTexture = other.targetTexture;
}

Vec2 Camera::viewHalfExtents() const {
    PixelRect v = viewport();
    float h = orthographicSize;
    // The width follows the viewport's shape: size 5 in 1280 x 720 gives about 8.89 by 5. A
    // viewport without height is treated as square.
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
        if (c->isActiveAndEnabled() && !c->targetTexture && c->gameObject().CompareTag("MainCamera") &&
            (!best || c->depth < best->depth))
            best = c;
    return best;
}

}  // namespace engine
