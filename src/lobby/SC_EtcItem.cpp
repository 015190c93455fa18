#include "lobby/SC_EtcItem.h"

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "lobby/ItemCell.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

const auto kEtcItemData = engine::data::ComponentClass<SC_EtcItem>("SC_EtcItem")
                              .field("Sprite_EtcItem_Icon", &SC_EtcItem::Sprite_EtcItem_Icon)
                              .field("Label_EtcItem_Count", &SC_EtcItem::Label_EtcItem_Count)
                              .field("Obj_Effect_Cash", &SC_EtcItem::Obj_Effect_Cash)
                              .field("Obj_Panel_EtcItem", &SC_EtcItem::Obj_Panel_EtcItem)
                              .handler("ShowPopUpEtcItemInfo", &SC_EtcItem::ShowPopUpEtcItemInfo);

bool IsUpgradeScroll(int32_t code) {
    return code >= DB_Item::ITEM_TYPE_SCROLL_WEAPON && code <= DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON;
}

}  // namespace

void SC_EtcItem::Init(const std::shared_ptr<ItemSystem::ItemBase>& _itemEtc, int32_t _itemCount,
                      bool isEffect) {
    itemEtc = _itemEtc ? _itemEtc->ItemBaseClone() : nullptr;
    itemCount = _itemCount;

    if (Obj_Effect_Cash) {
        const engine::UIPanel* list = item_cell::NearestPanel(gameObject());
        Obj_Effect_Cash->SetActive(isEffect);
        if (isEffect) {
            const std::string layer = list ? list->sortingLayerName : std::string("Default");
            item_cell::Raise(Obj_Effect_Cash.get(), Obj_Panel_EtcItem.get(), Panel_EtcItem, list, &layer);
        }
    }

    if (Sprite_EtcItem_Icon && itemEtc) {
        Sprite_EtcItem_Icon->atlas = itemEtc->itemAtlas;
        Sprite_EtcItem_Icon->spriteName = itemEtc->itemIcon;
        item_cell::FitLongerSide(*Sprite_EtcItem_Icon,
                                 IsUpgradeScroll(itemEtc->itemID) ? SCROLL_PICTURE_SIZE : PICTURE_SIZE);
    }

    if (Label_EtcItem_Count) {
        sb = "[B]x";
        sb += std::to_string(itemCount);
        Label_EtcItem_Count->text = sb;
    }
}

void SC_EtcItem::ShowPopUpEtcItemInfo() {
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    if (PopUpMainCharacterEtcItemInfo* info = screen ? screen->popUpMainCharacterEtcItemInfo.get() : nullptr)
        info->ShowPopUp(itemEtc, itemCount);
}
