#pragma once
// An orthographic camera. It draws the world renderers and the UI roots on
// the layers of its culling mask into its pixel rectangle (the whole screen
// unless set). Cameras draw in ascending depth. With no camera in the scene
// everything is drawn by a default view at the origin.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/device/Device.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5;  // half the view height in world units
    float depth = 0;
    uint32_t cullingMask = 0xffffffffu;
    bool clear = true;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    // Screen pixels, origin bottom-left; empty: the whole screen.
    std::optional<PixelRect> pixelRect;
    // Kept for what copies or reads them; this build draws every camera
    // orthographically and culls no depth.
    bool orthographic = true;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Set: the camera draws into the texture (all of it, before the screen's
    // cameras) instead of the screen, and its view is the texture's size.
    std::shared_ptr<RenderTexture> targetTexture;

    // The view's width over its height.
    float aspect() const;
    // Every setting of the other camera (target texture included); the
    // object, and so the position, stays this one's.
    void CopyFrom(const Camera& other);

    PixelRect viewport() const;
    float pixelsPerUnit() const;  // screen pixels per world unit
    // Screen pixels (bottom-left origin) to world and back, at the camera's z plane.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    bool draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // The camera's view in world units: centre, half width and half height.
    Vec2 viewHalfExtents() const;

    // The main camera of the current scene: the active and enabled camera
    // tagged "MainCamera", drawing to the screen, of lowest depth (the first found on a tie); null when
    // there is none.
    static Camera* main();
};

}  // namespace engine
