#pragma once
// Definition of the hero's weapon; its kind chooses the hero's attack moves. Its three stat records: the base
// stat (the main stat follows the upgrade curve), the grade stat (added) and the multiplier stat.
#include <memory>

#include "catalogue/ItemBase.h"
#include "characters/Stat.h"
#include "characters/WEAPON_TYPE.h"

namespace ItemSystem {

class ItemWeapon : public ItemBase {
  public:
    WEAPON_TYPE weaponType = WEAPON_TYPE::RAPIER;
    Stat weaponBaseStat;
    Stat weaponGradeStat;
    Stat weaponMulStat;

    ItemWeapon() { itemType = ItemType::ItemWeapon; }

    void UpdateUniqueProperties(const ItemBase& itemToChangeTo) override;
    std::shared_ptr<ItemWeapon> ItemWeaponClone() const { return CloneAs(*this); }
};

}  // namespace ItemSystem
