/*
 * Takes a store purchase from delivery to confirmation. ProcessPurchase filters out repeats by the
 * saved grant record and by inFlight_, DeliverAfterVerify waits for the server report without
 * blocking, and ItemGranted hands out the goods and refreshes the screens. A throw before the
 * goods are saved leaves the purchase pending, while a throw after that no longer holds back the
 * confirmation. The payload spinner goes up on delivery, so each way out has to take it down
 * again.
 */
#include "platform/MyIAPManager.h"

#include <exception>
#include <utility>

#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/PreferencesStore.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_Controller.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/QVFirebase.h"
#include "platform/StoreCatalog.h"
#include "server/QVServerAction.h"
#include "shop/UIManagerMainShop.h"

namespace {

constexpr const char* AREA = "MyIAPManager";
constexpr int CLOUD_SAVE_CALLER_PURCHASE = 2;

void note(std::string_view action, std::string_view details) {
    engine::DiagnosticLog::step(OS_Support::LOG_SHOP.name(), AREA, action, details);
}

void ShowPayloadSpinner() {
    if (UI_Controller* ui = UI_Controller::Ins()) ui->ShowProgressBar_Payload();
}

void DismissPayloadSpinner() {
    if (UI_Controller* ui = UI_Controller::Ins()) ui->DismissProgressBar_Payload();
}

}  // namespace

void MyIAPManager::Init() {
    StoreConfiguration configuration;
    // Emptied first, so a failed load leaves no ids from an earlier call.
    catalog.clear();
    if (const auto loaded = StoreCatalog::load()) {
        catalog = loaded.value->productIds();
    } else {
        // The twenty alone still sell.
        engine::DiagnosticLog::error(engine::DiagnosticLog::line(AREA, "Init", loaded.error.describe()));
    }
    for (const std::string& id : catalog) configuration.AddConsumable(id);
    for (std::string_view id : PRODUCT_IDS) configuration.AddConsumable(id);
    note("Init", "store set-up started, " + std::to_string(configuration.consumables.size()) + " products");
    // The store gets a weak pointer, so the manager must already be owned by a shared_ptr here;
    // otherwise that pointer would be empty.
    PlatformServices::Store().Initialize(std::move(configuration), weak_from_this());
}

void MyIAPManager::OnInitialized(StoreController* storeController, StoreExtensions* storeExtensions) {
    controller = storeController;
    extensions = storeExtensions;
    isInitiated = true;
    note("OnInitialized", "the store is set up");
    if (UI_Controller* ui = UI_Controller::Ins()) ui->DismissProgressBar();
}

void MyIAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    isInitiated = false;
    note("OnInitializeFailed", InitializationFailureName(reason));
    if (UI_Controller* ui = UI_Controller::Ins()) ui->DismissProgressBar();
}

PurchaseProcessingResult MyIAPManager::ProcessPurchase(const StorePurchase& purchase) {
    const std::string& id = purchase.transactionId;
    // Comes before the spinner and the report: a purchase that was recorded but never confirmed,
    // for instance because the game ended in between, only needs its confirmation.
    if (DB_PlayerGameData::IsPurchaseGranted(id)) {
        note("ProcessPurchase",
             purchase.productId + " / " + id + " granted before: confirmed, nothing granted");
        return PurchaseProcessingResult::Complete;
    }
    // The grant record is not written until the report has ended, so this set covers the wait in
    // between.
    if (inFlight_.count(id)) {
        note("ProcessPurchase", purchase.productId + " / " + id + " is being granted already");
        return PurchaseProcessingResult::Pending;
    }
    ShowPayloadSpinner();
    std::string os;
    switch (purchase.store) {
        case StoreKind::GooglePlay:
            os = "Android";
            break;
        case StoreKind::AppStore:
            os = "iOS";
            break;
        case StoreKind::Other:
            // Leaves before the id enters inFlight_, so a later delivery of the same purchase is
            // examined afresh.
            DismissPayloadSpinner();
            note("ProcessPurchase", purchase.productId + " / " + id + " from an unknown store: kept pending");
            return PurchaseProcessingResult::Pending;
    }
    // A failed check does not stop the flow here. The flag travels with the task, the report is
    // still sent, and ItemGranted then refuses the goods.
    const bool valid = IsSignedByStore(purchase);
    if (!valid)
        engine::DiagnosticLog::error(
            engine::DiagnosticLog::line(AREA, "ProcessPurchase",
                                        purchase.productId + " / " + id +
                                            ": the store's signature does not check; reported, not granted"));
    note("ProcessPurchase", purchase.productId + " / " + id + " delivered; verify report started");
    // Must precede the start of the task, which erases the id when it is through: inserted
    // afterwards, the id of a task that finished at once would stay in the set and block later
    // deliveries.
    inFlight_.insert(id);
    OS_Support::Ins().StartCoroutine(DeliverAfterVerify(shared_from_this(), purchase, std::move(os), valid));
    return PurchaseProcessingResult::Pending;
}

// The parameters are taken by value because a coroutine outlives the call that starts it: the
// shared_ptr keeps the manager alive across the wait, and the purchase is a copy of the store's
// object.
engine::Task MyIAPManager::DeliverAfterVerify(std::shared_ptr<MyIAPManager> self, StorePurchase purchase,
                                              std::string os, bool valid) {
    engine::Task verify =
        QVServerAction::Ins().payload_verify(std::move(os), purchase.productId, purchase.token);
    co_await std::move(verify);
    note("ProcessPurchase", purchase.productId + " / " + purchase.transactionId + " verify report ended");
    // The flag computed at delivery decides here; the report contributes only its end.
    const PurchaseProcessingResult answer =
        self->ItemGranted(valid, purchase.productId, purchase.transactionId);
    // Erased whatever the answer, so a purchase left pending can be tried again on its next
    // delivery.
    self->inFlight_.erase(purchase.transactionId);
    // Without a controller the purchase stays unconfirmed; once its record is saved, the next
    // delivery is answered Complete without a second grant.
    if (answer != PurchaseProcessingResult::Complete || !self->controller) co_return;
    note("ProcessPurchase", purchase.productId + " / " + purchase.transactionId + " confirmed to the store");
    self->controller->ConfirmPendingPurchase(purchase);
}

PurchaseProcessingResult MyIAPManager::ItemGranted(bool validPurchase, const std::string& SKU,
                                                   const std::string& transactionID) {
    if (!validPurchase) {
        DismissPayloadSpinner();
        note("ItemGranted", SKU + " / " + transactionID + " not valid: kept pending");
        return PurchaseProcessingResult::Pending;
    }
    ShowPayloadSpinner();
    QVServerAction& server = QVServerAction::Ins();
    // Tells the catch block which side of the save a throw came from. A throw at step 2 or 3 finds
    // it false and the purchase stays pending; one at step 4 or 5 after a durable save finds it
    // true and the method goes on to Complete.
    bool saved = false;
    try {
        FailAt(2);
        server.korvane_payload_client_complete_doing(SKU);
        saved = GrantOnce(SKU, transactionID);
        FailAt(4);
        server.game_cloud_save_doing(true, CLOUD_SAVE_CALLER_PURCHASE);
        FailAt(5);
        if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->InitLeftButton();
    } catch (const std::exception& e) {
        engine::DiagnosticLog::error(std::string("[ IAP ] - e : ") + e.what() + "\n");
        if (!saved) {
            // Nothing of it stays: the store delivers it again at a later start.
            DismissPayloadSpinner();
            note("ItemGranted", SKU + " / " + transactionID + " failed before its save: kept pending");
            return PurchaseProcessingResult::Pending;
        }
    }
    // Kept apart from the block above so that a failure here is not taken for one of the grant.
    // The handler dismisses the spinner again because the shop's Init may throw before the first
    // dismissal.
    try {
        if (UIManagerMainShop* shop = UIManagerMainShop::Ins()) shop->Init();
        DismissPayloadSpinner();
        QVFirebase::Ins().LogEvent("SHOP", "IAP_PURCHASED", SKU);
    } catch (const std::exception& e) {
        engine::DiagnosticLog::write(OS_Support::LOG_SHOP.name(),
                                     std::string("[ IAP ] - e : ") + e.what() + "\n");
        DismissPayloadSpinner();
    }
    return PurchaseProcessingResult::Complete;
}

// The inner braces end oneSave before the return statement asks the store about pending writes, so
// the result reflects the state after the scope has closed.
bool MyIAPManager::GrantOnce(const std::string& SKU, const std::string& transactionID) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    {
        // The goods and the record of their transaction become durable together.
        DB_PlayerGameData::SaveScope oneSave;
        // Looked up again because ItemGranted is public and can be called without the check in
        // ProcessPurchase. An id already on record skips the goods and goes straight to the
        // durability check.
        if (!DB_PlayerGameData::IsPurchaseGranted(transactionID)) {
            try {
                const bool known = GrantProduct(SKU);
                FailAt(3);
                if (known) {
                    note("ItemGranted", SKU + " / " + transactionID + " granted");
                } else {
                    engine::DiagnosticLog::error(engine::DiagnosticLog::line(
                        AREA, "ItemGranted",
                        SKU + " / " + transactionID + ": no such product, nothing granted"));
                }
                // Reached for an unknown SKU too, so later deliveries of that transaction do not
                // try the grant again.
                DB_PlayerGameData::SetPurchaseGranted(transactionID);
            } catch (...) {
                // Runs while oneSave is still open, so a half-made grant is dropped before the
                // scope closes; the rethrow then lets ItemGranted answer Pending.
                profile.DiscardUnsavedGrant();
                throw;
            }
        }
    }
    // A save the store refused keeps the writes pending: not durable yet.
    return !DB_PlayerGameData::ProfileStore().hasPendingChanges();
}

void MyIAPManager::FailAt(int32_t step) {
    if (failureHook) failureHook(step);
}

void MyIAPManager::OnPurchaseFailed(const std::string& product, PurchaseFailureReason reason) {
    note("OnPurchaseFailed", product + ": " + PurchaseFailureName(reason));
    // The reason travels as its plain integer value; the product id goes no further than the log.
    QVServerAction::Ins().IAP_Failed_Do(static_cast<int>(reason));
}

bool MyIAPManager::IsSignedByStore(const StorePurchase& purchase) {
    // The grant record is keyed by this id, and an empty one would be shared by every purchase
    // that lacks it.
    if (purchase.transactionId.empty()) return false;
    const std::optional<std::string> key = engine::Base64::Decode(OS_Support::Settings().storePublicKey);
    // When decoding yields no key the result is false, the same as for a signature that does not
    // match.
    return key && engine::Ed25519::Verify(*key, purchase.SignedText(), purchase.signature);
}
