// Given a dark merchant's offer in the game's scene, when it is purchased, then
// its goods go straight into the profile (equipment into the stored
// inventory, a stack onto its count) and show in the acquired-items popup,
// once however often it is called; a good the merchant does not stock adds
// nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMainCharacter.h"
#include "run/SC_BlackMerchant_Item.h"
#include "support/AcquiredPopupCells.h"
#include "support/BlackMerchantOffer.h"

namespace {

using Profile = DB_PlayerGameData;

// Checks the purchase path of a dark merchant's offer end to end: a helper puts the offer into the
// harness scene, Purchased() is called twice, and the result is read back from the profile, the
// stored text and the acquired-items popup. The second call is what shows that isPurchased holds
// back a repeat.
class BlackMerchantItemTest : public testing::Test {
  protected:
    // The item database, the catalogue lists and TD are reached through static calls and outlive a
    // test, so they are dropped here. GoogleTest runs TearDown before the fixture's members are
    // destroyed, so ui still exists at this point.
    void TearDown() override {
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }
    Profile& profile() const { return Profile::Ins(); }
    const PopUpAcheiveItem& acquired() const { return *UIManagerMainCharacter::Ins()->popUpAcheiveItemList; }
    ui_harness::UIHarness ui;
};

TEST_F(BlackMerchantItemTest, AnEquipmentOfferJoinsTheStoredInventoryOnce) {
    // The 3 and the 2 come back below as the owned item's grade and code, and 100004 as its type.
    SC_BlackMerchant_Item& offer =
        testing_support::EquipmentOffer(ui.scene(), 100004, 3, 2, DB_Item::ITEM_TYPE_GEM, 2000);
    EXPECT_TRUE(offer.IsEquipmentOffer());
    EXPECT_FALSE(offer.IsEtcOffer());
    offer.Purchased();
    offer.Purchased();
    EXPECT_TRUE(offer.isPurchased);
    ASSERT_EQ(profile().listEquipment.size(), 1u);
    const SC_EquipmentItem& owned = *profile().listEquipment[0].item;
    EXPECT_EQ(owned.iItemType, 100004);
    EXPECT_EQ(owned.iItemGrade, 3);
    EXPECT_EQ(owned.iItemCode, 2);
    EXPECT_EQ(owned.iItemLevel, 1);
    EXPECT_EQ(owned.iItemEquiped, DB_Item::UNEQUIPED);
    // The stored text counts grade and code from one while the object counts from zero: grade 3 is
    // written as "G":4 and code 2 as "C":3. The type is written unchanged.
    EXPECT_EQ(ui.profileStore().getString("U1INVENTORY_ITEM", ""),
              R"([{"T":100004,"E":0,"G":4,"C":3,"U":1}])");
    const auto cells = testing_support::ShownCells(acquired());
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].equipment, offer.equipmentItem);
    EXPECT_TRUE(ui.active("UI Root/PopUpAcheiveItem"));
}

TEST_F(BlackMerchantItemTest, AStackAddsItsCountToItsGoodOnceAndAnUnstockedGoodAddsNothing) {
    struct Case {
        int32_t code;
        int32_t (Profile::*count)();
    } cases[] = {
        {DB_Item::ITEM_TYPE_RESURRECTION_KIT, &Profile::getResurectionKit},
        {DB_Item::ITEM_TYPE_SCROLL_WEAPON, &Profile::getUser_Scroll_Weapon},
        {DB_Item::ITEM_TYPE_SCROLL_ARMOR, &Profile::getUser_Scroll_Armor},
        {DB_Item::ITEM_TYPE_SCROLL_RING, &Profile::getUser_Scroll_Ring},
        {DB_Item::ITEM_TYPE_SCROLL_HELMET, &Profile::getUser_Scroll_Helmet},
        {DB_Item::ITEM_TYPE_SCROLL_BRACELET, &Profile::getUser_Scroll_Bracelet},
        {DB_Item::ITEM_TYPE_SCROLL_NECKLACE, &Profile::getUser_Scroll_Necklace},
        {DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON, &Profile::getUser_Scroll_Sub_Weapon},
        {DB_Item::ITEM_TYPE_GEM_PIECE, &Profile::getGemPiece},  // not a merchant's good
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const bool stocked = c.code != DB_Item::ITEM_TYPE_GEM_PIECE;
        // The rows share one profile, so the check is on the difference: a count of n must become
        // n + 50 after two calls, not n + 100.
        const int32_t before = (profile().*c.count)();
        SC_BlackMerchant_Item& offer =
            testing_support::EtcOffer(ui.scene(), c.code, 50, DB_Item::ITEM_TYPE_COIN, 500);
        EXPECT_TRUE(offer.IsEtcOffer());
        offer.Purchased();
        offer.Purchased();
        // The flag is set for the unstocked good as well, although neither its count nor the popup
        // changes.
        EXPECT_TRUE(offer.isPurchased);
        EXPECT_EQ((profile().*c.count)(), before + (stocked ? 50 : 0));
        const auto cells = testing_support::ShownCells(acquired());
        // Has to be an ASSERT, because cells[0] is read next and an empty list has no such
        // element.
        ASSERT_EQ(cells.size(), stocked ? 1u : 0u);
        if (stocked) {
            EXPECT_EQ(cells[0].goodsCode, c.code);
            EXPECT_EQ(cells[0].count, 50);
        }
        // Closes the popup and runs a frame before the next row, whose cell count has to start
        // from an empty popup.
        UIManagerMainCharacter::Ins()->popUpAcheiveItemList->Exit();
        ui.frames(1);
    }
    // Stacks live in their own counters; none of the nine purchases may leave an entry among the
    // equipment.
    EXPECT_TRUE(profile().listEquipment.empty());
}

}  // namespace
