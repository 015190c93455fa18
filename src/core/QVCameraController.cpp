/*
 * Finds the scene's camera-filter component and removes filter objects, at once or after a delay.
 * Ins remembers the component in a static reference and searches the scene again when that
 * reference yields null. The delayed removal is a coroutine, which ShowCameraFilter_NewGift starts
 * on this component.
 */
#include "core/QVCameraController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "lobby/UI_Controller.h"

namespace {

engine::Ref<QVCameraController>& Cached() {
    static engine::Ref<QVCameraController> cached;
    return cached;
}

}  // namespace

QVCameraController* QVCameraController::Ins() {
    if (QVCameraController* cached = Cached().get()) return cached;
    QVCameraController* found = engine::Scene::current().FindObjectOfType<QVCameraController>(true);
    if (found) Cached() = found;
    return found;
}

void QVCameraController::ShowGameStart_CameraFilter_TV_Vcr(float /*destroy_delay*/) {
    if (UI_Controller* ui = UI_Controller::Ins()) ui->SetTouchBlock(1.8f);
}

engine::Task QVCameraController::DestroyCameraFilter(engine::Ref<engine::GameObject> CAMERA_FILTER,
                                                     float DESTROY_DELAY) {
    return DestroyCameraFilter(std::move(CAMERA_FILTER), DESTROY_DELAY, nullptr);
}

// The parameters are taken by value so that the coroutine keeps its own copies; it outlives the
// call that created it.
engine::Task QVCameraController::DestroyCameraFilter(engine::Ref<engine::GameObject> CAMERA_FILTER,
                                                     float DESTROY_DELAY, UNIT::DELE_ACTION METHOD) {
    co_await engine::WaitForSeconds(DESTROY_DELAY);
    METHOD();
    // The filter may have gone during the wait.
    if (engine::GameObject* filter = CAMERA_FILTER.get()) engine::Scene::current().Destroy(filter);
}

void QVCameraController::ShowCameraFilter_NewGift() {
    // DestroyCameraFilter_NewGift may remove the gift during these 5 s, since the task looks the
    // object up again before destroying it.
    StartCoroutine(DestroyCameraFilter(OBJ_NEW_GIFT, 5.0f));
}

void QVCameraController::DestroyCameraFilter_NewGift() {
    if (engine::GameObject* gift = OBJ_NEW_GIFT.get()) engine::Scene::current().Destroy(gift);
}
