#pragma once
// Definition of a ring; the hero wears two. Its three stat records: the base stat (the main stat
// follows the upgrade curve), the grade stat (added) and the multiplier stat.
#include <memory>

#include "catalogue/ItemBase.h"
#include "characters/Stat.h"

namespace ItemSystem {

class ItemRing : public ItemBase {
  public:
    enum class ATTACK_TARGET_TYPE : int32_t {
        ALL_MONSTER = 0,
        NORMAL_MONSTER = 1,
        BOSS_MONSTER = 2,
        RANGED_MONSTER = 3,
        MELEE_MONSTER = 4,
        GROUND_MONSTER = 5,
        AERIAL_MONSTER = 6,
    };

    ATTACK_TARGET_TYPE attackTargetType = ATTACK_TARGET_TYPE::ALL_MONSTER;
    Stat ringBaseStat;
    Stat ringGradeStat;
    Stat ringMulStat;

    ItemRing() { itemType = ItemType::ItemRing; }

    void UpdateUniqueProperties(const ItemBase& itemToChangeTo) override;
    std::shared_ptr<ItemRing> ItemRingClone() const { return CloneAs(*this); }
};

}  // namespace ItemSystem
