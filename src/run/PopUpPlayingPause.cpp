#include "run/PopUpPlayingPause.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

static const auto kPauseData = engine::data::ComponentClass<PopUpPlayingPause>("PopUpPlayingPause");

void PopUpPlayingPause::Show(GControl::TIME_SCALE_TYPE pauseType) {
    shownPauseType = pauseType;
    gameObject().SetActive(true);
}
