#pragma once

// Ed25519 signatures over byte strings, through the system's crypto library.
// Keys are the raw 32-byte forms (a private key is its 32-byte seed); a
// signature is 64 bytes. Every function takes any bytes and never throws: a
// key or signature of the wrong size simply fails.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Ed25519KeyPair {
    std::string privateKey;  // 32 bytes
    std::string publicKey;   // 32 bytes
};

struct Ed25519 {
    static constexpr size_t KEY_BYTES = 32;
    static constexpr size_t SIGNATURE_BYTES = 64;

    // A new key pair from the system's random source; none when the library
    // cannot make one.
    static std::optional<Ed25519KeyPair> Generate();
    // The public half of a private key; none when it is not a 32-byte key.
    static std::optional<std::string> PublicKeyOf(std::string_view privateKey);
    // The signature of the message; none when the key is not a 32-byte key.
    static std::optional<std::string> Sign(std::string_view privateKey, std::string_view message);
    // True only when the signature is the key's over exactly this message.
    static bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature);
};

}  // namespace engine
