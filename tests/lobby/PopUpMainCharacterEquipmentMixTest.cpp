// Given the character tab's fusion panel in the game's scene, when it opens,
// when cells are pressed and when three identical pieces are fused, then the
// list holds every piece below the top grade with the fusable groups marked and
// first, the three material slots follow their rules with checks and locks,
// and after the 4.6 s sequence the inventory holds the new piece (the highest
// level, the next grade, worn where a material was) and none of the materials,
// saved once; a material gone missing, a panel hidden during the sequence and
// a disconnected clock change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_Equipment_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/ui/UILabel.h"
#include "lobby/PopUpMainCharacterEquipmentMix.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_PopupMessage.h"
#include "platform/QVManagerSound.h"
#include "support/EquipmentMixFixture.h"
#include "support/SoundRecord.h"

namespace {

using namespace testing_support;
using Item = std::shared_ptr<SC_EquipmentItem>;
using Mix = PopUpMainCharacterEquipmentMix;
using Sound = QVManagerSound::SOUND_ID;

// Drives the fusion panel through its list, its three material slots and its timed sequence,
// mostly by pressing cells as a player would. The panel works on copies of the owned pieces, so
// the tests match pieces across list, slots and inventory by identifier and not by pointer. Time
// is advanced in steps that stop just before and just after each expected event, and the inventory
// is compared as live objects, as stored records and by the number of saves. A change to the
// sequence's timing therefore has to be carried into several tests here.
class FusionTest : public EquipmentMixTest {
  protected:
    // The base fixture sets up the scene first. The clock has to be connected because a fusion is
    // refused without it, as the last test shows.
    void SetUp() override {
        EquipmentMixTest::SetUp();
        ui.setServerClock(ui_harness::ServerClock::Connected);
    }
    // A stored text that cannot be parsed gives an empty list, so a comparison with expected
    // records fails instead of reading a missing value.
    std::vector<DB_Equipment_Json> StoredRecords() {
        return DB_Equipment_Json::ParseList(StoredInventory(), nullptr)
            .value_or(std::vector<DB_Equipment_Json>{});
    }
    static bool Shows(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
};

// The owned pieces cover the ways in and out of a group: three alike at different levels, three
// alike at the same level, only two alike, and one that differs by code alone.
TEST_F(FusionTest, TheListHoldsEveryPieceBelowTheTopGradeWithFusableGroupsMarkedAndFirst) {
    ASSERT_TRUE(profile().listEquipment.empty());
    Own(WEAPON, 5, 0, 1);  // the top grade: never listed
    const Item armor[] = {Own(ARMOR, 1, 2, 1), Own(ARMOR, 1, 2, 5), Own(ARMOR, 1, 2, 9)};
    const Item ring[] = {Own(RING, 0, 1, 1), Own(RING, 0, 1, 2)};  // two copies: not fusable
    // Being worn does not keep a piece off the list.
    const Item worn = Own(WEAPON, 2, 3, 4, DB_Item::EQUIPED);
    const Item subWeapon[] = {Own(SUB_WEAPON, 0, 0, 1), Own(SUB_WEAPON, 0, 0, 1), Own(SUB_WEAPON, 0, 0, 1)};
    const Item helmet = Own(HELMET, 4, 0, 50);  // grade 4 is listed: it fuses into the top grade
    const Item weapon = Own(WEAPON, 2, 1, 1);
    // Same kind and grade as the three armors but another code, so it must not be marked with them
    // or raise their count to 4.
    const Item otherCode = Own(ARMOR, 1, 3, 1);
    OpenMix();

    // The two groups of three come first, then the rest. Both parts go by kind and not by grade:
    // the helmet of grade 4 comes after the rings of grade 0. The three armors stand by rising
    // level.
    const std::vector<Item> order = {armor[0], armor[1], armor[2],  subWeapon[0], subWeapon[1], subWeapon[2],
                                     worn,     weapon,   otherCode, ring[0],      ring[1],      helmet};
    const std::vector<SC_Equipment*> cells = Candidates();
    // Fatal, since the loop indexes both lists with the same counter.
    ASSERT_EQ(cells.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        const SC_EquipmentItem& copy = *cells[i]->equipmentItem;
        EXPECT_NE(cells[i]->equipmentItem, order[i]) << "a copy, not the owned record";
        EXPECT_EQ(copy.getIdentifier(), order[i]->getIdentifier());
        EXPECT_EQ(copy.iItemLevel, order[i]->iItemLevel);
        EXPECT_EQ(copy.iItemEquiped, order[i]->iItemEquiped);
        EXPECT_EQ(cells[i]->Obj_Mark->activeSelf(), i < 6) << "only groups of three are marked";
    }
    // A name in a marked group begins with 0 and the other with 1, so comparing the names as text
    // also puts the fusable pieces first.
    EXPECT_EQ(cells[0]->gameObject().name(), "0100006999993");
    EXPECT_EQ(CandidateOf(worn)->gameObject().name(), "100005999984");
    // The first index is the kind counted from the weapon, so 1 is armor and 0 is weapon. The
    // weapon of the top grade is not counted at all, which leaves its entry at 0.
    EXPECT_EQ(mix().sameItemCount[1][UIManagerMainCharacter::CatalogueColumn(ARMOR, 1, 2)], 3);
    EXPECT_EQ(mix().sameItemCount[0][UIManagerMainCharacter::CatalogueColumn(WEAPON, 5, 0)], 0);

    EXPECT_EQ(ui.labelText(kMixTitle), TD::Ins().MENU_EQUIPMENTITEM_MIX);
    EXPECT_EQ(ui.labelText(kMixButton + "/Label_Button_Item_Mix"), TD::Ins().MENU_MIX);
    EXPECT_FALSE(ui.activeSelf(kMixButton));
    EXPECT_FALSE(ui.activeSelf(kMixResult));
    EXPECT_TRUE(ui.active(kBottomBar)) << "the tabs stay usable";

    // Leaving tears the list down; the next showing builds it afresh.
    lobby().PressTabButton_Character();
    // The check waits a frame, so that the removal of the cells has taken effect.
    ui.frames(1);
    EXPECT_TRUE(mix().listEquipmentMix.empty());
    EXPECT_TRUE(ui.find(kMixGrid).children().empty());
    OpenMix();
    // Twelve again and not twenty-four: the earlier cells were removed, not added to.
    EXPECT_EQ(Candidates().size(), order.size());
}

// The first piece chosen decides which others fit: the remaining kinds and codes are locked, while
// a spare copy such as F stays unlocked even when all three slots are full.
TEST_F(FusionTest, PressesFillTheThreeSlotsInOrderAndEachSlotDeselectsByItsRule) {
    // A, B, C and F are one piece; D has another code, E another kind.
    std::map<char, Item> owned = {{'A', Own(ARMOR, 1, 2, 1)}, {'B', Own(ARMOR, 1, 2, 2)},
                                  {'C', Own(ARMOR, 1, 2, 3)}, {'F', Own(ARMOR, 1, 2, 4)},
                                  {'D', Own(ARMOR, 1, 3, 1)}, {'E', Own(HELMET, 1, 2, 1)}};
    // Turns a slot's or a cell's copy back into its letter by identifier. An empty slot gives an
    // empty string and so adds nothing to the joined text.
    const auto letterOf = [&](const Item& item) {
        for (const auto& [letter, mine] : owned)
            if (item && mine->getIdentifier() == item->getIdentifier()) return std::string(1, letter);
        return std::string();
    };
    struct Case {
        const char* presses;  // letters press a candidate, 0 to 2 a material slot
        // The letters of slots 0 to 2 joined in order, so "AC" is what remains after B has been
        // deselected.
        const char* slots;
        bool button;
        const char* checks;
        const char* locks;
    } cases[] = {
        {"A", "A", false, "A", "DE"},
        {"A D", "A", false, "A", "DE"},  // another piece is ignored once slot 0 is taken
        {"A B", "AB", false, "AB", "DE"},
        {"A B C", "ABC", true, "ABC", "DE"},
        {"A B C F", "ABC", true, "ABC", "DE"},  // a fourth press is ignored
        {"A B C A", "", false, "", ""},         // slot 0 clears all three
        {"A B C 0", "", false, "", ""},
        {"A B C B", "AC", false, "AC", "DE"},  // slot 1 takes slot 2's piece
        {"A B C 1", "AC", false, "AC", "DE"},
        {"A B C C", "AB", false, "AB", "DE"},
        {"A B C 2", "AB", false, "AB", "DE"},
        {"A B B", "A", false, "A", "DE"},
        {"A B B C F", "ACF", true, "ACF", "DE"},
        {"0 A", "A", false, "A", "DE"},  // an empty slot is ignored
        {"D A", "D", false, "D", "ABCEF"},
        {"E", "E", false, "E", "ABCDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        // Leaving the panel and opening it again drops the choices of the previous row.
        lobby().PressTabButton_Character();
        OpenMix();
        // The text is split at spaces, so "A B C 0" is three presses on the list and then one on
        // the first material slot.
        std::istringstream presses(c.presses);
        for (std::string press; presses >> press;) {
            // Slots and list cells are pressed through the same method, so the cell itself has to
            // know which of the two it is.
            if (press[0] >= '0' && press[0] <= '2')
                mix().materialEquipments[static_cast<size_t>(press[0] - '0')]->PressMixEquipmentItem();
            else
                CandidateOf(owned.at(press[0]))->PressMixEquipmentItem();
        }
        std::string slots, checks, locks;
        for (size_t i = 0; i < Mix::MATERIAL_COUNT; ++i) slots += letterOf(mix().material(i));
        for (SC_Equipment* cell : Candidates()) {
            if (cell->Obj_Check->activeSelf()) checks += letterOf(cell->equipmentItem);
            if (cell->Obj_Lock->activeSelf()) locks += letterOf(cell->equipmentItem);
        }
        // Cells are visited in list order, which need not be the order of the letters. The
        // expected locks are not sorted here, so they must be written alphabetically in the table.
        std::sort(checks.begin(), checks.end());
        std::sort(locks.begin(), locks.end());
        std::string wantChecks = c.checks;
        std::sort(wantChecks.begin(), wantChecks.end());
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(ui.activeSelf(kMixButton), c.button);
        EXPECT_EQ(checks, wantChecks);
        EXPECT_EQ(locks, c.locks);
        for (size_t i = 0; i < Mix::MATERIAL_COUNT; ++i) {
            // Filled slots are passed over. An emptied one must not keep the picture of the piece
            // it held.
            if (mix().material(i)) continue;
            EXPECT_EQ(ui.spriteName(MaterialSlot(static_cast<int>(i)) + "/Sprite_Icon"),
                      DB_Item::ITEM_ICON_NULL)
                << "an empty slot shows the empty picture";
        }
    }
}

// Both rows put the highest level second, so a result that simply took over the first material
// would fail. The rings also settle which hand wins when two materials are worn.
TEST_F(FusionTest, TheNewPieceHasTheNextGradeTheHighestLevelAndTheWornPlaceAndIsSavedOnce) {
    struct Case {
        const char* what;
        int32_t kind, grade, code;
        int32_t levels[3];
        int32_t states[3];
        int32_t state;  // of the new piece
        // The highest level before and after, as shown on the result: a normal piece goes from 20
        // to 25, and a piece of grade 4 from 50 to 60.
        const char* oldCap;
        const char* newCap;
    } cases[] = {
        {"a weapon, the second worn",
         WEAPON,
         0,
         2,
         {7, 12, 3},
         {0, DB_Item::EQUIPED, 0},
         DB_Item::EQUIPED,
         "20",
         "[55ff55]25"},
        {"rings worn left and right: the new ring is worn right",
         RING,
         4,
         1,
         {40, 50, 44},
         {DB_Item::EQUIPED_LEFT, DB_Item::EQUIPED_RIGHT, 0},
         DB_Item::EQUIPED_RIGHT,
         "50",
         "[55ff55]60"},
    };
    // Counts how often one sound is in the record, so that the checks below can tell not yet from
    // once.
    const auto heard = [](Sound id) {
        const auto sounds = SoundsHeard();
        return std::count(sounds.begin(), sounds.end(), SoundPath(id));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel is left before the inventory under it is reset.
        lobby().PressTabButton_Character();
        profile().AllResetEquipmentItem();
        std::vector<Item> materials;
        for (int i = 0; i < 3; ++i)
            materials.push_back(Own(c.kind, c.grade, c.code, c.levels[i], c.states[i]));
        // Two pieces of other kinds that must survive. They also fix the final order: these two,
        // then the new piece.
        const Item keptA = Own(HELMET, 0, 0, 1), keptB = Own(NECKLACE, 0, 0, 1);
        engine::useNullAudio().clearRecord();

        Fuse(materials);
        ASSERT_TRUE(ui.activeSelf(kMixResult));
        EXPECT_FALSE(ui.activeSelf(kMixBottom));
        EXPECT_FALSE(ui.active(kTopBar));
        EXPECT_FALSE(ui.active(kBottomBar));
        // There are four target cells for three materials, so the last shows the first material
        // again: 3 % 3 is 0.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(mix().targetEquipments[i]->equipmentItem->getIdentifier(),
                      materials[i % 3]->getIdentifier())
                << "target cell " << i;
        const SC_EquipmentItem& shown = *mix().targetEquipmentsResult.at(0)->equipmentItem;
        EXPECT_EQ(shown.iItemGrade, c.grade + 1);
        EXPECT_EQ(mix().Label_EquipmentItemMix_Success->text, TD::Ins().MENU_MIX_SUCCESS);
        EXPECT_EQ(mix().Label_MaxLevel->text, TD::Ins().MAXIUM_LEVEL);
        EXPECT_EQ(mix().Label_BeforeMaxLevel->text, c.oldCap);
        EXPECT_EQ(mix().Label_NowMaxLevel->text, c.newCap);
        // An expected piece built by hand. This constructor takes grade and code counted from one,
        // so a material of grade 0 gives 0 + 2 = 2, the stored form of grade 1.
        auto copy =
            std::make_shared<SC_EquipmentItem>(c.state, c.kind, c.grade + 2, c.code + 1, c.levels[1], 0);
        EXPECT_EQ(mix().Label_EquipmentItem_Name->text, copy->GetItemName());
        EXPECT_EQ(mix().Label_EquipmentItem_Grade->text, copy->GetItemGrade());
        EXPECT_EQ(mix().Label_Option->text, copy->GetMainOptionType());
        // The old value comes from the first material chosen, not from the one with the highest
        // level.
        EXPECT_EQ(mix().Label_BeforeOption->text, materials[0]->GetMainOptionValue());
        EXPECT_EQ(mix().Label_NowOption->text, "[55ff55]" + copy->GetMainOptionValue());
        EXPECT_EQ(mix().Label_Tap_Exit->text, TD::Ins().TAP_EXIT);

        // The steps add up to 0.1, 0.25, 2.45, 2.55 and 4.55 seconds. They bracket the start
        // sound, the completion sound and the moment at which the fusion is applied.
        ui.seconds(0.1);
        EXPECT_EQ(heard(Sound::SOUND_EQUIPMENT_FUSION_START), 0);
        ui.seconds(0.15);
        EXPECT_EQ(heard(Sound::SOUND_EQUIPMENT_FUSION_START), 1);
        ui.seconds(2.2);
        EXPECT_EQ(heard(Sound::SOUND_EQUIPMENT_FUSION_COMPLETE), 0);
        ui.seconds(0.1);
        EXPECT_EQ(heard(Sound::SOUND_EQUIPMENT_FUSION_COMPLETE), 1);
        ui.seconds(2.0);  // 4.55 s in: nothing has changed yet
        for (const Item& m : materials) EXPECT_TRUE(Owned(m));
        // Read right before the change, so that the difference counts only what the fusion saves.
        const int commits = ui.profileStore().commitCount();
        // Waits at most six frames for the first material to leave the inventory. If it stays, the
        // checks below have nothing to look at, so the test ends here.
        ASSERT_TRUE(ui.framesUntil([&] { return !Owned(materials[0]); }, 6)) << "at 4.6 s";

        for (const Item& m : materials) EXPECT_FALSE(Owned(m));
        EXPECT_EQ(ui.profileStore().commitCount(), commits + 1) << "one save";
        // Five pieces less three materials plus one new piece.
        ASSERT_EQ(profile().listEquipment.size(), 3u);
        const Item fused = profile().listEquipment.back().item;
        EXPECT_EQ(fused->iItemGrade, c.grade + 1);
        EXPECT_EQ(fused->iItemCode, c.code);
        EXPECT_EQ(fused->iItemLevel, c.levels[1]);
        EXPECT_EQ(fused->iItemEquiped, c.state);
        const std::vector<SC_Equipment*> places = tab().SlotCellsOfKind(c.kind);
        // The row with rings wears one on each hand and the result goes to the right, so the left
        // slot has to end up empty.
        const SC_Equipment* wornPlace = c.kind == RING ? tab().Equip_Ring_2.get() : tab().Equip_Weapon.get();
        for (const SC_Equipment* place : places)
            EXPECT_EQ(place->equipmentItem, place == wornPlace ? fused : nullptr);
        // The fields are kind, worn state, grade, code and level, with grade and code counted from
        // one as in the stored text.
        const std::vector<DB_Equipment_Json> stored = {
            {HELMET, 0, 1, 1, 1},
            {NECKLACE, 0, 1, 1, 1},
            {c.kind, c.state, c.grade + 2, c.code + 1, c.levels[1]}};
        EXPECT_EQ(StoredRecords(), stored);
        EXPECT_TRUE(Owned(keptA) && Owned(keptB));

        // The first touch leaves the result for a fresh list that offers the new piece.
        ui.seconds(0.5);
        ui.touchDown({0, 0});
        ui.touchUp({0, 0});
        EXPECT_FALSE(ui.activeSelf(kMixResult));
        EXPECT_TRUE(ui.activeSelf(kMixBottom));
        EXPECT_TRUE(ui.active(kTopBar));
        EXPECT_TRUE(ui.active(kBottomBar));
        // The weapon reaches grade 1 and is offered again. The ring reaches grade 5, the top, and
        // is not.
        EXPECT_EQ(CandidateOf(fused) != nullptr, c.grade + 1 < DB_Item::ITEM_TYPE_EQUIPMENT_GRADE_MAX)
            << "listed unless of the top grade";
        for (size_t i = 0; i < Mix::MATERIAL_COUNT; ++i) EXPECT_EQ(mix().material(i), nullptr);

        // A restart reads the same inventory back.
        ui.profileStore().reopen();
        profile().LoadEquipmentItemFromDBToList(true);
        EXPECT_EQ(StoredRecords(), stored);
        ASSERT_EQ(profile().listEquipment.size(), 3u);
        EXPECT_EQ(profile().listEquipment.back().item->iItemEquiped, c.state);
    }
}

// The materials are looked up again when the sequence ends, so one that has changed since the
// choice stops the whole fusion before anything is removed, taken off or saved.
TEST_F(FusionTest, AMaterialNoLongerOwnedChangesNothingAndTheErrorDialogGivesAFreshPanel) {
    // The second piece is worn, which lets the test see whether it was taken off before the
    // missing one was noticed.
    const Item materials[] = {Own(ARMOR, 1, 2, 1), Own(ARMOR, 1, 2, 3, DB_Item::EQUIPED),
                              Own(ARMOR, 1, 2, 2)};
    const std::string storedBefore = StoredInventory();
    const int commitsBefore = ui.profileStore().commitCount();
    Fuse({materials[0], materials[1], materials[2]});
    ui.seconds(3);
    // The inventory no longer holds the third material as the list knew it.
    const int32_t identifier = materials[2]->getIdentifier();
    materials[2]->setIdentifier(identifier + 1);
    // Five seconds in all, past the 4.6 at which the fusion would be applied.
    ui.seconds(2);

    ASSERT_TRUE(ui.active(kDialog));
    EXPECT_EQ(ui.labelText(kDialog + "/Label_PopupTitle"), "Error");
    EXPECT_EQ(ui.labelText(kDialog + "/Label_PopupMessage"), "Error Code : 1004\n\nPlease contact the cafe");
    EXPECT_FALSE(ui.active(kDialog + "/Grid_PopupButtonGrid/Obj_ButtonCancle"));
    ASSERT_EQ(profile().listEquipment.size(), 3u);
    // The pointers are compared, so the list must still hold the very same objects in the same
    // order.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(profile().listEquipment[i].item, materials[i]);
    EXPECT_EQ(materials[1]->iItemEquiped, DB_Item::EQUIPED) << "nothing was taken off";
    EXPECT_EQ(tab().Equip_Armor->equipmentItem, materials[1]);
    EXPECT_EQ(StoredInventory(), storedBefore);
    EXPECT_EQ(ui.profileStore().commitCount(), commitsBefore);

    ui.tap(kDialogOk);
    EXPECT_FALSE(ui.active(kDialog));
    EXPECT_FALSE(ui.activeSelf(kMixResult));
    EXPECT_TRUE(ui.active(kMixBottom));
    EXPECT_TRUE(ui.active(kTopBar));
    EXPECT_TRUE(ui.active(kBottomBar));
    EXPECT_EQ(Candidates().size(), 3u);
    // The list was built afresh after the dialog, from the pieces as they are owned now, so the
    // three can be chosen together again.
    Choose({materials[0], materials[1], materials[2]});
    EXPECT_TRUE(ui.active(kMixButton)) << "the panel can be used again";
}

// Hiding the panel cancels a running sequence silently: no piece changes and, unlike with a
// missing material, no dialog opens.
TEST_F(FusionTest, ThePanelHiddenDuringTheSequenceAppliesNothing) {
    const Item materials[] = {Own(WEAPON, 1, 0, 1, DB_Item::EQUIPED), Own(WEAPON, 1, 0, 2),
                              Own(WEAPON, 1, 0, 3)};
    const std::string storedBefore = StoredInventory();
    Fuse({materials[0], materials[1], materials[2]});
    // A tenth of a second before the fusion would be applied, so nearly the whole sequence has
    // run.
    ui.seconds(4.5);
    lobby().PressTabButton_Character();
    EXPECT_TRUE(ui.active(kTopBar));
    EXPECT_TRUE(ui.active(kBottomBar));
    // Carries the time to 6.5 seconds, so a sequence that kept running while hidden would have
    // applied its result by now.
    ui.seconds(2);
    ASSERT_EQ(profile().listEquipment.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(profile().listEquipment[i].item, materials[i]);
    EXPECT_EQ(tab().Equip_Weapon->equipmentItem, materials[0]);
    EXPECT_EQ(StoredInventory(), storedBefore);
    EXPECT_FALSE(ui.active(kDialog));
    OpenMix();
    EXPECT_FALSE(ui.activeSelf(kMixResult));
    EXPECT_EQ(Candidates().size(), 3u);
}

// The clock is asked for when the button is tapped, before the sequence starts, so the player can
// try again without choosing anew.
TEST_F(FusionTest, ADisconnectedClockShowsItsMessageAndKeepsTheChosenMaterials) {
    // Alike even in level, so only their identifiers show whether each slot kept its own piece.
    const Item materials[] = {Own(RING, 0, 0, 1), Own(RING, 0, 0, 1), Own(RING, 0, 0, 1)};
    OpenMix();
    Choose({materials[0], materials[1], materials[2]});
    ui.setServerClock(ui_harness::ServerClock::Disconnected);
    ui.tap(kMixButton);
    EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, TD::Ins().NETWORK_ERROR_RETRY);
    // The message is set to run for 3 seconds; the tolerance allows for the time already counted
    // down since the tap.
    EXPECT_NEAR(SC_ErrorMessage::Ins().showTImer, 3, 0.05);
    EXPECT_FALSE(ui.activeSelf(kMixResult));
    EXPECT_TRUE(ui.active(kMixButton));
    EXPECT_TRUE(ui.active(kBottomBar));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(mix().material(i)->getIdentifier(), materials[i]->getIdentifier());
    // Longer than the whole sequence, so a fusion started despite the message would show in the
    // inventory.
    ui.seconds(6);
    for (const Item& m : materials) EXPECT_TRUE(Owned(m));
}

}  // namespace
