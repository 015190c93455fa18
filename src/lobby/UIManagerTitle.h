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
    // request must be harmless (the profile loads once; each request polls).
    void StartGame(int32_t caller);
    // Starts the profile load, then checks every 0.5 s for the profile to be
    // initialised, switches the lobby to its main tab and removes the title's
    // object, which ends every task running on it.
    engine::Task StartGameDo();
};
