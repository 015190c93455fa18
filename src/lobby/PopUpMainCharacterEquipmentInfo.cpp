/*
 * Shows one piece of equipment, either owned or offered by a merchant, and carries out the actions
 * on it. ShowPopUp and ShowBuyPopUp choose the piece and Init draws it. ShowPopUp also remembers
 * the cell, through which Unequip and Upgrade work. Init leaves the scroll count in
 * iHavingScrollCnt, and Upgrade relies on it, so a fill has to come before an upgrade. Equip,
 * Unequip and Upgrade save the equipment list after their change and then refresh the main
 * character screen if there is one.
 */
#include "lobby/PopUpMainCharacterEquipmentInfo.h"

#include <algorithm>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/DarkMerchantBuy.h"
#include "lobby/ItemCell.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/QVManagerSound.h"
#include "run/SC_BlackMerchant_Item.h"

namespace {

using Popup = PopUpMainCharacterEquipmentInfo;
using Profile = DB_PlayerGameData;
using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

// The two frame sprites are registered with field and may stay null: Init passes them to
// SetGradeFrames, which skips a null sprite.
const auto kPopupData = engine::data::ComponentClass<Popup>("PopUpMainCharacterEquipmentInfo")
                            .required("Label_Title_Item_Name", &Popup::Label_Title_Item_Name)
                            .required("Label_Title_Item_Grade", &Popup::Label_Title_Item_Grade)
                            .required("Sprite_Item_Icon", &Popup::Sprite_Item_Icon)
                            .field("Sprite_Item_Frame", &Popup::Sprite_Item_Frame)
                            .field("Sprite_Item_FG_Frame", &Popup::Sprite_Item_FG_Frame)
                            .required("Label_Item_Explanation", &Popup::Label_Item_Explanation)
                            .required("Label_Item_Level", &Popup::Label_Item_Level)
                            .required("Label_Item_Spec_Info", &Popup::Label_Item_Spec_Info)
                            .required("OBJ_Sprite_Frame_Bot_Needs", &Popup::OBJ_Sprite_Frame_Bot_Needs)
                            .required("Label_UI_UpgradeResources", &Popup::Label_UI_UpgradeResources)
                            .required("Sprite_UpgradeResource_Icon", &Popup::Sprite_UpgradeResource_Icon)
                            .required("Label_UpgradeResource_Name", &Popup::Label_UpgradeResource_Name)
                            .required("Grid_Buttons", &Popup::Grid_Buttons)
                            .required("Obj_Button_Equip", &Popup::Obj_Button_Equip)
                            .required("Obj_Button_Unequip", &Popup::Obj_Button_Unequip)
                            .required("Obj_Button_Upgrade", &Popup::Obj_Button_Upgrade)
                            .required("Obj_Button_Buy", &Popup::Obj_Button_Buy)
                            .required("Obj_Button_Left_Equip", &Popup::Obj_Button_Left_Equip)
                            .required("Obj_Button_Right_Equip", &Popup::Obj_Button_Right_Equip)
                            .required("Label_Button_Equip", &Popup::Label_Button_Equip)
                            .required("Label_Button_Unequip", &Popup::Label_Button_Unequip)
                            .required("Label_Button_Upgrade_Price", &Popup::Label_Button_Upgrade_Price)
                            .required("Label_Button_Upgrade", &Popup::Label_Button_Upgrade)
                            .required("Label_Button_Left_Equip", &Popup::Label_Button_Left_Equip)
                            .required("Label_Button_Right_Equip", &Popup::Label_Button_Right_Equip)
                            .required("Sprite_Sale_Goods_Icon", &Popup::Sprite_Sale_Goods_Icon)
                            .required("Label_Button_Buy_Price", &Popup::Label_Button_Buy_Price)
                            .required("Label_Button_Buy", &Popup::Label_Button_Buy)
                            .handler("Equip", &Popup::Equip)
                            .handler("Unequip", &Popup::Unequip)
                            .handler("Upgrade", &Popup::Upgrade)
                            .handler("Dark_Merchant_Item_Buy", &Popup::Dark_Merchant_Item_Buy)
                            .handler("Exit", &Popup::Exit);

// The upgrade scrolls of each kind: where the profile counts them, how it takes
// them, their goods code and their name.
struct ScrollKind {
    Kind kind;
    // Member pointers let one row serve both reading and paying: Init calls count on the profile
    // and Upgrade calls take with the number of scrolls needed.
    int32_t (Profile::*count)();
    void (Profile::*take)(int32_t);
    int32_t code;
    std::string TD::*name;
};
// A kind without a row here shows no scroll name in Init and is turned away by Upgrade, so a new
// upgradable kind needs its row.
constexpr ScrollKind kScrollKinds[] = {
    {Kind::WEAPON, &Profile::getUser_Scroll_Weapon, &Profile::subUser_Scroll_Weapon,
     DB_Item::ITEM_TYPE_SCROLL_WEAPON, &TD::ITEM_SCROLL_WEAPON},
    {Kind::ARMOR, &Profile::getUser_Scroll_Armor, &Profile::subUser_Scroll_Armor,
     DB_Item::ITEM_TYPE_SCROLL_ARMOR, &TD::ITEM_SCROLL_ARMOR},
    {Kind::RING, &Profile::getUser_Scroll_Ring, &Profile::subUser_Scroll_Ring, DB_Item::ITEM_TYPE_SCROLL_RING,
     &TD::ITEM_SCROLL_RING},
    {Kind::HELMET, &Profile::getUser_Scroll_Helmet, &Profile::subUser_Scroll_Helmet,
     DB_Item::ITEM_TYPE_SCROLL_HELMET, &TD::ITEM_SCROLL_HELMET},
    {Kind::BRACELET, &Profile::getUser_Scroll_Bracelet, &Profile::subUser_Scroll_Bracelet,
     DB_Item::ITEM_TYPE_SCROLL_BRACELET, &TD::ITEM_SCROLL_BRACELET},
    {Kind::NECKLACE, &Profile::getUser_Scroll_Necklace, &Profile::subUser_Scroll_Necklace,
     DB_Item::ITEM_TYPE_SCROLL_NECKLACE, &TD::ITEM_SCROLL_NECKLACE},
    {Kind::SUB_WEAPON, &Profile::getUser_Scroll_Sub_Weapon, &Profile::subUser_Scroll_Sub_Weapon,
     DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON, &TD::ITEM_SCROLL_SUB_WEAPON},
};

// Takes a plain integer because the item stores its kind as one. Null means the kind has no
// scrolls, and both callers test for it.
const ScrollKind* ScrollsOf(int32_t kind) {
    for (const ScrollKind& s : kScrollKinds)
        if (static_cast<int32_t>(s.kind) == kind) return &s;
    return nullptr;
}

// The grade's highest level; a grade outside the table reads its nearest row.
int32_t MaxLevelOf(int32_t grade) {
    // With six rows, grade 9 reads row 5 and grade -2 reads row 0. The table must have at least
    // one row, since clamp needs an upper bound that is not below the lower.
    const auto& maximum = DB_Item::GRADE_MAX_LEVEL;
    return maximum[static_cast<size_t>(std::clamp(grade, 0, static_cast<int32_t>(maximum.size()) - 1))];
}

// An unassigned label is passed over, so the fills need no test of their own.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

// An unassigned button is passed over in the same way, which keeps the show and hide lists below
// free of tests.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

UIManagerMainCharacter* Popup::uiMainCharacter() {
    // Looked up again for as long as the kept reference is empty. The result can still be null, so
    // callers test it.
    if (!uiMainCharacter_) uiMainCharacter_ = UIManagerMainCharacter::Ins();
    return uiMainCharacter_.get();
}

DB_PlayerGameData& Popup::dbPlayGameData() {
    // The address is taken on first use and kept, so the profile object has to stay in place for
    // as long as the popup uses it.
    if (!dbPlayGameData_) dbPlayGameData_ = &DB_PlayerGameData::Ins();
    return *dbPlayGameData_;
}

TD& Popup::td() {
    if (!td_) td_ = &TD::Ins();
    return *td_;
}

void Popup::ShowPopUp(SC_Equipment* cell) {
    // A cell without a piece changes nothing: an open popup keeps its present piece and cell.
    if (!cell || !cell->getEquipmentItem()) return;
    scEquipmentThis = cell;
    scEquipmentItemThis = cell->getEquipmentItem();
    // Hidden before the fill lays the row out, so a Buy left shown by a
    // merchant's offer leaves no gap in it.
    SetShown(Obj_Button_Buy, false);
    // The fill comes before the object is activated, so the popup appears with the new piece
    // already drawn.
    Init();
    gameObject().SetActive(true);
}

void Popup::ShowBuyPopUp(SC_BlackMerchant_Item* offer) {
    // The offer is remembered before it is tested, so a null or non-equipment offer still replaces
    // the previous one, while the popup itself stays as it was.
    blackMerchantItem = offer;
    if (!offer || !offer->IsEquipmentOffer()) return;
    scEquipmentItemThis = offer->equipmentItem;
    Init();
    // A null answer means there is no sprite for the currency; the icon then keeps what it showed.
    if (const std::string* currency = dark_merchant_buy::CurrencySprite(*offer);
        currency && Sprite_Sale_Goods_Icon)
        Sprite_Sale_Goods_Icon->spriteName = *currency;
    SetText(Label_Button_Buy_Price, std::to_string(offer->totalPriceValue));
    gameObject().SetActive(true);
    SetText(Label_Button_Left_Equip, td().LEFT_EQUIP);
    SetText(Label_Button_Right_Equip, td().RIGHT_EQUIP);
    // Has to follow Init, which shows these buttons according to the piece's worn state and level.
    // An offered piece is not owned yet, so Buy is left as the only button.
    for (const auto* button : {&Obj_Button_Equip, &Obj_Button_Left_Equip, &Obj_Button_Right_Equip,
                               &Obj_Button_Unequip, &Obj_Button_Upgrade})
        SetShown(*button, false);
    SetShown(Obj_Button_Buy, true);
    // Init already laid the row out for the other buttons; it is placed again now that Buy stands
    // alone.
    if (Grid_Buttons) Grid_Buttons->Reposition();
}

void Popup::Init() {
    // Without a piece the fill leaves texts, pictures and buttons as they are.
    if (!scEquipmentItemThis) return;
    SC_EquipmentItem& item = *scEquipmentItemThis;
    TD& texts = td();

    item_cell::SetGradeFrames(item.iItemGrade, Sprite_Item_Frame.get(), Sprite_Item_FG_Frame.get());
    SetText(Label_UI_UpgradeResources, texts.ITEM_UPGRADE_RESOURCE);
    item.SetUISprite(Sprite_Item_Icon.get());
    SetText(Label_Item_Spec_Info, item.GetOptionInfomation() + item.GetSpecialOptionInfomation());
    SetText(Label_Title_Item_Name, item.GetItemName());
    SetText(Label_Title_Item_Grade, item.GetItemGrade());
    SetText(Label_Item_Explanation, item.GetItemInfomation());

    // Null for a kind without scrolls; the count, the resource icon and the name below depend on
    // it.
    const ScrollKind* scrolls = ScrollsOf(item.iItemType);
    if (scrolls) {
        iHavingScrollCnt = (dbPlayGameData().*scrolls->count)();
        // The icon changes only when the catalogue has an entry for the scroll and the sprite is
        // assigned.
        if (const auto entry = DB_Item::getItemEtc(scrolls->code); entry && Sprite_UpgradeResource_Icon) {
            Sprite_UpgradeResource_Icon->atlas = entry->itemAtlas;
            Sprite_UpgradeResource_Icon->spriteName = entry->itemIcon;
        }
    }
    // Follows SetUISprite, because the fit starts from the native size of the picture now in the
    // sprite.
    if (Sprite_Item_Icon) item_cell::FitLongerSide(*Sprite_Item_Icon, PICTURE_SIZE);

    // A worn piece of any kind offers Unequip. An unworn helmet offers Equip, while an unworn ring
    // offers Left and Right in its place, as the player picks the hand.
    const bool unworn = item.iItemEquiped == DB_Item::UNEQUIPED;
    const bool ring = item.iItemType == static_cast<int32_t>(Kind::RING);
    SetShown(Obj_Button_Equip, unworn && !ring);
    SetShown(Obj_Button_Unequip, !unworn);
    SetShown(Obj_Button_Left_Equip, unworn && ring);
    SetShown(Obj_Button_Right_Equip, unworn && ring);

    const int32_t maxLevel = MaxLevelOf(item.iItemGrade);
    if (item.iItemLevel < maxLevel) {
        // Only the scrolls decide whether the button shows. The gold is not looked at here;
        // Upgrade finds out when it tries to take it.
        const bool affordable = iHavingScrollCnt >= DB_Item::NEED_UPGRADE_RESOUCES_SCROLL(item.iItemLevel);
        if (affordable)
            SetText(Label_Button_Upgrade_Price,
                    "[B]x" + std::to_string(DB_Item::NEED_UPGRADE_RESOUCES_GOLD(item.iItemLevel)));
        SetShown(Obj_Button_Upgrade, affordable);
    } else {
        // The cap is written into the piece itself, not just into the text: level 25 under a
        // maximum of 20 becomes 20. The level label and the scroll cost below then read the capped
        // value.
        item.iItemLevel = maxLevel;
        SetShown(Obj_Button_Upgrade, false);
    }
    SetText(Label_Item_Level,
            texts.LEVEL + " : " + std::to_string(item.iItemLevel) + "/" + std::to_string(maxLevel));
    // With 3 scrolls owned and 5 needed the line ends in "3 /5"; a kind without scrolls leaves out
    // the name in front.
    SetText(Label_UpgradeResource_Name,
            (scrolls ? texts.*scrolls->name + " : " : std::string()) + std::to_string(iHavingScrollCnt) +
                " /" + std::to_string(DB_Item::NEED_UPGRADE_RESOUCES_SCROLL(item.iItemLevel)));

    SetText(Label_Button_Equip, texts.ITEM_EQUIP);
    SetText(Label_Button_Unequip, texts.ITEM_UNEQUIP);
    SetText(Label_Button_Upgrade, texts.ITEM_UPGRADE);
    SetText(Label_Button_Left_Equip, texts.LEFT_EQUIP);
    SetText(Label_Button_Right_Equip, texts.RIGHT_EQUIP);
    SetText(Label_Button_Buy, texts.BUY);
    // Comes last, once every button's visibility is settled, so the row is placed for the buttons
    // that remain.
    if (Grid_Buttons) Grid_Buttons->Reposition();
}

void Popup::Equip(int32_t equipType) {
    // The screen does the equipping, so without one nothing is equipped or saved and the popup
    // just closes.
    if (UIManagerMainCharacter* screen = uiMainCharacter()) {
        screen->EquipmentItemEquip(scEquipmentItemThis, equipType);
        // Saved after the piece was put on, so the stored list holds the new state; the redraws
        // follow.
        dbPlayGameData().SaveEquipmentItemFromListToDB();
        screen->ViewInventoryEquipmentItemEuqip();
        screen->UIManagerMainCharacterItem_LC();
        screen->SetInventoryIdleAnimation();
        screen->InitLeftButton();
    }
    Exit();
}

void Popup::Unequip() {
    // Works through the remembered cell, not the piece. If the cell is gone nothing is taken off,
    // but the list is still saved and the screen refreshed.
    if (SC_Equipment* cell = scEquipmentThis.get()) cell->UnEquip();
    dbPlayGameData().SaveEquipmentItemFromListToDB();
    if (UIManagerMainCharacter* screen = uiMainCharacter()) {
        screen->ViewInventoryEquipmentItemEuqip();
        screen->UIManagerMainCharacterItem_LC();
        screen->SetInventoryIdleAnimation();
    }
    Exit();
}

// Takes a piece off without opening the popup first: it sets the same two members as ShowPopUp and
// runs the normal path, which ends by hiding the popup. A null cell clears both members.
void Popup::UnequipItem(SC_Equipment* cell) {
    scEquipmentThis = cell;
    scEquipmentItemThis = cell ? cell->getEquipmentItem() : nullptr;
    Unequip();
}

void Popup::Upgrade() {
    if (!scEquipmentItemThis) return;
    SC_EquipmentItem& item = *scEquipmentItemThis;
    const int32_t maxLevel = MaxLevelOf(item.iItemGrade);
    // A level at or above the maximum is capped and costs nothing.
    if (item.iItemLevel >= maxLevel) {
        item.iItemLevel = maxLevel;
        return;
    }
    const int32_t needScrolls = DB_Item::NEED_UPGRADE_RESOUCES_SCROLL(item.iItemLevel);
    // Compares with the count from the last fill. Init runs again after each upgrade, so a second
    // press is measured against what is left.
    if (iHavingScrollCnt < needScrolls) return;
    // A kind without scrolls, or a cell that has gone, could take the gold and
    // raise nothing: nothing is paid then.
    const ScrollKind* scrolls = ScrollsOf(item.iItemType);
    // The kind and the cell are checked before the gold, because taking the gold is the first step
    // that changes the profile.
    SC_Equipment* cell = scEquipmentThis.get();
    if (!scrolls || !cell || !cell->getEquipmentItem()) return;
    {
        // The gold, the scrolls and the new level become durable together.
        DB_PlayerGameData::SaveScope oneSave;
        // The price belongs to the level before the raise, as does needScrolls above: going from 3
        // to 4 costs what the tables give for 3. If the gold cannot be taken, the method leaves
        // with scrolls and level untouched.
        if (!SCGlobal::Ins().CoinConsume(DB_Item::NEED_UPGRADE_RESOUCES_GOLD(item.iItemLevel), true)) return;
        Profile& profile = dbPlayGameData();
        (profile.*scrolls->take)(needScrolls);
        // The level rises before cell->Upgrade() and before the save, so both work with the new
        // value.
        cell->getEquipmentItem()->iItemLevel += 1;
        cell->Upgrade();
        profile.SaveEquipmentItemFromListToDB();
    }
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_ELEVATOR_END);
    // Refills after the payment, which updates level, scroll count and price, and hides the button
    // once the maximum is reached or the scrolls no longer suffice.
    Init();
    if (UIManagerMainCharacter* screen = uiMainCharacter()) screen->InitLeftButton();
}

void Popup::Dark_Merchant_Item_Buy() {
    // Closes only when the purchase reports success; otherwise the offer stays open.
    if (dark_merchant_buy::Buy(blackMerchantItem.get())) Exit();
}

void Popup::Exit() {
    // Only hides the popup; the remembered piece, cell and offer stay until the next call replaces
    // them.
    gameObject().SetActive(false);
}

void Popup::OnApplicationFocus(bool hasFocus) {
    // Leaving the application closes the popup, but only once the profile is loaded; coming back
    // does nothing here.
    if (!hasFocus && DB_PlayerGameData::isLoaded) Exit();
}
