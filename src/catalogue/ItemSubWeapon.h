#pragma once
// Definition of a thrown or shot second weapon. Its three stat records: the base stat (the main stat
// follows the upgrade curve), the grade stat (added) and the multiplier stat.
#include <memory>

#include "catalogue/ItemBase.h"
#include "characters/Stat.h"

namespace ItemSystem {

class ItemSubWeapon : public ItemBase {
  public:
    Stat subWeaponBaseStat;
    Stat subWeaponGradeStat;
    Stat subWeaponMulStat;

    ItemSubWeapon() { itemType = ItemType::ItemSubWeapon; }

    void UpdateUniqueProperties(const ItemBase& itemToChangeTo) override;
    std::shared_ptr<ItemSubWeapon> ItemSubWeaponClone() const { return CloneAs(*this); }
};

}  // namespace ItemSystem
