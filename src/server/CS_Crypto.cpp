#include "server/CS_Crypto.h"

#include <utility>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Rijndael256.h"

namespace {

CS_CryptoSettings& CurrentSettings() {
    static CS_CryptoSettings settings;
    return settings;
}

CS_CryptoResult Failed(CS_CryptoFailure failure) {
    return CS_CryptoResult{"", failure};
}

CS_CryptoResult Succeeded(std::string text) {
    return CS_CryptoResult{std::move(text), CS_CryptoFailure::None};
}

// Appends U+FFFD, the replacement for bytes that are not UTF-8.
void AppendReplacement(std::string& out) {
    out += "\xEF\xBF\xBD";
}

// Reads bytes as UTF-8 the way a lenient decoder does: well-formed sequences
// are copied, and each maximal ill-formed part (a stray byte, an overlong or
// surrogate form, a sequence cut short) becomes one U+FFFD. The server's
// replies then reach the JSON reader as valid UTF-8 whatever they decrypt to.
std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // no overlong forms
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // no overlong forms
            if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
        }
        std::size_t valid = length == 0 ? 0 : 1;
        while (valid > 0 && valid < length && i + valid < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + valid]);
            const bool inRange = valid == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
            if (!inRange) break;
            ++valid;
        }
        if (length != 0 && valid == length) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            AppendReplacement(out);
            i += valid == 0 ? 1 : valid;
        }
    }
    return out;
}

}  // namespace

CS_Crypto::CS_Crypto(std::string key, std::string iv) : KEY(std::move(key)), IV(std::move(iv)) {}

CS_Crypto::CS_Crypto(const CS_CryptoPair& pair) : KEY(pair.KEY), IV(pair.IV) {}

const CS_CryptoSettings& CS_Crypto::Settings() {
    return CurrentSettings();
}

void CS_Crypto::SetSettings(CS_CryptoSettings settings) {
    CurrentSettings() = std::move(settings);
}

CS_CryptoResult CS_Crypto::encrypt(std::string_view message) const {
    if (KEY.empty() && IV.empty()) {
        const CS_CryptoPair& pair = Settings().crypto;
        return encrypt(message, pair.KEY, pair.IV);
    }
    return encrypt(message, KEY, IV);
}

CS_CryptoResult CS_Crypto::decrypt(std::string_view text) const {
    if (KEY.empty() && IV.empty()) {
        const CS_CryptoPair& pair = Settings().crypto;
        return decrypt(text, pair.KEY, pair.IV);
    }
    return decrypt(text, KEY, IV);
}

CS_CryptoResult CS_Crypto::encrypt(std::string_view message, std::string_view key,
                                   std::string_view iv) const {
    return EncryptString(message, key, iv);
}

CS_CryptoResult CS_Crypto::decrypt(std::string_view text, std::string_view key, std::string_view iv) const {
    if (text.empty()) return Succeeded("");
    const std::optional<std::string> cipherBytes = Decode(text);
    if (!cipherBytes) return Failed(CS_CryptoFailure::Base64);
    CS_CryptoResult line = DecryptRJ256(*cipherBytes, key, iv);
    if (line) std::erase(line.text, '\0');
    return line;
}

CS_CryptoResult CS_Crypto::EncryptString(std::string_view message, std::string_view key,
                                         std::string_view iv) const {
    const std::optional<engine::Rijndael256> cipher = engine::Rijndael256::FromKey(key);
    if (!cipher) return Failed(CS_CryptoFailure::KeySize);
    std::optional<std::string> cipherBytes = cipher->EncryptCbcZeroPadded(iv, message);
    if (!cipherBytes) return Failed(CS_CryptoFailure::IvSize);
    return Succeeded(engine::Base64::Encode(*cipherBytes));
}

std::optional<std::string> CS_Crypto::Decode(std::string_view text) const {
    return engine::Base64::Decode(text);
}

CS_CryptoResult CS_Crypto::DecryptRJ256(std::string_view cipherBytes, std::string_view key,
                                        std::string_view iv) const {
    const std::optional<engine::Rijndael256> cipher = engine::Rijndael256::FromKey(key);
    if (!cipher) return Failed(CS_CryptoFailure::KeySize);
    if (iv.size() != engine::Rijndael256::kIvBytes) return Failed(CS_CryptoFailure::IvSize);
    const std::optional<std::string> plain = cipher->DecryptCbc(iv, cipherBytes);
    if (!plain) return Failed(CS_CryptoFailure::CipherLength);
    // CR and LF never occur inside a UTF-8 sequence, so the line can be cut
    // before the bytes are read as UTF-8.
    const std::string_view bytes = *plain;
    return Succeeded(ValidUtf8(bytes.substr(0, bytes.find_first_of("\r\n"))));
}
