#pragma once
// What the equipment and goods info popups do alike in buy mode: the offer's
// currency picture and the purchase.
#include <string>

class SC_BlackMerchant_Item;

namespace dark_merchant_buy {

// The offer's coin picture for a coin price, its gem picture for a gem price;
// null for another currency.
const std::string* CurrencySprite(const SC_BlackMerchant_Item& offer);

// The Buy button. While the server clock is disconnected it shows
// NETWORK_ERROR_RETRY for 3 s; no offer or a bought one does nothing; a coin
// price is paid through SCGlobal::CoinConsume, a gem price through
// SCGlobal::ConsumeItemBuy at once (both show their shortage message), another
// currency is not paid. Once paid, the offer is granted (Purchased), in the same
// save as the payment. True when it was bought.
bool Buy(SC_BlackMerchant_Item* offer);

}  // namespace dark_merchant_buy
