/*
 * Hashes the bytes in one OpenSSL call and spells the digest out as hexadecimal text.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

namespace engine {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return "";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * std::size_t{length});
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, and both digits always written, so 0x0a becomes "0a".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace engine
