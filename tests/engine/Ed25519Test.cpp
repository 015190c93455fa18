/*
 * Signs and verifies messages with Ed25519, first against published vectors and then with freshly
 * generated key pairs. Keys, messages and signatures are raw byte strings, so the vectors are
 * turned from hex into bytes before use. The second test changes one input at a time and expects a
 * refusal.
 */
#include "engine/crypto/Ed25519.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two digits make one byte, so "72" becomes the single byte 0x72 and empty text gives no bytes. An
// odd last digit would be left out.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// The first two test vectors of the Ed25519 definition (RFC 8032, section 7.1).
struct Vector {
    const char* privateKey;
    const char* publicKey;
    const char* message;
    const char* signature;
};
constexpr Vector kVectors[] = {
    {"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
     "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
     "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f"
     "0595bbe24"
     "655141438e7a100b"},
    {"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
     "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
     "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2ea"
     "eb4302aee"
     "b00d291612bb0c00"},
};

TEST(Ed25519, SignsAndVerifiesTheStandardVectors) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.publicKey);
        const std::string privateKey = FromHex(v.privateKey), publicKey = FromHex(v.publicKey);
        const std::string message = FromHex(v.message), signature = FromHex(v.signature);
        EXPECT_EQ(engine::Ed25519::PublicKeyOf(privateKey), publicKey);
        // Ed25519 signatures are deterministic, so the result can be compared byte for byte. A
        // failed call gives no value and would not equal the expected text.
        EXPECT_EQ(engine::Ed25519::Sign(privateKey, message), signature);
        EXPECT_TRUE(engine::Ed25519::Verify(publicKey, message, signature));
    }
}

TEST(Ed25519, RefusesAChangedMessageSignatureOrKeyAndWrongSizes) {
    const auto pair = engine::Ed25519::Generate();
    ASSERT_TRUE(pair);
    const std::string message = "6:Android9:diamond_3";
    const auto signature = engine::Ed25519::Sign(pair->privateKey, message);
    ASSERT_TRUE(signature);
    // The untouched message has to verify first; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(engine::Ed25519::Verify(pair->publicKey, message, *signature));

    std::string otherSignature = *signature;
    // A single bit of the eleventh byte is flipped, and the length stays the same.
    otherSignature[10] = static_cast<char>(otherSignature[10] ^ 1);
    const auto otherPair = engine::Ed25519::Generate();
    ASSERT_TRUE(otherPair);
    EXPECT_NE(otherPair->publicKey, pair->publicKey);
    EXPECT_FALSE(engine::Ed25519::Verify(pair->publicKey, message + " ", *signature));
    EXPECT_FALSE(engine::Ed25519::Verify(pair->publicKey, message, otherSignature));
    EXPECT_FALSE(engine::Ed25519::Verify(otherPair->publicKey, message, *signature));
    // Dropping the first byte leaves 63 of the 64 bytes a signature has.
    EXPECT_FALSE(engine::Ed25519::Verify(pair->publicKey, message, signature->substr(1)));
    EXPECT_FALSE(engine::Ed25519::Verify("", message, *signature));
    EXPECT_FALSE(engine::Ed25519::Verify(pair->publicKey, message, ""));
    // Keys of the wrong size give no value: 5 bytes here and 33 in the next line, where a private
    // key has 32.
    EXPECT_FALSE(engine::Ed25519::Sign("short", message));
    EXPECT_FALSE(engine::Ed25519::PublicKeyOf(std::string(33, 'k')));
}

}  // namespace
