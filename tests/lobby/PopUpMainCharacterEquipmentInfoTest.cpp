// Given the character tab in the game's scene, when a player taps an equipment
// cell and the popup's buttons, then the buttons follow the item's state and
// kind, a level-up pays its gold before it takes its scrolls and stops at the
// grade's highest level, equipping and releasing move the item between slot
// and grid with the stats, the hero's clip and the stored inventory, and a
// focus loss closes the popup.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PopUpMainCharacterEquipmentInfo.h"
#include "lobby/SC_Equipment.h"
#include "platform/QVManagerSound.h"
#include "support/InfoPopupFixture.h"
#include "support/SoundRecord.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

// Each test puts items into the profile with Own, opens the popup through a grid cell or a worn
// slot, presses a button, and then compares the popup's labels, the owned item, the slots and the
// stored inventory text. The small readers fetch a label's current text on each call, so one
// helper serves both before and after a press. Items, scrolls, coins and the clock carry over from
// one table row to the next, so the loops reset what a row depends on before they own its item.
// Some refusals call Upgrade directly, because the scene does not offer the button then.
class EquipmentInfoTest : public InfoPopupTest {
  protected:
    std::string LevelLine() const { return equipmentInfo().Label_Item_Level->text; }
    std::string ScrollLine() const { return equipmentInfo().Label_UpgradeResource_Name->text; }
    std::string PriceText() const { return equipmentInfo().Label_Button_Upgrade_Price->text; }
    // The tap is made only while the popup is showing, so a loop can call this on its first pass,
    // when nothing has been opened yet.
    void Close() {
        if (ui.activeSelf(kEquipmentInfo)) ui.tap(kEquipmentInfo + "/Button_Close");
    }
    // Reads the clip on track 0 of the hero's figure. With no clip there it returns a text that no
    // clip name equals, so a comparison fails readably instead of following a null entry.
    std::string Playing() const {
        auto entry = ui.get<engine::SkeletonAnimation>(kHeroFigure).state().current(0);
        return entry ? entry->animationName() : std::string("<none>");
    }
};

// Each row goes through one full open and press. Rings are the only kind with two equip buttons,
// and their worn states are 10 for left and 20 for right, where the other kinds use 1.
TEST_F(EquipmentInfoTest, TheButtonsFollowStateAndKindAndEachDoesWhatItSays) {
    struct Case {
        const char* what;
        int32_t kind;
        int32_t state;     // as owned
        const char* slot;  // worn: the slot tapped; unworn: the grid cell is tapped
        // Compared as a whole list, so an extra button fails a row just as a missing one does.
        Names buttons;
        const char* press;
        int32_t stateAfter;
        const char* slotAfter;  // the slot that shows the item after the press; none: the grid does
    } cases[] = {
        {"a weapon", WEAPON, 0, nullptr, {"Obj_Button_Equip"}, "Obj_Button_Equip", 1, "Equip_Weapon"},
        {"an armor", ARMOR, 0, nullptr, {"Obj_Button_Equip"}, "Obj_Button_Equip", 1, "Equip_Armor"},
        {"a helmet", HELMET, 0, nullptr, {"Obj_Button_Equip"}, "Obj_Button_Equip", 1, "Equip_Helmet"},
        {"a bracelet", BRACELET, 0, nullptr, {"Obj_Button_Equip"}, "Obj_Button_Equip", 1, "Equip_Bracelet"},
        {"a necklace", NECKLACE, 0, nullptr, {"Obj_Button_Equip"}, "Obj_Button_Equip", 1, "Equip_Necklace"},
        {"a sub weapon",
         SUB_WEAPON,
         0,
         nullptr,
         {"Obj_Button_Equip"},
         "Obj_Button_Equip",
         1,
         "Equip_SubWeapon"},
        {"a ring to the left",
         RING,
         0,
         nullptr,
         {"Obj_Button_Left_Equip", "Obj_Button_Right_Equip"},
         "Obj_Button_Left_Equip",
         10,
         "Equip_Ring_1"},
        {"a ring to the right",
         RING,
         0,
         nullptr,
         {"Obj_Button_Left_Equip", "Obj_Button_Right_Equip"},
         "Obj_Button_Right_Equip",
         20,
         "Equip_Ring_2"},
        {"a worn weapon",
         WEAPON,
         1,
         "Equip_Weapon",
         {"Obj_Button_Unequip"},
         "Obj_Button_Unequip",
         0,
         nullptr},
        {"a worn armor", ARMOR, 1, "Equip_Armor", {"Obj_Button_Unequip"}, "Obj_Button_Unequip", 0, nullptr},
        {"a worn helmet",
         HELMET,
         1,
         "Equip_Helmet",
         {"Obj_Button_Unequip"},
         "Obj_Button_Unequip",
         0,
         nullptr},
        {"a worn bracelet",
         BRACELET,
         1,
         "Equip_Bracelet",
         {"Obj_Button_Unequip"},
         "Obj_Button_Unequip",
         0,
         nullptr},
        {"a worn necklace",
         NECKLACE,
         1,
         "Equip_Necklace",
         {"Obj_Button_Unequip"},
         "Obj_Button_Unequip",
         0,
         nullptr},
        {"a worn sub weapon",
         SUB_WEAPON,
         1,
         "Equip_SubWeapon",
         {"Obj_Button_Unequip"},
         "Obj_Button_Unequip",
         0,
         nullptr},
        {"a ring on the left",
         RING,
         10,
         "Equip_Ring_1",
         {"Obj_Button_Unequip"},
         "Obj_Button_Unequip",
         0,
         nullptr},
        {"a ring on the right",
         RING,
         20,
         "Equip_Ring_2",
         {"Obj_Button_Unequip"},
         "Obj_Button_Unequip",
         0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the inventory emptied, the text search at the end of the pass can only find the
        // record of this row's item.
        profile().EquipmentAllDelete();
        // The arguments are kind, grade, code, level and worn state. Grade and code count from
        // zero here but from one in the stored text.
        const auto item = Own(c.kind, 1, 2, 3, c.state);
        // A worn item is opened from its slot and an unworn one from the grid, since the grid does
        // not show a piece that is being worn.
        if (c.slot)
            TapSlot(c.slot);
        else
            TapCellOf(item);
        // Fatal, because the checks and the press that follow need an open popup.
        ASSERT_TRUE(ui.active(kEquipmentInfo));
        EXPECT_EQ(equipmentInfo().scEquipmentItemThis, item);
        EXPECT_EQ(ShownButtons(), c.buttons) << "no scrolls: no upgrade";

        TapButton(c.press);
        EXPECT_FALSE(ui.activeSelf(kEquipmentInfo));
        EXPECT_EQ(item->iItemEquiped, c.stateAfter);
        // Every slot of the kind is checked, which matters for rings: one put on the left must
        // fill Equip_Ring_1 and leave Equip_Ring_2 without it. When slotAfter is null, no slot may
        // hold the item.
        for (const SC_Equipment* slot : tab().SlotCellsOfKind(c.kind))
            EXPECT_EQ(slot->equipmentItem == item, c.slotAfter && slot->gameObject().name() == c.slotAfter);
        // Slot and grid exclude each other: the grid shows the item exactly when no slot is
        // expected to.
        EXPECT_EQ(Shown(item), c.slotAfter == nullptr);
        EXPECT_NE(StoredInventory().find(R"("E":)" + std::to_string(c.stateAfter)), std::string::npos);
    }
}

// The scroll line reads as owned, then needed for the next level. At level 18 with 25 scrolls it
// shows "25 /20"; the tap takes 20, so level 19 shows "5 /20" and the button goes away. Up to
// level 20 these rows pay 200 gold per level, 18 giving 3600, but the higher rows do not keep to
// that: level 30 costs 7500.
TEST_F(EquipmentInfoTest, ALevelUpPricesByLevelAndStopsAtTheGradesHighest) {
    const TD& td = TD::Ins();
    struct Case {
        const char* what;
        int32_t kind, grade, level, scrolls;
        const std::string& scrollName;
        const char* price;  // the upgrade button's price; none: no button
        const char *level_, *scrollLine;
        // After the tap (when there is a button):
        const char *levelAfter, *scrollLineAfter, *priceAfter;
        // The coins the tap must take, as a number beside the price text. It is 0 in rows without
        // a button, where it is never read.
        int32_t gold;
    } cases[] = {
        {"first level, one scroll short", WEAPON, 0, 1, 0, td.ITEM_SCROLL_WEAPON, nullptr, "1/20", "0 /1",
         nullptr, nullptr, nullptr, 0},
        {"first level, just enough", WEAPON, 0, 1, 1, td.ITEM_SCROLL_WEAPON, "[B]x200", "1/20", "1 /1",
         "2/20", "0 /2", nullptr, 200},
        {"the eighteenth of twenty, more than enough", WEAPON, 0, 18, 25, td.ITEM_SCROLL_WEAPON, "[B]x3600",
         "18/20", "25 /20", "19/20", "5 /20", nullptr, 3600},
        {"the last step of a normal item", ARMOR, 0, 19, 60, td.ITEM_SCROLL_ARMOR, "[B]x3800", "19/20",
         "60 /20", "20/20", "40 /25", nullptr, 3800},
        {"a normal item at its highest", ARMOR, 0, 20, 100, td.ITEM_SCROLL_ARMOR, nullptr, "20/20", "100 /25",
         nullptr, nullptr, nullptr, 0},
        {"the first level of an advanced item", BRACELET, 1, 1, 3, td.ITEM_SCROLL_BRACELET, "[B]x200", "1/25",
         "3 /1", "2/25", "2 /2", "[B]x400", 200},
        {"a middle level of an epic item, one short", HELMET, 3, 20, 24, td.ITEM_SCROLL_HELMET, nullptr,
         "20/40", "24 /25", nullptr, nullptr, nullptr, 0},
        {"a middle level of an epic item, just enough", HELMET, 3, 20, 25, td.ITEM_SCROLL_HELMET, "[B]x4000",
         "20/40", "25 /25", "21/40", "0 /25", nullptr, 4000},
        {"the last step of an epic item", NECKLACE, 3, 39, 60, td.ITEM_SCROLL_NECKLACE, "[B]x14000", "39/40",
         "60 /50", "40/40", "10 /70", nullptr, 14000},
        {"a middle level of a legend item", SUB_WEAPON, 5, 30, 100, td.ITEM_SCROLL_SUB_WEAPON, "[B]x7500",
         "30/60", "100 /40", "31/60", "60 /40", "[B]x8000", 7500},
        {"the last step of a legend item", RING, 5, 59, 200, td.ITEM_SCROLL_RING, "[B]x60000", "59/60",
         "200 /200", "60/60", "0 /1000", nullptr, 60000},
        {"a legend item at its highest", RING, 5, 60, 5000, td.ITEM_SCROLL_RING, nullptr, "60/60",
         "5000 /1000", nullptr, nullptr, nullptr, 0},
    };
    using Setter = void (DB_PlayerGameData::*)(int32_t);
    // Indexed by kind minus WEAPON, so the order must match the numbering of the kinds: a ring is
    // 2 above a weapon and picks the third entry. A kind added or moved needs the same change
    // here.
    const Setter setters[] = {
        &DB_PlayerGameData::setUser_Scroll_Weapon,    &DB_PlayerGameData::setUser_Scroll_Armor,
        &DB_PlayerGameData::setUser_Scroll_Ring,      &DB_PlayerGameData::setUser_Scroll_Helmet,
        &DB_PlayerGameData::setUser_Scroll_Bracelet,  &DB_PlayerGameData::setUser_Scroll_Necklace,
        &DB_PlayerGameData::setUser_Scroll_Sub_Weapon};
    // Far above the dearest price in the table, 60000, so gold never decides whether a row
    // succeeds.
    constexpr int32_t COINS = 1'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A level-up leaves the popup open, so it is closed before the item it shows is deleted.
        Close();
        profile().EquipmentAllDelete();
        (profile().*setters[c.kind - WEAPON])(c.scrolls);
        // Set again for each row because the previous level-up has spent some, and the check below
        // subtracts from the full amount.
        profile().setCoin(COINS);
        const auto item = Own(c.kind, c.grade, 0, c.level);
        TapCellOf(item);
        const std::string prefix = c.scrollName + " : ";
        EXPECT_EQ(LevelLine(), td.LEVEL + " : " + c.level_);
        EXPECT_EQ(ScrollLine(), prefix + c.scrollLine);
        // The button needs both enough scrolls and a level below the highest. A normal item at 20
        // with 100 scrolls gets none, although only 25 are asked for.
        const bool offered = c.price != nullptr;
        EXPECT_EQ(ui.active(kEquipmentButtons + "/Obj_Button_Upgrade"), offered);
        // The columns for the state after the tap are null in these rows and must not reach the
        // string operations below.
        if (!offered) continue;
        EXPECT_EQ(PriceText(), c.price);

        // Cleared after the popup has opened, so that the record holds only what the level-up
        // itself plays.
        engine::useNullAudio().clearRecord();
        TapButton("Obj_Button_Upgrade");
        EXPECT_TRUE(ui.active(kEquipmentInfo)) << "a level-up keeps the popup open";
        EXPECT_EQ(item->iItemLevel, c.level + 1);
        EXPECT_EQ(profile().getCoin(), COINS - c.gold);
        EXPECT_EQ(LevelLine(), td.LEVEL + " : " + c.levelAfter);
        EXPECT_EQ(ScrollLine(), prefix + c.scrollLineAfter);
        // The button is judged again with what is left: 3 scrolls less 1 still cover the 2 needed
        // at level 2, so it stays, while 60 less 50 at level 40 of 40 hides it.
        EXPECT_EQ(ui.active(kEquipmentButtons + "/Obj_Button_Upgrade"), c.priceAfter != nullptr);
        if (c.priceAfter) {
            EXPECT_EQ(PriceText(), c.priceAfter);
        }
        // The level is stored under "U", and the inventory holds only this item, so a match means
        // that the new level was saved.
        EXPECT_NE(StoredInventory().find(R"("U":)" + std::to_string(c.level + 1)), std::string::npos);
        EXPECT_EQ(CellOf(item)->Label_Upgrade->text, "Lv " + std::to_string(c.level + 1))
            << "the cell refilled";
        // The whole record is compared, so the level-up must play this one sound exactly once and
        // no other.
        EXPECT_EQ(SoundsHeard(),
                  std::vector<std::string>{SoundPath(QVManagerSound::SOUND_ID::SOUND_ELEVATOR_END)});
    }
}

// A normal item ends at level 20. Both ways into the code are covered: opening the popup and
// pressing upgrade each bring 27 down to 20.
TEST_F(EquipmentInfoTest, ALevelStoredAboveTheGradesHighestShowsAndStaysAtTheHighest) {
    const auto item = Own(WEAPON, 0, 0, 5);
    // Written straight into the item after it is owned, which puts a level above the highest into
    // the profile.
    item->iItemLevel = 27;
    // Plenty of scrolls, so a missing upgrade button can only come from the level.
    profile().setUser_Scroll_Weapon(500);
    TapCellOf(item);
    EXPECT_EQ(item->iItemLevel, 20);
    EXPECT_EQ(LevelLine(), TD::Ins().LEVEL + " : 20/20");
    EXPECT_EQ(ShownButtons(), Names{"Obj_Button_Equip"});
    // Raised again while the popup is open, so the press meets a level that the opening has not
    // corrected.
    item->iItemLevel = 27;
    equipmentInfo().Upgrade();
    EXPECT_EQ(item->iItemLevel, 20) << "the press pulls it down too, and takes nothing";
    EXPECT_EQ(profile().getUser_Scroll_Weapon(), 500);
}

// Going from level 18 to 19 costs 3600 gold and 20 scrolls, so 3599 coins and 19 scrolls each miss
// by one. Missing gold and a lost clock show a message; missing scrolls show none.
TEST_F(EquipmentInfoTest, ARefusedLevelUpShowsWhyAndChangesNothing) {
    const TD& td = TD::Ins();
    struct Case {
        const char* what;
        int32_t coins;
        ui_harness::ServerClock clock;
        int32_t scrolls;
        std::string message;
    } cases[] = {
        {"gold short by one", 3599, ui_harness::ServerClock::Connected, 25, td.USER_GOLD_NOT_ENOUGH},
        {"the server clock disconnected", 1'000'000, ui_harness::ServerClock::Disconnected, 25,
         td.NETWORK_ERROR_RETRY},
        {"scrolls short (the button is not offered; pressed anyway)", 1'000'000,
         ui_harness::ServerClock::Connected, 19, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Close();
        profile().EquipmentAllDelete();
        // The row with the lost clock leaves it disconnected, so it is connected again before the
        // next item is set up and opened.
        ui.setServerClock(ui_harness::ServerClock::Connected);
        profile().setCoin(c.coins);
        profile().setUser_Scroll_Weapon(c.scrolls);
        const auto item = Own(WEAPON, 0, 0, 18);
        TapCellOf(item);
        // Taken after the popup has opened and before the press, so the comparison below covers
        // the press alone.
        const std::string stored = StoredInventory();
        // The clock changes only once the popup is open, so the refusal comes from the press and
        // not from the opening.
        ui.setServerClock(c.clock);
        ui.seconds(4);  // an earlier message has gone
        // Called directly because the row with too few scrolls has no button to tap. The method
        // has to refuse by itself.
        equipmentInfo().Upgrade();
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(item->iItemLevel, 18);
        // Scrolls and coins are both checked, since a refusal must not take one payment and then
        // stop at the other.
        EXPECT_EQ(profile().getUser_Scroll_Weapon(), c.scrolls);
        EXPECT_EQ(profile().getCoin(), c.coins);
        EXPECT_EQ(StoredInventory(), stored);
        EXPECT_EQ(LevelLine(), td.LEVEL + " : 18/20");
    }
}

TEST_F(EquipmentInfoTest, EquipAndUnequipMoveStatsClipAndTheStoredInventoryWhichOutlivesARestart) {
    // The order of these four calls is the order in the stored list, and the reloaded items are
    // later picked by that position: 1 is the sword, 2 the ring, 3 the armor.
    const auto rapier = Own(WEAPON, 0, 0, 1, DB_Item::EQUIPED);
    const auto sword = Own(WEAPON, 2, 2, 7);
    const auto ring = Own(RING, 1, 0, 3);
    const auto armor = Own(ARMOR, 0, 1, 1);
    // The label and the clip are read right after these two calls, as the starting point with the
    // rapier worn.
    tab().UIManagerMainCharacterItem_LC();
    tab().SetInventoryIdleAnimation();
    const std::string attack = tab().Label_User_MainCharacter_Stat_Attack->text;
    ASSERT_EQ(Playing(), "rapier_idle");

    TapCellOf(sword);
    TapButton("Obj_Button_Equip");
    EXPECT_EQ(tab().Equip_Weapon->equipmentItem, sword);
    // Putting on the sword takes the rapier off without a press of its own, and the grid shows it
    // again.
    EXPECT_EQ(rapier->iItemEquiped, DB_Item::UNEQUIPED);
    EXPECT_TRUE(Shown(rapier));
    EXPECT_FALSE(Shown(sword));
    EXPECT_EQ(Playing(), "onehandsword_idle");
    EXPECT_NE(tab().Label_User_MainCharacter_Stat_Attack->text, attack) << "a stronger weapon";

    TapCellOf(ring);
    TapButton("Obj_Button_Right_Equip");
    TapCellOf(armor);
    TapButton("Obj_Button_Equip");
    // "G" and "C" are one above the grade and code given to Own: the sword, owned with 2, 2 and 7,
    // is stored as 3, 3 and level 7. The ring carries 20 for the right hand.
    const std::string saved =
        R"([{"T":100000,"E":0,"G":1,"C":1,"U":1},{"T":100000,"E":1,"G":3,"C":3,"U":7},)"
        R"({"T":100002,"E":20,"G":2,"C":1,"U":3},{"T":100001,"E":1,"G":1,"C":2,"U":1}])";
    EXPECT_EQ(StoredInventory(), saved);

    // A restart reads the same text back into the same slots.
    profile().LoadEquipmentItemFromDBToList(true);
    EXPECT_EQ(StoredInventory(), saved);
    const auto& reloaded = profile().listEquipment;
    // Fatal, because the entries are read by index below.
    ASSERT_EQ(reloaded.size(), 4u);
    // The slots are compared with the reloaded records, not with the items owned at the start.
    EXPECT_EQ(tab().Equip_Weapon->equipmentItem, reloaded[1].item);
    EXPECT_EQ(tab().Equip_Ring_2->equipmentItem, reloaded[2].item);
    EXPECT_EQ(tab().Equip_Armor->equipmentItem, reloaded[3].item);

    // Releasing the weapon: the grid takes it back and the hero idles bare-handed.
    TapSlot("Equip_Weapon");
    TapButton("Obj_Button_Unequip");
    EXPECT_EQ(tab().Equip_Weapon->equipmentItem, nullptr);
    EXPECT_TRUE(Shown(reloaded[1].item));
    EXPECT_EQ(Playing(), "gauntlet_idle");
    // In a stored record "E" follows "T" directly, so this pattern would match any weapon still
    // saved as worn. The rapier was already off, so neither weapon may match.
    EXPECT_EQ(StoredInventory().find(R"("T":100000,"E":1)"), std::string::npos);
}

// The expected texts and pictures come from the item and the catalogue, so the test follows
// changes in the data and pins only which value goes to which widget.
TEST_F(EquipmentInfoTest, TheDetailsPictureAndScrollLineFollowTheItem) {
    const TD& td = TD::Ins();
    struct Case {
        int32_t kind;
        const std::string& scrollName;
        int32_t scrollCode;
    } cases[] = {{HELMET, td.ITEM_SCROLL_HELMET, DB_Item::ITEM_TYPE_SCROLL_HELMET},
                 {BRACELET, td.ITEM_SCROLL_BRACELET, DB_Item::ITEM_TYPE_SCROLL_BRACELET},
                 {NECKLACE, td.ITEM_SCROLL_NECKLACE, DB_Item::ITEM_TYPE_SCROLL_NECKLACE},
                 {SUB_WEAPON, td.ITEM_SCROLL_SUB_WEAPON, DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON}};
    // A different count for each kind, so a popup that reads another kind's scrolls shows the
    // wrong number.
    profile().setUser_Scroll_Helmet(1);
    profile().setUser_Scroll_Bracelet(2);
    profile().setUser_Scroll_Necklace(3);
    profile().setUser_Scroll_Sub_Weapon(4);
    // Rises with the rows and so repeats the counts set above: 1 for the helmet up to 4 for the
    // sub weapon. Reordering the rows without the setters breaks the match.
    int32_t owned = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scrollName);
        ++owned;
        // Level 2 asks for 2 scrolls, hence the "/2" below, and grade 4 is the index used for the
        // frame pictures.
        const auto item = Own(c.kind, 4, 1, 2);
        TapCellOf(item);
        const auto scroll = DB_Item::getItemEtc(c.scrollCode);
        const PopUpMainCharacterEquipmentInfo& popup = equipmentInfo();
        EXPECT_EQ(popup.iHavingScrollCnt, owned);
        EXPECT_EQ(ScrollLine(), c.scrollName + " : " + std::to_string(owned) + " /2");
        EXPECT_EQ(popup.Sprite_UpgradeResource_Icon->atlas, scroll->itemAtlas);
        EXPECT_EQ(popup.Sprite_UpgradeResource_Icon->spriteName, scroll->itemIcon);
        EXPECT_EQ(popup.Label_Title_Item_Name->text, item->GetItemName());
        EXPECT_EQ(popup.Label_Title_Item_Grade->text, item->GetItemGrade());
        EXPECT_EQ(popup.Label_Item_Explanation->text, item->GetItemInfomation());
        EXPECT_EQ(popup.Label_Item_Spec_Info->text,
                  item->GetOptionInfomation() + item->GetSpecialOptionInfomation());
        EXPECT_EQ(popup.Sprite_Item_Frame->spriteName, DB_Item::getItemGradeColor()[4].target_BG_SpriteName);
        EXPECT_EQ(popup.Sprite_Item_FG_Frame->spriteName,
                  DB_Item::getItemGradeColor()[4].target_FG_SpriteName);
        const engine::UISprite& picture = *popup.Sprite_Item_Icon;
        // The longer side must come out at exactly PICTURE_SIZE, whichever side that is for the
        // item's picture.
        EXPECT_EQ(std::max(picture.width, picture.height), PopUpMainCharacterEquipmentInfo::PICTURE_SIZE);
        ui.tap(kEquipmentInfo + "/Button_Close");
        EXPECT_FALSE(ui.activeSelf(kEquipmentInfo));
    }
}

// The same focus loss is tried twice, with the loading flag down and then up, so that the flag
// alone makes the difference.
TEST_F(EquipmentInfoTest, LosingFocusClosesThePopupOnceTheProfileHasLoaded) {
    const auto item = Own(WEAPON, 0, 0, 1);
    DB_PlayerGameData::isLoaded = false;
    TapCellOf(item);
    ui.focusLost();
    // A frame passes before each check, so that the popup has had its chance to react.
    ui.frames(1);
    EXPECT_TRUE(ui.activeSelf(kEquipmentInfo)) << "still loading";
    // Focus has to come back first, or the second loss would not be a change.
    ui.focusRegained();
    // The flag is static and outlives the test, so it must not be left false for the tests that
    // run later.
    DB_PlayerGameData::isLoaded = true;
    ui.focusLost();
    ui.frames(1);
    EXPECT_FALSE(ui.activeSelf(kEquipmentInfo));
}

}  // namespace
