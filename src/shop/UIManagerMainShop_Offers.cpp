// The shop's offers besides the boxes: gem packs and the event package start a
// store purchase (the goods come only with the store's confirmed grant), gold
// packs are bought with gems, pieces are exchanged for whole items.
#include <array>
#include <cstdint>
#include <optional>

#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "platform/OS_Support.h"
#include "shop/ShopOffers.h"
#include "shop/UIManagerMainShop.h"

namespace {

using D = DB_Item;
using Q = QVConfig;
using Starter = void (OS_Support::*)();

constexpr std::array<Starter, 6> kGemPackPurchases = {
    &OS_Support::PurchasedIAP_Diamond_1, &OS_Support::PurchasedIAP_Diamond_2,
    &OS_Support::PurchasedIAP_Diamond_3, &OS_Support::PurchasedIAP_Diamond_4,
    &OS_Support::PurchasedIAP_Diamond_5, &OS_Support::PurchasedIAP_Diamond_6,
};

// By the number of packages bought so far.
constexpr std::array<Starter, 9> kEventPackagePurchases = {
    &OS_Support::PurchasedIAP_Package_Limited_01, &OS_Support::PurchasedIAP_Package_Limited_02,
    &OS_Support::PurchasedIAP_Package_Limited_03, &OS_Support::PurchasedIAP_Package_Limited_04,
    &OS_Support::PurchasedIAP_Package_Limited_05, &OS_Support::PurchasedIAP_Package_Limited_06,
    &OS_Support::PurchasedIAP_Package_Limited_07, &OS_Support::PurchasedIAP_Package_Limited_08,
    &OS_Support::PurchasedIAP_Package_Limited_09,
};

// One exchange: the pieces it takes and the item it grants.
struct Exchange {
    int32_t pieceCode;
    const int32_t* piecesNeeded;  // a remote setting, read at each exchange
    int32_t itemCode;
    int32_t itemAmount;
};

const std::array<Exchange, 3> kExchanges = {{
    {D::ITEM_TYPE_GEM_PIECE, &Q::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_COUNT, D::ITEM_TYPE_GEM,
     Q::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_GET_GEM},
    {D::ITEM_TYPE_RANDOM_SCROLL_PIECE, &Q::CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_COUNT,
     D::ITEM_TYPE_ALL_RANDOM_SCROLL, Q::CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_GET_RANDOM_SCROMM},
    {D::ITEM_TYPE_SILVER_KEY_PIECE, &Q::CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_COUNT, D::ITEM_TYPE_SILVER_KEY,
     Q::CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_GET_SILVER_KEY},
}};

// The entry of a selector that counts from 1; null outside the table.
template <class T, size_t N>
const T* BySelector(const std::array<T, N>& table, int32_t selector) {
    return selector >= 1 && static_cast<size_t>(selector) <= N ? &table[static_cast<size_t>(selector) - 1]
                                                               : nullptr;
}

AcheiveItem Goods(int32_t code, int32_t amount) {
    return AcheiveItem(D::ITEM_TYPE_OLD_ACHIVEMENT, code, amount);
}

}  // namespace

void UIManagerMainShop::Buy_Gem(int32_t BUY_ITEM_TYPE) {
    if (const Starter* start = BySelector(kGemPackPurchases, BUY_ITEM_TYPE)) (OS_Support::Ins().**start)();
}

void UIManagerMainShop::Buy_Gold(int32_t BUY_ITEM_TYPE) {
    const shop_offers::GoldPack* pack = BySelector(shop_offers::GOLD_PACKS, BUY_ITEM_TYPE);
    if (!pack) return;
    const AcheiveItem coins =
        Goods(D::ITEM_TYPE_COIN, pack->Coins(DB_PlayerGameData::Ins().getUserTalentSupply()));
    G().ConsumeItemBuy(Goods(D::ITEM_TYPE_GEM, pack->gemPrice), false, false, coins);
}

void UIManagerMainShop::EXCHANGE_PIECE(int32_t EXCHANGE_ITEM_TYPE) {
    const Exchange* exchange = BySelector(kExchanges, EXCHANGE_ITEM_TYPE);
    if (!exchange) return;
    // The pieces and the item become durable together, as a gold pack's gems and coins do.
    DB_PlayerGameData::SaveScope oneSave;
    if (!G().ConsumeItemBuy(Goods(exchange->pieceCode, *exchange->piecesNeeded), true, false)) return;
    DB_Item::Acheive_Completed({Goods(exchange->itemCode, exchange->itemAmount)}, false, true, false);
}

void UIManagerMainShop::Buy_Event_Item() {
    const int32_t bought = DB_PlayerGameData::Ins().getEventPackageBuyCount();
    if (bought < 0 || static_cast<size_t>(bought) >= kEventPackagePurchases.size()) return;
    (OS_Support::Ins().*kEventPackagePurchases[static_cast<size_t>(bought)])();
}
