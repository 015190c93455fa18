#pragma once

// Rijndael with a 256-bit (32-byte) block and a 128-, 192- or 256-bit key.
// This is not AES: AES is Rijndael with the block fixed at 128 bits, so AES
// routines cannot produce these cipher texts. The game server speaks this
// cipher; it serves wire compatibility and obfuscation, not confidentiality
// (table look-ups, no constant-time guarantees, keys not wiped).
//
// Byte strings are carried in std::string / std::string_view.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Rijndael256 {
  public:
    static constexpr std::size_t kBlockBytes = 32;
    static constexpr std::size_t kIvBytes = kBlockBytes;
    static constexpr int kRounds = 14;  // max(block words, key words) + 6 = 14 for every key size

    using BlockIn = std::span<const std::uint8_t, kBlockBytes>;
    using BlockOut = std::span<std::uint8_t, kBlockBytes>;

    // 16, 24 and 32 bytes are valid key sizes.
    static bool IsValidKeySize(std::size_t bytes);

    // A cipher for this key; none when the key size is not valid.
    static std::optional<Rijndael256> FromKey(std::string_view key);

    // One block (ECB). `in` and `out` may be the same block.
    void EncryptBlock(BlockIn in, BlockOut out) const;
    void DecryptBlock(BlockIn in, BlockOut out) const;

    // CBC over whole blocks of `data`, in place; a last part block is left as it
    // is. The IV must be 32 bytes (the caller checks).
    void EncryptCbcInPlace(std::string_view iv, std::span<std::uint8_t> data) const;
    void DecryptCbcInPlace(std::string_view iv, std::span<std::uint8_t> data) const;

    // CBC over the whole byte string, padded with zero bytes up to the next
    // whole block (nothing added when it already is whole; empty in, empty out).
    // None when `iv` is not 32 bytes.
    std::optional<std::string> EncryptCbcZeroPadded(std::string_view iv, std::string_view plain) const;

    // CBC decryption of whole blocks. Nothing is stripped: zero padding cannot
    // tell its own zero bytes from zero bytes the plain text ended with, so
    // every trailing zero byte stays in the result for the caller to treat.
    // None when `iv` is not 32 bytes or the length is not a multiple of 32.
    std::optional<std::string> DecryptCbc(std::string_view iv, std::string_view cipher) const;

  private:
    static constexpr std::size_t kColumns = kBlockBytes / 4;
    static constexpr std::size_t kScheduleWords = kColumns * (kRounds + 1);
    using Words = std::array<std::uint32_t, kScheduleWords>;

    explicit Rijndael256(std::string_view key);

    Words encryptKeys_{};  // round r, column c at r * 8 + c
    Words decryptKeys_{};  // the same keys in reverse round order, inner ones through InvMixColumns
};

}  // namespace engine
