#pragma once

// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Base64 {
    static std::string Encode(std::string_view bytes);

    // The bytes, or none when the text is not canonical Base64: a length that
    // is not a multiple of 4, a character outside the alphabet (white space
    // included), or "=" anywhere but as the last one or two characters.
    // Never throws on bad input.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
