#pragma once
// The item catalogue's access point: loads the two definition assets once and
// hands out copies by ID, by name, at random or as whole typed lists. A copy
// has its own stat records and shares the definition's price list. Lookups
// that match nothing give null (an empty list for the list forms).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ItemDatabaseV32.h"
#include "catalogue/VIDItemListsV32.h"
#include "engine/Component.h"
#include "engine/RandomSource.h"

namespace ItemSystem {

class ItemSystemUtility : public engine::Component {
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

    static std::shared_ptr<ItemBase> GetItemCopy(int32_t id, ItemType type);
    static std::shared_ptr<ItemBase> GetItemCopy(std::string_view itemName, ItemType type);
    static std::shared_ptr<ItemBase> GetRandomItemCopy(ItemType type);
    static std::shared_ptr<ItemBase> GetRandomItemCopy(std::string_view subtypeName, ItemType mainType);

    template <typename T>
    static std::shared_ptr<T> GetItemCopy(int32_t id, ItemType type) {
        return CopyInto(std::make_shared<T>(), itemDatabase ? itemDatabase->GetItem(id, type) : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetItemCopy(std::string_view itemName, ItemType type) {
        return CopyInto(std::make_shared<T>(),
                        itemDatabase ? itemDatabase->GetItem(itemName, type) : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomItemCopy(ItemType type) {
        return CopyInto(std::make_shared<T>(), itemDatabase ? itemDatabase->GetRandomItem(type) : nullptr);
    }
    // No subtype of that name and type: the blank record, not null.
    template <typename T>
    static std::shared_ptr<T> GetRandomItemCopy(std::string_view subtypeName, ItemType mainType) {
        auto blank = std::make_shared<T>();
        const ItemSubtypeV25* subtype = FindSubtype(subtypeName, mainType);
        if (!subtype) return blank;
        return CopyInto(blank, RandomDefinitionOf(*subtype));
    }
    // One of the names drawn at random first; an empty list matches no subtype.
    template <typename T>
    static std::shared_ptr<T> GetRandomItemCopy(ItemType mainType,
                                                const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return std::make_shared<T>();
        return GetRandomItemCopy<T>(DrawName(subtypesToCheck), mainType);
    }

    // Copies of the type's definitions in list order; empty outside the enumeration.
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllTypeItems(ItemType type) {
        std::vector<std::shared_ptr<T>> result;
        if (!vidLists) return result;
        if (auto list = vidLists->ListOf(type))
            for (const auto& definition : *list)
                result.push_back(CopyInto(std::make_shared<T>(), definition));
        return result;
    }
    // Copies of the subtype's definitions in list order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllSubtypeItems(std::string_view subtypeName,
                                                              ItemType mainType) {
        std::vector<std::shared_ptr<T>> result;
        const ItemSubtypeV25* subtype = FindSubtype(subtypeName, mainType);
        if (!subtype || subtype->itemIDs.empty() || !vidLists) return result;
        if (auto list = vidLists->ListOf(mainType))
            for (const auto& definition : *list) {
                if (result.size() >= subtype->itemIDs.size()) break;
                if (Contains(subtype->itemIDs, definition->itemID))
                    result.push_back(CopyInto(std::make_shared<T>(), definition));
            }
        return result;
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllSubtypeItems(
        ItemType mainType, const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return {};
        return GetAllSubtypeItems<T>(DrawName(subtypesToCheck), mainType);
    }

    // The stored definitions themselves; null when absent or not a T.
    template <typename T>
    static std::shared_ptr<T> GetItemOriginal(int32_t id, ItemType type) {
        return std::dynamic_pointer_cast<T>(itemDatabase ? itemDatabase->GetItem(id, type) : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetItemOriginal(std::string_view itemName, ItemType type) {
        return std::dynamic_pointer_cast<T>(itemDatabase ? itemDatabase->GetItem(itemName, type) : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomItemOriginal(ItemType type) {
        return std::dynamic_pointer_cast<T>(itemDatabase ? itemDatabase->GetRandomItem(type) : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomItemOriginal(std::string_view subtypeName, ItemType mainType) {
        const ItemSubtypeV25* subtype = FindSubtype(subtypeName, mainType);
        return subtype ? std::dynamic_pointer_cast<T>(RandomDefinitionOf(*subtype)) : nullptr;
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomItemOriginal(ItemType mainType,
                                                    const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return nullptr;
        return GetRandomItemOriginal<T>(DrawName(subtypesToCheck), mainType);
    }

  private:
    // The generic copy, then the unique copy of the record's class; null for
    // no definition.
    template <typename T>
    static std::shared_ptr<T> CopyInto(std::shared_ptr<T> record,
                                       const std::shared_ptr<ItemBase>& definition) {
        if (!record || !definition) return nullptr;
        record->UpdateGenericProperties(*definition);
        record->UpdateUniqueProperties(*definition);
        return record;
    }
    static const ItemSubtypeV25* FindSubtype(std::string_view name, ItemType mainType);
    // One of the subtype's IDs at random, looked up; null when it has none.
    static std::shared_ptr<ItemBase> RandomDefinitionOf(const ItemSubtypeV25& subtype);
    static std::string DrawName(const std::vector<std::string>& names);
    static bool Contains(const std::vector<int32_t>& ids, int32_t id);
};

}  // namespace ItemSystem
