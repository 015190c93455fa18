// Given the character tab with owned equipment and goods, when the equipment
// and goods popups are drawn in each of their modes (lobby and buy mode, the
// latter over the play screen), then their captions show glyphs and lie on
// the screen (the pictures stay in the build folder for a look).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "engine/ui/Fonts.h"
#include "harness/UIHarness.h"
#include "support/BlackMerchantOffer.h"
#include "support/InfoPopupFixture.h"
#include "support/ScreenshotLabels.h"

namespace {

using namespace testing_support;

class InfoPopupsScreenshotsTest : public InfoPopupTest {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
        InfoPopupTest::SetUp();
        profile().setUser_Scroll_Weapon(40);
        profile().setUser_Scroll_Ring(3);
        profile().setGemPiece(35);
        profile().setSilverKey(2);
    }

    // Half a second on (the touch feedback of the last tap is gone), then the picture.
    void shoot(const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);
        ShootAndExpectGlyphs(ui, name, labels);
    }
    static std::string Equipment(const std::string& path) { return kEquipmentInfo + "/" + path; }
    static std::string Button(const std::string& button, const std::string& label) {
        return kEquipmentButtons + "/" + button + "/" + label;
    }
    // What a run's start does with the screens: the play screen in place of the lobby.
    void ShowPlayScreen() {
        ui.find(kLobby).SetActive(false);
        ui.find("UI Root/Panel_PlayScreen").SetActive(true);
    }
};

TEST_F(InfoPopupsScreenshotsTest, TheEquipmentPopupInLobbyAndBuyMode) {
    const auto weapon = Own(WEAPON, 2, 4, 12);
    const auto ring = Own(RING, 3, 1, 5);
    Own(ARMOR, 1, 0, 25, DB_Item::EQUIPED);
    const std::vector<std::string> details = {
        Equipment("Label_Item_Level"), Equipment("OBJ_Sprite_Frame_Bot_Needs/Label_UI_UpgradeResources"),
        Equipment("OBJ_Sprite_Frame_Bot_Needs/Label_UpgradeResource_Name")};
    auto with = [&](std::vector<std::string> labels) {
        labels.insert(labels.end(), details.begin(), details.end());
        return labels;
    };

    TapCellOf(weapon);
    shoot("equipment_info_equip_upgrade", with({Button("Obj_Button_Equip", "Label_Button_Equip"),
                                                Button("Obj_Button_Upgrade", "Label_Button_Upgrade"),
                                                Button("Obj_Button_Upgrade", "Label_Button_Upgrade_Price")}));
    ui.tap(kEquipmentInfo + "/Button_Close");
    TapCellOf(ring);
    shoot("equipment_info_ring", with({Button("Obj_Button_Left_Equip", "Label_Button_Left_Equip"),
                                       Button("Obj_Button_Right_Equip", "Label_Button_Right_Equip")}));
    ui.tap(kEquipmentInfo + "/Button_Close");
    TapSlot("Equip_Armor");
    shoot("equipment_info_worn_at_highest", with({Button("Obj_Button_Unequip", "Label_Button_Unequip")}));
    ui.tap(kEquipmentInfo + "/Button_Close");

    ShowPlayScreen();
    SC_BlackMerchant_Item& offer = EquipmentOffer(ui.scene(), HELMET, 3, 2, DB_Item::ITEM_TYPE_GEM, 2000);
    equipmentInfo().ShowBuyPopUp(&offer);
    shoot("equipment_info_buy_over_play", with({Button("Obj_Button_Buy", "Label_Button_Buy"),
                                                Button("Obj_Button_Buy", "Label_Button_Buy_Price")}));
}

TEST_F(InfoPopupsScreenshotsTest, TheGoodsPopupInInfoAndBuyMode) {
    const std::vector<std::string> details = {kEtcInfo + "/Label_EtcItem_Count",
                                              kEtcInfo + "/Label_EtcItem_Explanation"};
    ui.frames(1);
    ui.tap(kGoodsGrid + "/EtcItem_GemPiece");
    std::vector<std::string> labels = details;
    labels.push_back(kEtcInfo + "/Obj_Button_Shop/Label_Button_Shop");
    shoot("etc_info_piece_with_shop", labels);
    ui.tap(kEtcInfo + "/Button_Close");
    ui.tap(kGoodsGrid + "/EtcItem_SilverKey");
    shoot("etc_info_key", details);
    ui.tap(kEtcInfo + "/Button_Close");

    ShowPlayScreen();
    SC_BlackMerchant_Item& offer =
        EtcOffer(ui.scene(), DB_Item::ITEM_TYPE_SCROLL_WEAPON, 50, DB_Item::ITEM_TYPE_COIN, 90000);
    etcInfo().ShowEtcBuyPopUp(&offer);
    labels = details;
    labels.push_back(kEtcInfo + "/Obj_Button_Buy/Label_Button_Buy");
    labels.push_back(kEtcInfo + "/Obj_Button_Buy/Label_Button_Buy_Price");
    shoot("etc_info_buy_over_play", labels);
}

}  // namespace
