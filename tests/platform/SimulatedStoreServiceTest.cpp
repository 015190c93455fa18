// Given the simulated store, when the game sets it up, buys and answers its
// deliveries, then it answers only at its next update, keeps each purchase
// until it is confirmed (also across a restart on the same file), signs each
// delivery with its key, fails a purchase for the reasons a store does, and
// keeps an unreadable file aside.
#include "platform/SimulatedStoreService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/crypto/Ed25519.h"
#include "support/TempDirectory.h"

namespace {

// Records the store's answers; answers every delivery with `answer`.
class RecordingListener final : public StoreListener {
  public:
    // Pending makes the store keep the purchase until ConfirmPendingPurchase; a test sets Complete
    // to have it dropped on delivery.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    // Not owned, and null until a set-up succeeds. It points into the store that called
    // OnInitialized, so it must not be used once that store is destroyed.
    StoreController* controller = nullptr;
    std::vector<std::string> heard;
    std::vector<StorePurchase> delivered;

    void OnInitialized(StoreController* c, StoreExtensions*) override {
        controller = c;
        heard.emplace_back("OnInitialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        heard.emplace_back(std::string("OnInitializeFailed ") + InitializationFailureName(reason));
    }
    // Keeps a full copy, so a test can verify the signature or confirm the purchase after the call
    // has returned. The product id in `heard` shows the order relative to the other answers.
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override {
        heard.emplace_back("ProcessPurchase " + purchase.productId);
        delivered.push_back(purchase);
        return answer;
    }
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override {
        heard.emplace_back("OnPurchaseFailed " + productId + " " + PurchaseFailureName(reason));
    }
};

class SimulatedStoreServiceTest : public testing::Test {
  protected:
    // Each test gets a fresh key pair: the store signs with the private half and the tests verify
    // with the public one.
    void SetUp() override {
        auto pair = engine::Ed25519::Generate();
        ASSERT_TRUE(pair);
        keys = *pair;
    }
    // Each call makes a new service on the same file and key, so destroying one store and calling
    // this again acts as a restart.
    std::unique_ptr<SimulatedStoreService> open() {
        return std::make_unique<SimulatedStoreService>(SimulatedStoreService::Options{file, keys.privateKey});
    }
    // Initialize only asks; the Update after it brings the answer, so the listener has its
    // controller when this returns. diamond_6 is left out on purpose: a test buys it as an unknown
    // product.
    void setUp(SimulatedStoreService& store) {
        StoreConfiguration config;
        config.AddConsumable("diamond_1");
        config.AddConsumable("diamond_3");
        store.Initialize(config, listener);
        store.Update();
    }

    // Must stay above `file`, whose initializer uses it: members are initialized in the order of
    // their declaration.
    testing_support::TempDirectory folder;
    std::filesystem::path file = folder / "simulated-store.json";
    engine::Ed25519KeyPair keys;
    // Shared so that a test can replace it for a restart, or drop it while the store is still
    // open.
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(SimulatedStoreServiceTest, AnswersAtItsNextUpdateAndSignsEachDelivery) {
    auto store = open();
    StoreConfiguration config;
    config.AddConsumable("diamond_1");
    config.AddConsumable("diamond_3");
    store->Initialize(config, listener);
    EXPECT_TRUE(listener->heard.empty()) << "never inside the call that asked";
    store->Update();
    ASSERT_EQ(listener->heard, std::vector<std::string>{"OnInitialized"});

    listener->controller->InitiatePurchase("diamond_3");
    EXPECT_EQ(listener->heard.size(), 1u);
    store->Update();
    ASSERT_EQ(listener->delivered.size(), 1u);
    // A reference into `delivered`: the next delivery may reallocate the vector, so `p` is not
    // used after the second purchase below.
    const StorePurchase& p = listener->delivered[0];
    EXPECT_EQ(p.store, StoreKind::GooglePlay);
    EXPECT_EQ(p.productId, "diamond_3");
    EXPECT_FALSE(p.transactionId.empty());
    EXPECT_FALSE(p.token.empty());
    EXPECT_TRUE(engine::Ed25519::Verify(keys.publicKey, p.SignedText(), p.signature));

    // Only the product differs from the signed purchase. The old signature must then fail, or a
    // cheap purchase could be passed off as a dearer one.
    StorePurchase other = p;
    other.productId = "diamond_6";
    EXPECT_FALSE(engine::Ed25519::Verify(keys.publicKey, other.SignedText(), p.signature))
        << "the signature covers the product";
    // The delivery still arrives as usual; only its signature no longer matches the key. This lets
    // a test reach the code that has to refuse it.
    store->forgeSignatures = true;
    listener->controller->InitiatePurchase("diamond_1");
    store->Update();
    ASSERT_EQ(listener->delivered.size(), 2u);
    const StorePurchase& forged = listener->delivered[1];
    EXPECT_FALSE(engine::Ed25519::Verify(keys.publicKey, forged.SignedText(), forged.signature));
}

TEST_F(SimulatedStoreServiceTest, APendingPurchaseComesAgainAfterARestartUntilItIsConfirmed) {
    // Lives outside the blocks, so the id from before the restart can be compared with the one
    // delivered after it.
    std::string transaction;
    {
        auto store = open();
        setUp(*store);
        listener->controller->InitiatePurchase("diamond_3");
        store->Update();
        ASSERT_EQ(store->Unconfirmed().size(), 1u);
        transaction = store->Unconfirmed()[0].transactionId;
        EXPECT_EQ(store->received.back(), "Pending " + transaction);
    }
    // A new listener starts with an empty record and without the old controller pointer, which
    // belonged to the store just destroyed.
    listener = std::make_shared<RecordingListener>();
    {
        auto store = open();
        // Checked before Initialize: opening the file alone brings the purchase back. Its delivery
        // waits for the set-up.
        ASSERT_EQ(store->Unconfirmed().size(), 1u) << "the purchase survives the restart";
        setUp(*store);
        // One Update gives both, in this order: the game has its controller before the old
        // purchase reaches it.
        EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnInitialized", "ProcessPurchase diamond_3"}));
        ASSERT_EQ(listener->delivered.size(), 1u);
        EXPECT_EQ(listener->delivered[0].transactionId, transaction);
        EXPECT_TRUE(engine::Ed25519::Verify(keys.publicKey, listener->delivered[0].SignedText(),
                                            listener->delivered[0].signature));
        // Confirming takes effect inside the call, with no Update needed, unlike set-up and
        // purchase.
        listener->controller->ConfirmPendingPurchase(listener->delivered[0]);
        EXPECT_TRUE(store->Unconfirmed().empty());
    }
    listener = std::make_shared<RecordingListener>();
    auto store = open();
    setUp(*store);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"OnInitialized"})
        << "a confirmed purchase never comes again";

    // Answered Complete, the store forgets it at once.
    listener->answer = PurchaseProcessingResult::Complete;
    listener->controller->InitiatePurchase("diamond_1");
    store->Update();
    EXPECT_TRUE(store->Unconfirmed().empty());
    // A second service on the same file reads what was written, so this proves the purchase has
    // left the file and not just the first store's memory.
    EXPECT_TRUE(open()->Unconfirmed().empty());
}

TEST_F(SimulatedStoreServiceTest, FailsAPurchaseForTheReasonsAStoreDoes) {
    auto store = open();
    // One set-up fails with the reason below; the next, in setUp further down, succeeds.
    store->failingSetups = 1;
    store->setupFailure = InitializationFailureReason::AppNotKnown;
    StoreConfiguration config;
    config.AddConsumable("diamond_3");
    store->Initialize(config, listener);
    store->Update();
    // Called on the store directly, because a failed set-up leaves the listener's controller null.
    store->InitiatePurchase("diamond_3");  // a caller that kept the controller of an earlier set-up
    store->Update();
    setUp(*store);
    // Each scripted answer serves one purchase, in order. Once the list is empty, purchases
    // succeed.
    store->dialog.push_back(SimulatedStoreService::DialogAnswer::Fail(PurchaseFailureReason::UserCancelled));
    store->dialog.push_back(
        SimulatedStoreService::DialogAnswer::Fail(PurchaseFailureReason::PaymentDeclined));
    // The first two take the scripted failures. diamond_6 was never configured and fails for that.
    // The fourth finds no scripted answer left and is delivered; the listener answers Pending, so
    // the fifth is refused while that one is open.
    for (const char* product : {"diamond_3", "diamond_3", "diamond_6", "diamond_3", "diamond_3"}) {
        store->InitiatePurchase(product);
        store->Update();
    }
    EXPECT_EQ(listener->heard, (std::vector<std::string>{
                                   "OnInitializeFailed AppNotKnown",
                                   "OnPurchaseFailed diamond_3 PurchasingUnavailable",
                                   "OnInitialized",
                                   "OnPurchaseFailed diamond_3 UserCancelled",
                                   "OnPurchaseFailed diamond_3 PaymentDeclined",
                                   "OnPurchaseFailed diamond_6 ProductUnavailable",
                                   "ProcessPurchase diamond_3",
                                   "OnPurchaseFailed diamond_3 ExistingPurchasePending",
                               }));

    // A listener that is gone hears nothing, and its purchase stays.
    store->dialog.clear();
    // diamond_1, since diamond_3 is still pending and would be refused. The listener goes between
    // the request and the Update that would answer it.
    listener->controller->InitiatePurchase("diamond_1");
    listener.reset();
    store->Update();
    // The one counted is the diamond_3 left pending by the loop.
    EXPECT_EQ(store->Unconfirmed().size(), 1u);
}

TEST_F(SimulatedStoreServiceTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    {
        // Well-formed JSON with a number where the product id should be text, so a wrong type
        // counts as unreadable too. The block closes the stream, which flushes the text before the
        // store opens the file.
        std::ofstream out(file);
        out << "{\"version\": 1, \"purchases\": [{\"productId\": 3}]}";
    }
    auto store = open();
    EXPECT_TRUE(store->Unconfirmed().empty());
    // The file is renamed, not copied: its old name is free for the store's next save, and the
    // content stays under the numbered one.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable-1"));
}

}  // namespace
