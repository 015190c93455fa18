#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The phone's store purchasing service, as the purchase manager (MyIAPManager)
// uses it: register consumable products, set the store up with a listener,
// start a purchase, answer a delivered purchase with Complete or Pending and
// confirm a pending one later. The store answers through the listener, always
// on the main thread and never inside the call that asked: set-up succeeded or
// failed, a purchase to process (at every set-up too, for each purchase that
// was never confirmed), and a purchase that failed.

// The answer to a delivered purchase. Complete: the store forgets it; Pending:
// the store keeps it until ConfirmPendingPurchase, and delivers it again at the
// next set-up when it never comes.
enum class PurchaseProcessingResult : int32_t { Complete = 0, Pending = 1 };

enum class InitializationFailureReason : int32_t {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,  // the store does not know this application
};

// Why a purchase failed; the values are the ones the failure popup reads.
enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

const char* InitializationFailureName(InitializationFailureReason reason);
const char* PurchaseFailureName(PurchaseFailureReason reason);

enum class StoreKind : int32_t { GooglePlay, AppStore, Other };

// A purchase as the store delivers it. The token is the purchase's proof for
// the game server (on Google Play the purchase token, on the App Store the
// whole receipt text): it goes only into the verify report, never to a log or
// a file of the game.
struct StorePurchase {
    StoreKind store = StoreKind::Other;
    std::string productId;
    std::string transactionId;
    std::string token;
    // The store's Ed25519 signature over SignedText().
    std::string signature;

    // What the store signs: the store, the product id, the transaction id and the
    // token, each as its byte length in decimal, ":" and its bytes, so no two
    // different purchases sign the same text.
    std::string SignedText() const;
};

// The store's side of a set-up store: what the manager keeps from OnInitialized.
class StoreController {
  public:
    virtual ~StoreController() = default;
    // Opens the store's purchase dialog; the outcome comes through the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Completes a purchase answered Pending.
    virtual void ConfirmPendingPurchase(const StorePurchase& purchase) = 0;
};

// The store's platform-specific extras; the game keeps them and uses none.
class StoreExtensions {
  public:
    virtual ~StoreExtensions() = default;
};

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController* controller, StoreExtensions* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

// The products a set-up registers, each a consumable, in the order added.
struct StoreConfiguration {
    std::vector<std::string> consumables;
    // Adds a product id once; a second add of the same id changes nothing.
    void AddConsumable(std::string_view productId);
};

class StoreService {
  public:
    virtual ~StoreService() = default;
    // Starts the set-up; its outcome comes through the listener, which the store
    // holds weakly: a listener that is gone hears nothing.
    virtual void Initialize(StoreConfiguration configuration, std::weak_ptr<StoreListener> listener) = 0;
    // Hands the store's answers to the listener. The main loop calls it once a frame.
    virtual void Update() = 0;
};
