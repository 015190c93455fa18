#pragma once
// Definition of body armour. Its three stat records: the base stat (the main stat
// follows the upgrade curve), the grade stat (added) and the multiplier stat.
#include <memory>

#include "catalogue/ItemBase.h"
#include "characters/Stat.h"

namespace ItemSystem {

class ItemArmor : public ItemBase {
  public:
    Stat armorBaseStat;
    Stat armorGradeStat;
    Stat armorMulStat;

    ItemArmor() { itemType = ItemType::ItemArmor; }

    void UpdateUniqueProperties(const ItemBase& itemToChangeTo) override;
    std::shared_ptr<ItemArmor> ItemArmorClone() const { return CloneAs(*this); }
};

}  // namespace ItemSystem
