/*
 * Checks CS_Crypto against known cipher texts, round trips, unusable input and random bytes.
 * Encryption pads a text with zeros to 32-byte blocks, enciphers them in CBC mode and writes
 * Base64; decryption goes back and also cuts the result to one line of valid UTF-8 without NULs,
 * so only texts already in that form survive a round trip. The key and IV pairs sit in
 * process-wide settings, which the fixture resets after each test.
 */
#include "server/CS_Crypto.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Rijndael256.h"

namespace {

// Every test leaves the built-in pairs in force.
class CS_CryptoTest : public ::testing::Test {
  protected:
    // GoogleTest calls this after a failed assertion too, so a test that stops half-way still
    // hands the built-in pairs to the next one.
    void TearDown() override { CS_Crypto::SetSettings({}); }

    static CS_Crypto GameServer() { return CS_Crypto(CS_Crypto::Settings().cryptoGameServer); }
    static CS_Crypto Server() { return CS_Crypto(CS_Crypto::Settings().cryptoServer); }
};

// Base64 of the CBC cipher text under a pair, made without CS_Crypto, so that
// the tests can feed decrypt plain bytes that encrypt would never produce.
std::string CipherTextOf(std::string_view plainBytes, const CS_CryptoPair& pair) {
    const auto cipher = engine::Rijndael256::FromKey(pair.KEY);
    // The pair must have a usable key and IV size, as both results are dereferenced directly.
    return engine::Base64::Encode(*cipher->EncryptCbcZeroPadded(pair.IV, plainBytes));
}

// 62 bytes in UTF-8, 32 of one byte and ten characters of three, so it fills two blocks with two
// zero bytes to spare; the 64 bytes make 88 Base64 characters.
const std::string kWireText = "{\"RESULT\":\"true\", \"MESSAGE\":\"안녕하세요 こんにちは\"}";

// Cipher texts made by libmcrypt's "rijndael-256" in CBC mode with zero
// padding: what the game server and the shipped enciphered constants expect.
TEST_F(CS_CryptoTest, EachBuiltInPairSpeaksTheWireFormat) {
    const std::pair<CS_Crypto, std::string> cases[] = {
        {CS_Crypto(),
         "HUGRQiOmPMBTk3sF7d3I7k+PuDYf2RclDFdJqzULPEEUqzTefVdu8MtEdB9JfG7Ef2F/WQztAnANOOAKmk/cwQ=="},
        {GameServer(),
         "o/Fa+CJVWD4OXs0DxaeOgcOg20DJv0dHpTER2OdNn/SPtszACY2yPoFUIp8whVoAhVMJ6DSxTLbncrV6AznoQA=="},
        {Server(),
         "QDaHIwZmuOQj0v490y+1qH9ySW7Zz1U7TUbndhvtEUGIlrcejZ9RTj8J5Mho6VZMcrbHCD8o+WuiA2E1EjjERA=="},
    };
    for (const auto& [crypto, cipherText] : cases) {
        // A changed mode or padding could still round-trip with itself, so the output is compared
        // with fixed text as well.
        EXPECT_EQ(crypto.encrypt(kWireText).text, cipherText);
        const CS_CryptoResult plain = crypto.decrypt(cipherText);
        EXPECT_TRUE(plain.ok());
        EXPECT_EQ(plain.text, kWireText);
    }
}

TEST_F(CS_CryptoTest, EmptyTextGivesEmptyTextBothWays) {
    const CS_CryptoResult cipherText = CS_Crypto().encrypt("");
    EXPECT_TRUE(cipherText.ok());
    EXPECT_EQ(cipherText.text, "");
    const CS_CryptoResult plain = CS_Crypto().decrypt("");
    EXPECT_TRUE(plain.ok());
    EXPECT_EQ(plain.text, "");
    // "" is never deciphered, so even an unusable pair gives "".
    EXPECT_TRUE(CS_Crypto("bad", "bad").decrypt("").ok());
}

TEST_F(CS_CryptoTest, CipherTextHas44Base64CharactersPerStartedBlock) {
    // Zero padding adds nothing to a full block: 32 bytes stay one block, while 33 grow to 64
    // bytes. Base64 writes 4 characters per started group of 3 bytes, so 64 bytes make 22 groups
    // and 88 characters, and 97 plain bytes grow to 128, which make 43 groups and 172 characters.
    const std::pair<std::size_t, std::size_t> cases[] = {{1, 44},  {31, 44},  {32, 44},  {33, 88},
                                                         {64, 88}, {65, 128}, {96, 128}, {97, 172}};
    for (const auto& [plainBytes, base64Chars] : cases) {
        EXPECT_EQ(CS_Crypto().encrypt(std::string(plainBytes, 'x')).text.size(), base64Chars) << plainBytes;
    }
    // A 32-byte UTF-8 text of multi-byte characters: ten 3-byte syllables and two letters.
    EXPECT_EQ(CS_Crypto().encrypt("가나다라마바사아자차ab").text.size(), 44u);
}

TEST_F(CS_CryptoTest, SingleLineTextsRoundTripWithEveryPair) {
    // None of these holds a line break or a NUL, which decrypt would not give back. The 32-byte
    // text ends exactly on a block; the last, 1003 bytes long, needs 21 zero bytes that must be
    // gone again after decryption.
    const std::string texts[] = {
        "a",
        "{\"cv\":\"1.1.1\", \"uid\":\"user\\\\42\", \"q\":\"\\\"quoted\\\"\"}",
        "한국어 텍스트와 日本語のテキスト",
        "繁體中文 简体中文 😀 emoji in four bytes",
        std::string(32, 'z'),
        std::string(1000, 'w') + "끝",
    };
    for (const CS_Crypto& crypto : {CS_Crypto(), GameServer(), Server()}) {
        for (const std::string& text : texts) {
            const CS_CryptoResult cipherText = crypto.encrypt(text);
            ASSERT_TRUE(cipherText.ok());
            EXPECT_EQ(crypto.decrypt(cipherText.text).text, text);
        }
    }
}

TEST_F(CS_CryptoTest, DecryptKeepsTheFirstLineAndDropsEveryNul) {
    // The explicit lengths keep the NULs, since a string built from a bare literal ends at the
    // first one. In the last case the five NULs at the end cannot be told from the padding up to
    // 64 bytes, so they go with it.
    const std::pair<std::string, std::string> cases[] = {
        {"first\nsecond", "first"},
        {"first\r\nsecond", "first"},
        {"first\rsecond", "first"},
        {"\nsecond", ""},
        {std::string("left\0right", 10), "leftright"},
        {std::string("\0\0a\0", 4), "a"},
        {std::string("one\0\ntwo", 8), "one"},
        {std::string(32, 'n') + std::string(5, '\0'), std::string(32, 'n')},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CS_Crypto().decrypt(CS_Crypto().encrypt(text).text).text, expected) << expected;
    }
}

// A reply that decrypts to bytes that are not UTF-8 must still reach the JSON
// reader as valid UTF-8.
TEST_F(CS_CryptoTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // The first literal is split because a hex escape takes in all hex digits that follow, and A
    // is one. A sequence cut short becomes one replacement character as a whole, while an overlong
    // form, a surrogate or a value out of range gives one for each byte. The last case is well
    // formed and passes unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF"
         "A",
         r + "A"},
        {"A\x80", "A" + r},
        {"\xE3\x81", r},                      // cut short at the end
        {"\xE3\x81X", r + "X"},               // cut short before another character
        {"\xC0\xAF", r + r},                  // overlong form
        {"\xED\xA0\x80", r + r + r},          // surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(CS_Crypto().decrypt(CipherTextOf(bytes, CS_Crypto::Settings().crypto)).text, expected);
    }
}

TEST_F(CS_CryptoTest, UnusableInputFailsWithTheReason) {
    // The cases with a bad pair use this valid cipher text, so that only the pair can be the cause
    // of the failure.
    const std::string oneBlock = CS_Crypto().encrypt("text").text;
    struct Case {
        const char* what;
        CS_Crypto crypto;
        std::string cipherText;
        CS_CryptoFailure failure;
    };
    const Case cases[] = {
        {"not Base64", CS_Crypto(), "not Base64!", CS_CryptoFailure::Base64},
        {"Base64 with a line break", CS_Crypto(), oneBlock + "\n", CS_CryptoFailure::Base64},
        {"one filler left on", CS_Crypto(), "x" + oneBlock, CS_CryptoFailure::Base64},
        {"one byte", CS_Crypto(), "Zg==", CS_CryptoFailure::CipherLength},
        {"31 bytes", CS_Crypto(), engine::Base64::Encode(std::string(31, 'c')),
         CS_CryptoFailure::CipherLength},
        {"33 bytes", CS_Crypto(), engine::Base64::Encode(std::string(33, 'c')),
         CS_CryptoFailure::CipherLength},
        {"15-byte key", CS_Crypto("quilmortasenvby", "70615243980716253449807162534498"), oneBlock,
         CS_CryptoFailure::KeySize},
        {"empty key, own IV", CS_Crypto("", "70615243980716253449807162534498"), oneBlock,
         CS_CryptoFailure::KeySize},
        {"31-byte IV", CS_Crypto("quilmortasenvbyx", "7061524398071625344980716253449"), oneBlock,
         CS_CryptoFailure::IvSize},
        {"own key, empty IV", CS_Crypto("quilmortasenvbyx", ""), oneBlock, CS_CryptoFailure::IvSize},
    };
    for (const Case& c : cases) {
        const CS_CryptoResult plain = c.crypto.decrypt(c.cipherText);
        EXPECT_FALSE(plain) << c.what;
        EXPECT_EQ(plain.failure, c.failure) << c.what;
        EXPECT_EQ(plain.text, "") << c.what;
    }
}

TEST_F(CS_CryptoTest, EncryptRefusesUnusablePairs) {
    // An empty key beside a non-empty IV is an own pair, not the default one.
    EXPECT_EQ(CS_Crypto("", "70615243980716253449807162534498").encrypt("text").failure,
              CS_CryptoFailure::KeySize);
    EXPECT_EQ(CS_Crypto("quilmortasenvbyx", "").encrypt("text").failure, CS_CryptoFailure::IvSize);
    EXPECT_EQ(CS_Crypto().encrypt("text", "short", "70615243980716253449807162534498").failure,
              CS_CryptoFailure::KeySize);
    const CS_Crypto longKey(std::string(24, 'k'), std::string(32, 'i'));
    EXPECT_EQ(longKey.decrypt(longKey.encrypt("24-byte key").text).text, "24-byte key");
}

// A wrong pair or a corrupted reply gives meaningless text, never a crash: any
// well-formed cipher text decrypts to one line of valid UTF-8 without NULs.
TEST_F(CS_CryptoTest, GarbageNeverCrashesAndStaysValidUtf8) {
    std::mt19937 random(7);
    // Nothing in the format tells a wrong pair from the right one, so success means only that the
    // input was well formed.
    EXPECT_TRUE(GameServer().decrypt(CS_Crypto().encrypt(kWireText).text).ok());
    EXPECT_NE(GameServer().decrypt(CS_Crypto().encrypt(kWireText).text).text, kWireText);
    for (int round = 0; round < 300; ++round) {
        // One to four whole blocks, 32 to 128 bytes, so the length check passes and the bytes are
        // really deciphered.
        std::string bytes(32 * (1 + random() % 4), '\0');
        for (char& b : bytes) b = static_cast<char>(random() & 0xff);
        const CS_CryptoResult plain = CS_Crypto().decrypt(engine::Base64::Encode(bytes));
        ASSERT_TRUE(plain.ok());
        // The length 3 puts the NUL among the characters searched for.
        EXPECT_EQ(plain.text.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
        // With its default error handling, dump throws on a string that is not valid UTF-8.
        EXPECT_NO_THROW((void)nlohmann::json(plain.text).dump());

        // These 0 to 99 raw bytes are passed without encoding. An empty text succeeds, and a key
        // or IV failure would be wrong with the built-in pair.
        std::string text(random() % 100, '\0');
        for (char& c : text) c = static_cast<char>(random() & 0xff);
        const CS_CryptoResult any = CS_Crypto().decrypt(text);
        EXPECT_TRUE(any.ok() || any.failure == CS_CryptoFailure::Base64 ||
                    any.failure == CS_CryptoFailure::CipherLength);
    }
}

TEST_F(CS_CryptoTest, SettingsReplaceTheDefaultPair) {
    const std::string before = CS_Crypto().encrypt(kWireText).text;
    CS_CryptoSettings settings;
    settings.crypto = {"abcdefghijklmnopqrstuvwxyz012345", "0123456789abcdef0123456789abcdef"};
    CS_Crypto::SetSettings(settings);

    const CS_CryptoResult after = CS_Crypto().encrypt(kWireText);
    EXPECT_NE(after.text, before);
    // Agreement with an object given the pair directly shows that the new pair itself is in use,
    // not just a different one.
    EXPECT_EQ(after.text, CS_Crypto(settings.crypto).encrypt(kWireText).text);
    EXPECT_EQ(CS_Crypto().decrypt(after.text).text, kWireText);
}

}  // namespace
