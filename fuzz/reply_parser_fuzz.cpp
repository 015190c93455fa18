// Fuzzes the reading of game-server replies. The first byte picks the mode:
// odd - the rest is a plain reply text as it comes off the wire; even - the
// rest is the plain text of a payload, wrapped and enciphered the way the
// server sends it, so that the JSON and result-object rules are reached too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/CS_Crypto.h"
#include "server/QVReply.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void Exercise(std::string_view text, const CS_Crypto& crypto) {
    const QVReplyReading r = QVReply::Read(text, crypto);
    const int outcome = r.outcome();
    Check(outcome >= 0 && outcome <= 2);
    if (outcome != 2) {
        Check(r.decrypted);
        const nlohmann::ordered_json* result = QVReply::LastChild(r.root);
        Check(result && result->is_object());
    }
    if (r.kind == QVReplyKind::FailureText) {
        Check(r.failureRow >= 1 && r.failureRow <= 10);
        const std::string name = QVReply::ScriptName(text);
        Check(name.size() <= text.size());
    }
    if (r.kind == QVReplyKind::Maintenance) (void)QVReply::MaintenanceTimeText(r.scd);
    (void)QVReply::MaintenanceTimeText(QVReply::AsLong(text));
    (void)QVReply::AsBool(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const CS_Crypto crypto;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        Exercise(rest, crypto);
    } else {
        const std::string cipher = crypto.encrypt(rest).text;
        Exercise("D:::abc" + cipher + "xyz", crypto);
    }
    return 0;
}
