/*
 * Connects the generic definition catalogue to the item assets. The traits functions forward to
 * the asset readers, loading and unloading work on the two shared static pointers, and NewRecordOf
 * picks the class of the blank record that a copy is filled into.
 */
#include "catalogue/ItemSystemUtility.h"

#include "catalogue/ItemAssets.h"

namespace ItemSystem {

std::shared_ptr<VIDItemListsV32> ItemCatalogueTraits::ReadLists(std::string_view path,
                                                                catalogue::AssetReader& reader) {
    return catalogue::ReadItemLists(path, reader);
}

std::shared_ptr<ItemDatabaseV32> ItemCatalogueTraits::ReadDatabase(std::string_view path,
                                                                   std::string_view listsPath,
                                                                   std::shared_ptr<VIDItemListsV32> lists,
                                                                   catalogue::AssetReader& reader) {
    return catalogue::ReadItemDatabase(path, listsPath, std::move(lists), reader);
}

bool ItemSystemUtility::LoadItemDatabase() {
    return Catalogue::Load(itemDatabase, vidLists);
}

// Drops just these two references: a definition that a caller still holds through a shared_ptr
// stays alive.
void ItemSystemUtility::UnloadItemDatabase() {
    itemDatabase.reset();
    vidLists.reset();
}

std::shared_ptr<ItemBase> ItemSystemUtility::NewRecordOf(ItemType type) {
    switch (type) {
        case ItemType::ItemWeapon:
            return std::make_shared<ItemWeapon>();
        case ItemType::ItemArmor:
            return std::make_shared<ItemArmor>();
        case ItemType::ItemRing:
            return std::make_shared<ItemRing>();
        case ItemType::ItemHelmet:
            return std::make_shared<ItemHelmet>();
        case ItemType::ItemBracelet:
            return std::make_shared<ItemBracelet>();
        case ItemType::ItemNecklace:
            return std::make_shared<ItemNecklace>();
        case ItemType::ItemSubWeapon:
            return std::make_shared<ItemSubWeapon>();
        // This type has no class of its own, so its record is a plain ItemBase.
        case ItemType::ItemEtc:
            return std::make_shared<ItemBase>();
    }
    // Reached when a number outside the enumeration was cast to ItemType.
    return nullptr;
}

}  // namespace ItemSystem
