// Given a dark merchant's offer, when the equipment or goods popup shows it in
// buy mode and Buy is tapped, then only Buy is offered with the offer's
// currency and price, the price is paid before the goods arrive, a refusal
// (clock disconnected, currency short) shows why and changes nothing, and a
// bought offer is not bought again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PopUpAcheiveItem.h"
#include "run/SC_BlackMerchant_Item.h"
#include "support/AcquiredPopupCells.h"
#include "support/BlackMerchantOffer.h"
#include "support/InfoPopupFixture.h"

namespace {

using namespace testing_support;
using Clock = ui_harness::ServerClock;
constexpr int32_t COIN = DB_Item::ITEM_TYPE_COIN, GEM = DB_Item::ITEM_TYPE_GEM;

class DarkMerchantBuyTest : public InfoPopupTest {
  protected:
    const PopUpAcheiveItem& acquired() const { return *tab().popUpAcheiveItemList; }
};

TEST_F(DarkMerchantBuyTest, BuyModeOffersOnlyBuyWithTheOffersCurrencyAndPrice) {
    SC_BlackMerchant_Item& ring = EquipmentOffer(ui.scene(), RING, 1, 2, GEM, 240);
    equipmentInfo().ShowBuyPopUp(&ring);
    ui.frames(1);
    ASSERT_TRUE(ui.active(kEquipmentInfo));
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"Obj_Button_Buy"});
    EXPECT_EQ(equipmentInfo().scEquipmentItemThis, ring.equipmentItem);
    EXPECT_EQ(equipmentInfo().Sprite_Sale_Goods_Icon->spriteName, "main_icon_dia");
    EXPECT_EQ(equipmentInfo().Label_Button_Buy_Price->text, "240");
    EXPECT_EQ(equipmentInfo().Label_Button_Buy->text, TD::Ins().BUY);

    SC_BlackMerchant_Item& scrolls = EtcOffer(ui.scene(), DB_Item::ITEM_TYPE_SCROLL_WEAPON, 50, COIN, 90000);
    etcInfo().ShowEtcBuyPopUp(&scrolls);
    ASSERT_TRUE(ui.active(kEtcInfo));
    EXPECT_TRUE(ui.active(kEtcInfo + "/Obj_Button_Buy"));
    EXPECT_FALSE(ui.active(kEtcInfo + "/Obj_Button_Shop"));
    EXPECT_EQ(etcInfo().Sprite_Sale_Goods_Icon->spriteName, "main_icon_coin");
    EXPECT_EQ(etcInfo().Label_Button_Buy_Price->text, "90000");
    EXPECT_EQ(etcInfo().Label_EtcItem_Count->text, "[b]x50");

    // Back in the lobby an item's popup offers its own buttons, the row laid
    // out without the merchant's Buy: one button sits in the middle.
    equipmentInfo().Exit();
    etcInfo().Exit();
    TapCellOf(Own(WEAPON, 0, 0, 1));
    EXPECT_EQ(ShownButtons(), std::vector<std::string>{"Obj_Button_Equip"});
    EXPECT_EQ(ui.find(kEquipmentButtons + "/Obj_Button_Equip").transform().localPosition().x, 0);

    // Offers without their kind of good open nothing.
    equipmentInfo().Exit();
    etcInfo().Exit();
    equipmentInfo().ShowBuyPopUp(&scrolls);
    etcInfo().ShowEtcBuyPopUp(&ring);
    EXPECT_FALSE(ui.activeSelf(kEquipmentInfo));
    EXPECT_FALSE(ui.activeSelf(kEtcInfo));
}

TEST_F(DarkMerchantBuyTest, BuyPaysFirstAndGrantsOnceOrShowsWhyNot) {
    const TD& td = TD::Ins();
    struct Case {
        const char* what;
        bool equipment;  // else a stack of ten weapon scrolls
        int32_t currency, price, balance;
        Clock clock;
        std::string message;  // a refusal's; empty: bought
    } cases[] = {
        {"equipment for gems", true, GEM, 240, 240, Clock::Connected, ""},
        {"equipment for coins", true, COIN, 5000, 9000, Clock::Connected, ""},
        {"equipment, gems short", true, GEM, 240, 239, Clock::Connected, td.USER_GEM_NOT_ENOUGH},
        {"equipment, coins short", true, COIN, 5000, 4999, Clock::Connected, td.USER_GOLD_NOT_ENOUGH},
        {"equipment, clock disconnected", true, GEM, 240, 1000, Clock::Disconnected, td.NETWORK_ERROR_RETRY},
        {"scrolls for gems", false, GEM, 150, 1000, Clock::Connected, ""},
        {"scrolls for coins", false, COIN, 18000, 18000, Clock::Connected, ""},
        {"scrolls, gems short", false, GEM, 150, 149, Clock::Connected, td.USER_GEM_NOT_ENOUGH},
        {"scrolls, coins short", false, COIN, 18000, 100, Clock::Connected, td.USER_GOLD_NOT_ENOUGH},
        {"scrolls, clock disconnected", false, COIN, 18000, 20000, Clock::Disconnected,
         td.NETWORK_ERROR_RETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.setServerClock(Clock::Connected);
        ui.seconds(4);  // an earlier message has gone
        profile().EquipmentAllDelete();
        profile().setUser_Scroll_Weapon(3);
        profile().setGem(c.currency == GEM ? c.balance : 0);
        profile().setCoin(c.currency == COIN ? c.balance : 0);
        auto balance = [&] { return c.currency == GEM ? profile().getGem() : profile().getCoin(); };
        SC_BlackMerchant_Item& offer =
            c.equipment ? EquipmentOffer(ui.scene(), NECKLACE, 3, 1, c.currency, c.price)
                        : EtcOffer(ui.scene(), DB_Item::ITEM_TYPE_SCROLL_WEAPON, 10, c.currency, c.price);
        const std::string popup = c.equipment ? kEquipmentInfo : kEtcInfo;
        const std::string buy =
            c.equipment ? kEquipmentButtons + "/Obj_Button_Buy" : kEtcInfo + "/Obj_Button_Buy";
        auto open = [&] {
            if (c.equipment)
                equipmentInfo().ShowBuyPopUp(&offer);
            else
                etcInfo().ShowEtcBuyPopUp(&offer);
        };
        open();
        const std::string stored = StoredInventory();
        ui.setServerClock(c.clock);
        ui.tap(buy);

        const bool bought = c.message.empty();
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(offer.isPurchased, bought);
        EXPECT_EQ(ui.activeSelf(popup), !bought) << "a purchase closes the popup";
        EXPECT_EQ(balance(), bought ? c.balance - c.price : c.balance);
        EXPECT_EQ(profile().listEquipment.size(), c.equipment && bought ? 1u : 0u);
        EXPECT_EQ(profile().getUser_Scroll_Weapon(), !c.equipment && bought ? 13 : 3);
        if (!bought) {
            EXPECT_EQ(StoredInventory(), stored);
            continue;
        }
        // What came shows in the acquired-items popup; the stored inventory has it.
        const auto cells = ShownCells(acquired());
        ASSERT_EQ(cells.size(), 1u);
        if (c.equipment) {
            EXPECT_EQ(cells[0].equipment, offer.equipmentItem);
            EXPECT_EQ(StoredInventory(), R"([{"T":100005,"E":0,"G":4,"C":2,"U":1}])");
        } else {
            EXPECT_EQ(cells[0].goodsCode, DB_Item::ITEM_TYPE_SCROLL_WEAPON);
            EXPECT_EQ(cells[0].count, 10);
        }
        tab().popUpAcheiveItemList->Exit();

        // A second Buy on the bought offer does nothing.
        ui.setServerClock(Clock::Connected);
        profile().setGem(10000);
        profile().setCoin(100000);
        open();
        ui.tap(buy);
        EXPECT_EQ(profile().getGem() + profile().getCoin(), 110000);
        EXPECT_EQ(profile().listEquipment.size(), c.equipment ? 1u : 0u);
        EXPECT_EQ(profile().getUser_Scroll_Weapon(), c.equipment ? 3 : 13);
        EXPECT_TRUE(ShownCells(acquired()).empty());
        equipmentInfo().Exit();
        etcInfo().Exit();
    }
}

}  // namespace
