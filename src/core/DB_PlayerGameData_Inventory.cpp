/*
 * Keeps the list of owned equipment, pairs each item with its cell on the character screen, and
 * stores the list as text under one key. New items and loaded records both pass through
 * MakeInventoryItem, which builds the item, makes its cell and appends the entry but does not
 * save. The methods that add or remove items then rewrite the whole stored list, while
 * EquipmentAllDelete clears memory only, because loading starts with it. Stored grades and codes
 * count from 1, the fields of an item from 0. A failed load sets inventoryLoadFailed_, which the
 * next save checks before it replaces the stored text.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/ui/UIGrid.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/OS_Support.h"

// The equipment inventory: making, adding, removing, saving and loading owned items.

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

// Draws run from -99999999 to 99999998, which is 199,999,998 values. Negative identifiers are
// ordinary ones, so none of them can serve as a "no item" mark.
constexpr int32_t IDENTIFIER_MIN = -99999999;
constexpr int32_t IDENTIFIER_END = 99999999;  // excluded
// Doubles as the fallback for an absent key and as a stored value: a stored text of exactly "null"
// also counts as no inventory, not as an unreadable one.
constexpr std::string_view NO_INVENTORY = "null";
constexpr size_t FEW_RECORDS = 2;  // this many records or fewer all load equipped

void LogError(std::string_view action, std::string_view details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("DB_PlayerGameData", action, details));
}

// Takes the grade counted from 1, so grade 1 reads entry 0. A grade outside the table yields
// INT32_MAX, which means no cap. The test comes before the cast because grade 0 becomes -1, and
// that would turn into a huge index as size_t.
int32_t MaxLevelOf(int32_t grade1Based) {
    const int32_t grade = grade1Based - 1;
    if (grade < 0 || grade >= static_cast<int32_t>(DB_Item::GRADE_MAX_LEVEL.size())) return INT32_MAX;
    return DB_Item::GRADE_MAX_LEVEL[static_cast<size_t>(grade)];
}

}  // namespace

// Returns an empty string for a usable record, otherwise the first field that fails, worded for
// the log. The kind has to be checked first, since it selects the slot whose item count bounds the
// code. State and level are not judged here; MakeInventoryItem raises a state that is too low and
// caps a level that is too high.
std::string DB_PlayerGameData::InventoryRecordProblem(const DB_Equipment_Json& r) {
    if (r.T < static_cast<int32_t>(Kind::WEAPON) || r.T > static_cast<int32_t>(Kind::SUB_WEAPON))
        return "kind " + std::to_string(r.T);
    // The constant is the highest grade counted from 0 and the record counts from 1, hence the +
    // 1: with a maximum of 5, grades 1 to 6 would pass and 7 would not.
    if (r.G < 1 || r.G > DB_Item::ITEM_TYPE_EQUIPMENT_GRADE_MAX + 1) return "grade " + std::to_string(r.G);
    const int32_t codes = DB_Item::EquipmentCountOfSlot(DB_Item::EquipmentSlot(static_cast<Kind>(r.T)));
    if (r.C < 1 || r.C > codes) return "code " + std::to_string(r.C);
    return {};
}

// ---- Identifiers ---------------------------------------------------------------------

int32_t DB_PlayerGameData::IdentifierCreate() {
    // The result is free among the listed items at this moment but is not reserved; it counts as
    // taken only once an item carrying it is in the list.
    return IdentifierDuplicateCheck(engine::GeneralRandom().nextInt(IDENTIFIER_MIN, IDENTIFIER_END));
}

// Returns the given identifier unchanged if no listed item has it. Otherwise it draws again and
// rescans the whole list, since the new number may clash as well. The loop ends because the list
// is tiny beside the range of numbers.
int32_t DB_PlayerGameData::IdentifierDuplicateCheck(int32_t identifier) {
    for (;;) {
        bool taken = false;
        for (const EquipmentEntry& entry : listEquipment) {
            if (entry.item && entry.item->getIdentifier() == identifier) {
                taken = true;
                break;
            }
        }
        if (!taken) return identifier;
        identifier = engine::GeneralRandom().nextInt(IDENTIFIER_MIN, IDENTIFIER_END);
    }
}

// ---- Making and adding ---------------------------------------------------------------

engine::GameObject& DB_PlayerGameData::InventoryCellParent() {
    // Without a character screen or its grid, the cell is parented to this object, so items can be
    // made before that screen exists.
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    if (screen && screen->Grid_Character_Inventory) return screen->Grid_Character_Inventory->gameObject();
    return gameObject();
}

// Grade and code count from 1 here. With isAddInventory false the caller gets a loose item that
// has no cell, no list entry and so no place in a save. Saving is left to the callers, which lets
// the loader rebuild many items without rewriting the store for each.
std::shared_ptr<SC_EquipmentItem> DB_PlayerGameData::MakeInventoryItem(int32_t EQUIPED, int32_t ITEM_TYPE,
                                                                       int32_t ITEM_GRADE, int32_t ITEM_CODE,
                                                                       int32_t ITEM_UPGRADE,
                                                                       bool isAddInventory,
                                                                       bool isNewEffect) {
    if (EQUIPED < DB_Item::UNEQUIPED) EQUIPED = DB_Item::UNEQUIPED;
    // An upgrade above the grade's cap is lowered to it: with a cap of 20, 25 becomes 20. An
    // unknown grade has no cap, so the value stays.
    if (ITEM_UPGRADE > MaxLevelOf(ITEM_GRADE)) ITEM_UPGRADE = MaxLevelOf(ITEM_GRADE);
    auto item = std::make_shared<SC_EquipmentItem>(EQUIPED, ITEM_TYPE, ITEM_GRADE, ITEM_CODE, ITEM_UPGRADE);
    if (!isAddInventory) return item;

    // The start-up data check refuses a missing or broken cell template, so a
    // cell is always made; should one still fail, the item is kept (and saved)
    // without a cell rather than lost.
    engine::GameObject* object =
        engine::Scene::current().Instantiate(QVConfig::URL_INVENTORY_ITEM_SLOT, &InventoryCellParent());
    // Both a missing object and an object without the component end as a null cell, which the code
    // below allows for.
    SC_Equipment* cell = object ? object->GetComponent<SC_Equipment>() : nullptr;
    if (!cell)
        LogError("MakeInventoryItem", "no inventory cell from " +
                                          std::string(QVConfig::URL_INVENTORY_ITEM_SLOT) +
                                          "; the item is kept without one");

    // A worn item goes to its cell and to the character screen; an unworn one only has its cell
    // initialised.
    if (EQUIPED > DB_Item::UNEQUIPED) {
        if (EQUIPED >= DB_Item::EQUIPED) {
            if (cell) cell->Equip(item, EQUIPED);
            // Rings have two places, so a left or right state is passed on to the screen as it is.
            // Anything else is passed as plain EQUIPED, whatever worn state it was stored with.
            // The cell above still receives the original state.
            const bool ringSide = ITEM_TYPE == static_cast<int32_t>(Kind::RING) &&
                                  (EQUIPED == DB_Item::EQUIPED_LEFT || EQUIPED == DB_Item::EQUIPED_RIGHT);
            if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins())
                screen->EquipmentItemEquip(item, ringSide ? EQUIPED : DB_Item::EQUIPED);
        }
    } else if (cell) {
        // The only use of isNewEffect, so an item that arrives worn ignores the flag.
        cell->Init(item, isNewEffect);
    }
    // Appended even when the cell is null, because saving works from the item alone. This comes
    // after the equipping, so code run by those calls does not find the item in the list yet.
    listEquipment.push_back({engine::Ref<SC_Equipment>(cell), item});
    return item;
}

// This form expects grade and code counted from 0 and adds 1 to each. Stored records already count
// from 1, which is why the loader calls the other form with its fields unchanged.
std::shared_ptr<SC_EquipmentItem> DB_PlayerGameData::MakeInventoryItem(
    const DB_Equipment_Json& dbEquipmentJson, bool isAddInventory, bool isNewEffect) {
    return MakeInventoryItem(dbEquipmentJson.E, dbEquipmentJson.T, dbEquipmentJson.G + 1,
                             dbEquipmentJson.C + 1, dbEquipmentJson.U, isAddInventory, isNewEffect);
}

// Touches the display only and does nothing without a character screen, so callers can use it
// whether or not the screen exists.
void DB_PlayerGameData::RefreshInventoryScreen() {
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    if (!screen) return;
    if (screen->Grid_Character_Inventory) screen->Grid_Character_Inventory->repositionNow = true;
    screen->ViewInventoryEquipmentItemEuqip();
    screen->UIManagerMainCharacterItem_LC();
}

// The save writes the whole list and runs even with isAddInventory false. In that case the new
// item is not part of it, and the returned pointer is what keeps the item alive.
std::shared_ptr<SC_EquipmentItem> DB_PlayerGameData::AddEquipmentItemFromGetting(
    int32_t EQUIPED, int32_t ITEM_TYPE, int32_t ITEM_GRADE, int32_t ITEM_CODE, int32_t ITEM_UPGRADE,
    bool isAddInventory) {
    auto item =
        MakeInventoryItem(EQUIPED, ITEM_TYPE, ITEM_GRADE, ITEM_CODE, ITEM_UPGRADE, isAddInventory, true);
    RefreshInventoryScreen();
    SaveEquipmentItemFromListToDB();
    return item;
}

// Builds a new item from the values of the given one. The item's fields count from 0, so a grade
// of 2 is passed as 3. The identifier is not handed over.
std::shared_ptr<SC_EquipmentItem> DB_PlayerGameData::AddEquipmentItemFromGetting(
    const SC_EquipmentItem& euipmentIte) {
    auto item = MakeInventoryItem(euipmentIte.iItemEquiped, euipmentIte.iItemType, euipmentIte.iItemGrade + 1,
                                  euipmentIte.iItemCode + 1, euipmentIte.iItemLevel, true, false);
    RefreshInventoryScreen();
    SaveEquipmentItemFromListToDB();
    return item;
}

// A negative kind means there is nothing to give: no item is made and nothing is saved.
void DB_PlayerGameData::NewbiewItemSetting(int32_t EQUIP, int32_t ITEM_TYPE, int32_t ITEM_GRADE,
                                           int32_t ITEM_CODE, int32_t ITEM_UPGRADE) {
    if (ITEM_TYPE < 0) return;
    AddEquipmentItemFromGetting(EQUIP, ITEM_TYPE, ITEM_GRADE, ITEM_CODE, ITEM_UPGRADE, true);
}

void DB_PlayerGameData::EquipmentItemEquip(const SC_EquipmentItem& euipmentIte) {
    (void)euipmentIte.iItemType;  // the character screen does the equipping
}

// ---- Removing ------------------------------------------------------------------------

void DB_PlayerGameData::SubEquipmentItem(
    const std::vector<std::shared_ptr<SC_EquipmentItem>>& equipmentItem) {
    // Each given item removes at most one entry. Grade, code, kind and identifier are compared
    // instead of pointers, so a separate object with the same values also finds its entry. Null
    // pointers and items not in the list are passed over.
    for (const auto& given : equipmentItem) {
        if (!given) continue;
        for (auto it = listEquipment.begin(); it != listEquipment.end(); ++it) {
            const SC_EquipmentItem* held = it->item.get();
            if (held && held->iItemGrade == given->iItemGrade && held->iItemCode == given->iItemCode &&
                held->iItemType == given->iItemType && held->getIdentifier() == given->getIdentifier()) {
                if (SC_Equipment* cell = it->cell.get())
                    engine::Scene::current().Destroy(&cell->gameObject());
                // Erasing invalidates the iterator, so the loop has to be left right after it.
                listEquipment.erase(it);
                break;
            }
        }
    }
    if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
        screen && screen->Grid_Character_Inventory)
        screen->Grid_Character_Inventory->repositionNow = true;
    // One save after the whole batch, so removing ten items writes the store once.
    SaveEquipmentItemFromListToDB();
}

// Empties the list, the worn slots and the grid but leaves the stored text alone. The loader calls
// this before it reads that text, so a save added here could overwrite the inventory about to be
// loaded. The cells are destroyed before the list is cleared, since the list is what leads to
// them.
void DB_PlayerGameData::EquipmentAllDelete() {
    engine::Scene& scene = engine::Scene::current();
    for (const EquipmentEntry& entry : listEquipment)
        if (SC_Equipment* cell = entry.cell.get()) scene.DestroyImmediate(&cell->gameObject());
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    if (screen) {
        for (engine::Ref<SC_Equipment>* slot :
             {&screen->Equip_Weapon, &screen->Equip_Armor, &screen->Equip_Ring_1, &screen->Equip_Ring_2,
              &screen->Equip_Helmet, &screen->Equip_Bracelet, &screen->Equip_Necklace,
              &screen->Equip_SubWeapon})
            if (*slot) (*slot)->UnEquip();
    }
    listEquipment.clear();
    // Sweeps up whatever still hangs under the grid, including cells that no list entry pointed
    // to.
    if (screen && screen->Grid_Character_Inventory)
        for (const auto& child : screen->Grid_Character_Inventory->gameObject().children())
            scene.Destroy(child.get());
    if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressTabButton_Character();
}

// Unlike EquipmentAllDelete, this ends in a save, so the emptied list normally reaches the store
// as well. After a failed load the save keeps the unread text instead.
void DB_PlayerGameData::AllResetEquipmentItem() {
    engine::Scene& scene = engine::Scene::current();
    while (!listEquipment.empty()) {
        if (SC_Equipment* cell = listEquipment.front().cell.get()) scene.Destroy(&cell->gameObject());
        listEquipment.erase(listEquipment.begin());
    }
    if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
        screen && screen->Grid_Character_Inventory)
        screen->Grid_Character_Inventory->repositionNow = true;
    SaveEquipmentItemFromListToDB();
}

// ---- Saving and loading --------------------------------------------------------------

std::vector<DB_Equipment_Json> DB_PlayerGameData::InventoryRecords() const {
    std::vector<DB_Equipment_Json> records;
    for (const EquipmentEntry& entry : listEquipment) {
        if (!entry.item) continue;
        const SC_EquipmentItem& item = *entry.item;
        // The + 1 turns an item's 0-based grade and code into the stored form: grade 0 is written
        // as 1, and loading hands that 1 to MakeInventoryItem. The identifier is not among the
        // five values, so it does not outlast a reload.
        records.push_back(
            {item.iItemType, item.iItemEquiped, item.iItemGrade + 1, item.iItemCode + 1, item.iItemLevel});
    }
    return records;
}

// Returns the text meant to be in the store afterwards: the new list, or the kept text when an
// empty list meets a failed load.
std::string DB_PlayerGameData::SaveEquipmentItemFromListToDB() {
    listDBEquipmentJson = InventoryRecords();
    std::string text = DB_Equipment_Json::WriteList(listDBEquipmentJson);
    if (OS_Support::LOG_DB) {
        engine::DiagnosticLog::error("listEquipment.Count : " + std::to_string(listEquipment.size()));
        engine::DiagnosticLog::error("serializedObject : " + text);
    }
    if (inventoryLoadFailed_) {
        // The stored text could not be read. An empty inventory never replaces it;
        // items obtained since must be stored, or the next load loses them, and the
        // unread text is safe under the backup key the failed load wrote.
        if (listDBEquipmentJson.empty()) {
            LogError("SaveEquipmentItemFromListToDB", "the unread stored inventory is kept, nothing saved");
            return GetPrefString(QVConfig::INVENTORY_ITEM, NO_INVENTORY);
        }
        // At least one item exists now, so the new list takes over and the guard ends. If that
        // item is later removed, the empty list is saved like any other.
        inventoryLoadFailed_ = false;
    }
    SetPrefString(QVConfig::INVENTORY_ITEM, text);
    return text;
}

// Ends in one of three ways: no stored inventory gives the starter weapon, unreadable text gives
// an empty list plus a backup, and readable text is rebuilt record by record, leaving out those
// that name no existing item.
void DB_PlayerGameData::LoadEquipmentItemFromDBToList(bool deleteAll) {
    if (OS_Support::LOG_DB)
        engine::DiagnosticLog::error(
            "<Color=YELLOW>[ DB_PlayerGameData ] - LoadEquipmentItemFromDBToList - START -</Color>\n");
    if (deleteAll) EquipmentAllDelete();

    const std::string text = GetPrefString(QVConfig::INVENTORY_ITEM, NO_INVENTORY);
    if (text == NO_INVENTORY) {
        inventoryLoadFailed_ = false;
        // The starter weapon is added through the normal path, which also saves, so the next load
        // finds a stored list and does not give it again.
        NewbiewItemSetting(1, static_cast<int32_t>(Kind::WEAPON), 1, 1, 1);
        return;
    }

    std::string error;
    std::optional<std::vector<DB_Equipment_Json>> records = DB_Equipment_Json::ParseList(text, &error);
    // Cleared even when deleteAll is false, so the records replace the list instead of being added
    // to it.
    listEquipment.clear();
    if (!records) {
        // Set before anything else can save: from here on an empty list cannot replace the unread
        // text.
        inventoryLoadFailed_ = true;
        const std::string kept = BackUpPrefString(INVENTORY_ITEM_BACKUP, text);
        LogError("LoadEquipmentItemFromDBToList",
                 "stored inventory unreadable (" + error + "), kept and copied to " +
                     (kept.empty() ? "no backup key (all taken)" : kept) + "; an empty inventory is used");
        listDBEquipmentJson.clear();
        RefreshInventoryScreen();
        return;
    }
    inventoryLoadFailed_ = false;
    listDBEquipmentJson = std::move(*records);

    // The size is that of the parsed list, before unusable records are dropped. Two records both
    // become worn; with three, each keeps its stored state. EQUIPED names no hand, so a ring
    // changed here is sorted out by UnwearItemsInNoSlot below.
    if (listDBEquipmentJson.size() <= FEW_RECORDS)
        for (DB_Equipment_Json& r : listDBEquipmentJson) r.E = DB_Item::EQUIPED;

    // One copy per load is enough, since it holds the full text with every record. It matters
    // because skipped records are not in the list and so disappear from the store at the next
    // save.
    bool backedUp = false;
    for (size_t i = 0; i < listDBEquipmentJson.size(); ++i) {
        const DB_Equipment_Json& r = listDBEquipmentJson[i];
        // Records without a positive kind are passed over silently, with neither a log line nor a
        // backup.
        if (r.T <= 0) continue;
        if (const std::string problem = InventoryRecordProblem(r); !problem.empty()) {
            if (!backedUp) {
                BackUpPrefString(INVENTORY_ITEM_BACKUP, text);
                backedUp = true;
            }
            LogError("LoadEquipmentItemFromDBToList",
                     "record " + std::to_string(i) + " skipped: no item of " + problem);
            continue;
        }
        MakeInventoryItem(r.E, r.T, r.G, r.C, r.U, true, false);
    }
    // Runs once all items are made, as only then is it settled which item each slot shows, and
    // before the screen calls below, so that they work with the corrected states.
    const bool unworn = UnwearItemsInNoSlot();
    if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins()) {
        screen->ViewInventoryEquipmentItemEuqip();
        screen->UIManagerMainCharacterItem_LC();
    }
    // Saves only if a state was corrected, so an ordinary load leaves the stored text as it was.
    if (unworn) SaveEquipmentItemFromListToDB();
}

bool DB_PlayerGameData::UnwearItemsInNoSlot() {
    // A stored state that no slot takes (a ring worn on neither hand, which a list
    // of one or two items gives every ring) would leave the item worn yet in no
    // slot, hidden from the grid: it goes back to the inventory instead.
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    // With no screen there are no slots to compare with, so stored states are left as they are.
    if (!screen) return false;
    bool changed = false;
    for (const EquipmentEntry& entry : listEquipment) {
        if (!entry.item || entry.item->iItemEquiped == DB_Item::UNEQUIPED) continue;
        const std::vector<SC_Equipment*> slots = screen->SlotCellsOfKind(entry.item->iItemType);
        if (slots.empty()) continue;  // a scene without the kind's slot tells nothing
        // Compares the pointers, so a slot showing a different item with equal values does not
        // count as showing this one.
        const auto shows = [&entry](const SC_Equipment* slot) { return slot->equipmentItem == entry.item; };
        if (std::any_of(slots.begin(), slots.end(), shows)) continue;
        LogError("LoadEquipmentItemFromDBToList",
                 "an item of kind " + std::to_string(entry.item->iItemType) + " stored with state " +
                     std::to_string(entry.item->iItemEquiped) + " fits no slot; it is kept unworn");
        // Changed before Init, so that the cell is set up from the unworn state. The list shares
        // this item object, so the save that follows a true result writes the new state.
        entry.item->iItemEquiped = DB_Item::UNEQUIPED;
        if (SC_Equipment* cell = entry.cell.get()) cell->Init(entry.item, false);
        changed = true;
    }
    return changed;
}
