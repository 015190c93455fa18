#pragma once
// The camera rig: a virtual camera that places a real camera each frame,
// after the late updates and tweens, on its follow target, keeps the view
// inside a confining shape and adds noise shake.
//
// Confinement uses the shape's bounding box: the view stays inside it, and
// is centred on an axis where the shape is smaller than the view.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {

class Camera;

// A shape that can confine a camera (the polygon below, or a physics shape).
class ConfiningShape {
  public:
    virtual ~ConfiningShape() = default;
    // World-space bounding box; false when the shape has no extent.
    virtual bool worldBounds(Vec2& min, Vec2& max) const = 0;
};

// A polygon in its object's local space, used as a confining shape.
class ConfinerPolygon : public Component, public ConfiningShape {
  public:
    std::vector<Vec2> points;
    bool worldBounds(Vec2& min, Vec2& max) const override;
};

// Shake added to the virtual camera on the same object: amplitudeGain 0 is
// still, 1 moves up to `amplitude` world units at `frequency` Hz. The motion
// is a fixed sum of sines of real time, so runs replay exactly.
class CameraNoise : public Component {
  public:
    float amplitudeGain = 0;
    float frequencyGain = 1;
    float amplitude = 0.3f;
    float frequency = 8;
    Vec2 offsetAt(double seconds) const;
};

class VirtualCamera : public Component {
  public:
    Ref<GameObject> follow;
    Ref<Component> confiner;  // a component that is a ConfiningShape
    Ref<Camera> camera;       // none: the camera on this object, else the scene's first
    Vec2 followOffset{};

    void Awake() override;
    // Places the camera now (the rig system calls it every frame).
    void UpdateCamera();
    Camera* targetCamera() const;
    Vec2 lastShake() const { return shake_; }

  private:
    Vec2 shake_{};
};

class CameraRigSystem : public SceneSystem {
  public:
    explicit CameraRigSystem(Scene&) {}
    int order() const override { return 100; }  // after the tweens
    void add(VirtualCamera* cam) { cameras_.push_back(cam); }
    void onAfterLateUpdate() override;

  private:
    std::vector<Ref<VirtualCamera>> cameras_;
};

}  // namespace engine
