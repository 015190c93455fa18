#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/StoreService.h"

// A store that follows a script, for tests, for the desktop game and for builds
// without a store. It answers as a phone's store does: never inside the call
// that asked, but at its next Update, on the main thread. Its purchases live in
// a file of its own (written whole and synced before a purchase is delivered or
// forgotten), so a purchase left unconfirmed when the process ends is delivered
// again at the first set-up of the next one. It signs each delivery with its
// Ed25519 key, over StorePurchase::SignedText().
//
// The file stands for the store's own records on the phone, outside the game:
// it holds each unconfirmed purchase's product id, transaction id and token.
class SimulatedStoreService final : public StoreService, public StoreController, public StoreExtensions {
  public:
    struct Options {
        // Where its purchases live; empty keeps them in memory only.
        std::filesystem::path file;
        // The 32-byte Ed25519 private key that signs deliveries; empty leaves them unsigned.
        std::string signingKey;
        StoreKind store = StoreKind::GooglePlay;
    };
    // One purchase dialog: the player buys, or the purchase fails for the reason
    // (UserCancelled: the player closed the dialog).
    struct DialogAnswer {
        bool buys = true;
        PurchaseFailureReason failure = PurchaseFailureReason::UserCancelled;
        static DialogAnswer Buy() { return {}; }
        static DialogAnswer Fail(PurchaseFailureReason reason) { return {false, reason}; }
    };

    // A store that cannot be used: every set-up fails with PurchasingUnavailable.
    static std::unique_ptr<SimulatedStoreService> Unavailable();
    // Makes this process's store a simulated one on the file, signing with a key
    // pair made now, whose public half becomes OS_SupportSettings::storePublicKey.
    // False (and the store left as it was) when no key pair can be made.
    static bool InstallWithNewKeys(const std::filesystem::path& file);

    explicit SimulatedStoreService(Options options);

    // ---- Script ----------------------------------------------------------------------
    // Set-ups that fail (with setupFailure) before one succeeds; -1: every one fails.
    int failingSetups = 0;
    InitializationFailureReason setupFailure = InitializationFailureReason::PurchasingUnavailable;
    // The dialog's answers for the purchases started from now on, in order; a
    // purchase with none queued is bought.
    std::deque<DialogAnswer> dialog;
    // Signs deliveries with a key that is not the store's, as a forged purchase would come.
    bool forgeSignatures = false;
    // Confirmations (Complete answers and ConfirmPendingPurchase) are lost on their
    // way, so the purchases stay unconfirmed.
    bool loseConfirmations = false;

    // ---- What it saw -----------------------------------------------------------------
    // Every call and answer in order: "Initialize", "InitiatePurchase <product id>",
    // "ConfirmPendingPurchase <transaction id>", and per delivery "Complete <transaction
    // id>" or "Pending <transaction id>".
    std::vector<std::string> received;
    int deliveries = 0;
    // Purchases bought and not yet confirmed, oldest first; their signatures are empty.
    const std::vector<StorePurchase>& Unconfirmed() const { return purchases_; }
    // No answer waits for the next Update.
    bool Idle() const { return events_.empty(); }

    // ---- The store -------------------------------------------------------------------
    void Initialize(StoreConfiguration configuration, std::weak_ptr<StoreListener> listener) override;
    void Update() override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StorePurchase& purchase) override;

  private:
    using Event = std::function<void(StoreListener&)>;

    void Purchase(StoreListener& listener, const std::string& productId, DialogAnswer answer);
    void Deliver(StoreListener& listener, const StorePurchase& purchase);
    void Forget(const std::string& transactionId);
    void Load();
    bool Persist() const;
    std::string Signature(const StorePurchase& purchase);

    Options options_;
    std::string forgeryKey_;
    std::vector<StorePurchase> purchases_;
    std::vector<std::string> products_;
    std::weak_ptr<StoreListener> listener_;
    bool setUp_ = false;
    std::deque<Event> events_;
};
