/*
 * Checks how the inventory travels between the profile's item list and the JSON text saved under
 * one key, and how unreadable text is protected. Items enter through AddEquipmentItemFromGetting
 * or a load, and their identifiers are drawn in memory, as they are not part of the text. Tests
 * store a text, load it, in some cases after relaunch(), and compare the list, the stored text and
 * the backups. Where a character screen exists, a load also fills its slots and may correct a worn
 * state and save it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"
#include "support/EquipmentFixture.h"
#include "support/LogCapture.h"

namespace {

using P = DB_PlayerGameData;
constexpr int32_t WEAPON = 100000, ARMOR = 100001, RING = 100002, HELMET = 100003;

class InventoryTest : public testing_support::EquipmentTest {
  protected:
    std::string saved(std::string_view KEY) {
        // The placeholder is not JSON, so it cannot be mistaken for a stored text; an empty
        // inventory would read as "[]".
        const auto found = store.saved().find(key(KEY));
        return found == store.saved().end() ? "<absent>" : std::get<std::string>(found->second);
    }
    std::string storedText() { return saved("INVENTORY_ITEM"); }
    void storeText(const std::string& text) {
        store.setString(key("INVENTORY_ITEM"), text);
        store.save();
    }
    // The inventory as records: kind, state, 1-based grade and code, level.
    std::vector<DB_Equipment_Json> records() {
        // Memory counts grade and code from 0 and the text from 1: G 3 and C 2 are held as
        // iItemGrade 2 and iItemCode 1. Adding one back lets the list be compared with stored
        // records.
        std::vector<DB_Equipment_Json> out;
        for (const auto& entry : profile().listEquipment)
            out.push_back({entry.item->iItemType, entry.item->iItemEquiped, entry.item->iItemGrade + 1,
                           entry.item->iItemCode + 1, entry.item->iItemLevel});
        return out;
    }
    std::vector<int32_t> identifiers() {
        std::vector<int32_t> out;
        for (const auto& entry : profile().listEquipment) out.push_back(entry.item->getIdentifier());
        return out;
    }

    // A character screen with its grid and the eight slot cells.
    UIManagerMainCharacter& MakeCharacterScreen() {
        // The tests about slots and the grid build this; the others load without a screen, which
        // the profile has to cope with.
        engine::GameObject* host = scene().CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME));
        auto* screen = host->AddComponent<UIManagerMainCharacter>();
        screen->Grid_Character_Inventory =
            scene().CreateGameObject("Grid_Character_Inventory", host)->AddComponent<engine::UIGrid>();
        for (engine::Ref<SC_Equipment>* slot :
             {&screen->Equip_Weapon, &screen->Equip_Armor, &screen->Equip_Ring_1, &screen->Equip_Ring_2,
              &screen->Equip_Helmet, &screen->Equip_Bracelet, &screen->Equip_Necklace,
              &screen->Equip_SubWeapon})
            *slot = scene().CreateGameObject("Slot", host)->AddComponent<SC_Equipment>();
        return *screen;
    }
};

TEST_F(InventoryTest, ANewAccountGetsOneEquippedWeaponSavedAtOnce) {
    // The key is absent here, and that is what marks a new account: a stored "[]" stays an empty
    // inventory and gets no weapon.
    profile().LoadEquipmentItemFromDBToList(true);
    ASSERT_EQ(profile().listEquipment.size(), 1u);
    EXPECT_EQ(records()[0], (DB_Equipment_Json{WEAPON, 1, 1, 1, 1}));
    EXPECT_EQ(storedText(), R"([{"T":100000,"E":1,"G":1,"C":1,"U":1}])");
}

TEST_F(InventoryTest, SaveRelaunchAndLoadGiveTheSameItemsOrderAndEquipStatesWithNewIdentifiers) {
    auto& random = ScriptRandom();
    // The first five numbers go to the items added now, the other five to the same items after the
    // relaunch, because identifiers are not stored.
    for (int32_t id : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) random.pushInt(id);
    P& p = profile();
    // The arguments are state, kind, grade, code and level, and at the end whether the item joins
    // the inventory. The three worn states appear in the text as 1, 10 and 20.
    p.AddEquipmentItemFromGetting(DB_Item::EQUIPED, WEAPON, 3, 2, 9, true);
    p.AddEquipmentItemFromGetting(DB_Item::EQUIPED_LEFT, RING, 1, 4, 1, true);
    p.AddEquipmentItemFromGetting(DB_Item::EQUIPED_RIGHT, RING, 2, 1, 3, true);
    p.AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, ARMOR, 6, 4, 60, true);
    p.AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, HELMET, 1, 1, 5, true);
    const std::vector<DB_Equipment_Json> before = records();
    const std::string text = storedText();
    EXPECT_EQ(text, R"([{"T":100000,"E":1,"G":3,"C":2,"U":9},{"T":100002,"E":10,"G":1,"C":4,"U":1},)"
                    R"({"T":100002,"E":20,"G":2,"C":1,"U":3},{"T":100001,"E":0,"G":6,"C":4,"U":60},)"
                    R"({"T":100003,"E":0,"G":1,"C":1,"U":5}])");
    EXPECT_EQ(identifiers(), (std::vector<int32_t>{1, 2, 3, 4, 5}));

    relaunch();
    profile().LoadEquipmentItemFromDBToList(true);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(identifiers(), (std::vector<int32_t>{11, 12, 13, 14, 15}));
    EXPECT_EQ(profile().SaveEquipmentItemFromListToDB(), text);
}

TEST_F(InventoryTest, LoadRulesForFewRecordsDroppedKindsStatesAndLevels) {
    struct Case {
        const char* name;
        const char* stored;
        std::vector<DB_Equipment_Json> loaded;
    };
    // The rule for one or two records counts those stored, not those that survive: the second case
    // stores four and loads two, and its weapon stays unworn. In the third, level 99 is lowered to
    // 20, the highest for grade 1.
    const Case cases[] = {
        {"one or two records all load equipped",
         R"([{"T":100002,"E":0,"G":1,"C":1,"U":1},{"T":100001,"E":20,"G":1,"C":2,"U":1}])",
         {{RING, 1, 1, 1, 1}, {ARMOR, 1, 1, 2, 1}}},
        {"kind 0 or missing is dropped, a negative state unequips",
         R"([{"T":0,"E":1,"G":1,"C":1,"U":1},{"T":100000,"E":-4,"G":1,"C":1,"U":1},{"E":1},)"
         R"({"T":100003,"E":1,"G":2,"C":3,"U":4}])",
         {{WEAPON, 0, 1, 1, 1}, {HELMET, 1, 2, 3, 4}}},
        {"a level above the grade's highest is lowered",
         R"([{"T":100000,"E":1,"G":1,"C":1,"U":99}])",
         {{WEAPON, 1, 1, 1, 20}}},
        {"an empty array is an empty inventory, not a new account", "[]", {}},
    };
    for (const Case& c : cases) {
        storeText(c.stored);
        relaunch();
        profile().LoadEquipmentItemFromDBToList(true);
        EXPECT_EQ(records(), c.loaded) << c.name;
        EXPECT_EQ(storedText(), c.stored) << c.name << ": a load saves nothing";
        profile().SaveEquipmentItemFromListToDB();
        EXPECT_EQ(storedText(), DB_Equipment_Json::WriteList(c.loaded)) << c.name;
        // Dropping a record of kind 0 is part of a normal load and makes no backup, unlike a
        // record that names an unknown item.
        EXPECT_EQ(saved(P::INVENTORY_ITEM_BACKUP), "<absent>") << c.name;
    }
}

TEST_F(InventoryTest, RecordsNamingNoItemAreSkippedReportedAndKeptInTheBackup) {
    // The last record is the one that loads. Its code 6 exists for a weapon of grade 6, while code
    // 5 of the third record names no ring of grade 1, so the limit on codes depends on the item.
    const std::string text = R"([{"T":100007,"E":0,"G":1,"C":1,"U":1},{"T":100000,"E":0,"G":7,"C":1,"U":1},)"
                             R"({"T":100002,"E":0,"G":1,"C":5,"U":1},{"T":100000,"E":0,"G":6,"C":6,"U":1}])";
    storeText(text);
    testing_support::LogCapture log;
    profile().LoadEquipmentItemFromDBToList(true);
    EXPECT_EQ(records(), (std::vector<DB_Equipment_Json>{{WEAPON, 0, 6, 6, 1}}));
    // The whole text is kept, since the next save writes the one surviving record and the three
    // others would be gone.
    EXPECT_EQ(saved(P::INVENTORY_ITEM_BACKUP), text);
    EXPECT_TRUE(log.contains("record 0 skipped: no item of kind 100007"));
    EXPECT_TRUE(log.contains("record 1 skipped: no item of grade 7"));
    EXPECT_TRUE(log.contains("record 2 skipped: no item of code 5"));
}

TEST_F(InventoryTest, AnUnreadableInventoryIsKeptBackedUpAndNeverOverwrittenWithAnEmptyOne) {
    // The first text breaks off in the middle; the second is valid JSON, but an object where an
    // array is expected.
    const std::string texts[] = {R"([{"T":100000,"E":1,"G":1)", R"({"T":100000})"};
    // Each unreadable text keeps its own copy: a later failure (after a restore,
    // say) never overwrites the first.
    const std::string_view backups[] = {P::INVENTORY_ITEM_BACKUP, "INVENTORY_ITEM_BACKUP_1"};
    for (int i = 0; i < 2; ++i) {
        const std::string& text = texts[i];
        SCOPED_TRACE(text);
        storeText(text);
        relaunch();
        testing_support::LogCapture log;
        P& p = profile();
        p.LoadEquipmentItemFromDBToList(true);
        EXPECT_TRUE(p.listEquipment.empty());
        EXPECT_TRUE(p.InventoryLoadFailed());
        EXPECT_EQ(saved(backups[i]), text);
        EXPECT_TRUE(log.contains("stored inventory unreadable"));
        EXPECT_TRUE(log.contains(std::string(backups[i]))) << "the report names the copy";

        // The same text read again is not copied again.
        p.LoadEquipmentItemFromDBToList(true);
        // In the first round this looks for _1 and in the second for _2, the next free key, which
        // a second copy of the same text would have taken.
        EXPECT_EQ(saved("INVENTORY_ITEM_BACKUP_" + std::to_string(i + 1)), "<absent>");

        // Saving the empty inventory leaves the stored text in place.
        EXPECT_EQ(p.SaveEquipmentItemFromListToDB(), text);
        p.AllResetEquipmentItem();
        EXPECT_EQ(storedText(), text);

        // An item obtained since is stored, so it survives the next load; the text
        // that could not be read stays under its backup key.
        p.AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, ARMOR, 1, 2, 1, true);
        // A real item ends the failed state, so saving works again; until then the empty list is
        // not written over the text.
        EXPECT_FALSE(p.InventoryLoadFailed());
        EXPECT_EQ(storedText(), R"([{"T":100001,"E":0,"G":1,"C":2,"U":1}])");
        relaunch();
        profile().LoadEquipmentItemFromDBToList(true);
        // Stored with E 0 but loaded as worn: a single record falls under the rule for one or two.
        EXPECT_EQ(records(), (std::vector<DB_Equipment_Json>{{ARMOR, 1, 1, 2, 1}}));
    }
    EXPECT_EQ(saved(P::INVENTORY_ITEM_BACKUP), texts[0]);
    EXPECT_EQ(saved("INVENTORY_ITEM_BACKUP_1"), texts[1]);
}

TEST_F(InventoryTest, RemovalMatchesTheIdentifierNotJustTheFirstEqualItem) {
    auto& random = ScriptRandom();
    for (int32_t id : {1, 2, 3, 4}) random.pushInt(id);
    P& p = profile();
    std::vector<std::shared_ptr<SC_EquipmentItem>> items;
    for (int i = 0; i < 4; ++i) items.push_back(p.AddEquipmentItemFromGetting(0, WEAPON, 1, 1, 1, true));
    // A copy that no cell holds removes nothing.
    auto stranger = std::make_shared<SC_EquipmentItem>(0, WEAPON, 1, 1, 1, 99);
    // The four items are equal but for their identifiers. Numbers 2 and 4 go, 99 matches nothing,
    // and 1 and 3 stay; a match by kind, grade, code and level would have removed the first ones.
    p.SubEquipmentItem({items[1], stranger, items[3]});
    EXPECT_EQ(identifiers(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(storedText(), R"([{"T":100000,"E":0,"G":1,"C":1,"U":1},{"T":100000,"E":0,"G":1,"C":1,"U":1}])");
}

TEST_F(InventoryTest, IdentifiersAreRedrawnUntilNoHeldItemHasThem) {
    auto& random = ScriptRandom();
    // The first item takes 7. The second draws 7, which is held, then 8; the third draws 7 again
    // and ends with 9.
    for (int32_t id : {7, 7, 8, 7, 9}) random.pushInt(id);
    P& p = profile();
    p.AddEquipmentItemFromGetting(0, WEAPON, 1, 1, 1, true);
    p.AddEquipmentItemFromGetting(0, WEAPON, 1, 1, 1, true);
    p.AddEquipmentItemFromGetting(0, WEAPON, 1, 1, 1, true);
    EXPECT_EQ(identifiers(), (std::vector<int32_t>{7, 8, 9}));
}

TEST_F(InventoryTest, EquippedItemsGoToTheirSlotsAndAWornRingWithoutASideReturnsToTheGrid) {
    UIManagerMainCharacter& screen = MakeCharacterScreen();
    // Four records, so the rule that wears a short list does not step in and the stored states
    // decide.
    storeText(R"([{"T":100000,"E":1,"G":1,"C":1,"U":1},{"T":100002,"E":10,"G":1,"C":2,"U":1},)"
              R"({"T":100002,"E":1,"G":1,"C":3,"U":1},{"T":100001,"E":0,"G":1,"C":1,"U":1}])");
    P& p = profile();
    p.LoadEquipmentItemFromDBToList(true);
    ASSERT_EQ(p.listEquipment.size(), 4u);
    EXPECT_EQ(screen.Equip_Weapon->equipmentItem, p.listEquipment[0].item);
    EXPECT_EQ(screen.Equip_Ring_1->equipmentItem, p.listEquipment[1].item);
    EXPECT_EQ(screen.Equip_Ring_2->equipmentItem, nullptr);
    EXPECT_EQ(screen.Equip_Armor->equipmentItem, nullptr);
    // Cells of worn items stay in the grid too and are just switched inactive, as the check of
    // shown[] confirms.
    for (const auto& entry : p.listEquipment)
        EXPECT_EQ(entry.cell->gameObject().parent(), &screen.Grid_Character_Inventory->gameObject());
    // The ring worn on neither hand would be in no slot and hidden from the grid:
    // it is unworn, shown, and saved so; the worn items are hidden.
    EXPECT_EQ(p.listEquipment[2].item->iItemEquiped, DB_Item::UNEQUIPED);
    const bool shown[] = {false, false, true, true};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(p.listEquipment[i].cell->gameObject().activeSelf(), shown[i]) << i;
    EXPECT_EQ(screen.iTotalCntInInventory, 2);
    const std::string text = R"([{"T":100000,"E":1,"G":1,"C":1,"U":1},{"T":100002,"E":10,"G":1,"C":2,"U":1},)"
                             R"({"T":100002,"E":0,"G":1,"C":3,"U":1},{"T":100001,"E":0,"G":1,"C":1,"U":1}])";
    EXPECT_EQ(storedText(), text);

    // Emptying the inventory empties the slots and saves nothing.
    p.EquipmentAllDelete();
    EXPECT_TRUE(p.listEquipment.empty());
    EXPECT_EQ(screen.Equip_Weapon->equipmentItem, nullptr);
    EXPECT_EQ(screen.Equip_Ring_1->equipmentItem, nullptr);
    EXPECT_EQ(storedText(), text);
}

TEST_F(InventoryTest, AShortListWearsItsItemsAndAnyRingAmongThemIsUnwornAndSaved) {
    UIManagerMainCharacter& screen = MakeCharacterScreen();
    struct Case {
        const char* name;
        const char* stored;
        const char* saved;  // what the load leaves stored
    } cases[] = {
        {"a weapon and a ring: the weapon worn, the ring back in the grid",
         R"([{"T":100000,"E":0,"G":1,"C":1,"U":1},{"T":100002,"E":10,"G":1,"C":2,"U":1}])",
         R"([{"T":100000,"E":1,"G":1,"C":1,"U":1},{"T":100002,"E":0,"G":1,"C":2,"U":1}])"},
        {"a weapon and an armor, both worn: nothing to save",
         R"([{"T":100000,"E":0,"G":1,"C":1,"U":1},{"T":100001,"E":0,"G":1,"C":1,"U":1}])",
         R"([{"T":100000,"E":0,"G":1,"C":1,"U":1},{"T":100001,"E":0,"G":1,"C":1,"U":1}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeText(c.stored);
        // The ring is stored with E 10, but a short list loads as worn with state 1, which names
        // no hand, so the ring is unworn and that change is saved. Wearing the weapon and armor of
        // the second case is not by itself a reason to save.
        profile().LoadEquipmentItemFromDBToList(true);
        EXPECT_EQ(storedText(), c.saved);
        EXPECT_EQ(screen.Equip_Weapon->equipmentItem, profile().listEquipment[0].item);
        // Loading again from what was saved gives the same.
        profile().LoadEquipmentItemFromDBToList(true);
        // On the second load of the first case the ring, now E 0, is worn by the short-list rule
        // and unworn again, which ends in the same text.
        EXPECT_EQ(storedText(), c.saved);
    }
    EXPECT_EQ(screen.Equip_Ring_1->equipmentItem, nullptr);
    EXPECT_EQ(screen.Equip_Armor->equipmentItem, profile().listEquipment[1].item);
}

TEST_F(InventoryTest, ObtainedItemsSaveAtOnceAlsoWhenTheyStayOutOfTheInventory) {
    P& p = profile();
    auto kept = p.AddEquipmentItemFromGetting(0, HELMET, 2, 2, 1, true);
    // With false the item is made and returned but stays out of the list, so the text keeps one
    // record.
    auto shownOnly = p.AddEquipmentItemFromGetting(0, ARMOR, 1, 1, 1, false);
    EXPECT_EQ(p.listEquipment.size(), 1u);
    EXPECT_NE(shownOnly, nullptr);
    EXPECT_EQ(storedText(), R"([{"T":100003,"E":0,"G":2,"C":2,"U":1}])");
    // A copy of an existing item joins with its own identity and no new-item highlight.
    auto copy = p.AddEquipmentItemFromGetting(*kept);
    EXPECT_NE(copy->getIdentifier(), kept->getIdentifier());
    EXPECT_FALSE(p.listEquipment.back().cell->Obj_Effect_Cash->activeSelf());
    EXPECT_TRUE(p.listEquipment.front().cell->Obj_Effect_Cash->activeSelf());
    EXPECT_EQ(storedText(), R"([{"T":100003,"E":0,"G":2,"C":2,"U":1},{"T":100003,"E":0,"G":2,"C":2,"U":1}])");
}

}  // namespace
