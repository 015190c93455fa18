#include "catalogue/ItemSystemUtility.h"

#include <algorithm>
#include <string>

#include "catalogue/ItemAssets.h"

namespace ItemSystem {

bool ItemSystemUtility::LoadItemDatabase() {
    if (itemDatabase && vidLists) return true;
    // Both references end on the one lists asset: reuse whichever is loaded.
    std::shared_ptr<VIDItemListsV32> lists = vidLists       ? vidLists
                                             : itemDatabase ? itemDatabase->autoVidLists
                                                            : nullptr;
    if (!lists) {
        catalogue::AssetReader reader("catalogue/" + std::string(VIDItemListsV32::itemListsName) + ".json");
        lists = catalogue::ReadItemLists(VIDItemListsV32::itemListsName, reader);
        if (!lists) {
            catalogue::LogErrors(reader);
            return false;
        }
    }
    std::shared_ptr<ItemDatabaseV32> database = itemDatabase;
    if (!database) {
        catalogue::AssetReader reader("catalogue/" + std::string(ItemDatabaseV32::dbName) + ".json");
        database = catalogue::ReadItemDatabase(ItemDatabaseV32::dbName, VIDItemListsV32::itemListsName, lists,
                                               reader);
        if (!database) {
            catalogue::LogErrors(reader);
            return false;
        }
    }
    itemDatabase = std::move(database);
    vidLists = std::move(lists);
    return true;
}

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
        case ItemType::ItemEtc:
            return std::make_shared<ItemBase>();
    }
    return nullptr;
}

std::shared_ptr<ItemBase> ItemSystemUtility::GetItemCopy(int32_t id, ItemType type) {
    return CopyInto(NewRecordOf(type), itemDatabase ? itemDatabase->GetItem(id, type) : nullptr);
}

std::shared_ptr<ItemBase> ItemSystemUtility::GetItemCopy(std::string_view itemName, ItemType type) {
    return CopyInto(NewRecordOf(type), itemDatabase ? itemDatabase->GetItem(itemName, type) : nullptr);
}

std::shared_ptr<ItemBase> ItemSystemUtility::GetRandomItemCopy(ItemType type) {
    return CopyInto(NewRecordOf(type), itemDatabase ? itemDatabase->GetRandomItem(type) : nullptr);
}

std::shared_ptr<ItemBase> ItemSystemUtility::GetRandomItemCopy(std::string_view subtypeName,
                                                               ItemType mainType) {
    auto blank = NewRecordOf(mainType);
    const ItemSubtypeV25* subtype = FindSubtype(subtypeName, mainType);
    if (!subtype) return blank;
    return CopyInto(blank, RandomDefinitionOf(*subtype));
}

const ItemSubtypeV25* ItemSystemUtility::FindSubtype(std::string_view name, ItemType mainType) {
    if (!vidLists) return nullptr;
    for (const ItemSubtypeV25& subtype : vidLists->subtypes)
        if (subtype.type == mainType && subtype.name == name) return &subtype;
    return nullptr;
}

std::shared_ptr<ItemBase> ItemSystemUtility::RandomDefinitionOf(const ItemSubtypeV25& subtype) {
    if (subtype.itemIDs.empty() || !itemDatabase) return nullptr;
    const int32_t index = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(subtype.itemIDs.size()));
    return itemDatabase->GetItem(subtype.itemIDs[static_cast<std::size_t>(index)], subtype.type);
}

std::string ItemSystemUtility::DrawName(const std::vector<std::string>& names) {
    const int32_t index = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(names.size()));
    return names[static_cast<std::size_t>(index)];
}

bool ItemSystemUtility::Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace ItemSystem
