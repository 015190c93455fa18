/*
 * Copies the three skin flags from another skin; a source of another class, or the record itself,
 * changes nothing.
 */
#include "catalogue/ItemSkin.h"

namespace ItemSystem {

void ItemSkin::UpdateUniqueProperties(const ItemBase& itemToChangeTo) {
    const auto* s = dynamic_cast<const ItemSkin*>(&itemToChangeTo);
    if (!s || s == this) return;
    targetSkinAll = s->targetSkinAll;
    targetSkinBlueming = s->targetSkinBlueming;
    isSkinNotAvailablePurchased = s->isSkinNotAvailablePurchased;
}

}  // namespace ItemSystem
