#pragma once
// Definition of a bracelet. Its three stat records: the base stat (the main stat
// follows the upgrade curve), the grade stat (added) and the multiplier stat.
#include <memory>

#include "catalogue/ItemBase.h"
#include "characters/Stat.h"

namespace ItemSystem {

class ItemBracelet : public ItemBase {
  public:
    Stat braceletBaseStat;
    Stat braceletGradeStat;
    Stat braceletMulStat;

    ItemBracelet() { itemType = ItemType::ItemBracelet; }

    void UpdateUniqueProperties(const ItemBase& itemToChangeTo) override;
    std::shared_ptr<ItemBracelet> ItemBraceletClone() const { return CloneAs(*this); }
};

}  // namespace ItemSystem
