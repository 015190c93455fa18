#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// The character tab's action-point purchase popup (points for gems or for a
// rewarded video). Only its opening exists so far.
class PopUpMainActionPoint : public engine::Component {
  public:
    int32_t shownCount = 0;                       // how often it was opened, until its offers exist
    engine::Ref<engine::GameObject> Obj_Ad_Free;  // the ad-free offer, assigned in the scene; may be absent

    // Opens the popup.
    void Show();
};
