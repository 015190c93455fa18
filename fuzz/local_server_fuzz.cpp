// Fuzzes the local game server's request handling. Each line of the input is
// one request to a fresh server, in order (so a save can be loaded again);
// the first character of a line picks what the rest is:
//   'f' - a form body as posted to the action path;
//   'p' - the plain text of an envelope, enciphered and wrapped as a client
//         posts it;
//   's' - the same, but an envelope that is a JSON object is first signed as
//         the client signs it (chk last, over its values, the check secret and
//         cv; the text as the JSON writer writes it), and its uid holds the
//         login key "fuzz-login-key";
//   'c' - a developer's clock move, posted from the loopback address.
// Any other line is skipped.
//
// What the server promises: every action request gets a reply the client's
// reader reads, refused or served; an envelope that does not decrypt to a JSON
// object is refused as a bad request; one with a value that is not a text as
// a bad envelope; a signed one never fails its check; and a clock move is
// taken only with its digest, within its bounds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzGame.h"
#include "engine/crypto/Md5.h"
#include "local/LocalGameServer.h"
#include "server/CS_Crypto.h"
#include "server/DeveloperClockKeys.h"
#include "server/QVReply.h"

namespace {

using fuzzing::Check;
using fuzzing::Json;

constexpr const char* kSecret = "fuzz-secret";
constexpr const char* kLoginKey = "fuzz-login-key";
constexpr size_t kMaxRequests = 16;

const CS_Crypto& Crypto() {
    static const CS_Crypto crypto;
    return crypto;
}

// The posted d: three fillers, the cipher text, three fillers.
std::string Posted(std::string_view plain) {
    return "abc" + Crypto().encrypt(plain).text + "xyz";
}

// The envelope signed as the client signs it, its uid holding the fuzz login
// key; none when the text is not a JSON object.
std::optional<std::string> Signed(localserver::LocalGameServer& server, std::string_view plain) {
    Json envelope = Json::parse(plain, nullptr, false);
    if (!envelope.is_object()) return std::nullopt;
    envelope.erase("chk");
    std::string joined;
    for (const auto& [key, value] : envelope.items())
        if (value.is_string()) joined += value.get<std::string>();
    envelope["chk"] = engine::Md5Hex(joined + kSecret + localserver::Text(envelope, "cv"));
    const std::string uid = localserver::Text(envelope, "uid");
    if (!uid.empty()) server.store().SaveLoginKey(uid, kLoginKey);
    return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool AllTexts(const Json& object) {
    for (const auto& [key, value] : object.items())
        if (!value.is_string()) return false;
    return true;
}

void Action(localserver::LocalGameServer& server, const std::string& d, bool signedEnvelope) {
    const localserver::LocalGameServer::Answer answer = server.HandleAction("/game_action.php", d);
    Check(answer.status == 200 && answer.delayMs == 0);
    const QVReplyReading reply = QVReply::Read(answer.body, Crypto());
    Check(reply.kind == QVReplyKind::Success || reply.kind == QVReplyKind::Refused);

    const localserver::ReceivedRequest seen = server.received().back();
    Check(reply.kind == QVReplyKind::Refused ? !seen.refusal.empty() : seen.refusal.empty());
    if (reply.kind == QVReplyKind::Refused)
        Check(QVReply::Text(*QVReply::LastChild(reply.root), "MESSAGE") == seen.refusal);
    if (!seen.envelope.is_object()) {
        Check(seen.refusal == "bad_request");
    } else if (!AllTexts(seen.envelope)) {
        Check(seen.refusal == "bad_envelope");
    } else if (signedEnvelope) {
        Check(seen.chkValid && seen.refusal != "chk_invalid");
    }
}

void ClockMove(localserver::LocalGameServer& server, const std::string& body) {
    const localserver::LocalGameServer::Answer answer = server.HandleAdvanceClock("127.0.0.1", body);
    Check(answer.status == 200 || answer.status == 400 || answer.status == 403);
    if (answer.status != 200) return;
    const std::string seconds = localserver::FormField(body, "seconds");
    Check(localserver::FormField(body, "chk") == DeveloperClockKeys::Check(seconds, kSecret));
    Check(DeveloperClockKeys::ParseSeconds(seconds).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    localserver::LocalServerConfig config;
    config.checkSecret = kSecret;
    config.clock = [] { return int64_t{1'700'000'000}; };
    localserver::LocalGameServer server(config);
    Check(server.store().ok());

    const std::string_view all(reinterpret_cast<const char*>(data), size);
    size_t from = 0;
    for (size_t n = 0; n < kMaxRequests && from < all.size(); ++n) {
        const size_t end = std::min(all.find('\n', from), all.size());
        const std::string_view line = all.substr(from, end - from);
        from = end + 1;
        if (line.empty()) continue;
        const std::string rest(line.substr(1));
        switch (line.front()) {
            case 'f':
                Action(server, localserver::FormField(rest, "d"), false);
                break;
            case 'p':
                Action(server, Posted(rest), false);
                break;
            case 's':
                if (const std::optional<std::string> envelope = Signed(server, rest))
                    Action(server, Posted(*envelope), true);
                else
                    Action(server, Posted(rest), false);
                break;
            case 'c':
                ClockMove(server, rest);
                break;
            default:
                break;
        }
    }
    return 0;
}
