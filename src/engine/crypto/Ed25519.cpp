/*
 * Makes, signs with and verifies raw Ed25519 keys through OpenSSL's EVP interface. Each call turns
 * the raw bytes into a temporary key object, uses it and frees it on return, so no state is kept
 * between calls. A failing library step ends the call with an empty result or false, and OpenSSL's
 * own error detail is not passed on.
 */
#include "engine/crypto/Ed25519.h"

#include <memory>

#include <openssl/evp.h>

namespace engine {

namespace {

// These deleters let the early returns below release OpenSSL objects without explicit clean-up.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Null for a wrong size and also when the library refuses the key, so callers test the result
// before use.
Key PrivateKey(std::string_view raw) {
    if (raw.size() != Ed25519::KEY_BYTES) return nullptr;
    return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(raw), raw.size()));
}

std::optional<std::string> RawPublicKey(EVP_PKEY* key) {
    std::string raw(Ed25519::KEY_BYTES, '\0');
    size_t length = raw.size();
    // length goes in as the buffer's capacity and comes back as the bytes written, which is why it
    // is checked again afterwards.
    if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(raw.data()), &length) != 1 ||
        length != Ed25519::KEY_BYTES)
        return std::nullopt;
    return raw;
}

}  // namespace

std::optional<Ed25519KeyPair> Ed25519::Generate() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key) return std::nullopt;
    Ed25519KeyPair pair;
    pair.privateKey.assign(KEY_BYTES, '\0');
    size_t length = KEY_BYTES;
    if (EVP_PKEY_get_raw_private_key(key.get(), reinterpret_cast<unsigned char*>(pair.privateKey.data()),
                                     &length) != 1 ||
        length != KEY_BYTES)
        return std::nullopt;
    std::optional<std::string> publicKey = RawPublicKey(key.get());
    if (!publicKey) return std::nullopt;
    pair.publicKey = std::move(*publicKey);
    return pair;
}

std::optional<std::string> Ed25519::PublicKeyOf(std::string_view privateKey) {
    Key key = PrivateKey(privateKey);
    if (!key) return std::nullopt;
    return RawPublicKey(key.get());
}

std::optional<std::string> Ed25519::Sign(std::string_view privateKey, std::string_view message) {
    Key key = PrivateKey(privateKey);
    Context context(EVP_MD_CTX_new());
    if (!key || !context) return std::nullopt;
    // The digest argument stays null because Ed25519 does its own hashing; naming a digest makes
    // the set-up fail.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
    std::string signature(SIGNATURE_BYTES, '\0');
    size_t length = signature.size();
    // Ed25519 signs in one shot, without incremental updates, so the whole message must be in
    // memory.
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       Bytes(message), message.size()) != 1 ||
        length != SIGNATURE_BYTES)
        return std::nullopt;
    return signature;
}

bool Ed25519::Verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    if (publicKey.size() != KEY_BYTES || signature.size() != SIGNATURE_BYTES) return false;
    Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(publicKey), publicKey.size()));
    Context context(EVP_MD_CTX_new());
    if (!key || !context) return false;
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Only 1 means a match. Other results cover both a mismatch and an error, and a negative one
    // would count as true if converted straight to bool.
    return EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(message),
                            message.size()) == 1;
}

}  // namespace engine
