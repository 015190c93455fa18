/*
 * Sells a merchant offer: Buy checks the server clock and the offer, takes the price through Pay
 * and only then calls Purchased().
 */
#include "lobby/DarkMerchantBuy.h"

#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "lobby/SC_ErrorMessage.h"
#include "run/SC_BlackMerchant_Item.h"
#include "server/QVServerAction.h"

namespace dark_merchant_buy {

namespace {

constexpr float NETWORK_MESSAGE_SECONDS = 3;

bool Pay(const SC_BlackMerchant_Item& offer) {
    if (offer.goodsType == DB_Item::ITEM_TYPE_COIN)
        return SCGlobal::Ins().CoinConsume(offer.totalPriceValue, true);
    if (offer.goodsType == DB_Item::ITEM_TYPE_GEM) {
        const AcheiveItem price(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, DB_Item::ITEM_TYPE_GEM,
                                offer.totalPriceValue);
        return SCGlobal::Ins().ConsumeItemBuy(price, true, false, std::nullopt, nullptr);
    }
    // Any other currency counts as unpaid, so Buy stops before the grant.
    return false;
}

}  // namespace

const std::string* CurrencySprite(const SC_BlackMerchant_Item& offer) {
    // The result points into the offer's own goods, so it must not outlive the offer.
    if (offer.goodsType == DB_Item::ITEM_TYPE_COIN) return &offer.goods[0];
    if (offer.goodsType == DB_Item::ITEM_TYPE_GEM) return &offer.goods[1];
    return nullptr;
}

bool Buy(SC_BlackMerchant_Item* offer) {
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, NETWORK_MESSAGE_SECONDS);
        return false;
    }
    // Tested before Pay, so pressing again on a bought offer takes no second payment.
    if (!offer || offer->isPurchased) return false;
    // A crash between the payment and the grant must not cost the price.
    DB_PlayerGameData::SaveScope oneSave;
    // oneSave lives until the function returns, so both the payment and Purchased() fall within
    // its scope.
    if (!Pay(*offer)) return false;
    offer->Purchased();
    return true;
}

}  // namespace dark_merchant_buy
