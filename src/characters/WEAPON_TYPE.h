#pragma once
#include <cstdint>

// The hero's weapon kinds, shared by the weapon items and the active skills.
enum class WEAPON_TYPE : int32_t {
    NONE = -1,
    RAPIER = 0,
    NUCKLE = 1,
    ARMING_SWORD = 2,
    HAMMER = 3,
    KING_BLADE = 4,
    PIKE = 5,
};
