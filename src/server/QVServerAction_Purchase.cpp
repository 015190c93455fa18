// The reports that accompany a store purchase, and the popup of a store
// failure. None of their answers changes what the player gets: the goods follow
// the store's delivery alone. The token of a verify report goes only into the
// enciphered form field, never to the log.

#include <array>
#include <deque>
#include <exception>
#include <memory>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/RandomSource.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_PopUp.h"
#include "platform/OS_Support.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

namespace {

using Json = nlohmann::ordered_json;

// Sends the generate and verify reports through PayloadExchange, which lets one of them run at a
// time in the order they started, and the client-complete report through the ordinary
// PostAndClassify outside that queue. Generate and verify hand their answer back through a shared
// pointer that the caller reads once the task has ended. The outcome starts as REPLY_FAILED, so an
// exchange that stops early counts as a failure. Store failures take a separate path that contacts
// no server and ends in a delayed popup.
constexpr const char* ACTION_GENERATE = "payload/payload_generate_v2";
constexpr const char* ACTION_VERIFY = "payload/payload_verify_v2";
constexpr const char* ACTION_CLIENT_COMPLETE = "payload/payload_client_complete_v2";
constexpr float FAILURE_POPUP_DELAY_SECONDS = 1.2f;

// The failure popup's message by the store's failure reason 0 to 7.
constexpr std::array<std::string TD::*, 8> kFailureMessages = {
    &TD::IAP_ERROR_PurchasingUnavailable, &TD::IAP_ERROR_ExistingPurchasePending,
    &TD::IAP_ERROR_ProductUnavailable,    &TD::IAP_ERROR_SignatureInvalid,
    &TD::IAP_ERROR_UserCancelled,         &TD::IAP_ERROR_PaymentDeclined,
    &TD::IAP_ERROR_DuplicateTransaction,  &TD::IAP_ERROR_Unknown,
};

std::string Number(int64_t value) {
    return std::to_string(value);
}

}  // namespace

// Shared by the running reports. Tickets only rise, so the deque stays sorted by start: with 1, 2
// and 3 waiting, 1 runs, and if 2 is stopped 3 follows directly after 1.
struct QVServerAction::PayloadQueue {
    uint64_t lastTicket = 0;
    std::deque<uint64_t> waiting;  // by start; the front one runs
};

namespace {

// A place in the payload queue, taken when a report starts and left when its
// task ends or is stopped.
class PayloadTurn {
  public:
    explicit PayloadTurn(std::shared_ptr<QVServerAction::PayloadQueue> queue)
        : queue_(std::move(queue)), ticket_(++queue_->lastTicket) {
        queue_->waiting.push_back(ticket_);
    }
    // Erases by value instead of popping the front, because a report stopped while it waits leaves
    // from the middle of the queue.
    ~PayloadTurn() { std::erase(queue_->waiting, ticket_); }
    // A copy would carry the same ticket, and its destructor would give up the place while the
    // original still runs.
    PayloadTurn(const PayloadTurn&) = delete;
    PayloadTurn& operator=(const PayloadTurn&) = delete;

    // Calling front is valid because this object's own ticket stays in the queue for as long as
    // the object lives.
    bool mine() const { return queue_->waiting.front() == ticket_; }

  private:
    // Shared ownership keeps the queue alive for the destructor even when the QVServerAction has
    // gone before the task.
    std::shared_ptr<QVServerAction::PayloadQueue> queue_;
    uint64_t ticket_;
};

}  // namespace

Json QVServerAction::MakePayloadJsonClass(std::string_view action, std::string_view SKU,
                                          const std::string* TOKEN, std::string_view OS) {
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    Json json = Json::object();
    json["cv"] = OS_Support::GetGameVersion();
    json["lt"] = LanguageTypeName(TD::GetLanguageType());
    json["userNo"] = Number(UserNo);
    json["uidGPGS"] = OS_Support::UID_GPGS;
    json["uid"] = OS_Support::UID;
    json["lk"] = LK;
    json["action"] = std::string(action);
    json["publish"] = "HALVEN";
    json["sum"] = Number(engine::GeneralRandom().nextInt(0, 9));
    json["sku"] = std::string(SKU);
    // A null TOKEN leaves the key out altogether, as the generate report does.
    if (TOKEN) json["token"] = *TOKEN;
    json["gsv"] = "10001000";
    json["os"] = std::string(OS);
    json["nickname"] = OS_Support::GPGS_NICKNAME;
    json["lv"] = Number(p.getUserLevel());
    json["pc"] = Number(p.PlayCnt());
    json["mc"] = Number(p.getOpenChapter());
    json["ms"] = Number(p.getChapterStageCleared());
    json["di"] = Number(p.getGem());
    json["gl"] = Number(p.getCoin());
    json["in"] = GenerateInventoryJson();
    // Stays last: the check string is made from the fields present at this point, and a field
    // added later would not be covered. The right side of the assignment is evaluated first, so
    // chk itself is not yet in the object.
    json["chk"] = GenerateChkString(json);
    return json;
}

// The caller keeps outcome and root alive until the await returns. If this object goes away during
// a wait, the task returns without writing either, and the caller keeps its initial values.
engine::Task QVServerAction::PayloadExchange(Json json, int& outcome, Json& root) {
    if (!payloadQueue_) payloadQueue_ = std::make_shared<PayloadQueue>();
    // Held until the coroutine ends, so the next report starts only after this reply has been
    // classified and its JSON taken.
    PayloadTurn turn(payloadQueue_);
    engine::Ref<QVServerAction> self(this);
    // The front report skips the wait altogether. The predicate's reference to turn stays valid
    // because both live in this coroutine's frame.
    if (!turn.mine()) {
        auto mine = [&turn] { return turn.mine(); };
        co_await engine::WaitUntil(mine);
        // Tested after each wait before a member is used, since the object may be destroyed while
        // the task is suspended.
        if (!self) co_return;
    }
    ServerLog("[ QVServerAction ] request : " + QVReply::Text(json, "action"));
    QVHttpPost post;
    post.setURL(GetURL_SERVER() + GetURL_SERVER_ACTION());
    post.addField("d", GenerateEncryptData(json));
    // Shared with the transfer, so the body remains valid for whichever of the two lasts longer.
    auto reply = std::make_shared<QVHttpBody>();
    engine::Task transfer = post.connectToServer(reply);
    co_await std::move(transfer);
    if (!self) co_return;
    outcome = RefineData(reply->body);
    std::optional<Json> taken = getJsonData();
    root = taken ? std::move(*taken) : Json();
}

engine::Task QVServerAction::payload_generate(std::string SKU, std::shared_ptr<std::string> result) {
    // A caller that wants no answer may pass null; a scratch string lets the code below write
    // without testing.
    if (!result) result = std::make_shared<std::string>();
    Json json;
    try {
        json = MakePayloadJsonClass(ACTION_GENERATE, SKU, nullptr, PlatformName());
    } catch (const std::exception& e) {
        ServerLog(std::string("[ payload_generate ] failed to build the report : ") + e.what());
        // Clears whatever the caller's string held, so an old sku cannot be taken for this
        // report's answer.
        result->clear();
        co_return;
    }
    engine::Ref<QVServerAction> self(this);
    int outcome = REPLY_FAILED;
    Json root;
    engine::Task exchange = PayloadExchange(std::move(json), outcome, root);
    co_await std::move(exchange);
    if (!self) co_return;

    std::string sku;
    if (outcome == REPLY_REFUSED) {
        showErrorLog(root);
    } else if (outcome == REPLY_SUCCESS) {
        if (const Json* found = QVReply::LastChild(root)) sku = QVReply::Text(*found, "sku");
    }
    *result = std::move(sku);
    ServerLog("[ payload_generate ] outcome " + std::to_string(outcome));
}

engine::Task QVServerAction::payload_verify(std::string OS, std::string SKU, std::string TOKEN,
                                            std::shared_ptr<int> result) {
    if (!result) result = std::make_shared<int>();
    engine::Ref<QVServerAction> self(this);
    int outcome = REPLY_FAILED;
    Json root;
    // The try spans the send as well as the build, so an exception from either still reaches the
    // result and the progress bar below. One thrown before the classification leaves REPLY_FAILED,
    // which gives a result of 0.
    try {
        Json json = MakePayloadJsonClass(ACTION_VERIFY, SKU, &TOKEN, OS);
        engine::Task exchange = PayloadExchange(std::move(json), outcome, root);
        co_await std::move(exchange);
    } catch (const std::exception& e) {
        ServerLog(std::string("[ payload_verify ] failed to send the report : ") + e.what());
    }
    if (!self) co_return;
    if (outcome == REPLY_REFUSED) showErrorLog(root);
    *result = outcome == REPLY_SUCCESS ? 1 : 0;
    if (UI_Controller* ui = UI_Controller::Ins()) ui->DismissProgressBar();
    ServerLog("[ payload_verify ] outcome " + std::to_string(outcome));
}

void QVServerAction::korvane_payload_client_complete_doing(std::string SKU) {
    StartCoroutine(korvane_payload_client_complete(std::move(SKU)));
}

engine::Task QVServerAction::korvane_payload_client_complete(std::string SKU) {
    // This report needs a successful start check; generate and verify make no such test and go out
    // without one.
    if (IsCheckServerValidationFailed(true)) co_return;
    Json json = MakeSendingJsonClass(ACTION_CLIENT_COMPLETE);
    json["sku"] = SKU;
    json["nickname"] = OS_Support::GPGS_NICKNAME;
    int outcome = REPLY_FAILED;
    Json root;
    engine::Task exchange = PostAndClassify(std::move(json), outcome, root);
    co_await std::move(exchange);
    if (outcome == REPLY_REFUSED) showErrorLog(root);
    ServerLog("[ korvane_payload_client_complete ] outcome " + std::to_string(outcome));
}

void QVServerAction::IAP_Failed_Do(int p) {
    StartCoroutine(IAP_Failed(p));
}

engine::Task QVServerAction::IAP_Failed(int p) {
    co_await engine::WaitForSeconds(FAILURE_POPUP_DELAY_SECONDS);
    // The payload progress bar stays up through the delay and goes just before the popup appears.
    if (UI_Controller* ui = UI_Controller::Ins()) ui->DismissProgressBar_Payload();
    UI_PopUp::MakePopUp_ERROR(TD::Ins().IAP_TITLE, IAPFailureMessage(p));
}

std::string QVServerAction::IAPFailureMessage(int p) {
    const TD& td = TD::Ins();
    const bool known = p >= 0 && p < static_cast<int>(kFailureMessages.size());
    // The index brackets bind before the member access, so this picks a member pointer and then
    // reads that text from td. The array position is the failure reason, so its order must not
    // change. Reasons outside 0 to 7, such as -1 or 8, fall back to entry 2, the unavailable
    // product, while entry 7 is the unknown error.
    return td.*kFailureMessages[static_cast<size_t>(known ? p : 2)];
}
