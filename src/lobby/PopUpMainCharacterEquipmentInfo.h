#pragma once
// The equipment info popup: one piece of equipment in full (picture in its
// grade frames, name, grade, description, stats, level against the grade's
// highest, and the scrolls the next level-up needs). Opened from an equipment
// cell it offers Equip (Left and Right for a ring), Unequip or Upgrade by the
// item's state; opened by the dark merchant for an equipment offer it offers
// only Buy. It shows and hides by its own object, under the UI root, so it also
// shows over the play screen.
//
// A level-up spends the scrolls of the item's kind and gold, both priced by the
// current level, and raises the level by one up to the grade's highest.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

class DB_PlayerGameData;
class SC_BlackMerchant_Item;
class SC_Equipment;
class SC_EquipmentItem;
class TD;
class UIManagerMainCharacter;
namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class PopUpMainCharacterEquipmentInfo : public engine::Component {
  public:
    // The character tab, the profile and the texts, each fetched on first use.
    UIManagerMainCharacter* uiMainCharacter();
    DB_PlayerGameData& dbPlayGameData();
    TD& td();

    engine::Ref<SC_Equipment> scEquipmentThis;              // the cell it was opened from
    std::shared_ptr<SC_EquipmentItem> scEquipmentItemThis;  // the record shown

    engine::Ref<engine::UILabel> Label_Title_Item_Name, Label_Title_Item_Grade;
    engine::Ref<engine::UISprite> Sprite_Item_Icon;
    engine::Ref<engine::UISprite> Sprite_Item_Frame, Sprite_Item_FG_Frame;  // grade frames; may be absent
    engine::Ref<engine::UILabel> Label_Item_Explanation;
    engine::Ref<engine::UILabel> Label_Item_Level;
    engine::Ref<engine::UILabel> Label_Item_Spec_Info;
    engine::Ref<engine::GameObject> OBJ_Sprite_Frame_Bot_Needs;  // the resource line's frame
    engine::Ref<engine::UILabel> Label_UI_UpgradeResources;
    engine::Ref<engine::UISprite> Sprite_UpgradeResource_Icon;  // the scroll kind the item needs
    engine::Ref<engine::UILabel> Label_UpgradeResource_Name;    // owned and needed scrolls
    engine::Ref<engine::UIGrid> Grid_Buttons;                   // laid out again after each change
    engine::Ref<engine::GameObject> Obj_Button_Equip, Obj_Button_Unequip, Obj_Button_Upgrade, Obj_Button_Buy,
        Obj_Button_Left_Equip, Obj_Button_Right_Equip;
    engine::Ref<engine::UILabel> Label_Button_Equip, Label_Button_Unequip, Label_Button_Upgrade_Price,
        Label_Button_Upgrade, Label_Button_Left_Equip, Label_Button_Right_Equip;
    engine::Ref<engine::UISprite> Sprite_Sale_Goods_Icon;  // the buy button's currency
    engine::Ref<engine::UILabel> Label_Button_Buy_Price, Label_Button_Buy;
    int32_t iHavingScrollCnt = 0;  // scrolls of the item's kind owned, taken at each fill
    engine::Ref<SC_BlackMerchant_Item> blackMerchantItem;  // the offer of buy mode

    static constexpr int32_t PICTURE_SIZE = 95;  // the picture's longer side

    // Lobby mode for the cell's record; a missing or empty cell changes nothing.
    void ShowPopUp(SC_Equipment* cell);
    // Buy mode for the offer's equipment; an offer without equipment changes nothing.
    void ShowBuyPopUp(SC_BlackMerchant_Item* offer);
    // Fills everything from the record shown. Unworn items offer Equip (a ring
    // Left and Right), worn ones Unequip; Upgrade shows below the grade's highest
    // level while the owned scrolls pay the next one, with its gold price (the
    // coins are not asked here). A level stored above the grade's highest is
    // pulled down to it, in memory.
    void Init();

    // The Equip, Left and Right buttons, with the tab's EQUIP, EQUIP_LEFT or
    // EQUIP_RIGHT: wears the record, saves the inventory, refreshes the grid,
    // stats, hero clip and left column, and closes.
    void Equip(int32_t equipType);
    // Releases the cell it was opened from (a slot cell), saves, refreshes and closes.
    void Unequip();
    // Takes the cell and its record as the subject, then Unequip.
    void UnequipItem(SC_Equipment* cell);
    // One level-up, in this order: at the grade's highest only the level is
    // set to it; too few scrolls stop; the gold is paid (a refusal shows its
    // message and stops); only then are the scrolls taken, the level raised, the
    // cell refilled and the inventory saved, all as one save; then the sound,
    // the popup filled again (it stays open) and the upgrade marks.
    void Upgrade();
    // Buy: pays for the offer; once paid, the offer is granted and the popup closes.
    void Dark_Merchant_Item_Buy();
    void Exit();

    // Closes when the application loses focus once the profile has loaded.
    void OnApplicationFocus(bool hasFocus) override;

  private:
    engine::Ref<UIManagerMainCharacter> uiMainCharacter_;
    engine::Ref<DB_PlayerGameData> dbPlayGameData_;
    engine::Ref<TD> td_;
};
