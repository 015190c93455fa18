// Given the character tab's goods cells in the game's scene, when a player
// taps one, then the goods popup shows its name, description, picture and
// count, and for the three kinds of pieces a shortcut that opens the shop tab.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "support/BlackMerchantOffer.h"
#include "support/InfoPopupFixture.h"

namespace {

using namespace testing_support;
using Profile = DB_PlayerGameData;

// The fixture adds nothing of its own. Its name groups these tests, while the scene, the profile
// and the popup access come from InfoPopupTest.
class EtcItemInfoTest : public InfoPopupTest {};

TEST_F(EtcItemInfoTest, AGoodShowsItsDetailsAndOnlyThePiecesOfferTheShop) {
    struct Case {
        const char* cell;
        // Pointer to the profile setter that stocks this row's good, so one loop body can serve
        // goods that have differently named setters.
        void (Profile::*set)(int32_t);
        int32_t code;
        int32_t count;
        bool shop;
    } cases[] = {
        {"EtcItem_GemPiece", &Profile::setGemPiece, DB_Item::ITEM_TYPE_GEM_PIECE, 7, true},
        {"EtcItem_SilverKeyPiece", &Profile::setSilverKeyPiece, DB_Item::ITEM_TYPE_SILVER_KEY_PIECE, 12,
         true},
        {"EtcItem_Scroll_Piece", &Profile::setUserRandomScrollPiece, DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE,
         3, true},
        {"EtcItem_SilverKey", &Profile::setSilverKey, DB_Item::ITEM_TYPE_SILVER_KEY, 2, false},
        {"EtcItem_ResurrctionKit", &Profile::setResurectionKit, DB_Item::ITEM_TYPE_RESURRECTION_KIT, 1,
         false},
        {"EtcItem_Scroll_Ring", &Profile::setUser_Scroll_Ring, DB_Item::ITEM_TYPE_SCROLL_RING, 40, false},
    };
    const TD& td = TD::Ins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        (profile().*c.set)(c.count);
        // A frame runs between the new count and the tap, so whatever the screen updates per frame
        // has already seen the count.
        ui.frames(1);
        ui.tap(kGoodsGrid + "/" + c.cell);
        ASSERT_TRUE(ui.active(kEtcInfo));
        const PopUpMainCharacterEtcItemInfo& popup = etcInfo();
        // A fatal check, because the lines below dereference itemEtc.
        ASSERT_NE(popup.itemEtc, nullptr);
        EXPECT_EQ(popup.itemEtc->itemID, c.code);
        EXPECT_EQ(popup.Label_EtcItem_Count->text, "[b]x" + std::to_string(c.count));
        // Both lookups go by the item code. The name lookup also takes a type, which is the same
        // constant for every row.
        EXPECT_EQ(popup.Label_EtcItem_Name->text,
                  td.FIND_ITEM_ETC_NAME(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, c.code));
        EXPECT_EQ(popup.Label_EtcItem_Explanation->text, td.FIND_ITEM_ETC_INFOMATION(c.code));
        EXPECT_EQ(popup.Sprite_EtcItem_Icon->spriteName, popup.itemEtc->itemIcon);
        EXPECT_EQ(popup.Sprite_EtcItem_Icon->height, PopUpMainCharacterEtcItemInfo::PICTURE_HEIGHT);
        EXPECT_EQ(ui.active(kEtcInfo + "/Obj_Button_Shop"), c.shop);
        EXPECT_FALSE(ui.active(kEtcInfo + "/Obj_Button_Buy"));
        // The caption is checked for goods without a shortcut too, so it has to be set even while
        // the Shop button is hidden.
        EXPECT_EQ(popup.Label_Button_Shop->text, "[b]" + td.SHOP);
        // Closing before the next row matters: a popup left open would satisfy that row's check
        // that the tap opened it.
        ui.tap(kEtcInfo + "/Button_Close");
        EXPECT_FALSE(ui.activeSelf(kEtcInfo));
    }
}

TEST_F(EtcItemInfoTest, APiecesShortcutOpensTheShopTabAndAnOfferAfterItShowsBuyInstead) {
    profile().setGemPiece(35);
    ui.frames(1);
    ui.tap(kGoodsGrid + "/EtcItem_GemPiece");
    ui.tap(kEtcInfo + "/Obj_Button_Shop");
    EXPECT_FALSE(ui.activeSelf(kEtcInfo));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_Shop"));
    EXPECT_FALSE(ui.active(kCharacterPanel));

    // The piece was the last good shown; a merchant's stack offers Buy, no Shop.
    lobby().PressTabButton_Character();
    // Reopening on a piece turns the Shop button on, so the check below proves that the offer
    // turns it off.
    ui.tap(kGoodsGrid + "/EtcItem_GemPiece");
    SC_BlackMerchant_Item& offer =
        EtcOffer(ui.scene(), DB_Item::ITEM_TYPE_SCROLL_ARMOR, 10, DB_Item::ITEM_TYPE_GEM, 100);
    etcInfo().ShowEtcBuyPopUp(&offer);
    EXPECT_TRUE(ui.active(kEtcInfo + "/Obj_Button_Buy"));
    EXPECT_FALSE(ui.active(kEtcInfo + "/Obj_Button_Shop"));
    // Compares pointers: the popup must refer to the offer's own item, not to an equal one.
    EXPECT_EQ(etcInfo().itemEtc, offer.etcItem);
    // The profile holds 35 gem pieces, so x10 can come only from the offer's stack.
    EXPECT_EQ(etcInfo().Label_EtcItem_Count->text, "[b]x10");
}

}  // namespace
