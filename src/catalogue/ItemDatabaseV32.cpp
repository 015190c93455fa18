#include "catalogue/ItemDatabaseV32.h"

#include <algorithm>
#include <string>

#include "engine/DiagnosticLog.h"
#include "engine/RandomSource.h"

namespace ItemSystem {

namespace {

void LogNotFound(ItemType type, const std::string& what, const std::string& key) {
    engine::DiagnosticLog::error("Item of Type '" + ItemTypeName(type) + "' and of " + what + " '" + key +
                                 "' Does NOT exist");
}

bool HasDefinition(const VIDItemListsV32& lists, int32_t id, ItemType type) {
    auto list = lists.ListOf(type);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [id](const auto& item) { return item->itemID == id; });
}

}  // namespace

bool ItemDatabaseV32::ItemExists(int32_t id) const {
    if (!autoVidLists) return false;
    const auto& ids = autoVidLists->usedIDs;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int32_t ItemDatabaseV32::GetNewID(ItemType IDType) {
    int32_t candidate = 1;
    while (ItemExists(candidate)) ++candidate;
    AddID(candidate, IDType);
    return candidate;
}

void ItemDatabaseV32::AddID(int32_t id, ItemType type) {
    if (!autoVidLists) return;
    autoVidLists->usedIDs.push_back(id);
    autoVidLists->typesOfUsedIDs.push_back(type);
}

void ItemDatabaseV32::DeleteID(int32_t id) {
    if (!autoVidLists) return;
    auto& ids = autoVidLists->usedIDs;
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return;
    const auto index = it - ids.begin();
    ids.erase(it);
    auto& types = autoVidLists->typesOfUsedIDs;
    if (index < static_cast<std::ptrdiff_t>(types.size())) types.erase(types.begin() + index);
}

int32_t ItemDatabaseV32::GetItemIndex(int32_t id, ItemType type) const {
    if (!ItemExists(id)) return -1;
    auto list = autoVidLists->ListOf(type);
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i]->itemID == id) return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<ItemBase> ItemDatabaseV32::GetItem(int32_t id, ItemType type) const {
    if (ItemExists(id)) {
        if (auto list = autoVidLists->ListOf(type))
            for (const auto& item : *list)
                if (item->itemID == id) return item;
    }
    LogNotFound(type, "ID", std::to_string(id));
    return nullptr;
}

std::shared_ptr<ItemBase> ItemDatabaseV32::GetItem(std::string_view itemName, ItemType type) const {
    if (autoVidLists) {
        if (auto list = autoVidLists->ListOf(type))
            for (const auto& item : *list)
                if (item->itemName == itemName) return item;
    }
    LogNotFound(type, "Name", std::string(itemName));
    return nullptr;
}

std::shared_ptr<ItemBase> ItemDatabaseV32::GetRandomItem(ItemType type) const {
    auto list = autoVidLists ? autoVidLists->ListOf(type) : std::nullopt;
    if (!list) {
        engine::DiagnosticLog::error(ItemTypeName(type) +
                                     " type was not found, did you forget to add a check for it?");
        return nullptr;
    }
    if (list->empty()) {
        engine::DiagnosticLog::error(ItemTypeName(type) + " has no items in it");
        return nullptr;
    }
    const int32_t index = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(list->size()));
    return (*list)[static_cast<std::size_t>(index)];
}

void ItemDatabaseV32::AddMissingIDs() {
    if (!autoVidLists) return;
    // Where two kinds share an ID, the first kind in this order owns the entry.
    static constexpr ItemType kOrder[] = {
        ItemType::ItemWeapon,   ItemType::ItemArmor,     ItemType::ItemRing, ItemType::ItemHelmet,
        ItemType::ItemNecklace, ItemType::ItemSubWeapon, ItemType::ItemEtc,  ItemType::ItemBracelet};
    for (ItemType type : kOrder) {
        const auto list = *autoVidLists->ListOf(type);
        for (const auto& item : list)
            if (!ItemExists(item->itemID)) AddID(item->itemID, type);
    }
}

void ItemDatabaseV32::RemoveExtraIDs() {
    if (!autoVidLists) return;
    auto& ids = autoVidLists->usedIDs;
    auto& types = autoVidLists->typesOfUsedIDs;
    for (std::size_t i = ids.size(); i-- > 0;) {
        const ItemType type = i < types.size() ? types[i] : static_cast<ItemType>(-1);
        if (HasDefinition(*autoVidLists, ids[i], type)) continue;
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < types.size()) types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace ItemSystem
