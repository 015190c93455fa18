#pragma once
// One offer of the dark merchant in a run: a piece of equipment, or a stack of
// resurrection kits or of one kind of upgrade scroll, priced in coins or gems.
// The equipment and goods info popups show it in buy mode, take the payment and
// then call Purchased, which puts the goods straight into the profile (not into
// the run's loot). So far the offer and its purchase; the merchant's drawing of
// the offers, the cell's pictures and its bought look come with the merchant.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/DB_Item.h"
#include "engine/Component.h"

class SC_EquipmentItem;
namespace ItemSystem {
class ItemBase;
}

class SC_BlackMerchant_Item : public engine::Component {
  public:
    // Exactly one of the two is filled; the other stays empty (none, kind 0 or itemID 0).
    std::shared_ptr<SC_EquipmentItem> equipmentItem;  // the offered equipment
    std::shared_ptr<ItemSystem::ItemBase> etcItem;    // the offered good of a stack
    int32_t basePrice = -1;                           // unit price
    int32_t totalPriceValue = -1;                     // the price to pay
    int32_t goodsType = DB_Item::ITEM_TYPE_GEM;       // ITEM_TYPE_COIN or ITEM_TYPE_GEM
    bool isPurchased = false;
    int32_t etcItemCount = 0;  // stack size of a stack offer
    // The currency pictures: coin, gem.
    std::array<std::string, 2> goods{"main_icon_coin", "main_icon_dia"};

    bool IsEquipmentOffer() const;
    bool IsEtcOffer() const;

    // Once per offer: marks it bought and grants it. Equipment joins the
    // inventory (saved at once); a kit or scroll stack is added to its count, any
    // other good adds nothing. Then the acquired-items popup shows what came and
    // the run's checkpoint is written.
    void Purchased();
};
