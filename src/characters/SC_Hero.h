#pragma once
// The in-run hero: the state the run checkpoint and the skill choice read.
#include <cstdint>

#include "characters/Stat.h"
#include "characters/WEAPON_TYPE.h"
#include "engine/Component.h"

class SC_Hero : public engine::Component {
  public:
    enum class CHARACTER_RESURRECTION_STATUS : int32_t {
        NON_RESURRECTION = -123,
        AVAILABLE_RESURRECTION = 123,
        USING_RESURRECTION = 234,
        USED_RESURRECTION = 345,
    };

    // 0 until the hero's set-up runs (level 1, popup available, no resurrection).
    int32_t heroLevel = 0;
    float heroExperience = 0;
    int32_t skillPoint = 0;  // unspent skill points
    CHARACTER_RESURRECTION_STATUS resurrectionPopup = static_cast<CHARACTER_RESURRECTION_STATUS>(0);
    CHARACTER_RESURRECTION_STATUS resurrectionSkill = static_cast<CHARACTER_RESURRECTION_STATUS>(0);
    Stat finalStat;  // hp is the current health
    // The weapon the run fights with; the final stats set it from the run equipment.
    WEAPON_TYPE weaponType = WEAPON_TYPE::NUCKLE;
};
