/*
 * Turns text into JSON values and back, and reads members and elements without throwing on a
 * mismatch. Writing walks the value recursively and appends to one shared string, handing only
 * string escaping to the library, so the number format is decided here. Float fields pass through
 * JsonFloat first, so that the writer later prints their short form.
 */
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/TextFormat.h"

namespace engine {
namespace {

void writeString(const std::string& text, std::string& out) {
    // Json(text).dump escapes the text; the replace handler keeps bad UTF-8
    // from throwing.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The caller's buffer is appended to and never cleared, so nested values land in place. An empty
// object or array gives just its brackets.
void writeValue(const Json& value, std::string& out) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                writeString(key, out);
                out += ':';
                writeValue(member, out);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& element : value) {
                if (!first) out += ',';
                first = false;
                writeValue(element, out);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            writeString(value.get_ref<const std::string&>(), out);
            break;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::number_integer:
            out += std::to_string(value.get<std::int64_t>());
            break;
        // Kept apart from the signed case, because values above the int64 maximum would turn
        // negative there.
        case Json::value_t::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            break;
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            // JSON has no notation for infinity or NaN, so the check comes before the formatting.
            out += std::isfinite(number) ? GeneralDouble(number) : "null";
            break;
        }
        case Json::value_t::binary:
        case Json::value_t::discarded:
        case Json::value_t::null:
            out += "null";
            break;
    }
}

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    try {
        result.value = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // The assignment above did not complete, so the value stays empty and the result tests
        // false.
        result.error = e.what();
    }
    return result;
}

std::string WriteJson(const Json& value) {
    std::string out;
    writeValue(value, out);
    return out;
}

Json JsonFloat(float value) {
    // Passed through unchanged; WriteJson turns it into null.
    if (!std::isfinite(value)) return Json(static_cast<double>(value));
    const std::string text = GeneralFloat(value);
    // Starts as the plain widened value, which from_chars leaves alone if it cannot parse the
    // text.
    double number = value;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return Json(number);
}

const Json* JsonChild(const Json& value, std::string_view key) {
    if (!value.is_object()) return nullptr;
    const auto it = value.find(key);
    // The pointer refers into the caller's value, so it is valid only while that object lives and
    // is not restructured.
    return it == value.end() ? nullptr : &*it;
}

const Json* JsonElement(const Json& value, std::size_t index) {
    if (!value.is_array() || index >= value.size()) return nullptr;
    return &value[index];
}

}  // namespace engine
