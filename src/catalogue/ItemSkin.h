#pragma once
// A character skin definition. Skins have a list in the lists asset but no
// item type, so no lookup reaches them.
#include <memory>

#include "catalogue/ItemBase.h"

namespace ItemSystem {

class ItemSkin : public ItemBase {
  public:
    bool targetSkinAll = false;
    bool targetSkinBlueming = false;
    bool isSkinNotAvailablePurchased = false;

    void UpdateUniqueProperties(const ItemBase& itemToChangeTo) override;
    std::shared_ptr<ItemSkin> ItemSkinClone() const { return CloneAs(*this); }
};

}  // namespace ItemSystem
