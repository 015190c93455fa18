#pragma once
// The offer of one more life to a defeated hero. So far what the hero's death
// check and a revival need of it: opening, reviving with a type and closing
// into the lost run; the offer's buttons, prices and countdown come with the
// popup itself.
#include <cstdint>

#include "engine/Component.h"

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
};
