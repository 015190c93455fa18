#pragma once
// The database asset: lookups within one item type and the ID registry, over
// the lists asset it refers to. A definition that is not found is logged and
// gives null, never an exception.
#include <cstdint>
#include <memory>
#include <string_view>

#include "catalogue/VIDItemListsV32.h"

namespace ItemSystem {

class ItemDatabaseV32 {
  public:
    static constexpr std::string_view dbName = "ItemDatabaseV32";

    // Set to the lists asset loaded from VIDItemListsV32::itemListsName when
    // the database asset loads.
    std::shared_ptr<VIDItemListsV32> autoVidLists;

    // Whether the ID is registered, under any type.
    bool ItemExists(const ItemBase& item) const { return ItemExists(item.itemID); }
    bool ItemExists(int32_t id) const;

    // The smallest free positive ID, registered under IDType.
    int32_t GetNewID(ItemType IDType);
    void AddID(int32_t id, ItemType type);
    void DeleteID(const ItemBase& item) { DeleteID(item.itemID); }
    void DeleteID(int32_t id);

    // Position in the type's list; -1 when unregistered or absent.
    int32_t GetItemIndex(const ItemBase& item) const { return GetItemIndex(item.itemID, item.itemType); }
    int32_t GetItemIndex(int32_t id, ItemType type) const;

    // The stored definitions themselves; the callers copy them.
    std::shared_ptr<ItemBase> GetItem(int32_t id, ItemType type) const;  // registered IDs only
    std::shared_ptr<ItemBase> GetItem(std::string_view itemName, ItemType type) const;
    std::shared_ptr<ItemBase> GetRandomItem(ItemType type) const;  // engine::GeneralRandom()

    // Registry upkeep for authoring; the game never calls these.
    void ValidateDatabase() { AddMissingIDs(); }
    void AddMissingIDs();
    void RemoveExtraIDs();
};

}  // namespace ItemSystem
