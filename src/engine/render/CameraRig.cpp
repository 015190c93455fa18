/*
 * Moves real cameras after the late updates. CameraRigSystem holds the virtual cameras that
 * registered in Awake and updates those active and enabled. An update picks a place, confines it
 * to a shape's bounding box, then adds the noise offset, so shake can carry the view slightly past
 * the box. The offset is remembered and taken off again at the next update.
 */
#include "engine/render/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

bool ConfinerPolygon::worldBounds(Vec2& min, Vec2& max) const {
    if (points.empty()) return false;
    bool first = true;
    for (Vec2 p : points) {
        // Points go to world space before they are compared, so the box takes in the object's own
        // placement.
        Vec2 w = transform().TransformPoint(Vec3(p)).xy();
        if (first) {
            min = max = w;
            first = false;
        } else {
            min = {std::min(min.x, w.x), std::min(min.y, w.y)};
            max = {std::max(max.x, w.x), std::max(max.y, w.y)};
        }
    }
    return true;
}

Vec2 CameraNoise::offsetAt(double seconds) const {
    if (amplitudeGain == 0) return {};
    double t = seconds * frequency * frequencyGain * 2 * 3.14159265358979;
    // The weights add up to 1, so neither axis exceeds amplitude * amplitudeGain. At 8 Hz and gain
    // 1 the leading sine repeats every 0.125 seconds.
    double x = 0.6 * std::sin(t) + 0.3 * std::sin(t * 2.31 + 1.7) + 0.1 * std::sin(t * 4.07 + 0.4);
    double y =
        0.6 * std::sin(t * 1.13 + 2.1) + 0.3 * std::sin(t * 2.73 + 0.9) + 0.1 * std::sin(t * 3.91 + 2.6);
    float a = amplitude * amplitudeGain;
    return {static_cast<float>(x) * a, static_cast<float>(y) * a};
}

void VirtualCamera::Awake() {
    scene().system<CameraRigSystem>().add(this);
}

Camera* VirtualCamera::targetCamera() const {
    if (Camera* c = camera.get()) return c;
    if (Camera* c = gameObject().GetComponent<Camera>()) return c;
    return scene().FindObjectOfType<Camera>();
}

void VirtualCamera::UpdateCamera() {
    Camera* cam = targetCamera();
    if (!cam) return;
    Vec3 pos = cam->transform().position();
    // Without a follow target the camera's own position is the starting point; leaving last
    // frame's shake in it would make the camera wander.
    Vec2 at = pos.xy() - shake_;  // the unshaken place of last frame
    if (GameObject* target = follow.get()) at = target->transform().position().xy() + followOffset;

    // With no confiner, or a component that is not a ConfiningShape, the cast gives null and the
    // place stays unconfined.
    if (auto* shape = dynamic_cast<ConfiningShape*>(confiner.get())) {
        Vec2 lo, hi;
        if (shape->worldBounds(lo, hi)) {
            Vec2 half = cam->viewHalfExtents();
            auto confine = [](float v, float min, float max, float h) {
                // For bounds 0 to 20 and half extent 5, a place of 18 becomes 15; bounds 0 to 8
                // give the middle, 4. This test also keeps clamp's lower limit below its upper
                // one.
                if (max - min <= 2 * h) return (min + max) * 0.5f;
                return std::clamp(v, min + h, max - h);
            };
            at = {confine(at.x, lo.x, hi.x, half.x), confine(at.y, lo.y, hi.y, half.y)};
        }
    }
    // Reset after its use above, so a removed CameraNoise leaves nothing to subtract next time.
    shake_ = {};
    if (auto* noise = gameObject().GetComponent<CameraNoise>())
        shake_ = noise->offsetAt(scene().time().unscaledTime);
    cam->transform().setPosition({at.x + shake_.x, at.y + shake_.y, pos.z});
}

void CameraRigSystem::onAfterLateUpdate() {
    // Empty references go first, because the loop below dereferences the rest unchecked.
    std::erase_if(cameras_, [](const Ref<VirtualCamera>& c) { return !c; });
    for (auto& c : cameras_)
        if (c->isActiveAndEnabled()) c->UpdateCamera();
}

}  // namespace engine
