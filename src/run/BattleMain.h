#pragma once

#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"

// The battle controller of one run.
class BattleMain : public engine::Component {
  public:
    std::vector<AcheiveItem> playingAcheiveItemList;  // picked up in the run

    // The scene's controller, taken from the profile's link the first time.
    static BattleMain* Ins();
};
