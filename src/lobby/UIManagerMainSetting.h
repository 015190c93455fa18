#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class PopUpSoundController;

// The lobby's settings screen. Only its set-up and its sound button exist so
// far; the profile start-up and the pause screen call them.
class UIManagerMainSetting : public engine::Component {
  public:
    // The screen of the scene, or null while there is none.
    static UIManagerMainSetting* Ins();

    engine::Ref<PopUpSoundController> popupSoundController;  // set in the scene

    // Fills the screen from the profile's settings values.
    void Init();
    // The sound button: the sound popup, then the screen filled again.
    void BGM_Setting();

    // How often the screen was filled, until the screen itself exists.
    int32_t initCount = 0;
};
