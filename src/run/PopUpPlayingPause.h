#pragma once
// The pause screen of a run. So far only its opening from the pause button:
// the pause of time, its buttons and the way home come with the screen itself.
#include "core/GControl.h"
#include "engine/Component.h"

class PopUpPlayingPause : public engine::Component {
  public:
    void Show(GControl::TIME_SCALE_TYPE pauseType);

    GControl::TIME_SCALE_TYPE shownPauseType = GControl::TIME_SCALE_TYPE::PLAY;
};
