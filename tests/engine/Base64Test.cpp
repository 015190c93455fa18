/*
 * Checks Base64 against known pairs of bytes and text, sends binary data there and back, and
 * expects decoding to give no value for malformed text.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

namespace {

using engine::Base64;

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // These lengths leave every remainder by three, such as 250 with 1, 251 with 2 and 252 with 0,
    // so each form of padding is met.
    for (std::size_t length = 250; length <= 256; ++length) {
        const std::string part = bytes.substr(0, length);
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part) << length;
    }
}

TEST(Base64, RejectsTextThatIsNotCanonicalBase64) {
    // The explicit length of 4 keeps the zero byte inside its string, which would otherwise end
    // after "Zm".
    const std::string bad[] = {
        "Zg",          "Zg=",  "Zm9vY",    "Z===",     "====",
        "=Zm9",        "Zm=v", "Zg==Zg==", "Zm9v\n",   " Zm9v",
        "Zm9v Yg==",   "Zm9-", "Zm9_",     "Zm9v!A==", std::string("Zm\0v", 4),
        "\xc3\xa9Zm8",
    };
    for (const std::string& text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

}  // namespace
