/*
 * Converts between bytes and Base64 text by way of 24-bit groups, each holding three bytes or four
 * 6-bit characters. Encode looks characters up in kAlphabet, and Decode uses kValues, the inverse
 * table built from it at compile time. Both size their result up front and write through a moving
 * pointer, whole groups first and the short last group separately.
 */
#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Real values stop at 63, so this marker is told apart by its top two bits, and several looked-up
// values can be ORed and tested at once.
constexpr std::uint8_t kNotInAlphabet = 0xff;

constexpr std::array<std::uint8_t, 256> MakeValues() {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
    return values;
}

constexpr std::array<std::uint8_t, 256> kValues = MakeValues();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Rounds up to whole groups and prefills the padding: 4 bytes give (4 + 2) / 3 * 4 = 8
    // characters, the last two left as "=".
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* out = text.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, out += 4) {
        const std::uint32_t group =
            (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
        out[0] = kAlphabet[group >> 18];
        out[1] = kAlphabet[(group >> 12) & 0x3f];
        out[2] = kAlphabet[(group >> 6) & 0x3f];
        out[3] = kAlphabet[group & 0x3f];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{in[i]} << 16;
        if (rest == 2) group |= std::uint32_t{in[i + 1]} << 8;
        out[0] = kAlphabet[group >> 18];
        out[1] = kAlphabet[(group >> 12) & 0x3f];
        if (rest == 2) out[2] = kAlphabet[(group >> 6) & 0x3f];  // the rest stays "="
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Text that is not empty has at least 4 characters here, so subtracting the padding below
    // cannot wrap around.
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    std::string bytes(text.size() / 4 * 3 - padding, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const std::size_t whole = (text.size() - padding) / 4 * 4;  // groups without padding
    for (std::size_t i = 0; i < whole; i += 4, out += 3) {
        const std::uint8_t a = kValues[in[i]], b = kValues[in[i + 1]], c = kValues[in[i + 2]],
                           d = kValues[in[i + 3]];
        // Any character outside the alphabet (a "=" before the padding too) sets the high bits.
        if ((a | b | c | d) & 0xc0) return std::nullopt;
        const std::uint32_t group =
            (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
        out[0] = static_cast<unsigned char>(group >> 16);
        out[1] = static_cast<unsigned char>(group >> 8);
        out[2] = static_cast<unsigned char>(group);
    }
    if (padding > 0) {
        // The last group: 2 or 3 characters that carry 1 or 2 bytes.
        const std::size_t i = whole;
        const std::uint8_t a = kValues[in[i]], b = kValues[in[i + 1]];
        // With two "=" the third character is padding, and looking it up would reject valid text.
        const std::uint8_t c = padding == 1 ? kValues[in[i + 2]] : 0;
        if ((a | b | c) & 0xc0) return std::nullopt;
        const std::uint32_t group =
            (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6);
        // "TQ==" has T = 19 and Q = 16, so the group is 0x4D0000 and the single byte is 0x4D, "M".
        out[0] = static_cast<unsigned char>(group >> 16);
        if (padding == 1) out[1] = static_cast<unsigned char>(group >> 8);
    }
    // Left-over bits of a padded group carry nothing; they are not checked.
    return bytes;
}

}  // namespace engine
