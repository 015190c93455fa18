#pragma once
// The battle-pass popup: the season's reward rows on a free and a paid track.
// So far what a granted pass purchase touches: the buy dialog and button, and
// the reset of the rows with the buy guard.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class PopupBattlePass : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Obj_BattlePassBuy;       // the buy button
    engine::Ref<engine::GameObject> Obj_PopupBattlePassBuy;  // the purchase dialog
    bool isPressBattlePass = false;  // a purchase has been started; blocks a second one

    // Re-initialises every row from the reward lists and clears the buy guard;
    // until the rows exist they are only counted.
    void BattlePassReset();
    int32_t rowResets = 0;
};
