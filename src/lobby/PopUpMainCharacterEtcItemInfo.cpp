#include "lobby/PopUpMainCharacterEtcItemInfo.h"

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/DarkMerchantBuy.h"
#include "lobby/UIManagerMain.h"
#include "run/SC_BlackMerchant_Item.h"

namespace {

using Popup = PopUpMainCharacterEtcItemInfo;

const auto kPopupData = engine::data::ComponentClass<Popup>("PopUpMainCharacterEtcItemInfo")
                            .required("Sprite_EtcItem_Icon", &Popup::Sprite_EtcItem_Icon)
                            .required("Label_EtcItem_Count", &Popup::Label_EtcItem_Count)
                            .required("Label_EtcItem_Name", &Popup::Label_EtcItem_Name)
                            .required("Label_EtcItem_Explanation", &Popup::Label_EtcItem_Explanation)
                            .required("Obj_Button_Buy", &Popup::Obj_Button_Buy)
                            .required("Sprite_Sale_Goods_Icon", &Popup::Sprite_Sale_Goods_Icon)
                            .required("Label_Button_Buy_Price", &Popup::Label_Button_Buy_Price)
                            .required("Label_Button_Buy", &Popup::Label_Button_Buy)
                            .required("Obj_Button_Shop", &Popup::Obj_Button_Shop)
                            .required("Label_Button_Shop", &Popup::Label_Button_Shop)
                            .handler("Dark_Merchant_Item_Buy", &Popup::Dark_Merchant_Item_Buy)
                            .handler("Etc_Shop", &Popup::Etc_Shop)
                            .handler("Exit", &Popup::Exit);

// The goods the shop exchanges for whole items.
bool IsPiece(int32_t code) {
    return code == DB_Item::ITEM_TYPE_GEM_PIECE || code == DB_Item::ITEM_TYPE_SILVER_KEY_PIECE ||
           code == DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE;
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

TD& Popup::td() {
    if (!td_) td_ = &TD::Ins();
    return *td_;
}

void Popup::ShowPopUp(std::shared_ptr<ItemSystem::ItemBase> _itemEtc, int32_t _itemCount) {
    itemEtc = std::move(_itemEtc);
    if (!itemEtc) return;
    gameObject().SetActive(true);
    SetShown(Obj_Button_Buy, false);
    SetShown(Obj_Button_Shop, false);
    Init(itemEtc, _itemCount);
}

void Popup::ShowEtcBuyPopUp(SC_BlackMerchant_Item* offer) {
    blackMerchantItem = offer;
    if (!offer || !offer->IsEtcOffer()) return;
    itemEtc = offer->etcItem;
    gameObject().SetActive(true);
    SetShown(Obj_Button_Buy, true);
    SetShown(Obj_Button_Shop, false);
    if (const std::string* currency = dark_merchant_buy::CurrencySprite(*offer);
        currency && Sprite_Sale_Goods_Icon)
        Sprite_Sale_Goods_Icon->spriteName = *currency;
    SetText(Label_Button_Buy_Price, std::to_string(offer->totalPriceValue));
    Init(itemEtc, offer->etcItemCount);
}

void Popup::Init(const std::shared_ptr<ItemSystem::ItemBase>& _itemEtc, int32_t _itemCount) {
    if (!_itemEtc) return;
    itemCount = _itemCount;
    const int32_t code = _itemEtc->itemID;
    TD& texts = td();
    SetText(Label_EtcItem_Name, texts.FIND_ITEM_ETC_NAME(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, code));
    SetText(Label_EtcItem_Explanation, texts.FIND_ITEM_ETC_INFOMATION(code));

    if (engine::UISprite* picture = Sprite_EtcItem_Icon.get()) {
        picture->atlas = _itemEtc->itemAtlas;
        picture->spriteName = _itemEtc->itemIcon;
        picture->setKeepAspectRatio(engine::AspectRatioSource::Free);
        picture->MakePixelPerfect();
        picture->setKeepAspectRatio(engine::AspectRatioSource::BasedOnHeight);
        picture->setHeight(PICTURE_HEIGHT);
    }

    SetText(Label_Button_Buy, texts.BUY);
    sb = "[b]x";
    sb += std::to_string(_itemCount);
    SetText(Label_EtcItem_Count, sb);
    SetText(Label_Button_Shop, "[b]" + texts.SHOP);
    if (IsPiece(code)) SetShown(Obj_Button_Shop, true);
}

void Popup::Dark_Merchant_Item_Buy() {
    if (dark_merchant_buy::Buy(blackMerchantItem.get())) Exit();
}

void Popup::Etc_Shop() {
    if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressTabButton_Shop();
    Exit();
}

void Popup::Exit() {
    gameObject().SetActive(false);
}
