#pragma once
// The goods info popup: one counted good (a scroll, key, piece, kit or
// currency) with its picture, name, description and count. Opened from a goods
// cell or the attendance rewards it offers, for the three kinds of pieces the
// shop exchanges, a shortcut to the shop tab; opened by the dark merchant for a
// stack offer it offers Buy with the offer's price. It shows and hides by its
// own object, under the UI root, so it also shows over the play screen.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_BlackMerchant_Item;
class TD;
namespace ItemSystem {
class ItemBase;
}
namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class PopUpMainCharacterEtcItemInfo : public engine::Component {
  public:
    TD& td();  // fetched on first use

    engine::Ref<engine::UISprite> Sprite_EtcItem_Icon;
    engine::Ref<engine::UILabel> Label_EtcItem_Count, Label_EtcItem_Name, Label_EtcItem_Explanation;
    std::shared_ptr<ItemSystem::ItemBase> itemEtc;  // the good shown
    int32_t itemCount = 0;                          // the count shown
    engine::Ref<engine::GameObject> Obj_Button_Buy;
    engine::Ref<engine::UISprite> Sprite_Sale_Goods_Icon;  // the buy button's currency
    engine::Ref<engine::UILabel> Label_Button_Buy_Price, Label_Button_Buy;
    engine::Ref<engine::GameObject> Obj_Button_Shop;
    engine::Ref<engine::UILabel> Label_Button_Shop;
    std::string sb;                                        // scratch text
    engine::Ref<SC_BlackMerchant_Item> blackMerchantItem;  // the offer of buy mode

    static constexpr int32_t PICTURE_HEIGHT = 95;

    // Info mode: without a good nothing happens; otherwise the popup shows with
    // neither Buy nor Shop, then fills.
    void ShowPopUp(std::shared_ptr<ItemSystem::ItemBase> _itemEtc, int32_t _itemCount);
    // Buy mode for the offer's good and stack size: Buy with the offer's
    // currency and price, no Shop. An offer without a good changes nothing.
    void ShowEtcBuyPopUp(SC_BlackMerchant_Item* offer);
    // Name, description, picture, count and captions; a gem, silver-key or
    // random-scroll piece also shows the Shop button.
    void Init(const std::shared_ptr<ItemSystem::ItemBase>& _itemEtc, int32_t _itemCount);

    // Buy: pays for the offer; once paid, the offer is granted and the popup closes.
    void Dark_Merchant_Item_Buy();
    // Shop: the lobby's shop tab, and the popup closes.
    void Etc_Shop();
    void Exit();

  private:
    engine::Ref<TD> td_;
};
