#pragma once
// An orthographic camera. It draws the world renderers and the UI roots on
// the layers of its culling mask into its pixel rectangle (the whole screen
// unless set). Cameras draw in ascending depth. With no camera in the scene
// everything is drawn by a default view at the origin.
#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/device/Device.h"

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

    PixelRect viewport() const;
    float pixelsPerUnit() const;  // screen pixels per world unit
    // Screen pixels (bottom-left origin) to world and back, at the camera's z plane.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    bool draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // The camera's view in world units: centre, half width and half height.
    Vec2 viewHalfExtents() const;

    // The main camera of the current scene: the active and enabled camera
    // tagged "MainCamera" of lowest depth (the first found on a tie); null when
    // there is none.
    static Camera* main();
};

}  // namespace engine
