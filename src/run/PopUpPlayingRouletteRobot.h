#pragma once
// The roulette robot that opens a fresh run from chapter 1 on. So far only
// its opening: the wheel, its coins and its exit come with the popup itself.
#include "catalogue/DB_Roulette.h"
#include "engine/Component.h"

class PopUpPlayingRouletteRobot : public engine::Component {
  public:
    // Opens the roulette of that kind; a request while it is open is dropped (false).
    bool Show(DB_Roulette::ROULETTE_TYPE type);

    DB_Roulette::ROULETTE_TYPE shownType = DB_Roulette::ROULETTE_TYPE::STARTING;
};
