/*
 * Turns an item type into its typed list, returned as a new vector of base pointers that still
 * share the stored definitions, so a change made through one reaches the catalogue.
 */
#include "catalogue/VIDItemListsV32.h"

namespace ItemSystem {

namespace {
template <typename T>
std::vector<std::shared_ptr<ItemBase>> AsBase(const std::vector<std::shared_ptr<T>>& list) {
    return std::vector<std::shared_ptr<ItemBase>>(list.begin(), list.end());
}
}  // namespace

std::optional<std::vector<std::shared_ptr<ItemBase>>> VIDItemListsV32::ListOf(ItemType type) const {
    switch (type) {
        case ItemType::ItemWeapon:
            return AsBase(autoItemWeapon);
        case ItemType::ItemArmor:
            return AsBase(autoItemArmor);
        case ItemType::ItemRing:
            return AsBase(autoItemRing);
        case ItemType::ItemHelmet:
            return AsBase(autoItemHelmet);
        case ItemType::ItemBracelet:
            return AsBase(autoItemBracelet);
        case ItemType::ItemNecklace:
            return AsBase(autoItemNecklace);
        case ItemType::ItemSubWeapon:
            return AsBase(autoItemSubWeapon);
        case ItemType::ItemEtc:
            // Already a list of base pointers, so it needs no conversion.
            return autoItemEtc;
    }
    // Reached when no case matches; a known type without definitions gives an empty vector
    // instead.
    return std::nullopt;
}

}  // namespace ItemSystem
