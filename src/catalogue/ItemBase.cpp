/*
 * Gives item types their names and copies the fields all items have; the kinds add their own stats
 * by overriding UpdateUniqueProperties.
 */
#include "catalogue/ItemBase.h"

namespace ItemSystem {

// A value outside the enum gives its number as text, for example "-1", so log messages can still
// be built for it.
std::string ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::ItemWeapon:
            return "ItemWeapon";
        case ItemType::ItemArmor:
            return "ItemArmor";
        case ItemType::ItemRing:
            return "ItemRing";
        case ItemType::ItemHelmet:
            return "ItemHelmet";
        case ItemType::ItemBracelet:
            return "ItemBracelet";
        case ItemType::ItemNecklace:
            return "ItemNecklace";
        case ItemType::ItemSubWeapon:
            return "ItemSubWeapon";
        case ItemType::ItemEtc:
            return "ItemEtc";
    }
    return std::to_string(static_cast<int32_t>(type));
}

void ItemBase::UpdateGenericProperties(const ItemBase& s) {
    if (&s == this) return;
    itemName = s.itemName;
    itemDescription = s.itemDescription;
    itemID = s.itemID;
    itemAtlas = s.itemAtlas;
    itemIcon = s.itemIcon;
    identifaier = s.identifaier;
    itemGrade = s.itemGrade;
    itemType = s.itemType;
    sale = s.sale;
}

// Empty so that CloneAs also works for kinds without fields of their own.
void ItemBase::UpdateUniqueProperties(const ItemBase&) {}

// Cloning a helmet this way drops its stats, yet itemType still says ItemHelmet.
std::shared_ptr<ItemBase> ItemBase::ItemBaseClone() const {
    auto copy = std::make_shared<ItemBase>();
    copy->UpdateGenericProperties(*this);
    return copy;
}

}  // namespace ItemSystem
