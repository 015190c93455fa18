// Given the character tab in the game's scene, when items are equipped,
// released, sorted, counted or upgraded and goods are counted, then every
// kind lands in its slot (rings on the hand the value names), worn items never
// show in the grid, the grid follows the stored sort, three copies mark a
// fusion, the divider follows the last row, the upgrade marks follow the
// scrolls, the stats are whole numbers and each good keeps one cell.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "characters/Stat.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_EtcItem.h"
#include "lobby/UIManagerMainCharacter.h"
#include "support/CharacterTabFixture.h"

namespace {

using Screen = UIManagerMainCharacter;
using testing_support::CharacterTabTest;
using Slot = engine::Ref<SC_Equipment> Screen::*;

// The value passed in matters for rings alone. Other kinds have one slot and store EQUIPED
// whatever they are given, while a ring takes the hand for 10 or 20 and is refused otherwise.
TEST_F(CharacterTabTest, EachKindGoesToItsSlotAndARingToTheHandItsValueNames) {
    struct Case {
        const char* what;
        int32_t kind;
        int32_t equipType;
        Slot slot;  // none: no slot takes it
        int32_t state;
    } cases[] = {
        {"a weapon, whatever the value", WEAPON, 20, &Screen::Equip_Weapon, DB_Item::EQUIPED},
        {"an armor", ARMOR, 0, &Screen::Equip_Armor, DB_Item::EQUIPED},
        {"a helmet", HELMET, 10, &Screen::Equip_Helmet, DB_Item::EQUIPED},
        {"a bracelet", BRACELET, 1, &Screen::Equip_Bracelet, DB_Item::EQUIPED},
        {"a necklace", NECKLACE, 1, &Screen::Equip_Necklace, DB_Item::EQUIPED},
        {"a sub weapon", SUB_WEAPON, 1, &Screen::Equip_SubWeapon, DB_Item::EQUIPED},
        {"a ring with 10: the left hand", RING, 10, &Screen::Equip_Ring_1, DB_Item::EQUIPED_LEFT},
        {"a ring with 20: the right hand", RING, 20, &Screen::Equip_Ring_2, DB_Item::EQUIPED_RIGHT},
        {"a ring with 1: no hand", RING, 1, nullptr, DB_Item::UNEQUIPED},
        {"a ring with 0: no hand", RING, 0, nullptr, DB_Item::UNEQUIPED},
    };
    // The rows share one tab, so worn items pile up: when the right-hand ring comes, the left hand
    // is already taken and must not change to the new ring.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Own without a fifth argument adds the item unworn, so the state checked below can only
        // come from the equip call.
        const auto item = Own(c.kind, 0, 0, 1);
        tab().EquipmentItemEquip(item, c.equipType);
        tab().ViewInventoryEquipmentItemEuqip();
        EXPECT_EQ(item->iItemEquiped, c.state);
        // A row without a slot gives a null target. No slot equals it, so the loop then demands
        // that neither ring slot shows the item.
        const SC_Equipment* target = c.slot ? (tab().*c.slot).get() : nullptr;
        for (const SC_Equipment* slot : tab().SlotCellsOfKind(c.kind))
            EXPECT_EQ(slot->equipmentItem == item, slot == target) << "only its own slot shows it";
        EXPECT_EQ(Shown(item), c.state == DB_Item::UNEQUIPED) << "worn items never show in the grid";
    }
    // A kind the slots do not know changes nothing.
    const auto stranger = std::make_shared<SC_EquipmentItem>(DB_Item::UNEQUIPED, 100009, 1, 1, 1, 5);
    // The weapon worn so far is noted first, to prove that an item of unknown kind neither takes a
    // slot nor pushes out what is there.
    const auto weapon = tab().Equip_Weapon->equipmentItem;
    tab().EquipmentItemEquip(stranger, DB_Item::EQUIPED);
    EXPECT_EQ(stranger->iItemEquiped, DB_Item::UNEQUIPED);
    EXPECT_EQ(tab().Equip_Weapon->equipmentItem, weapon);
}

TEST_F(CharacterTabTest, ASecondWeaponReturnsTheFirstAndTheSavedInventoryOutlivesARestart) {
    // An item owned as worn goes straight into its slot, with no equip call by the test.
    const auto first = Own(WEAPON, 0, 0, 1, DB_Item::EQUIPED);
    const auto second = Own(WEAPON, 1, 2, 3);
    const auto ring = Own(RING, 2, 1, 4, DB_Item::EQUIPED_RIGHT);
    ASSERT_EQ(tab().Equip_Weapon->equipmentItem, first);
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(Shown(second));

    // As the info popup does it: equip, save, refresh.
    tab().EquipmentItemEquip(second, DB_Item::EQUIPED);
    // Saving comes after equipping, so that the stored text holds the new states of both weapons:
    // 0 for the one put back and 1 for the one now worn.
    profile().SaveEquipmentItemFromListToDB();
    tab().ViewInventoryEquipmentItemEuqip();
    EXPECT_EQ(tab().Equip_Weapon->equipmentItem, second);
    // The test never releases the first weapon; equipping the second into the same slot does it,
    // and the refresh brings the first back to the grid.
    EXPECT_EQ(first->iItemEquiped, DB_Item::UNEQUIPED);
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second));
    // The text keeps the order in which the items were owned. Grade and code are stored one higher
    // than in memory, the level as it is: the second weapon, with grade 1, code 2 and level 3,
    // becomes G 2, C 3, U 3. E holds the worn state, 20 for the right hand.
    const std::string saved = R"([{"T":100000,"E":0,"G":1,"C":1,"U":1},{"T":100000,"E":1,"G":2,"C":3,"U":3},)"
                              R"({"T":100002,"E":20,"G":3,"C":2,"U":4}])";
    EXPECT_EQ(StoredInventory(), saved);

    // A restart reads the same text back: the same slots, nothing written.
    profile().LoadEquipmentItemFromDBToList(true);
    EXPECT_EQ(StoredInventory(), saved);
    // The size is asserted before the entries are read by index, so a failed load ends the test
    // instead of reading past the list.
    ASSERT_EQ(profile().listEquipment.size(), 3u);
    // From here the list's own entries are compared, not the handles taken before the load.
    // Nothing asks for a refresh either, so loading alone has to fill the slots again.
    const auto& reloaded = profile().listEquipment;
    EXPECT_EQ(tab().Equip_Weapon->equipmentItem, reloaded[1].item);
    EXPECT_EQ(tab().Equip_Ring_2->equipmentItem, reloaded[2].item);
    // The ring was saved with 20, so after the restart it must be on the right hand only.
    EXPECT_EQ(tab().Equip_Ring_1->equipmentItem, nullptr);
    EXPECT_TRUE(Shown(reloaded[0].item));
    EXPECT_FALSE(Shown(reloaded[1].item));
    (void)ring;
}

TEST_F(CharacterTabTest, TheFusionReleasesTheSlotThatShowsTheItemAndForARingTheVeryHand) {
    // Two equal rings, one on each hand: the release tells them by their identifiers.
    const auto left = Own(RING, 1, 1, 1, DB_Item::EQUIPED_LEFT);
    // Both rings have the same kind, grade, code and level, so comparing those values could not
    // tell them apart.
    const auto right = Own(RING, 1, 1, 1, DB_Item::EQUIPED_RIGHT);
    const auto armor = Own(ARMOR, 0, 0, 1, DB_Item::EQUIPED);
    // The right ring goes first because a search by equal values would meet the left one and empty
    // the wrong hand. No refresh follows: the release itself has to clear the slot.
    tab().EquipmentItemUnEquip(right);
    EXPECT_EQ(tab().Equip_Ring_1->equipmentItem, left);
    EXPECT_EQ(tab().Equip_Ring_2->equipmentItem, nullptr);
    EXPECT_EQ(right->iItemEquiped, DB_Item::UNEQUIPED);
    tab().EquipmentItemUnEquip(left);
    EXPECT_EQ(tab().Equip_Ring_1->equipmentItem, nullptr);
    // The armor covers the kinds with a single slot, where no hand has to be chosen.
    tab().EquipmentItemUnEquip(armor);
    EXPECT_EQ(tab().Equip_Armor->equipmentItem, nullptr);
    EXPECT_EQ(armor->iItemEquiped, DB_Item::UNEQUIPED);
}

TEST_F(CharacterTabTest, TheGridOrdersByKindThenGradeOrByGradeThenKindAndTheSortIsStored) {
    // kind, 0-based grade, code, level
    using Item = std::tuple<int32_t, int32_t, int32_t, int32_t>;
    // The items are owned in neither order, so a grid that kept the order of arrival would fail
    // both sorts. The three weapons of grade 4 differ in code and level to show which of the two
    // each sort uses.
    const std::vector<Item> owned = {{ARMOR, 5, 0, 1},      {WEAPON, 4, 5, 9},  {RING, 5, 3, 2},
                                     {WEAPON, 5, 0, 1},     {ARMOR, 1, 2, 7},   {WEAPON, 4, 1, 20},
                                     {SUB_WEAPON, 0, 0, 3}, {HELMET, 4, 0, 30}, {WEAPON, 4, 1, 40}};
    for (const auto& [kind, grade, code, level] : owned) Own(kind, grade, code, level);
    // Reads the grid in the order shown and compares values, with the level telling apart the two
    // weapons that share kind, grade and code.
    auto order = [&] {
        std::vector<Item> shown;
        for (const SC_EquipmentItem* item : GridItems())
            shown.emplace_back(item->iItemType, item->iItemGrade, item->iItemCode, item->iItemLevel);
        return shown;
    };
    // By slot: weapons, armor, ring, helmet, ..., each kind by grade, then code + level.
    const std::vector<Item> bySlot = {{WEAPON, 5, 0, 1}, {WEAPON, 4, 1, 40}, {WEAPON, 4, 1, 20},
                                      {WEAPON, 4, 5, 9}, {ARMOR, 5, 0, 1},   {ARMOR, 1, 2, 7},
                                      {RING, 5, 3, 2},   {HELMET, 4, 0, 30}, {SUB_WEAPON, 0, 0, 3}};
    // Among the weapons of grade 4 the higher sum of code and level comes first: 1 + 40 = 41, then
    // 1 + 20 = 21, then 5 + 9 = 14.
    EXPECT_EQ(order(), bySlot);
    EXPECT_EQ(ui.plainText(testing_support::kInventoryPart + "/Button_Item_Sort/Label_User_Item_Sort"),
              TD::Ins().ITEM_SORT_SLOT);

    // By rarity: grade first, then kind, then level (the code plays no part).
    ui.tap(testing_support::kInventoryPart + "/Button_Item_Sort");
    EXPECT_EQ(profile().getEquipemntItemSortType(), DB_Item::ITEM_SORT_RARE);
    // The store is read as well as the profile, since the choice must outlive the session; -1 is
    // what comes back if nothing was written.
    EXPECT_EQ(ui.profileStore().getInt("U1EQUIPMENTITEM_SORT_TYPE", -1), DB_Item::ITEM_SORT_RARE);
    const std::vector<Item> byRarity = {{WEAPON, 5, 0, 1},  {ARMOR, 5, 0, 1},   {RING, 5, 3, 2},
                                        {WEAPON, 4, 1, 40}, {WEAPON, 4, 1, 20}, {WEAPON, 4, 5, 9},
                                        {HELMET, 4, 0, 30}, {ARMOR, 1, 2, 7},   {SUB_WEAPON, 0, 0, 3}};
    // Grade now outweighs kind, so the helmet of grade 4 moves ahead of the armor of grade 1,
    // which stood before it in the sort by slot.
    EXPECT_EQ(order(), byRarity);
    EXPECT_EQ(tab().Label_User_Item_Sort->text, TD::Ins().ITEM_SORT_RARE);

    // The button switches between two sorts, so a second press must restore the first order
    // completely.
    ui.tap(testing_support::kInventoryPart + "/Button_Item_Sort");
    EXPECT_EQ(profile().getEquipemntItemSortType(), DB_Item::ITEM_SORT_SLOT);
    EXPECT_EQ(order(), bySlot);

    // A stored value of neither sort is kept: no names, no sort name.
    profile().setEquipemntItemSortType(7);
    // With 7 stored, a press has no other sort to switch to, so the value stays and the grid cells
    // get the empty key as their name.
    tab().Press_Item_Sort_Change();
    EXPECT_EQ(profile().getEquipemntItemSortType(), 7);
    EXPECT_EQ(tab().Label_User_Item_Sort->text, "");
    EXPECT_EQ(tab().Grid_Character_Inventory->gameObject().child(0)->name(), "");
}

// The keys are text, and text orders like numbers only at equal width: as text, 99 comes after
// 100. Large values are subtracted, so that a higher grade or level gives a smaller key and comes
// first.
TEST_F(CharacterTabTest, SortKeysHaveOneWidthPerSort) {
    // The kind leads, followed by 999999 - (2 * 100 + 3 + 7) = 999789, so the grade weighs a
    // hundred times as much as code or level.
    EXPECT_EQ(Screen::SortKey(DB_Item::ITEM_SORT_SLOT, 100001, 2, 3, 7),
              "100001" + std::to_string(999999 - 210));
    // The result agrees with 20000000 - 2 * 10000 + 1 * 100 - 7 = 19980093: grade, then the kind's
    // last digit, then level. The code 3 leaves no trace in it.
    EXPECT_EQ(Screen::SortKey(DB_Item::ITEM_SORT_RARE, 100001, 2, 3, 7), "19980093");
    // With grade, code and level all 0 nothing is subtracted, which gives the largest key of its
    // kind and so the last place within it.
    EXPECT_EQ(Screen::SortKey(DB_Item::ITEM_SORT_SLOT, 100000, 0, 0, 0), "100000999999");
    // The same sum at higher values: 20000000 - 50000 + 600 - 60 = 19950540, still eight digits
    // wide.
    EXPECT_EQ(Screen::SortKey(DB_Item::ITEM_SORT_RARE, 100006, 5, 5, 60), "19950540");
    // A sort that is neither of the two has no key, which is where the empty cell names in the
    // test above come from.
    EXPECT_EQ(Screen::SortKey(3, 100006, 5, 5, 60), "");
}

TEST_F(CharacterTabTest, ThreeCopiesOfOneItemMarkAFusionWornOrNotAndTwoDoNot) {
    const std::string mark = testing_support::kInventoryPart + "/Button_EquipmentMix/mixAbleQuestionMark";
    Own(ARMOR, 1, 3, 1);                    // another code of the same kind and grade
    Own(HELMET, 1, 2, 1);                   // the same grade and code of another kind
    Own(ARMOR, 1, 2, 5, DB_Item::EQUIPED);  // worn: counts too
    // This makes two copies of armor with grade 1 and code 2, one worn and one not. The other two
    // items each differ in one value, so four items in all still give no fusion.
    Own(ARMOR, 1, 2, 9);
    EXPECT_FALSE(ui.activeSelf(mark));
    EXPECT_FALSE(tab().isMix);
    // The levels are now 5, 9 and 25, so the level plays no part in counting copies.
    Own(ARMOR, 1, 2, 25);  // the third copy, at another level
    EXPECT_TRUE(ui.activeSelf(mark));
    EXPECT_TRUE(tab().isMix);
    // Top-grade copies count as well.
    profile().AllResetEquipmentItem();
    for (int i = 0; i < 3; ++i) Own(RING, 5, 0, 1);
    EXPECT_TRUE(tab().isMix);
}

TEST_F(CharacterTabTest, TheDividerLiesUnderTheLastRowOfSixShownItems) {
    auto dividerY = [&] { return ui.localPosition(testing_support::kSplitLine).y; };
    // Nothing has been owned yet, so the test asks for the refresh itself.
    tab().ViewInventoryEquipmentItemEuqip();
    EXPECT_EQ(dividerY(), 90) << "no items: as for one row";
    Own(WEAPON, 0, 0, 1, DB_Item::EQUIPED);  // worn: not shown, not counted
    // Each full or begun row of six moves the divider down by 100 from 90: 7 items take two rows
    // and give -10, 13 take three and give -110. The pairs 6 and 7, and 12 and 13, sit on both
    // sides of a row change.
    const struct {
        int shown;
        float y;
    } rows[] = {{1, 90}, {6, 90}, {7, -10}, {12, -10}, {13, -110}};
    int owned = 0;
    for (const auto& row : rows) {
        // Only the missing items are added, so the counts in the table must rise from row to row.
        while (owned < row.shown) {
            Own(ARMOR, 0, owned % 4, 1);
            ++owned;
        }
        // The worn weapon is left out of the count: at 13 shown, 14 items are owned.
        EXPECT_EQ(tab().iTotalCntInInventory, row.shown);
        EXPECT_EQ(dividerY(), row.y) << row.shown << " shown";
    }
    // The goods grid hangs under the divider.
    profile().setUser_Scroll_Weapon(2);
    // The scroll count set just before creates the cell that is looked up here. A smaller y is
    // further down the screen.
    EXPECT_LT(ui.position(testing_support::kGoodsGrid + "/EtcItem_Scroll_Weapon").y,
              ui.position(testing_support::kSplitLine).y);
}

TEST_F(CharacterTabTest, UpgradeMarksFollowTheScrollsOfEachSlotAndNeverShowAtTheGradeMaximum) {
    // Each row ties a slot to the setter of its scrolls and to its mark through member pointers,
    // so one loop can test all eight. equipType is the worn state given to Own: 1 for a single
    // slot, 10 and 20 for the hands.
    struct Case {
        const char* what;
        int32_t kind, equipType, level;
        void (DB_PlayerGameData::*setScrolls)(int32_t);
        engine::Ref<engine::GameObject> Screen::*mark;
    } cases[] = {
        {"weapon", WEAPON, 1, 3, &DB_PlayerGameData::setUser_Scroll_Weapon,
         &Screen::Obj_Euipqment_Weapon_Upgrade_Mark},
        {"armor", ARMOR, 1, 11, &DB_PlayerGameData::setUser_Scroll_Armor,
         &Screen::Obj_Euipqment_Armor_Upgrade_Mark},
        {"left ring", RING, 10, 1, &DB_PlayerGameData::setUser_Scroll_Ring,
         &Screen::Obj_Euipqment_Ring_0_Upgrade_Mark},
        {"right ring", RING, 20, 19, &DB_PlayerGameData::setUser_Scroll_Ring,
         &Screen::Obj_Euipqment_Ring_1_Upgrade_Mark},
        {"helmet", HELMET, 1, 5, &DB_PlayerGameData::setUser_Scroll_Helmet,
         &Screen::Obj_Euipqment_Helmet_Upgrade_Mark},
        {"bracelet", BRACELET, 1, 8, &DB_PlayerGameData::setUser_Scroll_Bracelet,
         &Screen::Obj_Euipqment_Bracelet_Upgrade_Mark},
        {"necklace", NECKLACE, 1, 2, &DB_PlayerGameData::setUser_Scroll_Necklace,
         &Screen::Obj_Euipqment_Necklace_Upgrade_Mark},
        {"sub weapon", SUB_WEAPON, 1, 14, &DB_PlayerGameData::setUser_Scroll_Sub_Weapon,
         &Screen::Obj_Euipqment_Sub_Weapon_Upgrade_Mark},
    };
    profile().setCoin(0);  // gold is not asked
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto item = Own(c.kind, 0, 0, c.level, c.equipType);
        // The need depends on the level, so it is worked out for each row and tried on both sides:
        // one scroll fewer shows nothing, the exact number shows the mark.
        const int32_t need = DB_Item::NEED_UPGRADE_RESOUCES_SCROLL(c.level);
        (profile().*c.setScrolls)(need - 1);
        // The call does two things: it tells whether any worn item can be upgraded and it sets the
        // marks. It therefore comes before each look at a mark.
        EXPECT_FALSE(tab().IsEquipmentItemUpgrade());
        EXPECT_FALSE((tab().*c.mark)->activeSelf());
        (profile().*c.setScrolls)(need);
        EXPECT_TRUE(tab().IsEquipmentItemUpgrade());
        EXPECT_TRUE((tab().*c.mark)->activeSelf());
        int shown = 0;
        // Adds up the marks that are on. In the right ring's row the left ring is still worn and
        // reads the same scrolls, but it was raised to its highest level before, so its mark stays
        // off and the sum is 1.
        for (const Case& other : cases) shown += (tab().*other.mark)->activeSelf();
        EXPECT_EQ(shown, 1) << "the items before stand at their highest level";
        // At the grade's highest level no count of scrolls shows it.
        item->iItemLevel = DB_Item::GRADE_MAX_LEVEL[0];
        (profile().*c.setScrolls)(100000);
        // The result is not needed here; the call is made so that the marks are set again for the
        // new level.
        tab().IsEquipmentItemUpgrade();
        EXPECT_FALSE((tab().*c.mark)->activeSelf());
        (profile().*c.setScrolls)(0);
    }
    EXPECT_FALSE(tab().IsEquipmentItemUpgrade());
    // Both ring slots read the ring scrolls.
    tab().Equip_Ring_1->equipmentItem->iItemLevel = 1;
    // Both rings are still worn from their rows above, so lowering their levels is enough to make
    // them upgradable again.
    tab().Equip_Ring_2->equipmentItem->iItemLevel = 1;
    // The number needed for one ring lights both marks: each slot is compared with the whole
    // count, and the scrolls are not shared out between them.
    profile().setUser_Scroll_Ring(DB_Item::NEED_UPGRADE_RESOUCES_SCROLL(1));
    EXPECT_TRUE(tab().IsEquipmentItemUpgrade());
    EXPECT_TRUE(tab().Obj_Euipqment_Ring_0_Upgrade_Mark->activeSelf());
    EXPECT_TRUE(tab().Obj_Euipqment_Ring_1_Upgrade_Mark->activeSelf());
}

TEST_F(CharacterTabTest, TheStatsShowTheFinalAttackAndHpTruncated) {
    // A levelled weapon and armor give stats with fractions.
    Own(WEAPON, 2, 3, 17, DB_Item::EQUIPED);
    Own(ARMOR, 3, 1, 23, DB_Item::EQUIPED);
    // The tab is drawn again before its labels are read, and the stat is then taken from the
    // profile to compare with them.
    tab().UIManagerMainCharacterItem_LC();
    const Stat stat = profile().FinalStat(true);
    // Fractions above a half, so a rounded number would differ.
    ASSERT_GT(stat.damage - std::trunc(stat.damage), 0.5f);
    // These asserts guard the test's own data. With 12.7, for example, truncating gives 12 and
    // rounding 13; with a fraction below a half both would agree and the checks below would prove
    // nothing.
    ASSERT_GT(stat.maxHP - std::trunc(stat.maxHP), 0.5f);
    EXPECT_EQ(ui.labelText(testing_support::kStatsPart + "/Label_User_MainCharacter_Stat_Attack"),
              std::to_string(static_cast<int>(stat.damage)));
    EXPECT_EQ(ui.labelText(testing_support::kStatsPart + "/Label_User_MainCharacter_Stat_HP"),
              std::to_string(static_cast<int>(stat.maxHP)));
}

TEST_F(CharacterTabTest, AGoodGetsItsCellAtTheFirstPositiveCountAndKeepsIt) {
    profile().setUser_Scroll_Weapon(0);
    // A count of 0 must not create a cell, so the reference is still empty.
    EXPECT_FALSE(tab().EtcItem_Scroll_Weapon);
    profile().setUser_Scroll_Weapon(3);
    ASSERT_TRUE(tab().EtcItem_Scroll_Weapon);
    // The address is kept so that the later checks can tell the same cell from a new one with the
    // same text.
    SC_EtcItem* cell = tab().EtcItem_Scroll_Weapon.get();
    EXPECT_EQ(cell->gameObject().parent(), &tab().Grid_Character_Scroll->gameObject());
    EXPECT_EQ(cell->Label_EtcItem_Count->text, "[B]x3");
    EXPECT_EQ(cell->itemEtc->itemID, DB_Item::ITEM_TYPE_SCROLL_WEAPON);
    // Adding goes through another method than setting, and it must reach the existing cell: 3 + 4
    // = 7.
    profile().plusUser_Scroll_Weapon(4);
    EXPECT_EQ(tab().EtcItem_Scroll_Weapon.get(), cell);
    EXPECT_EQ(cell->Label_EtcItem_Count->text, "[B]x7");
    profile().setUser_Scroll_Weapon(0);
    EXPECT_EQ(cell->Label_EtcItem_Count->text, "[B]x7") << "a count back at 0 leaves the cell";

    // Every good of the table gets its own cell; gold-key pieces have none.
    DB_PlayerGameData& p = profile();
    // The setters share one signature, so a single list of member pointers can call them all. The
    // one for gold-key pieces is in it to prove that it adds no cell.
    for (auto set : {&DB_PlayerGameData::setUser_Scroll_Armor, &DB_PlayerGameData::setUser_Scroll_Ring,
                     &DB_PlayerGameData::setUser_Scroll_Helmet, &DB_PlayerGameData::setUser_Scroll_Bracelet,
                     &DB_PlayerGameData::setUser_Scroll_Necklace,
                     &DB_PlayerGameData::setUser_Scroll_Sub_Weapon, &DB_PlayerGameData::setResurectionKit,
                     &DB_PlayerGameData::setSilverKey, &DB_PlayerGameData::setGoldKey,
                     &DB_PlayerGameData::setUserRandomScrollPiece, &DB_PlayerGameData::setSilverKeyPiece,
                     &DB_PlayerGameData::setGemPiece, &DB_PlayerGameData::setGoldKeyPiece})
        (p.*set)(2);
    // Twelve of the thirteen setters add a cell, and the weapon scroll's cell from above makes
    // thirteen again.
    EXPECT_EQ(tab().Grid_Character_Scroll->gameObject().children().size(), 13u);
    const struct {
        engine::Ref<SC_EtcItem> Screen::*cell;
        int32_t code;
    } goods[] = {{&Screen::EtcItem_ResurrctionKit, DB_Item::ITEM_TYPE_RESURRECTION_KIT},
                 {&Screen::EtcItem_SilverKey, DB_Item::ITEM_TYPE_SILVER_KEY},
                 {&Screen::EtcItem_GoldKey, DB_Item::ITEM_TYPE_GOLD_KEY},
                 {&Screen::EtcItem_Scroll_Piece, DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE},
                 {&Screen::EtcItem_SilverKeyPiece, DB_Item::ITEM_TYPE_SILVER_KEY_PIECE},
                 {&Screen::EtcItem_GemPiece, DB_Item::ITEM_TYPE_GEM_PIECE},
                 {&Screen::EtcItem_Scroll_Sub_Weapon, DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON}};
    // Checks that each member holds the cell of its own good, which the count of children cannot
    // show: two swapped cells would still add up to thirteen.
    for (const auto& good : goods) {
        ASSERT_TRUE(tab().*good.cell) << good.code;
        EXPECT_EQ((tab().*good.cell)->itemEtc->itemID, good.code);
        EXPECT_EQ((tab().*good.cell)->Label_EtcItem_Count->text, "[B]x2");
    }
}

}  // namespace
