/*
 * Turns numbers into locale-independent text and fills numbered placeholders in game texts.
 * FormatList scans the text once and passes each well-formed placeholder to formatArgument, which
 * picks a number form by the pattern and the argument's type. A refusal there is no error: the
 * opening brace is copied as it stands and scanning goes on behind it. The public number functions
 * share the same helpers, so direct calls and placeholders give the same text.
 */
#include "engine/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

std::string nonFinite(double value) {
    // NaN is tested first because it fails the comparison below and would read as "Infinity".
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// The %g form (through to_chars, so no locale can change the point), with the
// exponent written the way the game's texts expect.
std::string general(double value, int digits) {
    if (!std::isfinite(value)) return nonFinite(value);
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits).ptr;
    std::string text(buffer, end);
    // Non-finite values have already left, so an "e" can only be the exponent mark.
    if (std::size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

std::string zeroPadded(std::int64_t value, int width) {
    // Work on the magnitude as unsigned so the lowest 64-bit value has one.
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // The width counts digits without the sign. The subtraction is unsigned, so it may run only
    // when the width is the larger number.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

// Integers don't pass through double, which would lose digits above 2^53. 7 with two decimals
// gives "7.00".
std::string fixedInteger(std::int64_t value, int decimals) {
    std::string text = std::to_string(value);
    if (decimals > 0) text += "." + std::string(decimals, '0');
    return text;
}

// The argument's text for one placeholder format, or false when the format is
// not one we know or does not fit the argument.
bool formatArgument(const FormatArg::Value& value, std::string_view pattern, std::string& out) {
    // An empty pattern comes from "{0}" and from "{0:}" alike.
    if (pattern.empty()) {
        if (auto* text = std::get_if<std::string_view>(&value)) {
            out.assign(*text);
        } else if (auto* integer = std::get_if<std::int64_t>(&value)) {
            out = std::to_string(*integer);
        } else if (auto* single = std::get_if<float>(&value)) {
            out = GeneralFloat(*single);
        } else {
            out = GeneralDouble(std::get<double>(value));
        }
        return true;
    }
    if (std::holds_alternative<std::string_view>(value)) return false;

    int decimals = -1;
    bool padded = false;
    const char kind = pattern[0];
    if (kind == 'F' || kind == 'f' || kind == 'D' || kind == 'd') {
        std::string_view digits = pattern.substr(1);
        // Two digits at most keep the count below 100, so the atoi below can't overflow.
        if (digits.size() > 2 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        int count = digits.empty() ? -1 : std::atoi(std::string(digits).c_str());
        padded = kind == 'D' || kind == 'd';
        // For D this is the least number of digits, for F the decimals: "D" gives 0, "F" gives 2,
        // "F1" gives 1.
        decimals = padded ? std::max(count, 0) : (count < 0 ? 2 : count);
        // Refused here rather than clamped by Fixed, so "{0:F25}" stays as written.
        if (!padded && decimals > 20) return false;
    } else if (kind == '0') {
        // "0", "0." and "0.0..": as many decimals as zeros after the point.
        std::string_view rest = pattern.substr(1);
        if (!rest.empty()) {
            if (rest[0] != '.') return false;
            rest.remove_prefix(1);
            if (rest.size() > 20 || rest.find_first_not_of('0') != std::string_view::npos) return false;
        }
        // "0.00" has "00" left at this point and gives 2; "0" and "0." give 0.
        decimals = static_cast<int>(rest.size());
    } else {
        return false;
    }

    if (auto* integer = std::get_if<std::int64_t>(&value)) {
        out = padded ? zeroPadded(*integer, decimals) : fixedInteger(*integer, decimals);
        return true;
    }
    // Integers have returned above, so a D pattern on a float or double ends here.
    if (padded) return false;
    const double number = std::holds_alternative<float>(value) ? static_cast<double>(std::get<float>(value))
                                                               : std::get<double>(value);
    out = Fixed(number, decimals);
    return true;
}

}  // namespace

std::string GeneralFloat(float value) {
    // Seven digits hide the noise of widening: 0.1f becomes 0.10000000149 as a double and still
    // prints "0.1".
    return general(static_cast<double>(value), 7);
}

std::string GeneralDouble(double value) {
    return general(value, 15);
}

// Cuts the exact decimal expansion and rounds the digit string by hand. 0.25 with one decimal
// gives the digits "02", the next digit is 5, so they become "03" and print as "0.3".
std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return nonFinite(value);
    decimals = std::clamp(decimals, 0, 20);

    // Print far past the cut so the digit after it is exact, not already
    // rounded: no double lies within 1e-60 of a tie at 21 places without
    // being on it.
    const int places = decimals + 64;
    // Rounding the magnitude moves ties away from zero on both sides: -0.25 gives "-0.3".
    const double magnitude = std::fabs(value);
    // The largest double has 309 digits before the point, so 400 plus the decimals is enough room.
    std::string exact(400 + places, '\0');
    const auto end =
        std::to_chars(exact.data(), exact.data() + exact.size(), magnitude, std::chars_format::fixed, places)
            .ptr;
    exact.resize(static_cast<std::size_t>(end - exact.data()));

    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    if (exact[point + 1 + decimals] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        // Carries through trailing nines: 9.96 with one decimal has "99", turns to "00", gains a
        // leading 1 and prints "10.0".
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i < 0) {
            digits.insert(0, 1, '1');
        } else {
            ++digits[i];
        }
    }
    std::string text = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) text += "." + digits.substr(digits.size() - decimals);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (std::signbit(value) && !zero) ? "-" + text : text;
}

std::string Pad2(int value) {
    return zeroPadded(value, 2);
}

// Inserted text is not scanned again, so braces inside an argument stay plain text. "{{0}}" with
// "a" gives "{a}": the outer braces are copied as strays.
std::string FormatList(std::string_view text, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(text.size() + 16);
    std::string piece;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // "{" digits [":" pattern] "}"; anything else leaves the brace as written.
        std::size_t j = i + 1;
        std::size_t index = 0;
        std::size_t digitCount = 0;
        // Nine digits can't overflow the index. A tenth stays at j, is neither "}" nor ":", and
        // makes the placeholder malformed.
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && digitCount < 9) {
            index = index * 10 + static_cast<std::size_t>(text[j] - '0');
            ++j;
            ++digitCount;
        }
        std::string_view pattern;
        bool wellFormed = digitCount > 0 && j < text.size() && (text[j] == '}' || text[j] == ':');
        if (wellFormed && text[j] == ':') {
            // Stopping at either brace keeps a broken placeholder from swallowing the next one: in
            // "{0:F{1}" the first brace is literal and "{1}" is still replaced.
            const std::size_t close = text.find_first_of("{}", j + 1);
            wellFormed = close != std::string_view::npos && text[close] == '}';
            if (wellFormed) {
                pattern = text.substr(j + 1, close - j - 1);
                // With or without a pattern, j now stands on the closing brace, so scanning
                // resumes at j + 1.
                j = close;
            }
        }
        if (wellFormed && index < args.size() && formatArgument(args[index].value(), pattern, piece)) {
            out += piece;
            i = j + 1;
        } else {
            out += '{';
            ++i;
        }
    }
    return out;
}

}  // namespace engine
