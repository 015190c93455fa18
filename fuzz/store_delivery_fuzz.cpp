// Fuzzes a purchase the store delivers, as the purchase flow verifies and
// grants it. The input's lines are: the store ('g' Google Play, 'a' the App
// Store, anything else another store) followed by 's' when the store signed
// the purchase with its key (else the fifth line is taken as the signature),
// then the product id, the transaction id, the token (which the target puts
// after a mark of its own) and the signature. The purchase is delivered, the
// verify report runs to its end (the server is unreachable, which never holds
// back goods), and it is delivered once more, as a store does when it hears
// no answer.
//
// What the flow promises: a purchase from another store, or one whose
// signature does not check, grants nothing, is never recorded nor confirmed,
// and stays pending (the latter is reported); a signed one is granted once,
// recorded and confirmed, and a second delivery of it is answered Complete at
// once with nothing more; the token is never written to the log, whatever
// the log switches say.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/Scene.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/OS_SupportSettings.h"

namespace {

using fuzzing::Check;
using P = DB_PlayerGameData;

// The store's signing key in this target: a fixed 32-byte seed.
constexpr std::string_view kStoreKey = "fuzz-store-signing-key-32-bytes!";
constexpr int kMaxFrames = 600;
constexpr std::string_view kTokenMark = "fuzz-token-mark:";

class RecordingController final : public StoreController {
  public:
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const StorePurchase&) override { ++confirmed; }
    int confirmed = 0;
};

StorePurchase Delivered(const std::vector<std::string>& lines, bool& signedByStore) {
    StorePurchase purchase;
    const std::string& head = lines[0];
    purchase.store = head.empty()     ? StoreKind::Other
                     : head[0] == 'g' ? StoreKind::GooglePlay
                     : head[0] == 'a' ? StoreKind::AppStore
                                      : StoreKind::Other;
    purchase.productId = lines[1];
    purchase.transactionId = lines[2];
    // A token starts with a mark that no log text holds, so that finding the mark
    // in the log can only mean the token was written there.
    purchase.token = lines[3].empty() ? "" : std::string(kTokenMark) + lines[3];
    signedByStore = head.size() > 1 && head[1] == 's';
    purchase.signature =
        signedByStore ? engine::Ed25519::Sign(kStoreKey, purchase.SignedText()).value_or("") : lines[4];
    return purchase;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::LoadShippedData();
    OS_SupportSettings settings;
    settings.storePublicKey = engine::Base64::Encode(engine::Ed25519::PublicKeyOf(kStoreKey).value_or(""));
    OS_Support::SetSettings(settings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Game game;
    engine::DiagnosticLog::setSwitch(OS_Support::LOG_SHOP.name(), true);
    engine::DiagnosticLog::setSwitch(OS_Support::LOG_SERVER.name(), true);
    bool signedByStore = false;
    const StorePurchase purchase = Delivered(fuzzing::Lines(data, size, 5), signedByStore);
    const std::string& id = purchase.transactionId;
    // Signed with the store's key over this purchase, naming a transaction, from a
    // store the game knows. (A signature line of the input can be no such thing.)
    const bool valid = signedByStore && !id.empty() && purchase.store != StoreKind::Other;

    P& p = P::Ins();
    p.setGem(100);
    p.setCoin(100);
    auto manager = std::make_shared<MyIAPManager>();
    RecordingController controller;
    manager->controller = &controller;
    manager->isInitiated = true;

    const PurchaseProcessingResult first = manager->ProcessPurchase(purchase);
    Check(first == PurchaseProcessingResult::Pending);
    // The verify report ends (it cannot reach a server) and the grant follows it.
    engine::Scene& scene = engine::Scene::current();
    for (int frame = 0; frame < kMaxFrames && purchase.store != StoreKind::Other &&
                        !game.Logged({"verify report ended", purchase.productId + " / " + id});
         ++frame)
        scene.Step(1.0f / 60.0f);
    if (purchase.store != StoreKind::Other) Check(game.Logged({"verify report ended"}));

    if (valid) {
        Check(P::IsPurchaseGranted(id));
        Check(controller.confirmed == 1);
    } else {
        Check(!P::IsPurchaseGranted(id));
        Check(controller.confirmed == 0);
        Check(p.getGem() == 100 && p.getCoin() == 100);
        if (purchase.store != StoreKind::Other)
            Check(game.Logged({"ProcessPurchase", "signature does not check"}));
    }

    const int gems = p.getGem();
    const PurchaseProcessingResult again = manager->ProcessPurchase(purchase);
    Check(again == (valid ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending));
    Check(p.getGem() == gems && controller.confirmed <= 1);

    // The token is the purchase's proof: nowhere in the log. Its mark is looked
    // for rather than the whole token, which can be made of log words and the
    // start of a product id (an input that holds the mark itself is left out).
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!purchase.token.empty() && input.find(kTokenMark) == std::string_view::npos)
        Check(!game.Logged({kTokenMark}));
    return 0;
}
