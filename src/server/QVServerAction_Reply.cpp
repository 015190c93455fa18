// Reply classification, its popups and the refusal popup of QVServerAction.

#include "core/TD.h"
#include "engine/Object.h"
#include "server/CS_ServerAction_ErrorMessage.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

namespace {

// Turns a raw reply into one outcome code, shows the popup that belongs to it and keeps the
// decrypted JSON for a single pickup. RefineData works in two stages: connection failures and
// failure texts return at once, and the rest first end the connection state. A caller is expected
// to call getJsonData right after RefineData, as PostAndClassify does, because imsiJson is one
// slot shared by all requests. Refusals are not shown during classification; the caller passes the
// root to showErrorLog if it wants the popup.
const char* KindName(QVReplyKind kind) {
    switch (kind) {
        case QVReplyKind::ConnectFail:
            return "connect fail";
        case QVReplyKind::FailureText:
            return "failure text";
        case QVReplyKind::CryptoError:
            return "cipher error";
        case QVReplyKind::Unreadable:
            return "unreadable";
        case QVReplyKind::Maintenance:
            return "maintenance";
        case QVReplyKind::NewVersion:
            return "new version";
        case QVReplyKind::SE:
            return "SE";
        case QVReplyKind::Refused:
            return "refused";
        case QVReplyKind::Success:
            return "success";
    }
    // Reached only by a value outside the enumeration. Having no default case lets the compiler
    // warn when a new kind lacks a name.
    return "?";
}

}  // namespace

int QVServerAction::RefineData(std::string_view text) {
    return RefineData(text, true);
}

int QVServerAction::RefineData(std::string_view text, bool bLOG_SERVER) {
    const TD& td = TD::Ins();
    ServerClientHooks& h = ServerClientHooks::Get();
    QVReplyReading r = QVReply::Read(text, crypto);
    // Neither the reply nor its plain text goes to the log: the plain text
    // carries the login key.
    if (bLOG_SERVER) ServerLog(std::string("[ QVServerAction ] RefineData : ") + KindName(r.kind));

    // Both kinds handled here return with imsiJson and the connection state untouched, so ending
    // the connection is left to the caller.
    switch (r.kind) {
        case QVReplyKind::ConnectFail:
            h.PopUpOK(td.SERVER, td.MESSAGE_SERVER_CONNECT_FAIL_NETWORK_NOT_GOOD, {});
            return REPLY_FAILED;
        case QVReplyKind::FailureText: {
            std::string message;
            // Set by rows 3, 6 and 7, for which pressing OK opens the community page; the other
            // rows get an OK without an action.
            bool toCommunity = false;
            switch (r.failureRow) {
                case 1:
                case 5:
                    message = td.MESSAGE_INTERNET_CONNECTION_ERROR;
                    break;
                case 2:
                    message = td.MESSAGE_SERVER_TOO_MANY_CONNECTION;
                    break;
                case 3:
                    message = td.MESSAGE_SERVER_DB_CONNECTION_FAIL;
                    toCommunity = true;
                    break;
                case 4:
                    message = td.MESSAGE_SERVER_CONNECTION_FAIL;
                    break;
                case 6:
                    message = td.MESSAGE_NETWORK_501_GATEWAY_TIMEOUT;
                    toCommunity = true;
                    break;
                case 7:
                    message = td.MESSAGE_HOST_ERROR;
                    toCommunity = true;
                    break;
                case 8:
                    message = td.MESSAGE_INTERNAL_SERVER_ERROR;
                    break;
                case 9:
                    // Row 9 adds the script name found in the reply to the message, so that the
                    // popup shows where the server failed.
                    message = td.MESSAGE_INTERNAL_SERVER_ERROR_WITH_LOG + QVReply::ScriptName(text);
                    break;
                default:
                    // A row without a message of its own shows the reply text itself after the
                    // general error.
                    message = td.MESSAGE_NETWORK_UNKNOWN_ERROR + std::string(text);
            }
            std::function<void()> onOk;
            // The popup can outlive this object, so the handler holds a Ref and does nothing once
            // the object is gone.
            if (toCommunity)
                onOk = [self = engine::Ref<QVServerAction>(this)] {
                    if (self) self->Goto_CAFE_Page();
                };
            h.PopUpOK(td.SERVER, message, std::move(onOk));
            return REPLY_FAILED;
        }
        default:
            break;
    }

    // Past the unwrap: the connection state ends whether the payload reads or not.
    EndServerConnection(2);
    // Returns before the kept reply is replaced, as there is no plain text to put in its place.
    if (r.kind == QVReplyKind::CryptoError) {
        h.PopUpOK(td.SERVER, td.MESSAGE_NETWORK_UNKNOWN_ERROR + "CRY ERROR", {});
        return REPLY_FAILED;
    }
    // A reply that decrypted replaces the kept one, even when it is not JSON
    // (then an empty node), so no earlier reply is handed over for it.
    if (r.decrypted) imsiJson = std::move(r.root);

    switch (r.kind) {
        case QVReplyKind::Maintenance:
            h.PopUpOK(td.SERVER,
                      td.SERVER_MAINTAINANCE + "\n" + td.SERVER_MAINTAINANCE_PLAYABLE + "\n" +
                          td.SERVER_MAINTAINANCE_REST_OF_TIME + " ● " + QVReply::MaintenanceTimeText(r.scd),
                      {});
            break;
        case QVReplyKind::NewVersion:
            h.PopUpOK(td.UPDATE_NEEDED, td.UPDATE_GOTO_MARKET, [self = engine::Ref<QVServerAction>(this)] {
                if (self) self->GotoDownloadPage();
            });
            break;
        // A refusal, a success and the remaining kinds raise no popup here and are told apart only
        // by the returned outcome.
        default:
            break;
    }
    return r.outcome();
}

std::optional<nlohmann::ordered_json> QVServerAction::getJsonData() {
    std::optional<nlohmann::ordered_json> out = std::move(imsiJson);
    // Moving out of an optional leaves it engaged with a moved-from value. Without the reset a
    // second call would return that leftover instead of nullopt.
    imsiJson.reset();
    return out;
}

void QVServerAction::showErrorLog(const nlohmann::ordered_json& root) {
    const auto [title, text] = CS_ServerAction_ErrorMessage::Instance().getErrorText(root);
    // An error without both a title and a text is dropped silently.
    if (title.empty() || text.empty()) return;
    ServerClientHooks::Get().PopUpOK(title, text, {});
}

// Same exchange as PostAction, but it hands back the whole root without picking out the last
// child. The outcome and root references must stay valid until the await returns.
engine::Task QVServerAction::PostAndClassify(nlohmann::ordered_json json, int& outcome,
                                             nlohmann::ordered_json& root) {
    // Kept as a local because the result is read from post once the transfer has finished.
    QVHttpPost post = MakeHttpPost(json);
    QVHttpTransfer transfer = post.connectToServer_IE();
    engine::WaitAwaitable finished = QVWaitForTransfer(transfer);
    co_await finished;
    // Taken in the same step as the classification, so another request in flight
    // cannot take this one's reply.
    outcome = RefineData(post.getResult());
    std::optional<nlohmann::ordered_json> taken = getJsonData();
    root = taken ? std::move(*taken) : nlohmann::ordered_json();
}
