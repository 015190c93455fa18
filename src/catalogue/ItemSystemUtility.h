#pragma once
// The item catalogue's access point: loads the two definition assets once and
// hands out copies by ID, by name, at random or as whole typed lists. A copy
// has its own stat records and shares the definition's price list. Lookups
// that match nothing give null (an empty list for the list forms).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DefinitionCatalogue.h"
#include "catalogue/ItemDatabaseV32.h"
#include "catalogue/VIDItemListsV32.h"
#include "engine/Component.h"
#include "engine/RandomSource.h"

namespace ItemSystem {

struct ItemCatalogueTraits {
    using Database = ItemDatabaseV32;
    using Lists = VIDItemListsV32;
    using Record = ItemBase;
    using Type = ItemType;
    using Subtype = ItemSubtypeV25;
    static constexpr std::string_view listsName = VIDItemListsV32::itemListsName;
    static std::shared_ptr<VIDItemListsV32> ReadLists(std::string_view path, catalogue::AssetReader& reader);
    static std::shared_ptr<ItemDatabaseV32> ReadDatabase(std::string_view path, std::string_view listsPath,
                                                         std::shared_ptr<VIDItemListsV32> lists,
                                                         catalogue::AssetReader& reader);
    static int32_t IdOf(const ItemBase& item) { return item.itemID; }
    static const std::vector<int32_t>& IdsOf(const ItemSubtypeV25& subtype) { return subtype.itemIDs; }
    static std::shared_ptr<ItemBase> ById(const ItemDatabaseV32& db, int32_t id, ItemType type) {
        return db.GetItem(id, type);
    }
    static std::shared_ptr<ItemBase> ByName(const ItemDatabaseV32& db, std::string_view name, ItemType type) {
        return db.GetItem(name, type);
    }
    static std::shared_ptr<ItemBase> Random(const ItemDatabaseV32& db, ItemType type) {
        return db.GetRandomItem(type);
    }
};

class ItemSystemUtility : public engine::Component {
    using Catalogue = catalogue::DefinitionCatalogue<ItemCatalogueTraits>;

  public:
    inline static std::shared_ptr<ItemDatabaseV32> itemDatabase;
    inline static std::shared_ptr<VIDItemListsV32> vidLists;

    void Awake() override { LoadItemDatabase(); }

    // Loads whichever of the two assets is not loaded yet. All or nothing: on
    // an error in either file both stay as they were, the errors are logged
    // (file, path inside it, field) and the result is false.
    static bool LoadItemDatabase();
    // Forgets both assets, so the next load reads the files again.
    static void UnloadItemDatabase();

    // A blank record of the type's class; null outside the enumeration.
    static std::shared_ptr<ItemBase> NewRecordOf(ItemType type);

    static std::shared_ptr<ItemBase> GetItemCopy(int32_t id, ItemType type) {
        return Catalogue::CopyInto(NewRecordOf(type), Catalogue::ById(itemDatabase.get(), id, type));
    }
    static std::shared_ptr<ItemBase> GetItemCopy(std::string_view itemName, ItemType type) {
        return Catalogue::CopyInto(NewRecordOf(type), Catalogue::ByName(itemDatabase.get(), itemName, type));
    }
    static std::shared_ptr<ItemBase> GetRandomItemCopy(ItemType type) {
        return Catalogue::CopyInto(NewRecordOf(type), Catalogue::Random(itemDatabase.get(), type));
    }
    static std::shared_ptr<ItemBase> GetRandomItemCopy(std::string_view subtypeName, ItemType mainType) {
        return Catalogue::RandomCopyOfSubtype(itemDatabase.get(), vidLists.get(), NewRecordOf(mainType),
                                              subtypeName, mainType);
    }

    template <typename T>
    static std::shared_ptr<T> GetItemCopy(int32_t id, ItemType type) {
        return Catalogue::CopyInto(std::make_shared<T>(), Catalogue::ById(itemDatabase.get(), id, type));
    }
    template <typename T>
    static std::shared_ptr<T> GetItemCopy(std::string_view itemName, ItemType type) {
        return Catalogue::CopyInto(std::make_shared<T>(),
                                   Catalogue::ByName(itemDatabase.get(), itemName, type));
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomItemCopy(ItemType type) {
        return Catalogue::CopyInto(std::make_shared<T>(), Catalogue::Random(itemDatabase.get(), type));
    }
    // No subtype of that name and type: the blank record, not null.
    template <typename T>
    static std::shared_ptr<T> GetRandomItemCopy(std::string_view subtypeName, ItemType mainType) {
        return Catalogue::RandomCopyOfSubtype(itemDatabase.get(), vidLists.get(), std::make_shared<T>(),
                                              subtypeName, mainType);
    }
    // One of the names drawn at random first; an empty list matches no subtype.
    template <typename T>
    static std::shared_ptr<T> GetRandomItemCopy(ItemType mainType,
                                                const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return std::make_shared<T>();
        return GetRandomItemCopy<T>(Catalogue::DrawName(subtypesToCheck), mainType);
    }

    // Copies of the type's definitions in list order; empty outside the enumeration.
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllTypeItems(ItemType type) {
        return Catalogue::template AllOfType<T>(vidLists.get(), type);
    }
    // Copies of the subtype's definitions in list order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllSubtypeItems(std::string_view subtypeName,
                                                              ItemType mainType) {
        return Catalogue::template AllOfSubtype<T>(vidLists.get(), subtypeName, mainType);
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllSubtypeItems(
        ItemType mainType, const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return {};
        return GetAllSubtypeItems<T>(Catalogue::DrawName(subtypesToCheck), mainType);
    }

    // The stored definitions themselves; null when absent or not a T.
    template <typename T>
    static std::shared_ptr<T> GetItemOriginal(int32_t id, ItemType type) {
        return std::dynamic_pointer_cast<T>(Catalogue::ById(itemDatabase.get(), id, type));
    }
    template <typename T>
    static std::shared_ptr<T> GetItemOriginal(std::string_view itemName, ItemType type) {
        return std::dynamic_pointer_cast<T>(Catalogue::ByName(itemDatabase.get(), itemName, type));
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomItemOriginal(ItemType type) {
        return std::dynamic_pointer_cast<T>(Catalogue::Random(itemDatabase.get(), type));
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomItemOriginal(std::string_view subtypeName, ItemType mainType) {
        return Catalogue::template RandomOriginalOfSubtype<T>(itemDatabase.get(), vidLists.get(), subtypeName,
                                                              mainType);
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomItemOriginal(ItemType mainType,
                                                    const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return nullptr;
        return GetRandomItemOriginal<T>(Catalogue::DrawName(subtypesToCheck), mainType);
    }
};

}  // namespace ItemSystem
