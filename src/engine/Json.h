#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON value that keeps its members in the order they were written or read.
using Json = nlohmann::ordered_json;

struct JsonParseResult {
    std::optional<Json> value;  // empty when the text is not JSON
    std::string error;          // the parser's reason when empty, with line and column

    explicit operator bool() const { return value.has_value(); }
};

// Parses a whole text. Never throws.
JsonParseResult ParseJson(std::string_view text);

// The compact form stored records use: no spaces or line breaks, members in
// their order, integers as integers, other numbers in the 15-digit general form
// ("0.1", "150", "1.5E-06"), non-finite numbers as null. Text that is not valid
// UTF-8 has the bad bytes replaced by U+FFFD rather than failing. Never throws.
std::string WriteJson(const Json& value);

// A float field as it should appear in a record: the number its 7-digit
// general text names (0.1f is written "0.1", not "0.100000001490116").
// Reading it back as a float gives the float whose text that is.
Json JsonFloat(float value);

// A member by name, or nullptr when `value` is not an object or has no such
// member.
const Json* JsonChild(const Json& value, std::string_view key);
// An element by position, or nullptr when `value` is not an array or is too
// short.
const Json* JsonElement(const Json& value, std::size_t index);

}  // namespace engine
