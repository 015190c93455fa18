/*
 * Checks Md5Hex against known digests, including empty, binary and non-ASCII input.
 */
#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5Hex, GivesLowerCaseHexOfTheDigest) {
    // The text with a zero byte is built with its length, 3, since a plain literal would end at
    // that byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
    };
    for (const auto& [bytes, hex] : cases) EXPECT_EQ(engine::Md5Hex(bytes), hex) << bytes;
}

}  // namespace
