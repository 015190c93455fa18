#pragma once

#include <cstdint>

#include "engine/Component.h"

// The title screen. Sign-in hands over to it once the player has an identity.
class UIManagerTitle : public engine::Component {
  public:
    // The title screen of the scene, or null once it is gone.
    static UIManagerTitle* Ins();

    // Starts the game: the profile load, then the lobby once the profile is ready.
    // Callers: the identity step of sign-in (1) and the start check (2); a second
    // request must be harmless. Until the profile load exists this only records
    // the request in the diagnostic log.
    void StartGame(int32_t caller);
};
