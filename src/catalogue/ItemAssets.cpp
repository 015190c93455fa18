/*
 * Turns the item definition JSON into a lists asset and checks it before handing it out.
 * ReadItemLists opens the file and runs ReadList once per item kind, passing a small reader
 * function for the fields that kind adds to the base ones. The ID registry is read next, and
 * CheckRegistered then compares it with the lists. Errors are gathered in the one AssetReader
 * passed through all steps, and reading goes on after a bad record, so a single load can report
 * faults from several lists; the result is given out only if there were none.
 */
#include "catalogue/ItemAssets.h"

#include <algorithm>
#include <set>
#include <string>

#include "catalogue/CatalogueEnumNames.h"
#include "catalogue/DefinitionAssetReading.h"

namespace catalogue {

using namespace ItemSystem;
using engine::Json;

namespace {

// Highest grade accepted, inclusive: 5 passes and 6 is an error. The message in ReadList spells
// the range out as text, so both must change together.
constexpr int kGradeMax = 5;

// The item gets a list object even when the record has no `sale` array, so `sale` is then empty
// and not null. An entry that is not an object is skipped, while one with a negative price is
// reported and still stored; the error keeps the whole asset from being returned.
void ReadSale(AssetReader& r, const Json& record, const std::string& path, ItemBase& item) {
    const Json* list = r.Array(record, path, "sale", false);
    auto sale = std::make_shared<SaleList>();
    if (list) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string p = At(path + "/sale", i);
            const Json& entry = (*list)[i];
            if (!r.RequireObject(entry, p)) continue;
            r.CheckKeys(entry, p, {"Goods", "Price"});
            ::Sale price;
            r.Enum(entry, p, "Goods", price.Goods, Names(kGoodsNames));
            r.Int(entry, p, "Price", price.Price, true);
            if (price.Price < 0) r.Error(p + "/Price", "a price is never negative");
            sale->push_back(price);
        }
    }
    item.sale = std::move(sale);
}

// Reads the fields common to all kinds. The item type is not among them: ReadList sets it from the
// list the record stands in.
void ReadBase(AssetReader& r, const Json& record, const std::string& path, ItemBase& item) {
    r.Int(record, path, "itemID", item.itemID, true);
    r.String(record, path, "itemName", item.itemName, true);
    r.String(record, path, "itemDescription", item.itemDescription);
    r.String(record, path, "itemAtlas", item.itemAtlas);
    r.String(record, path, "itemIcon", item.itemIcon);
    r.Int(record, path, "itemTypeindex", item.itemTypeindex);
    r.Int(record, path, "identifaier", item.identifaier);
    r.Int(record, path, "itemGrade", item.itemGrade);
    ReadSale(r, record, path, item);
}

// The keys ReadBase and ReadSale read, as a macro so that they can be pasted into a braced key
// list next to a kind's own keys. A base field added to ReadBase needs its key here too, or the
// key check of each kind will not know it.
#define BASE_KEYS                                                                                     \
    "itemID", "itemName", "itemDescription", "itemAtlas", "itemIcon", "itemTypeindex", "identifaier", \
        "itemGrade", "sale"

// One record of a list: its kind's fields as well as the base ones. The list
// gives the type (skins have none); a record names none.
template <typename T, typename ReadKind>
void ReadList(AssetReader& r, const Json& root, std::string_view key, std::optional<ItemType> type,
              std::vector<std::shared_ptr<T>>& out, ReadKind readKind) {
    // Starts empty for each list, so a ring and a helmet may share an ID but two rings may not.
    std::set<int32_t> seen;
    ReadRecords(r, root, key, out, [&](const Json& record, const std::string& path, T& item) {
        ReadBase(r, record, path, item);
        readKind(record, path, item);
        // Replaces the type the record's constructor set. Where the list has no type, the
        // constructor's value stays.
        if (type) item.itemType = *type;
        if (!seen.insert(item.itemID).second)
            r.Error(path + "/itemID", std::to_string(item.itemID) + " appears twice in " + std::string(key));
        if (item.itemGrade < 0 || item.itemGrade > kGradeMax)
            r.Error(path + "/itemGrade", "grade " + std::to_string(item.itemGrade) + " is outside 0 to 5");
    });
}

// Builds the field reader for equipment with just three stat records. Member pointers say where
// each record goes, so one template serves armour, helmets, bracelets, necklaces and sub-weapons,
// each with its own field names. The returned function copies the pointers but refers to `r`,
// which must outlive it; the key strings must as well, and the literals passed here do.
template <typename T>
auto EquipmentReader(AssetReader& r, Stat T::*base, Stat T::*grade, Stat T::*mul, const char* baseKey,
                     const char* gradeKey, const char* mulKey) {
    return [=, &r](const Json& record, const std::string& path, T& item) {
        r.CheckKeys(record, path, {BASE_KEYS, baseKey, gradeKey, mulKey});
        r.StatRecord(record, path, baseKey, item.*base);
        r.StatRecord(record, path, gradeKey, item.*grade);
        r.StatRecord(record, path, mulKey, item.*mul);
    };
}

// Equipment whose kind also names one enumerated field (a weapon's type, a
// ring's target).
template <typename T, typename E>
auto KindEquipmentReader(AssetReader& r, E T::*kind, const char* kindKey, EnumNames<E> kindNames,
                         Stat T::*base, Stat T::*grade, Stat T::*mul, const char* baseKey,
                         const char* gradeKey, const char* mulKey) {
    return [=, &r](const Json& record, const std::string& path, T& item) {
        r.CheckKeys(record, path, {BASE_KEYS, kindKey, baseKey, gradeKey, mulKey});
        r.Enum(record, path, kindKey, item.*kind, kindNames);
        r.StatRecord(record, path, baseKey, item.*base);
        r.StatRecord(record, path, gradeKey, item.*grade);
        r.StatRecord(record, path, mulKey, item.*mul);
    };
}

// A definition whose ID is not registered could never be found by ID.
void CheckRegistered(AssetReader& r, const VIDItemListsV32& lists) {
    // Indexed by the numeric value of ItemType, so the names must stand in the enum's order;
    // otherwise an error would point to the wrong list. Skins have no type and are not checked.
    static constexpr std::string_view kKeys[] = {"autoItemWeapon",    "autoItemArmor",    "autoItemRing",
                                                 "autoItemHelmet",    "autoItemBracelet", "autoItemNecklace",
                                                 "autoItemSubWeapon", "autoItemEtc"};
    for (int t = 0; t < ITEM_TYPE_COUNT; ++t) {
        // ListOf is dereferenced unchecked, so each value below ITEM_TYPE_COUNT must have a list.
        // Only the presence of the ID is tested: one registered under another type passes.
        const auto list = *lists.ListOf(static_cast<ItemType>(t));
        for (std::size_t i = 0; i < list.size(); ++i)
            if (std::find(lists.usedIDs.begin(), lists.usedIDs.end(), list[i]->itemID) == lists.usedIDs.end())
                r.Error(At("/" + std::string(kKeys[t]), i) + "/itemID",
                        std::to_string(list[i]->itemID) + " is not in usedIDs");
    }
    for (std::size_t i = 0; i < lists.subtypes.size(); ++i)
        for (std::size_t k = 0; k < lists.subtypes[i].itemIDs.size(); ++k) {
            // A subtype may name only items of its own type. A ring subtype that lists ID 7 is an
            // error if 7 exists only among the weapons.
            const int32_t id = lists.subtypes[i].itemIDs[k];
            const auto list = *lists.ListOf(lists.subtypes[i].type);
            if (std::none_of(list.begin(), list.end(), [id](const auto& item) { return item->itemID == id; }))
                r.Error(At(At("/subtypes", i) + "/itemIDs", k), std::to_string(id) +
                                                                    " names no definition of type " +
                                                                    ItemTypeName(lists.subtypes[i].type));
        }
}

}  // namespace

// Gives null at once if the file cannot be opened. After that there is no early return: all lists
// are read even if the first has errors, and the outcome is decided at the end.
std::shared_ptr<VIDItemListsV32> ReadItemLists(std::string_view resourcePath, AssetReader& r) {
    std::optional<Json> root = r.Open(CatalogueFile(resourcePath));
    if (!root) return nullptr;
    r.CheckKeys(*root, "",
                {"version", "autoItemWeapon", "autoItemArmor", "autoItemRing", "autoItemSkin", "autoItemEtc",
                 "autoItemHelmet", "autoItemNecklace", "autoItemSubWeapon", "autoItemBracelet", "usedIDs",
                 "typesOfUsedIDs", "subtypes", "typeGroups"});
    auto lists = std::make_shared<VIDItemListsV32>();

    ReadList(r, *root, "autoItemWeapon", ItemType::ItemWeapon, lists->autoItemWeapon,
             KindEquipmentReader(r, &ItemWeapon::weaponType, "weaponType", Names(kWeaponTypeNames),
                                 &ItemWeapon::weaponBaseStat, &ItemWeapon::weaponGradeStat,
                                 &ItemWeapon::weaponMulStat, "weaponBaseStat", "weaponGradeStat",
                                 "weaponMulStat"));
    ReadList(r, *root, "autoItemArmor", ItemType::ItemArmor, lists->autoItemArmor,
             EquipmentReader(r, &ItemArmor::armorBaseStat, &ItemArmor::armorGradeStat,
                             &ItemArmor::armorMulStat, "armorBaseStat", "armorGradeStat", "armorMulStat"));
    ReadList(r, *root, "autoItemRing", ItemType::ItemRing, lists->autoItemRing,
             KindEquipmentReader(r, &ItemRing::attackTargetType, "attackTargetType",
                                 Names(kAttackTargetNames), &ItemRing::ringBaseStat, &ItemRing::ringGradeStat,
                                 &ItemRing::ringMulStat, "ringBaseStat", "ringGradeStat", "ringMulStat"));
    // The asset spells these keys `helmat`, like the fields. The strings must match the file, so
    // renaming the fields alone leaves the format unchanged.
    ReadList(
        r, *root, "autoItemHelmet", ItemType::ItemHelmet, lists->autoItemHelmet,
        EquipmentReader(r, &ItemHelmet::helmatBaseStat, &ItemHelmet::helmatGradeStat,
                        &ItemHelmet::helmatMulStat, "helmatBaseStat", "helmatGradeStat", "helmatMulStat"));
    ReadList(r, *root, "autoItemBracelet", ItemType::ItemBracelet, lists->autoItemBracelet,
             EquipmentReader(r, &ItemBracelet::braceletBaseStat, &ItemBracelet::braceletGradeStat,
                             &ItemBracelet::braceletMulStat, "braceletBaseStat", "braceletGradeStat",
                             "braceletMulStat"));
    ReadList(r, *root, "autoItemNecklace", ItemType::ItemNecklace, lists->autoItemNecklace,
             EquipmentReader(r, &ItemNecklace::necklaceBaseStat, &ItemNecklace::necklaceGradeStat,
                             &ItemNecklace::necklaceMulStat, "necklaceBaseStat", "necklaceGradeStat",
                             "necklaceMulStat"));
    ReadList(r, *root, "autoItemSubWeapon", ItemType::ItemSubWeapon, lists->autoItemSubWeapon,
             EquipmentReader(r, &ItemSubWeapon::subWeaponBaseStat, &ItemSubWeapon::subWeaponGradeStat,
                             &ItemSubWeapon::subWeaponMulStat, "subWeaponBaseStat", "subWeaponGradeStat",
                             "subWeaponMulStat"));
    // This kind has no fields of its own, so its reader only checks that the record holds nothing
    // but base keys.
    ReadList(r, *root, "autoItemEtc", ItemType::ItemEtc, lists->autoItemEtc,
             [&r](const Json& record, const std::string& path, ItemBase&) {
                 r.CheckKeys(record, path, {BASE_KEYS});
             });
    // Skins carry no item type; their list is read for completeness only.
    if (engine::JsonChild(*root, "autoItemSkin"))
        ReadList(r, *root, "autoItemSkin", std::nullopt, lists->autoItemSkin,
                 [&r](const Json& record, const std::string& path, ItemSkin& item) {
                     r.CheckKeys(
                         record, path,
                         {BASE_KEYS, "targetSkinAll", "targetSkinBlueming", "isSkinNotAvailablePurchased"});
                     r.Bool(record, path, "targetSkinAll", item.targetSkinAll);
                     r.Bool(record, path, "targetSkinBlueming", item.targetSkinBlueming);
                     r.Bool(record, path, "isSkinNotAvailablePurchased", item.isSkinNotAvailablePurchased);
                 });
    // Fills usedIDs, the types, the subtypes and the type groups through the reader shared with
    // skills; the member pointer tells it where a subtype keeps its IDs.
    ReadDefinitionRegistry(r, *root, *lists, Names(kItemTypeNames), "itemIDs", &ItemSubtypeV25::itemIDs);
    // Needs both the lists and the registry, so it comes last. It is skipped after any error,
    // since a record or type that failed to read would only bring follow-on reports and the checks
    // rely on valid subtype types.
    if (r.ok()) CheckRegistered(r, *lists);
    return r.ok() ? lists : nullptr;
}

// `lists` is taken by value and moved on; a caller that still needs the asset passes a copy of its
// pointer.
std::shared_ptr<ItemDatabaseV32> ReadItemDatabase(std::string_view resourcePath, std::string_view listsPath,
                                                  std::shared_ptr<VIDItemListsV32> lists, AssetReader& r) {
    return ReadDefinitionDatabase<ItemDatabaseV32>(resourcePath, listsPath, std::move(lists), r);
}

}  // namespace catalogue
