/*
 * Encodes a form, starts its POST and turns the finished transfer into a reply in one of two ways.
 * Either the caller waits on the handle and then asks getResult for a single text, or a task waits
 * by itself and fills a shared body. Both start through connectToServer_IE. The last transport
 * failure told is shared by all requests.
 */
#include "server/QVHttpPost.h"

#include "engine/DiagnosticLog.h"
#include "server/QVServerSettings.h"
#include "server/ServerClientHooks.h"

namespace {

// Always written, unlike the server log: without it a player whose server is
// down or refused learns nothing but a zero server clock. The same failure of
// the same server is told once, until a request gets through again.
void NoteTransportFailure(const std::string& error) {
    // Static, so the memory outlasts each short-lived request. An empty error, passed after a
    // success, clears it and lets the same failure be told again.
    static std::string told;
    if (error.empty() || error == told) {
        told = error;
        return;
    }
    told = error;
    const std::string& base = QVServerSettings::Current().baseUrl;
    engine::DiagnosticLog::error(
        "vellmoor: warning: a request to the game server " +
        (base.empty() ? std::string("(no address given)") : engine::AddressForLog(base)) +
        " failed: " + error);
}

}  // namespace

std::string QVFormEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3 / 2);
    // The bytes must be unsigned: a negative char would index before the hex table. A space
    // becomes "%20", not "+".
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string QVHttpForm::encoded() const {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        out += QVFormEncode(key) + "=" + QVFormEncode(value);
    }
    return out;
}

void QVHttpPost::addField(std::string key, std::string value) {
    form.fields.emplace_back(std::move(key), std::move(value));
}

QVHttpTransfer QVHttpPost::connectToServer_IE() {
    engine::HttpPostRequest request;
    request.url = url;
    request.body = form.encoded();
    request.timeoutSeconds = QVServerSettings::Current().requestTimeoutSeconds;
    server = engine::HttpClient::shared().post(std::move(request));
    return server;
}

std::string QVHttpPost::getResult() {
    // The local handle keeps the transfer alive while `r` refers into it. A second call finds none
    // and returns "SERVER_CONNECT_FAIL".
    QVHttpTransfer transfer = std::move(server);
    server.reset();
    if (!transfer || !transfer->done()) return "SERVER_CONNECT_FAIL";
    const engine::HttpPostResult& r = transfer->result();
    if (r.hasError) {
        ServerLog("[ QVHttpPost ] transfer error : " + r.error);
        NoteTransportFailure(r.error);
        return "SERVER_ERROR" + r.error;
    }
    NoteTransportFailure("");
    if (!r.body.empty()) return r.body;
    return "SERVER_CONNECT_FAIL";
}

engine::WaitAwaitable QVWaitForTransfer(QVHttpTransfer transfer) {
    auto finished = [transfer = std::move(transfer)] { return transfer->poll(); };
    return engine::WaitUntil(finished);
}

namespace {

// A free task, so nothing of the request it came from is touched after the start.
engine::Task AwaitBody(QVHttpTransfer transfer, std::shared_ptr<QVHttpBody> reply) {
    if (!transfer->done()) co_await QVWaitForTransfer(transfer);
    const engine::HttpPostResult& r = transfer->result();
    reply->body = r.body;
    if (r.hasError) {
        // A failure without a text gets one, so an empty `error` reliably means success.
        reply->error = r.error.empty() ? "transfer failed" : r.error;
        ServerLog("[ QVHttpPost ] transfer error : " + reply->error);
    }
    // Set last, so whoever sees `done` finds body and error filled in.
    reply->done = true;
}

}  // namespace

// Not a coroutine itself, so the POST starts during this call.
engine::Task QVHttpPost::connectToServer(std::shared_ptr<QVHttpBody> reply) {
    QVHttpTransfer transfer = connectToServer_IE();
    server.reset();
    return AwaitBody(std::move(transfer), std::move(reply));
}
