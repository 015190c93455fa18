#pragma once

#include <cstdint>

#include "core/UNIT.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
}

// Camera filters over the game view. Only scene bindings (a button or an
// animation event) reach its operations.
class QVCameraController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> OBJ_NEW_GIFT;     // set in the scene
    engine::Ref<engine::GameObject> mapCameraFilter;  // set in the scene, never used
    int32_t iBeforePlaceNo = -1;                      // never used

    // The cached instance, else the first one in the scene, else null: never created.
    static QVCameraController* Ins();

    // Blocks touches for 1.8 s while the start filter plays; destroy_delay is ignored.
    void ShowGameStart_CameraFilter_TV_Vcr(float destroy_delay);
    // The filter task, not started: after DESTROY_DELAY s of game time it runs the
    // callback, then destroys the filter if it still exists.
    engine::Task DestroyCameraFilter(engine::Ref<engine::GameObject> CAMERA_FILTER, float DESTROY_DELAY);
    engine::Task DestroyCameraFilter(engine::Ref<engine::GameObject> CAMERA_FILTER, float DESTROY_DELAY,
                                     UNIT::DELE_ACTION METHOD);
    // Removes the new-gift filter after 5 s.
    void ShowCameraFilter_NewGift();
    void DestroyCameraFilter_NewGift();
    void ShowCameraFilter_GiftBoxOpening() {}
    void InitMapCameraFilter(int32_t /*place_no*/, bool /*isForce*/) {}
};
