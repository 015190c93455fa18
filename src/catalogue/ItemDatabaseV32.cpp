/*
 * Binds the shared ID registry to items: each method passes the lists asset held by the database
 * to the registry template, which does the searching, changing and logging.
 */
#include "catalogue/ItemDatabaseV32.h"

#include "catalogue/DefinitionRegistry.h"

namespace ItemSystem {

namespace {

// Tells the registry template how to read an item. `noun` and `plural` appear only in its log
// messages.
struct ItemDefinitions {
    using Lists = VIDItemListsV32;
    using Record = ItemBase;
    using Type = ItemType;
    static constexpr std::string_view noun = "Item";
    static constexpr std::string_view plural = "items";
    static int32_t IdOf(const ItemBase& item) { return item.itemID; }
    static std::string_view NameOf(const ItemBase& item) { return item.itemName; }
    static std::string TypeName(ItemType type) { return ItemTypeName(type); }
};
using Registry = catalogue::DefinitionRegistry<ItemDefinitions>;

}  // namespace

bool ItemDatabaseV32::ItemExists(int32_t id) const {
    return Registry::Exists(autoVidLists.get(), id);
}

int32_t ItemDatabaseV32::GetNewID(ItemType IDType) {
    // Counts up from 1 to the first gap: with 1, 2 and 4 registered it gives 3, so a deleted ID
    // can be handed out again. Without a lists asset the result is 1 and nothing is registered.
    int32_t candidate = 1;
    while (ItemExists(candidate)) ++candidate;
    AddID(candidate, IDType);
    return candidate;
}

void ItemDatabaseV32::AddID(int32_t id, ItemType type) {
    Registry::AddID(autoVidLists.get(), id, type);
}

void ItemDatabaseV32::DeleteID(int32_t id) {
    Registry::DeleteID(autoVidLists.get(), id);
}

int32_t ItemDatabaseV32::GetItemIndex(int32_t id, ItemType type) const {
    return Registry::IndexOf(autoVidLists.get(), id, type);
}

std::shared_ptr<ItemBase> ItemDatabaseV32::GetItem(int32_t id, ItemType type) const {
    return Registry::ById(autoVidLists.get(), id, type);
}

std::shared_ptr<ItemBase> ItemDatabaseV32::GetItem(std::string_view itemName, ItemType type) const {
    return Registry::ByName(autoVidLists.get(), itemName, type);
}

std::shared_ptr<ItemBase> ItemDatabaseV32::GetRandomItem(ItemType type) const {
    return Registry::Random(autoVidLists.get(), type);
}

void ItemDatabaseV32::AddMissingIDs() {
    // The order decides who owns a shared ID: one used by both a necklace and a bracelet is
    // registered as the necklace's, as bracelets come last.
    static constexpr ItemType kOrder[] = {
        ItemType::ItemWeapon,   ItemType::ItemArmor,     ItemType::ItemRing, ItemType::ItemHelmet,
        ItemType::ItemNecklace, ItemType::ItemSubWeapon, ItemType::ItemEtc,  ItemType::ItemBracelet};
    Registry::AddMissingIDs(autoVidLists.get(), kOrder);
}

void ItemDatabaseV32::RemoveExtraIDs() {
    Registry::RemoveExtraIDs(autoVidLists.get());
}

}  // namespace ItemSystem
