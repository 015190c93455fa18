#pragma once
// Definition of a helmet. Its three stat records: the base stat (the main stat
// follows the upgrade curve), the grade stat (added) and the multiplier stat.
#include <memory>

#include "catalogue/ItemBase.h"
#include "characters/Stat.h"

namespace ItemSystem {

class ItemHelmet : public ItemBase {
  public:
    Stat helmatBaseStat;
    Stat helmatGradeStat;
    Stat helmatMulStat;

    ItemHelmet() { itemType = ItemType::ItemHelmet; }

    void UpdateUniqueProperties(const ItemBase& itemToChangeTo) override;
    std::shared_ptr<ItemHelmet> ItemHelmetClone() const { return CloneAs(*this); }
};

}  // namespace ItemSystem
