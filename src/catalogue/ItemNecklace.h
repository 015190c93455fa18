#pragma once
// Definition of a necklace. Its three stat records: the base stat (the main stat
// follows the upgrade curve), the grade stat (added) and the multiplier stat.
#include <memory>

#include "catalogue/ItemBase.h"
#include "characters/Stat.h"

namespace ItemSystem {

class ItemNecklace : public ItemBase {
  public:
    Stat necklaceBaseStat;
    Stat necklaceGradeStat;
    Stat necklaceMulStat;

    ItemNecklace() { itemType = ItemType::ItemNecklace; }

    void UpdateUniqueProperties(const ItemBase& itemToChangeTo) override;
    std::shared_ptr<ItemNecklace> ItemNecklaceClone() const { return CloneAs(*this); }
};

}  // namespace ItemSystem
