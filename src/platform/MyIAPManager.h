#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Task.h"
#include "platform/StoreService.h"

// The purchase manager: the store's listener, made by OS_Support::InitIAP once
// the profile and the screens are ready, and kept for the application's life.
//
// A purchase's road: OS_Support::IAB_Purchasing_Init asks the store; the store
// delivers to ProcessPurchase, which sends the verify report and answers
// Pending; once the report has ended, whatever its outcome, ItemGranted grants
// the goods and ProcessPurchase's task confirms the purchase to the store.
//
// Each purchase is granted once: its transaction id is recorded device-wide in
// the same save as its goods, before the store hears Complete, and a delivery
// whose id is recorded is answered Complete at once, with no goods and no
// reports. A delivery whose store signature does not check (the public key is
// OS_SupportSettings::storePublicKey) is reported, not granted, left pending
// and logged.
class MyIAPManager : public StoreListener, public std::enable_shared_from_this<MyIAPManager> {
  public:
    // The twenty consumable products, in registration order.
    static constexpr std::array<std::string_view, 20> PRODUCT_IDS = {
        "diamond_1",          "diamond_2",          "diamond_3",          "diamond_4",
        "diamond_5",          "diamond_6",          "package_newbie_1",   "package_limited_01",
        "package_limited_02", "package_limited_03", "package_limited_04", "package_limited_05",
        "package_limited_06", "package_limited_07", "package_limited_08", "package_limited_09",
        "package_daily_01",   "package_daily_02",   "battle_pass",        "perfect_ad_free",
    };

    StoreController* controller = nullptr;  // from OnInitialized; starts purchases
    StoreExtensions* extensions = nullptr;  // from OnInitialized; kept, never used
    bool isInitiated = false;
    // The product ids of the store's default catalogue (StoreCatalog), loaded by Init.
    std::vector<std::string> catalog;

    MyIAPManager() = default;

    // Registers the catalogue's products and then the twenty, each as a consumable,
    // and starts the store's set-up.
    void Init();

    void OnInitialized(StoreController* controller, StoreExtensions* extensions) override;
    // Logged only: the player hears of it at the next purchase attempt.
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    // 1.2 s later the failure popup (QVServerAction::IAP_Failed); nothing is reported.
    void OnPurchaseFailed(const std::string& product, PurchaseFailureReason reason) override;

    // Turns a verified purchase into goods: the purchase spinner, the client-complete
    // report, the grant of the product (with the transaction's record, in one save),
    // the forced cloud save, the refreshes of the lobby and the shop, and the
    // analytics event; Complete. Not valid: the spinner hides, nothing is granted,
    // Pending. A failure from the report to the lobby refresh is logged: once the
    // goods and the record are saved the answer is Complete, before that nothing
    // of the grant stays (DB_PlayerGameData::DiscardUnsavedGrant) and it is
    // Pending, for the store to deliver again. A failure of the shop refresh, the
    // spinner or the event is logged and the answer stays Complete.
    PurchaseProcessingResult ItemGranted(bool validPurchase, const std::string& SKU,
                                         const std::string& transactionID);

    // The goods of a product (MyIAPManager_Grants.cpp): the first row of the grant
    // table whose id equals SKU; false when none does, and nothing is granted.
    static bool GrantProduct(const std::string& SKU);

    // Tests stand a failure of the steps here: called with 2 before the report,
    // 3 once the goods are granted and before their record, 4 before the cloud
    // save and 5 before the lobby refresh; a throw is that step failing. None in play.
    inline static std::function<void(int32_t step)> failureHook;

    // The signature of a delivered purchase is the store's (the storePublicKey
    // setting, Base64) over its signed text, and it names a transaction.
    static bool IsSignedByStore(const StorePurchase& purchase);

  private:
    // The product's goods and the transaction's record in one save, unless the
    // record is there already; true once both are durable. A failure of the grant
    // leaves nothing of it and is passed on.
    static bool GrantOnce(const std::string& SKU, const std::string& transactionID);
    static void FailAt(int32_t step);

    // Waits for the verify report's end, grants and confirms.
    static engine::Task DeliverAfterVerify(std::shared_ptr<MyIAPManager> self, StorePurchase purchase,
                                           std::string os, bool valid);

    // Transactions delivered and not yet answered by their grant; a second delivery
    // of one of them waits for that answer.
    std::set<std::string> inFlight_;
};
