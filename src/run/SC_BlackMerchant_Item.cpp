/*
 * Presents one merchant offer, prices it and hands over the goods once it is bought. Init expects
 * the merchant to have set equipmentItem or etcItem; it resets the cell, fetches currency and unit
 * price, connects the matching click handler and fills in the pictures and texts. A click does not
 * buy: it passes the cell to an info popup, and Purchased is the step that grants the goods, shows
 * them and saves. isPurchased links the two ends, blocking further clicks and a second grant.
 */
#include "run/SC_BlackMerchant_Item.h"

#include <vector>

#include "catalogue/ItemBase.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/ItemCell.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/PopUpMainCharacterEquipmentInfo.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"

namespace {

using Cell = SC_BlackMerchant_Item;

const auto kCellData = engine::data::ComponentClass<Cell>("SC_BlackMerchant_Item")
                           .required("Sprite_Frame", &Cell::Sprite_Frame)
                           .required("Sprite_Type_Icon", &Cell::Sprite_Type_Icon)
                           .required("Sprite_Icon", &Cell::Sprite_Icon)
                           .required("Labe_ItemName", &Cell::Labe_ItemName)
                           .required("Label_ItemCount", &Cell::Label_ItemCount)
                           .required("Obj_Purchase_Completed", &Cell::Obj_Purchase_Completed)
                           .required("Label_Purchase_Completed", &Cell::Label_Purchase_Completed)
                           .required("Obj_Purchase_Goods", &Cell::Obj_Purchase_Goods)
                           .required("Sprite_Goods", &Cell::Sprite_Goods)
                           .required("Label_Price", &Cell::Label_Price);

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};  // the engine's one grey

// The slot icons of kinds 100000 … 100006.
constexpr std::array<std::string_view, 7> kSlotIcons = {
    DB_Item::ITEM_ICON_WEAPON,     DB_Item::ITEM_ICON_ARMOR,    DB_Item::ITEM_ICON_RING,
    DB_Item::ITEM_ICON_HELMET,     DB_Item::ITEM_ICON_BRACELET, DB_Item::ITEM_ICON_NECKLACE,
    DB_Item::ITEM_ICON_SUB_WEAPON,
};

// The goods a stack offer can carry: resurrection kits and the seven upgrade scrolls.
bool IsStockedGood(int32_t code) {
    // The range test relies on the scroll codes being contiguous, from the weapon scroll to the
    // sub weapon scroll.
    return code == DB_Item::ITEM_TYPE_RESURRECTION_KIT ||
           (code >= DB_Item::ITEM_TYPE_SCROLL_WEAPON && code <= DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON);
}

// These small helpers skip an empty reference, so the callers need not test each widget.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}

template <class W>
void Tint(const engine::Ref<W>& widget) {
    if (widget) widget->color = kGrey;
}

}  // namespace

// A present object of kind 0 counts as no offer, just like a null pointer; IsEtcOffer treats
// itemID 0 the same way.
bool SC_BlackMerchant_Item::IsEquipmentOffer() const {
    return equipmentItem && equipmentItem->iItemType != 0;
}

bool SC_BlackMerchant_Item::IsEtcOffer() const {
    return etcItem && etcItem->itemID != 0;
}

// The order matters: the price comes before FillStack, which multiplies it, and the icon is chosen
// before it is fitted to its size.
void SC_BlackMerchant_Item::Init() {
    const TD& td = TD::Ins();
    isPurchased = false;
    SetShown(Obj_Purchase_Goods, true);
    SetShown(Obj_Purchase_Completed, false);
    // The slot icon and the count start hidden; the equipment branch below may show the first, and
    // FillStack shows the second.
    SetShown(Sprite_Type_Icon, false);
    SetShown(Label_ItemCount, false);
    SetText(Label_Purchase_Completed, td.PURCHASE_COMPLETED);
    // Covers equipment only; a stack gets its name in FillStack.
    if (equipmentItem) SetText(Labe_ItemName, equipmentItem->GetItemName());

    // A scroll's currency is drawn here, before a stack's size below.
    const auto [currency, unitPrice] = IsEquipmentOffer()
                                           ? DB_Item::DarkMerchantPurchasePrice(*equipmentItem, etcItem.get())
                                           : DB_Item::DarkMerchantPurchasePrice(0, 0, etcItem.get());
    goodsType = currency;
    basePrice = unitPrice;

    auto* button = gameObject().GetComponent<engine::UIButton>();
    // The click listeners capture this reference instead of a raw `this` and test it on each
    // click, so a click that finds it empty does nothing.
    engine::Ref<Cell> self(this);
    if (IsEquipmentOffer()) {
        if (button)
            button->AddOnClick([self] {
                if (Cell* cell = self.get()) cell->OnClick_Equipemnt();
            });
        equipmentItem->SetUISprite(Sprite_Icon.get());
        // Turns the item kind into an index of kSlotIcons: 100003 gives 3, the helmet icon. A kind
        // outside the seven slots leaves the icon hidden.
        const int32_t slot = equipmentItem->iItemType - int32_t(DB_Item::ITEM_TYPE_EQUIPMENT::WEAPON);
        if (Sprite_Type_Icon && slot >= 0 && static_cast<size_t>(slot) < kSlotIcons.size()) {
            Sprite_Type_Icon->gameObject().SetActive(true);
            Sprite_Type_Icon->spriteName = std::string(kSlotIcons[static_cast<size_t>(slot)]);
        }
        // Equipment is sold as a single piece, so the unit price is the whole price.
        totalPriceValue = basePrice;
    } else if (IsEtcOffer()) {
        if (button)
            button->AddOnClick([self] {
                if (Cell* cell = self.get()) cell->OnClick_EtcItem();
            });
        FillStack();
    }

    // Runs after both branches because each of them sets the picture whose longer side is fitted
    // here.
    if (Sprite_Icon) item_cell::FitLongerSide(*Sprite_Icon, ICON_SIZE);
    if (Sprite_Goods) {
        // Any currency other than gems is shown with the coin picture.
        Sprite_Goods->spriteName = goodsType == DB_Item::ITEM_TYPE_GEM ? goods[1] : goods[0];
        item_cell::FitLongerSide(*Sprite_Goods, GOODS_SIZE);
    }
    SetText(Label_Price, "x" + std::to_string(totalPriceValue));
}

// Draws the stack size and derives the total from it, so basePrice must already be set. The caller
// has checked that etcItem is present.
void SC_BlackMerchant_Item::FillStack() {
    SetShown(Label_ItemCount, true);
    // The draw is an index into the table of stack sizes, not the size itself; its upper bound is
    // the table's length, so every entry can come up.
    const int32_t size =
        DB_PlayerGameData::Ins().RandomSeedPlay(0, int32_t(DB_Item::DARK_MERCHANT_ITEM_COUNT.size()));
    etcItemCount = DB_Item::DARK_MERCHANT_ITEM_COUNT[static_cast<size_t>(size)];
    SetText(Label_ItemCount, "x" + std::to_string(etcItemCount));
    if (Sprite_Icon) {
        Sprite_Icon->atlas = etcItem->itemAtlas;
        Sprite_Icon->spriteName = etcItem->itemIcon;
    }
    SetText(Labe_ItemName, TD::Ins().FIND_ITEM_ETC_NAME(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, etcItem->itemID));
    // A unit price of 20 and a stack of 5 make a total of 100.
    totalPriceValue = basePrice * etcItemCount;
}

// Shared gate of both click handlers. The connection is tested first, so while the clock is
// disconnected even a bought cell shows the message; otherwise a bought cell ignores the click
// silently.
bool SC_BlackMerchant_Item::TouchRefused() const {
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, NETWORK_MESSAGE_SECONDS);
        return true;
    }
    return isPurchased;
}

// Hands this cell to the equipment popup. Without the character screen or its popup the click has
// no effect.
void SC_BlackMerchant_Item::OnClick_Equipemnt() {
    if (TouchRefused()) return;
    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    if (PopUpMainCharacterEquipmentInfo* info =
            character ? character->popUpMainCharacterEquipmentInfo.get() : nullptr)
        info->ShowBuyPopUp(this);
}

void SC_BlackMerchant_Item::OnClick_EtcItem() {
    if (TouchRefused()) return;
    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    if (PopUpMainCharacterEtcItemInfo* info =
            character ? character->popUpMainCharacterEtcItemInfo.get() : nullptr)
        info->ShowEtcBuyPopUp(this);
}

void SC_BlackMerchant_Item::Purchased() {
    // Keeps a repeated call from granting the goods twice; the flag is set before anything is
    // granted.
    if (isPurchased) return;
    isPurchased = true;
    Tint(Sprite_Frame);
    Tint(Sprite_Type_Icon);
    Tint(Sprite_Icon);
    Tint(Labe_ItemName);
    Tint(Label_ItemCount);

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // Exactly what was granted is collected here for the popup below. Equipment goes into one list
    // and a stack into the other; a good that IsStockedGood rejects leaves both empty.
    std::vector<AcheiveItem> items;
    std::vector<std::shared_ptr<SC_EquipmentItem>> equipment;
    if (IsEquipmentOffer()) {
        // Adds the very object the cell offers, and the popup list shares it too.
        profile.AddEquipmentItemFromGetting(*equipmentItem);
        equipment.push_back(equipmentItem);
    } else if (IsEtcOffer() && IsStockedGood(etcItem->itemID)) {
        items.emplace_back(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, etcItem->itemID, etcItemCount);
        // The catalogue's grant adds the count; the popup below shows it.
        DB_Item::Acheive_Completed(items, false, false, false);
    }

    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    if (PopUpAcheiveItem* acquired = character ? character->popUpAcheiveItemList.get() : nullptr)
        acquired->ShowPopUp(items, equipment, true, false, false);
    // Saved after the grant, so that the goods are already in the profile when it is written.
    profile.SavePlayingData(true);
    SetShown(Obj_Purchase_Goods, false);
    SetShown(Obj_Purchase_Completed, true);
}
