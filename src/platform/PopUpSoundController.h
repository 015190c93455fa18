#pragma once
// The sound settings popup. So far it only opens and closes: its volume rows
// come with the popup itself. Its layout lies over every screen, the play
// screen too, since the pause screen opens it as well as the lobby.
#include "engine/Component.h"

class PopUpSoundController : public engine::Component {
  public:
    void Show();
    // The close button: the settings screen is filled again, then the popup goes.
    void Exit();
};
