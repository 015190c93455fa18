/*
 * Supplies the plain parts of the store interface: names for its enums, the text a purchase's
 * signature covers, and the duplicate-free product list of a set-up. The signed text is built from
 * length-prefixed fields, starting with the store's name, so that name is signed data and not just
 * a label.
 */
#include "platform/StoreService.h"

#include <algorithm>

namespace {

// The length marks where a field ends: "ab" and "c" give "2:ab1:c", while "a" and "bc" give
// "1:a2:bc". An empty field still leaves "0:".
void AppendField(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += ':';
    out += field;
}

// These spellings go into SignedText, so changing one changes the text that signatures are checked
// against.
const char* StoreName(StoreKind store) {
    switch (store) {
        case StoreKind::GooglePlay:
            return "GooglePlay";
        case StoreKind::AppStore:
            return "AppStore";
        case StoreKind::Other:
            break;
    }
    return "Other";
}

}  // namespace

const char* InitializationFailureName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

const char* PurchaseFailureName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

std::string StorePurchase::SignedText() const {
    std::string text;
    // The field order is part of the signed text. Google Play, "gem_1", "T1" and "abc" give
    // "10:GooglePlay5:gem_15:T13:abc" only if each length matches its bytes.
    AppendField(text, StoreName(store));
    AppendField(text, productId);
    AppendField(text, transactionId);
    AppendField(text, token);
    return text;
}

void StoreConfiguration::AddConsumable(std::string_view productId) {
    if (std::find(consumables.begin(), consumables.end(), productId) == consumables.end())
        consumables.emplace_back(productId);
}
