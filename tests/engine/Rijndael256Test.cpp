/*
 * Tests a Rijndael cipher with 32-byte blocks against fixed answers, against its own rules for
 * key, IV and data sizes, and against libmcrypt on random input. The helpers build byte strings
 * and run single blocks; results are compared as hex so that a mismatch can be read. The CBC
 * functions return an optional that is empty if they refuse their input.
 */
#include "engine/crypto/Rijndael256.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <random>
#include <string>

namespace {

using engine::Rijndael256;

std::string Hex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // The bytes are read as unsigned: as a signed char, 0xc6 would be negative and its shift would
    // index before the table.
    for (unsigned char b : bytes) {
        hex += kHex[b >> 4];
        hex += kHex[b & 0x0f];
    }
    return hex;
}

// Gives count bytes rising from the first one: Counting(0x20, 32) is 0x20 up to 0x3f.
std::string Counting(int from, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(from + i);
    return bytes;
}

// Callers pass a key of 16, 24 or 32 bytes, since the result is dereferenced whether or not the
// expectation held.
Rijndael256 Cipher(std::string_view key) {
    auto cipher = Rijndael256::FromKey(key);
    EXPECT_TRUE(cipher.has_value()) << "key of " << key.size() << " bytes";
    return *cipher;
}

// The block must be 32 bytes long. It is taken by value and serves as both input and output, so
// this also requires the cipher to work in place.
std::string EncryptEcb(const Rijndael256& cipher, std::string block) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(block.data());
    cipher.EncryptBlock(Rijndael256::BlockIn(bytes, 32), Rijndael256::BlockOut(bytes, 32));
    return block;
}

std::string DecryptEcb(const Rijndael256& cipher, std::string block) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(block.data());
    cipher.DecryptBlock(Rijndael256::BlockIn(bytes, 32), Rijndael256::BlockOut(bytes, 32));
    return block;
}

TEST(Rijndael256, EcbKnownAnswerWithZeroKeyAndZeroBlock) {
    const Rijndael256 cipher = Cipher(std::string(32, '\0'));
    const std::string cipherText = EncryptEcb(cipher, std::string(32, '\0'));
    EXPECT_EQ(Hex(cipherText), "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
    EXPECT_EQ(DecryptEcb(cipher, cipherText), std::string(32, '\0'));
}

TEST(Rijndael256, CbcKnownAnswer) {
    const Rijndael256 cipher = Cipher(Counting(0x00, 32));
    const std::string iv = Counting(0x20, 32);
    // The text is exactly one block, so no padding is added and decryption gives back the same 32
    // bytes.
    const auto cipherText = cipher.EncryptCbcZeroPadded(iv, Counting(0x00, 32));
    ASSERT_TRUE(cipherText);
    EXPECT_EQ(Hex(*cipherText), "5f654887ba4c6571a47067c1843c942d05271a7fa5f9c7a826774ac4956c302d");
    EXPECT_EQ(cipher.DecryptCbc(iv, *cipherText), Counting(0x00, 32));
}

TEST(Rijndael256, AcceptsOnlyKeysOf16_24And32Bytes) {
    for (std::size_t size = 0; size <= 40; ++size) {
        const bool valid = size == 16 || size == 24 || size == 32;
        EXPECT_EQ(Rijndael256::IsValidKeySize(size), valid) << size;
        EXPECT_EQ(Rijndael256::FromKey(std::string(size, 'k')).has_value(), valid) << size;
    }
}

TEST(Rijndael256, CbcRefusesWrongIvSizeAndPartialBlocks) {
    const Rijndael256 cipher = Cipher(std::string(16, 'k'));
    // Key and data are acceptable here, which leaves the IV's size as the only ground for refusal.
    // It must equal the 32-byte block, so the 16 bytes usual for AES are refused too.
    for (std::size_t size : {0u, 16u, 31u, 33u}) {
        EXPECT_FALSE(cipher.EncryptCbcZeroPadded(std::string(size, 'i'), "text")) << size;
        EXPECT_FALSE(cipher.DecryptCbc(std::string(size, 'i'), std::string(32, 'c'))) << size;
    }
    const std::string iv(32, 'i');
    for (std::size_t size : {1u, 31u, 33u, 63u})
        EXPECT_FALSE(cipher.DecryptCbc(iv, std::string(size, 'c'))) << size;
    // Empty input is zero whole blocks: the answer is an empty text, not a refusal.
    EXPECT_EQ(cipher.DecryptCbc(iv, ""), "");
}

// Zero padding adds zero bytes up to a whole block and decryption keeps them,
// together with any zero bytes the plain text itself ended with.
TEST(Rijndael256, ZeroPaddingIsAddedOnlyToPartialBlocksAndKeptOnDecrypt) {
    const Rijndael256 cipher = Cipher(std::string(24, 'k'));
    const std::string iv(32, 'i');
    struct Case {
        std::string plain;
        std::size_t cipherSize;
    };
    // A partial block is filled up, so 33 bytes become 64, while 32 stay 32 and nothing stays
    // nothing. The text with zero bytes needs its length of 4 spelled out, or it would end at
    // "ab".
    const Case cases[] = {
        {"", 0},
        {"a", 32},
        {std::string(32, 'a'), 32},
        {std::string(33, 'a'), 64},
        {std::string("ab\0\0", 4), 32},
        {std::string(31, 'a') + '\0', 32},
    };
    for (const Case& c : cases) {
        const auto cipherText = cipher.EncryptCbcZeroPadded(iv, c.plain);
        ASSERT_TRUE(cipherText);
        EXPECT_EQ(cipherText->size(), c.cipherSize) << c.plain.size();
        std::string padded = c.plain;
        padded.resize(c.cipherSize, '\0');
        EXPECT_EQ(cipher.DecryptCbc(iv, *cipherText), padded) << c.plain.size();
    }
}

// libmcrypt's "rijndael-256" is an independent implementation of the same
// cipher; agreeing with it on random keys, IVs and lengths covers all three key
// sizes and the CBC chaining.
class McryptCbc {
  public:
    McryptCbc()
        : module_(mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"),
                                     nullptr)) {}
    ~McryptCbc() {
        if (module_ != MCRYPT_FAILED) mcrypt_module_close(module_);
    }
    // A copy would hold the same module handle and close it a second time.
    McryptCbc(const McryptCbc&) = delete;
    McryptCbc& operator=(const McryptCbc&) = delete;

    bool Usable() const { return module_ != MCRYPT_FAILED; }

    // `data` must be whole blocks.
    std::string Run(bool encrypt, std::string key, std::string iv, std::string data) {
        // Key, IV and data are copies because the library takes writable pointers and works in
        // place; the changed data is what is returned. Each run starts again from the given IV.
        EXPECT_GE(mcrypt_generic_init(module_, key.data(), static_cast<int>(key.size()), iv.data()), 0);
        if (!data.empty()) {
            const int rc = encrypt ? mcrypt_generic(module_, data.data(), static_cast<int>(data.size()))
                                   : mdecrypt_generic(module_, data.data(), static_cast<int>(data.size()));
            EXPECT_EQ(rc, 0);
        }
        mcrypt_generic_deinit(module_);
        return data;
    }

  private:
    MCRYPT module_;
};

TEST(Rijndael256, MatchesLibmcryptOnRandomKeysIvsAndLengths) {
    McryptCbc reference;
    ASSERT_TRUE(reference.Usable());
    // A fixed seed makes every run draw the same inputs, so a failing round can be repeated.
    std::mt19937 random(20261226);
    auto bytes = [&](std::size_t count) {
        std::string out(count, '\0');
        for (char& b : out) b = static_cast<char>(random() & 0xff);
        return out;
    };
    const std::size_t keySizes[] = {16, 24, 32};
    for (int round = 0; round < 300; ++round) {
        // The three sizes take turns, which gives each of them 100 of the 300 rounds.
        const std::size_t keySize = keySizes[round % 3];
        const std::string key = bytes(keySize);
        const std::string iv = bytes(32);
        const std::string plain = bytes(random() % 200);
        const Rijndael256 cipher = Cipher(key);

        const auto ours = cipher.EncryptCbcZeroPadded(iv, plain);
        ASSERT_TRUE(ours);
        std::string padded = plain;
        // The reference adds no padding, so it gets the text already filled to our output's size:
        // 70 bytes, for example, become 96.
        padded.resize(ours->size(), '\0');
        ASSERT_EQ(Hex(*ours), Hex(reference.Run(true, key, iv, padded)))
            << "key " << keySize << " bytes, plain " << plain.size() << " bytes, round " << round;
        ASSERT_EQ(cipher.DecryptCbc(iv, *ours), padded) << round;

        // Decrypting arbitrary blocks must agree too, not only our own output.
        const std::string noise = bytes(32 * (1 + random() % 4));
        ASSERT_EQ(Hex(*cipher.DecryptCbc(iv, noise)), Hex(reference.Run(false, key, iv, noise))) << round;
    }
}

}  // namespace
