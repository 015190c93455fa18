#pragma once
// One offer of the dark merchant in a run: a piece of equipment, or a stack of
// resurrection kits or of one kind of upgrade scroll, priced in coins or gems.
// The merchant draws what the offer is; the cell, when the merchant shows it,
// fills itself and draws the rest (a scroll's currency, then a stack's size)
// from the run's play stream. Touching it opens the equipment or goods info popup
// in buy mode, which takes the payment and then calls Purchased, which puts
// the goods straight into the profile (not into the run's loot).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/DB_Item.h"
#include "engine/Component.h"
#include "engine/Object.h"

class SC_EquipmentItem;
namespace ItemSystem {
class ItemBase;
}
namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class SC_BlackMerchant_Item : public engine::Component {
  public:
    static constexpr int ICON_SIZE = 75;   // the item picture's longer side
    static constexpr int GOODS_SIZE = 50;  // the currency picture's longer side
    static constexpr float NETWORK_MESSAGE_SECONDS = 3;

    // Exactly one of the two is filled; the other stays empty (none, kind 0 or itemID 0).
    std::shared_ptr<SC_EquipmentItem> equipmentItem;  // the offered equipment
    std::shared_ptr<ItemSystem::ItemBase> etcItem;    // the offered good of a stack

    // ---- Scene references (by node name) --------------------------------------------
    engine::Ref<engine::UISprite> Sprite_Frame, Sprite_Type_Icon, Sprite_Icon;
    engine::Ref<engine::UILabel> Labe_ItemName, Label_ItemCount;
    engine::Ref<engine::GameObject> Obj_Purchase_Completed;
    engine::Ref<engine::UILabel> Label_Purchase_Completed;
    engine::Ref<engine::GameObject> Obj_Purchase_Goods;
    engine::Ref<engine::UISprite> Sprite_Goods;
    engine::Ref<engine::UILabel> Label_Price;

    int32_t basePrice = -1;                      // unit price
    int32_t totalPriceValue = -1;                // the price to pay
    int32_t goodsType = DB_Item::ITEM_TYPE_GEM;  // ITEM_TYPE_COIN or ITEM_TYPE_GEM
    bool isPurchased = false;
    int32_t etcItemCount = 0;  // stack size of a stack offer
    // The currency pictures: coin, gem.
    std::array<std::string, 2> goods{"main_icon_coin", "main_icon_dia"};

    bool IsEquipmentOffer() const;
    bool IsEtcOffer() const;

    // Fills the cell and prices the offer; registers the touch listener of its
    // kind. The merchant runs it as it shows the cell.
    void Init();

    // The touch: while the server clock is disconnected NETWORK_ERROR_RETRY for
    // 3 s and nothing opens; an offer not yet bought opens its info popup in buy mode.
    void OnClick_Equipemnt();
    void OnClick_EtcItem();

    // Once per offer: marks it bought, greys the cell and grants it. Equipment
    // joins the inventory (saved at once); a kit or scroll stack is added to its
    // count, any other good adds nothing. Then the acquired-items popup shows
    // what came, the run's checkpoint is written and the "Purchased" overlay
    // replaces the price.
    void Purchased();

  private:
    void FillStack();
    bool TouchRefused() const;
};
