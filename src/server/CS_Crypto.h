#pragma once

// The string cipher of the game-server link: text -> Base64 cipher text and
// back, Rijndael with 256-bit blocks in CBC mode with zero padding. It gives
// wire compatibility and obfuscation, not confidentiality.
//
// Nothing here throws on bad input or logs: every failure comes back as a
// CS_CryptoResult whose `failure` says why.

#include <optional>
#include <string>
#include <string_view>

#include "server/CS_CryptoSettings.h"

enum class CS_CryptoFailure {
    None,
    KeySize,       // key is not 16, 24 or 32 bytes (an empty key included)
    IvSize,        // IV is not 32 bytes
    Base64,        // cipher text is not valid Base64
    CipherLength,  // decoded cipher text is not a whole number of 32-byte blocks
};

struct CS_CryptoResult {
    std::string text;  // Base64 cipher text or plain text; "" on failure
    CS_CryptoFailure failure = CS_CryptoFailure::None;

    bool ok() const { return failure == CS_CryptoFailure::None; }
    explicit operator bool() const { return ok(); }
};

class CS_Crypto {
  public:
    std::string KEY;  // "" together with an "" IV selects the default pair
    std::string IV;

    CS_Crypto() = default;
    CS_Crypto(std::string key, std::string iv);
    explicit CS_Crypto(const CS_CryptoPair& pair);

    // With this object's pair: the default pair when KEY and IV are both "",
    // else KEY and IV as they are.
    CS_CryptoResult encrypt(std::string_view message) const;
    CS_CryptoResult decrypt(std::string_view text) const;

    // "" encrypts to "" (no block is written).
    CS_CryptoResult encrypt(std::string_view message, std::string_view key, std::string_view iv) const;
    // "" decrypts to "" without any check. Otherwise: Decode, DecryptRJ256,
    // then every NUL removed wherever it stands (the zero padding with it).
    CS_CryptoResult decrypt(std::string_view text, std::string_view key, std::string_view iv) const;

    // Base64 of the cipher bytes of the UTF-8 message.
    CS_CryptoResult EncryptString(std::string_view message, std::string_view key, std::string_view iv) const;
    // Base64 text -> cipher bytes; none when it is not valid Base64.
    std::optional<std::string> Decode(std::string_view text) const;
    // Cipher bytes -> the first line of the plain text (up to CR, LF or CR LF),
    // read as UTF-8: byte sequences that are not UTF-8 become U+FFFD, so the
    // result is always valid UTF-8. NULs are still in it.
    CS_CryptoResult DecryptRJ256(std::string_view cipherBytes, std::string_view key,
                                 std::string_view iv) const;

    // The key/IV settings in force; the default pair is read at each call.
    static const CS_CryptoSettings& Settings();
    static void SetSettings(CS_CryptoSettings settings);
};
