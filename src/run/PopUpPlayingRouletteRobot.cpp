#include "run/PopUpPlayingRouletteRobot.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

static const auto kRouletteRobotData =
    engine::data::ComponentClass<PopUpPlayingRouletteRobot>("PopUpPlayingRouletteRobot");

bool PopUpPlayingRouletteRobot::Show(DB_Roulette::ROULETTE_TYPE type) {
    if (gameObject().activeInHierarchy()) return false;
    gameObject().SetActive(true);
    shownType = type;
    return true;
}
