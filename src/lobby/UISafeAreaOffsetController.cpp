/*
 * Keeps the UI camera's pixel rectangle equal to the device's safe area. Awake fills in missing
 * references and applies the area once; LateUpdate then compares the device with the values the
 * last Apply recorded and applies again when the area or the screen size differs.
 */
#include "lobby/UISafeAreaOffsetController.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"

namespace {

const auto kUISafeAreaOffsetControllerData =
    engine::data::ComponentClass<UISafeAreaOffsetController>("UISafeAreaOffsetController")
        .field("m_cUIRoot", &UISafeAreaOffsetController::m_cUIRoot)
        .field("uiCamera", &UISafeAreaOffsetController::uiCamera)
        .field("m_listOffsetList_Top", &UISafeAreaOffsetController::m_listOffsetList_Top)
        .field("m_listOffsetList_Bottom", &UISafeAreaOffsetController::m_listOffsetList_Bottom);

// The camera the UI root takes its view from: the first, by depth, that draws the layer.
engine::Camera* CameraDrawing(engine::Scene& scene, int layer) {
    // The comparison is strict, so among equal depths the first camera found wins: depths 2, 0, 0
    // give the second. Null comes back when no enabled camera draws the layer.
    engine::Camera* best = nullptr;
    for (auto& root : scene.roots())
        for (engine::Camera* c : root->GetComponentsInChildren<engine::Camera>())
            if (c->isActiveAndEnabled() && c->draws(layer) && (!best || c->depth < best->depth)) best = c;
    return best;
}

}  // namespace

void UISafeAreaOffsetController::Awake() {
    if (!m_cUIRoot) m_cUIRoot = gameObject().GetComponentInParent<engine::UIRoot>();
    m_listOffsetList_Top.clear();
    m_listOffsetList_Bottom.clear();
    if (!uiCamera) uiCamera = CameraDrawing(scene(), gameObject().layer());
    Apply();
}

void UISafeAreaOffsetController::LateUpdate() {
    const engine::Device& d = engine::device();
    if (d.safeArea() != applied_ || d.screenWidth() != screenWidth_ || d.screenHeight() != screenHeight_)
        Apply();
}

void UISafeAreaOffsetController::Apply() {
    const engine::Device& d = engine::device();
    // Recorded even when there is no camera, so LateUpdate does not call Apply again each frame.
    applied_ = d.safeArea();
    screenWidth_ = d.screenWidth();
    screenHeight_ = d.screenHeight();
    if (engine::Camera* camera = uiCamera.get()) camera->pixelRect = applied_;
}
