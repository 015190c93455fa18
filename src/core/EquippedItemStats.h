#pragma once

#include <cstdint>
#include <optional>

#include "characters/Stat.h"

// What the hero's final stats read of one equipped item: its record as the run
// equipment snapshot keeps it (kind, equip state, 0-based grade and code, level)
// and the three stat records of its catalogue kind.
struct EquippedItemStats {
    int32_t T = -1;           // kind, 100000 (weapon) .. 100006 (sub weapon)
    int32_t E = -1;           // equip state
    int32_t G = -1;           // grade, 0-based
    int32_t C = -1;           // code within kind and grade, 0-based
    int32_t U = -1;           // upgrade level
    Stat baseStat;            // its main stat follows the kind's upgrade curve
    Stat gradeStat;           // added
    Stat mulStat;             // percent
    int32_t weaponType = -1;  // weapons only
};

// Where the final stats find the equipped items: the character screen's eight slot
// cells, and the items that snapshot records stand for. The inventory answers these.
class EquippedItemSource {
  public:
    virtual ~EquippedItemSource() = default;
    // The item in slot 0 (weapon) .. 7 (sub weapon) of the character screen, if any.
    virtual std::optional<EquippedItemStats> InSlot(int32_t slot) = 0;
    // The item a snapshot record stands for (grade and code 0-based), or nothing
    // when the catalogue has no such item.
    virtual std::optional<EquippedItemStats> FromRecord(int32_t T, int32_t E, int32_t G, int32_t C,
                                                        int32_t U) = 0;
};
