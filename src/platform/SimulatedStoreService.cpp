/*
 * Simulates a store with an event queue and a list of unconfirmed purchases. Initialize and
 * InitiatePurchase only queue an event; Update runs it with the listener, and there set-ups are
 * answered, purchases are decided and deliveries are made. A purchase enters the list, is written
 * to the file, and only then goes to the listener, whose Complete answer or a later
 * ConfirmPendingPurchase takes it off again. The constructor reads the file back, so the list is
 * filled before the first set-up.
 */
#include "platform/SimulatedStoreService.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include "engine/DiagnosticLog.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* AREA = "SimulatedStore";

void note(std::string_view action, std::string_view details) {
    engine::DiagnosticLog::step(OS_Support::LOG_SHOP.name(), AREA, action, details);
}

// Gives two digits per byte, high half first: a byte of 0xa7 becomes "a7", and 12 bytes become 24
// digits.
std::string RandomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(raw.size())) != 1) {
        // Never the same twice within a process, which is all a simulated id needs.
        static uint64_t fallback = 0;
        // The counter's decimal text is padded with zero bytes to the wanted length. With 4 bytes,
        // the first fallback is "1" and three zero bytes, which gives "31000000".
        raw = std::to_string(++fallback);
        raw.resize(bytes, '\0');
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : raw) {
        hex += kHex[c >> 4];
        hex += kHex[c & 15];
    }
    return hex;
}

// Writes the whole text to the file and syncs it, then moves it over `path` and
// syncs the folder, so a crash leaves the old file or the new one, never a part.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
    // The temporary file sits in the same folder as the target, because a rename replaces a file
    // in one step only within one file system.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        // A write may take only part of the text, so the loop goes on from where it stopped. An
        // error leaves `written` short, which the check below turns into a failure.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    const bool synced = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    // The rename must come after the sync; otherwise a crash could leave the final name on a file
    // whose contents never reached the disk. When false is returned here, the old file is
    // untouched.
    if (!synced || std::rename(temporary.c_str(), path.c_str()) != 0) return false;
    // A bare file name such as "store.json" has no parent path, so the current folder is synced.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The purchases of a file's text; none when the text is not this store's file.
std::optional<std::vector<StorePurchase>> ParsePurchases(const std::string& text, StoreKind store) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object and so fails the next check.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object() || root.value("version", 0) != 1) return std::nullopt;
    const auto list = root.find("purchases");
    if (list == root.end() || !list->is_array()) return std::nullopt;
    std::vector<StorePurchase> purchases;
    for (const Json& row : *list) {
        // One bad row rejects the whole file. Keeping just the good rows would let the next
        // Persist overwrite the file and lose the bad one for good.
        if (!row.is_object()) return std::nullopt;
        StorePurchase p;
        p.store = store;
        for (auto [field, key] :
             {std::pair{&p.productId, "productId"}, std::pair{&p.transactionId, "transactionId"},
              std::pair{&p.token, "token"}}) {
            const auto value = row.find(key);
            if (value == row.end() || !value->is_string()) return std::nullopt;
            *field = value->get<std::string>();
        }
        purchases.push_back(std::move(p));
    }
    return purchases;
}

// Keeps an unreadable file under the first free name "<file>.unreadable-N".
void MoveAside(const std::filesystem::path& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path aside = path.string() + ".unreadable-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        // Moving the file away keeps its contents from being overwritten when the next purchase is
        // written to the same path.
        std::filesystem::rename(path, aside, ec);
        engine::DiagnosticLog::error(engine::DiagnosticLog::line(
            AREA, "Load",
            ec ? "the purchases file is unreadable and could not be moved aside: " + ec.message()
               : "the purchases file is unreadable; kept as " + aside.filename().string()));
        return;
    }
}

}  // namespace

std::unique_ptr<SimulatedStoreService> SimulatedStoreService::Unavailable() {
    // Empty options name no file, so this store neither reads nor writes one.
    auto store = std::make_unique<SimulatedStoreService>(Options{});
    store->failingSetups = -1;
    return store;
}

bool SimulatedStoreService::InstallWithNewKeys(const std::filesystem::path& file) {
    std::optional<engine::Ed25519KeyPair> keys = engine::Ed25519::Generate();
    // Leaves before any setting is touched, so a failure cannot pair a new public key with the old
    // store.
    if (!keys) return false;
    // Works on the current settings and changes one field, so the others keep their values.
    OS_SupportSettings settings = OS_Support::Settings();
    settings.storePublicKey = engine::Base64::Encode(keys->publicKey);
    OS_Support::SetSettings(std::move(settings));
    PlatformServices::SetStore(std::make_unique<SimulatedStoreService>(Options{file, keys->privateKey}));
    return true;
}

SimulatedStoreService::SimulatedStoreService(Options options) : options_(std::move(options)) {
    Load();
}

void SimulatedStoreService::Initialize(StoreConfiguration configuration,
                                       std::weak_ptr<StoreListener> listener) {
    received.emplace_back("Initialize");
    listener_ = std::move(listener);
    products_ = std::move(configuration.consumables);
    // The outcome is settled at the call, not when the event runs. With failingSetups at 1, the
    // first call queues a failure and leaves 0, and a second call made before any Update still
    // queues a success.
    const bool fails = failingSetups != 0;
    if (failingSetups > 0) --failingSetups;
    events_.emplace_back([this, fails](StoreListener& l) {
        // Changes only when the event runs, so purchases queued behind this set-up are judged by
        // its result. A failed set-up also closes a store that was open.
        setUp_ = !fails;
        if (fails) {
            note("Initialize", std::string("set-up failed: ") + InitializationFailureName(setupFailure));
            l.OnInitializeFailed(setupFailure);
            return;
        }
        note("Initialize", "set up; " + std::to_string(purchases_.size()) + " purchase(s) to deliver again");
        // Comes before the deliveries below, so the listener already holds the controller when the
        // first purchase reaches it.
        l.OnInitialized(this, this);
        // Each purchase that was never confirmed, oldest first; an answer may change the list.
        const std::vector<StorePurchase> waiting = purchases_;
        for (const StorePurchase& p : waiting) Deliver(l, p);
    });
}

void SimulatedStoreService::Update() {
    if (events_.empty()) return;  // spares a fresh queue, whose storage is allocated, a frame
    // Taking the whole queue first means that events a listener adds while being answered wait for
    // the next Update, and that the loop never walks a queue that is growing.
    std::deque<Event> due = std::exchange(events_, {});
    for (Event& event : due) {
        // A listener that is gone hears nothing; what it missed stays unconfirmed.
        if (std::shared_ptr<StoreListener> listener = listener_.lock()) event(*listener);
    }
}

void SimulatedStoreService::InitiatePurchase(const std::string& productId) {
    received.emplace_back("InitiatePurchase " + productId);
    // The dialog's answer is taken at the call, so answers match purchases in the order they were
    // started. It is used up even if the purchase then fails for another reason.
    DialogAnswer answer = DialogAnswer::Buy();
    if (!dialog.empty()) {
        answer = dialog.front();
        dialog.pop_front();
    }
    events_.emplace_back([this, productId, answer](StoreListener& l) { Purchase(l, productId, answer); });
}

void SimulatedStoreService::Purchase(StoreListener& listener, const std::string& productId,
                                     DialogAnswer answer) {
    std::optional<PurchaseFailureReason> failure;
    const auto pendingOfProduct = [&](const StorePurchase& p) { return p.productId == productId; };
    // The first reason that applies wins. A product with an unconfirmed purchase fails with
    // ExistingPurchasePending even when the dialog's answer was to cancel.
    if (!setUp_) {
        failure = PurchaseFailureReason::PurchasingUnavailable;
    } else if (std::find(products_.begin(), products_.end(), productId) == products_.end()) {
        failure = PurchaseFailureReason::ProductUnavailable;
    } else if (std::any_of(purchases_.begin(), purchases_.end(), pendingOfProduct)) {
        failure = PurchaseFailureReason::ExistingPurchasePending;
    } else if (!answer.buys) {
        failure = answer.failure;
    }
    if (!failure) {
        StorePurchase p;
        p.store = options_.store;
        p.productId = productId;
        p.transactionId = "SIM." + RandomHex(12);
        p.token = "sim-token-" + RandomHex(16);
        // Added before the write because Persist saves the list as it stands. The local `p` stays
        // separate, so it remains valid in Deliver after Forget erases the list's entry.
        purchases_.push_back(p);
        if (Persist()) {
            Deliver(listener, p);
            return;
        }
        // A purchase the store could not keep is not sold.
        purchases_.pop_back();
        failure = PurchaseFailureReason::Unknown;
    }
    note("InitiatePurchase", productId + " failed: " + PurchaseFailureName(*failure));
    listener.OnPurchaseFailed(productId, *failure);
}

void SimulatedStoreService::Deliver(StoreListener& listener, const StorePurchase& purchase) {
    // The signature goes on a copy, so the entries in purchases_ stay unsigned.
    StorePurchase delivered = purchase;
    delivered.signature = Signature(purchase);
    ++deliveries;
    note("ProcessPurchase", "delivering " + purchase.productId + " / " + purchase.transactionId);
    const PurchaseProcessingResult answer = listener.ProcessPurchase(delivered);
    const bool complete = answer == PurchaseProcessingResult::Complete;
    // Logged after the listener returns, so a ConfirmPendingPurchase made inside ProcessPurchase
    // appears before this answer.
    received.emplace_back((complete ? "Complete " : "Pending ") + purchase.transactionId);
    // If the listener has confirmed the purchase already, Forget finds no entry and does nothing.
    if (complete) Forget(purchase.transactionId);
}

void SimulatedStoreService::ConfirmPendingPurchase(const StorePurchase& purchase) {
    received.emplace_back("ConfirmPendingPurchase " + purchase.transactionId);
    // Takes effect at once, unlike set-ups and purchases, since the listener gets no answer to it.
    Forget(purchase.transactionId);
}

void SimulatedStoreService::Forget(const std::string& transactionId) {
    if (loseConfirmations) return;
    const auto it = std::find_if(purchases_.begin(), purchases_.end(),
                                 [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    if (it == purchases_.end()) return;
    purchases_.erase(it);
    note("Forget", "confirmed " + transactionId);
    if (!Persist())
        engine::DiagnosticLog::error(engine::DiagnosticLog::line(
            AREA, "Forget",
            "the purchases file could not be written; the purchase comes again at the next set-up"));
}

// Signs anew at each delivery instead of storing signatures, so purchases loaded from an earlier
// run carry a signature by the present key. Without a key, or when signing fails, the signature is
// empty.
std::string SimulatedStoreService::Signature(const StorePurchase& purchase) {
    std::string key = options_.signingKey;
    if (forgeSignatures) {
        // The forging key is made once and reused, so all forged deliveries of this object share
        // one wrong key.
        if (forgeryKey_.empty())
            if (auto pair = engine::Ed25519::Generate()) forgeryKey_ = pair->privateKey;
        key = forgeryKey_;
    }
    if (key.empty()) return "";
    return engine::Ed25519::Sign(key, purchase.SignedText()).value_or("");
}

void SimulatedStoreService::Load() {
    if (options_.file.empty()) return;
    std::ifstream in(options_.file, std::ios::binary);
    if (!in) return;  // no purchase made yet
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    if (std::optional<std::vector<StorePurchase>> purchases = ParsePurchases(text.str(), options_.store)) {
        purchases_ = std::move(*purchases);
        return;
    }
    // purchases_ stays empty on this path, and the next Persist starts a new file.
    MoveAside(options_.file);
}

// Rows keep the list's order, so oldest first survives a restart. The store kind is not written;
// Load takes it from the options. An empty list is still written and loads as no purchases.
bool SimulatedStoreService::Persist() const {
    // Without a file there is nothing to fail, so purchases made in memory go through.
    if (options_.file.empty()) return true;
    Json list = Json::array();
    for (const StorePurchase& p : purchases_)
        list.push_back(
            Json{{"productId", p.productId}, {"transactionId", p.transactionId}, {"token", p.token}});
    const Json root{{"version", 1}, {"purchases", std::move(list)}};
    return WriteDurably(options_.file, root.dump(2) + "\n");
}
