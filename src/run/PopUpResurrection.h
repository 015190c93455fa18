#pragma once
// The offer of one more life to a defeated hero. So far what the hero's death
// check, a revival and the free revival's rewarded video need of it: opening,
// reviving with a type, closing into the lost run, and the free button, press
// guard and button grid the video releases; the offer's prices and countdown
// come with the popup itself.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UIGrid;
}  // namespace engine

class PopUpResurrection : public engine::Component {
  public:
    // How the hero was revived; SC_Hero::Revive tells a popup revival from the skill's.
    static constexpr int32_t RESURRECTION_TYPE_GEM = 0;
    static constexpr int32_t RESURRECTION_TYPE_KIT = 1;
    static constexpr int32_t RESURRECTION_TYPE_FREE = 2;
    static constexpr int32_t RESURRECTION_TYPE_SKILL = 3;

    // Opens the offer.
    void Show();
    // Revives the hero with the type and closes; a free revival uses up one of
    // the player's free revivals first.
    void Resurrection(int32_t resurrectionType);
    // Ends the run as lost and closes.
    void Exit();

    int32_t shownCount = 0;  // openings since the scene began

    engine::Ref<engine::GameObject> Obj_Resurrection_Free;  // the free-revival button
    bool isPressResurrecion = false;      // a press is being handled; others are ignored meanwhile
    engine::Ref<engine::UIGrid> btnGrid;  // the buttons' grid; its reposition flag lays them out again
};
