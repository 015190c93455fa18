#include "server/CS_Crypto.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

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

// The length of the well-formed UTF-8 sequence at `i` (overlong forms,
// surrogates and code points past U+10FFFF are not), or 0 when there is none;
// `valid` gets how many of its bytes fit before it breaks off.
std::size_t SequenceAt(std::string_view bytes, std::size_t i, std::size_t& valid) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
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
    valid = length == 0 ? 0 : 1;
    while (valid > 0 && valid < length && i + valid < bytes.size()) {
        const auto next = static_cast<unsigned char>(bytes[i + valid]);
        const bool inRange = valid == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
        if (!inRange) break;
        ++valid;
    }
    return length != 0 && valid == length ? length : 0;
}

// How many leading bytes are well-formed UTF-8.
std::size_t ValidPrefix(std::string_view bytes) {
    std::size_t i = 0, valid = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
        } else if (const std::size_t length = SequenceAt(bytes, i, valid)) {
            i += length;
        } else {
            break;
        }
    }
    return i;
}

// Reads bytes as UTF-8 the way a lenient decoder does: well-formed sequences
// are copied, and each maximal ill-formed part (a stray byte, an overlong or
// surrogate form, a sequence cut short) becomes one U+FFFD. The server's
// replies then reach the JSON reader as valid UTF-8 whatever they decrypt to.
//
// Replies are valid UTF-8 as a rule, so the bytes are checked first and handed
// back as they are; only from the first ill-formed part on is a copy made.
std::string ValidUtf8(std::string bytes) {
    std::size_t i = ValidPrefix(bytes);
    if (i == bytes.size()) return bytes;
    std::string out = bytes.substr(0, i);
    out.reserve(bytes.size() + 8);
    while (i < bytes.size()) {
        std::size_t valid = 0;
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            out += bytes[i++];
        } else if (const std::size_t length = SequenceAt(bytes, i, valid)) {
            out.append(bytes, i, length);
            i += length;
        } else {
            AppendReplacement(out);
            i += valid == 0 ? 1 : valid;
        }
    }
    return out;
}

// The expanded key of each key text this thread has used. The pairs are a few
// settings, so a key's schedule is built once rather than on every call.
const engine::Rijndael256* CipherFor(std::string_view key) {
    struct Entry {
        std::string key;
        engine::Rijndael256 cipher;
    };
    constexpr std::size_t kKeys = 4;  // the three pairs, and room for a test's own
    thread_local std::vector<Entry> cache;
    for (const Entry& entry : cache)
        if (entry.key == key) return &entry.cipher;
    std::optional<engine::Rijndael256> made = engine::Rijndael256::FromKey(key);
    if (!made) return nullptr;
    if (cache.size() == kKeys) cache.erase(cache.begin());
    cache.push_back(Entry{std::string(key), *made});
    return &cache.back().cipher;
}

// Cipher bytes -> the first line of the plain text, decrypted in the buffer
// they came in.
CS_CryptoResult DecryptLine(std::string buffer, std::string_view key, std::string_view iv) {
    const engine::Rijndael256* cipher = CipherFor(key);
    if (!cipher) return Failed(CS_CryptoFailure::KeySize);
    if (iv.size() != engine::Rijndael256::kIvBytes) return Failed(CS_CryptoFailure::IvSize);
    if (buffer.size() % engine::Rijndael256::kBlockBytes != 0) return Failed(CS_CryptoFailure::CipherLength);
    cipher->DecryptCbcInPlace(iv, std::span(reinterpret_cast<std::uint8_t*>(buffer.data()), buffer.size()));
    // CR and LF never occur inside a UTF-8 sequence, so the line can be cut
    // before the bytes are read as UTF-8.
    // Two scans of one byte each: a search for either byte at once costs a scan
    // of the pair per byte of the text.
    buffer.resize(std::min({buffer.size(), buffer.find('\r'), buffer.find('\n')}));
    return Succeeded(ValidUtf8(std::move(buffer)));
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
    std::optional<std::string> cipherBytes = Decode(text);
    if (!cipherBytes) return Failed(CS_CryptoFailure::Base64);
    CS_CryptoResult line = DecryptLine(std::move(*cipherBytes), key, iv);
    if (line) std::erase(line.text, '\0');
    return line;
}

CS_CryptoResult CS_Crypto::EncryptString(std::string_view message, std::string_view key,
                                         std::string_view iv) const {
    const engine::Rijndael256* cipher = CipherFor(key);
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
    return DecryptLine(std::string(cipherBytes), key, iv);
}
