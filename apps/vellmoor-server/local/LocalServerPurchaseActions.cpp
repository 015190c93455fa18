// The local server's answers to the purchase reports. They only inform the
// server; the client grants whatever they answer. A test queues a refusal or a
// slow answer with LocalGameServer::script, and reads what was sent (never
// logged: a verify report carries the purchase's token) from received().

#include "local/LocalGameServer.h"

namespace localserver {

std::optional<Json> LocalGameServer::ServePurchaseAction(const std::string& action, const Json& envelope,
                                                         std::string& refusal) {
    Json r = Json::object();
    r["RESULT"] = "true";
    if (action == "payload/payload_generate_v2") {
        r["sku"] = Text(envelope, "sku");
    } else if (action == "payload/payload_verify_v2") {
        if (Text(envelope, "token").empty()) return Refusal("token_missing", refusal);
    } else if (action != "payload/payload_client_complete_v2") {
        return std::nullopt;
    }
    return r;
}

}  // namespace localserver
