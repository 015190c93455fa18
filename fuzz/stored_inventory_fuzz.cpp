// Fuzzes the two readers of an inventory text. The first byte picks the
// reader: even - the profile's own list, stored under INVENTORY_ITEM and
// loaded as a start loads it; odd - the inventory of a cloud record, given to
// GenerateInventoryFromJson over a device that owns three items. The rest is
// the text.
//
// What each reader promises: a text that is not an array of records is never
// lost (the stored text stays and is copied to its backup key) nor taken over
// the device's items, and is reported; records that name no item are skipped,
// and reported; what is loaded is saved back as it reads, so a second load
// gives the same inventory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_Equipment_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "server/QVServerAction.h"

namespace {

using fuzzing::Check;
using P = DB_PlayerGameData;

constexpr int32_t WEAPON = 100000, SUB_WEAPON = 100006;

// Every item held names an entry of the catalogue, within the bounds a load keeps.
void CheckHeldItems(const P& p) {
    for (const P::EquipmentEntry& entry : p.listEquipment) {
        Check(entry.item != nullptr);
        const SC_EquipmentItem& item = *entry.item;
        Check(item.iItemType >= WEAPON && item.iItemType <= SUB_WEAPON);
        Check(item.iItemGrade >= 0 && item.iItemGrade <= DB_Item::ITEM_TYPE_EQUIPMENT_GRADE_MAX);
        const auto kind = static_cast<DB_Item::ITEM_TYPE_EQUIPMENT>(item.iItemType);
        Check(item.iItemCode >= 0 &&
              item.iItemCode < DB_Item::EquipmentCountOfSlot(DB_Item::EquipmentSlot(kind)));
        Check(item.iItemLevel <= DB_Item::GRADE_MAX_LEVEL[static_cast<size_t>(item.iItemGrade)]);
        Check(item.iItemEquiped >= DB_Item::UNEQUIPED);
    }
}

// The records a reader keeps of a parsed text: those that name an item.
size_t Usable(const std::vector<DB_Equipment_Json>& records, bool skipNonPositiveKinds) {
    size_t usable = 0;
    for (const DB_Equipment_Json& r : records)
        if (!(skipNonPositiveKinds && r.T <= 0) && P::InventoryRecordProblem(r).empty()) ++usable;
    return usable;
}

void StoredList(fuzzing::Game& game, const std::string& text) {
    game.profile.setString(P::AccountKey(QVConfig::INVENTORY_ITEM), text);
    game.profile.save();
    P& p = P::Ins();
    p.LoadEquipmentItemFromDBToList(true);
    CheckHeldItems(p);

    if (text == "null") {  // no inventory yet: the first-account weapon, saved at once
        Check(p.listEquipment.size() == 1);
        Check(game.SavedText(QVConfig::INVENTORY_ITEM) == DB_Equipment_Json::WriteList(p.InventoryRecords()));
        return;
    }
    // The load itself writes nothing over the stored text.
    Check(game.SavedText(QVConfig::INVENTORY_ITEM) == text);
    if (!fuzzing::IsJsonArray(text)) {
        Check(p.listEquipment.empty());
        Check(p.InventoryLoadFailed());
        Check(game.BackedUp(P::INVENTORY_ITEM_BACKUP, text));
        Check(game.Logged({"LoadEquipmentItemFromDBToList", "unreadable"}));
        // An empty inventory is never saved over the unread text.
        p.SaveEquipmentItemFromListToDB();
        Check(game.SavedText(QVConfig::INVENTORY_ITEM) == text);
        return;
    }
    const auto records = DB_Equipment_Json::ParseList(text, nullptr);
    Check(records.has_value());
    const size_t usable = Usable(*records, true);
    Check(p.listEquipment.size() == usable);
    size_t named = 0;  // records of a positive kind, which are read, named or not
    for (const DB_Equipment_Json& r : *records) named += r.T > 0 ? 1 : 0;
    if (usable < named) {
        Check(game.BackedUp(P::INVENTORY_ITEM_BACKUP, text));
        Check(game.Logged({"LoadEquipmentItemFromDBToList", "skipped"}));
    }

    // Saved and loaded again, the inventory is the same; a list of two items or
    // fewer then loads all equipped, as any short list does.
    std::vector<DB_Equipment_Json> loaded = p.InventoryRecords();
    const std::string saved = p.SaveEquipmentItemFromListToDB();
    Check(game.SavedText(QVConfig::INVENTORY_ITEM) == saved);
    if (loaded.size() <= 2)
        for (DB_Equipment_Json& r : loaded) r.E = DB_Item::EQUIPED;
    p.LoadEquipmentItemFromDBToList(true);
    Check(p.InventoryRecords() == loaded);
}

void CloudList(fuzzing::Game& game, const std::string& text) {
    P& p = P::Ins();
    p.MakeInventoryItem(DB_Item::EQUIPED, WEAPON, 1, 1, 1, true, false);
    p.MakeInventoryItem(DB_Item::UNEQUIPED, WEAPON + 1, 2, 1, 3, true, false);
    p.MakeInventoryItem(DB_Item::UNEQUIPED, WEAPON + 2, 2, 2, 4, true, false);
    p.SaveEquipmentItemFromListToDB();
    const std::vector<DB_Equipment_Json> device = p.InventoryRecords();
    const std::string deviceText = game.SavedText(QVConfig::INVENTORY_ITEM);
    game.log.clear();

    QVServerAction::Ins().GenerateInventoryFromJson(text);
    CheckHeldItems(p);
    const auto records = DB_Equipment_Json::ParseList(text, nullptr);
    Check(records.has_value() == fuzzing::IsJsonArray(text));
    const size_t usable = records ? Usable(*records, false) : 0;
    if (usable == 0) {
        // Nothing that names an item: the device's inventory stays, stored and held.
        Check(p.InventoryRecords() == device);
        Check(game.SavedText(QVConfig::INVENTORY_ITEM) == deviceText);
        if (!records) Check(game.Logged({"CloudLoadToSaveClinet", "inventory not restored"}));
        if (records && !records->empty()) Check(game.Logged({"CloudLoadToSaveClinet", "no inventory entry"}));
        return;
    }
    Check(p.listEquipment.size() == usable);
    if (usable < records->size()) Check(game.Logged({"CloudLoadToSaveClinet", "skipped"}));
    Check(game.SavedText(QVConfig::INVENTORY_ITEM) == DB_Equipment_Json::WriteList(p.InventoryRecords()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::LoadShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzzing::Game game;
    const std::string text = fuzzing::Text(data + 1, size - 1);
    if (data[0] & 1)
        CloudList(game, text);
    else
        StoredList(game, text);
    return 0;
}
