#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Number text in "general" form: up to 7 significant digits for a float, 15 for
// a double, no trailing zeros, no trailing point (150 -> "150", 12.5 -> "12.5",
// 0.1f -> "0.1"). Exponents below -5 or at/above the digit count switch to the
// exponent form "1E+07", "1.5E-06". Non-finite values read "NaN", "Infinity",
// "-Infinity". A negative zero keeps its sign ("-0").
std::string GeneralFloat(float value);
std::string GeneralDouble(double value);

// Fixed-point text with `decimals` digits after the point (0 to 20; outside
// that range it is clamped). Rounds half away from zero on the exact binary
// value (0.25 -> "0.3" with one decimal). A result that rounds to zero has no
// minus sign ("-0.01" with one decimal -> "0.0").
std::string Fixed(double value, int decimals);

// At least two digits: 5 -> "05", 12 -> "12", 123 -> "123", -5 -> "-05".
std::string Pad2(int value);

// One argument of Format: a text, an integer (up to 64-bit signed), a float or
// a double. Texts are viewed, not copied; they live until Format returns.
class FormatArg {
  public:
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const char* text) : value_(std::string_view(text ? text : "")) {}
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> &&
             (std::signed_integral<T> || sizeof(T) < sizeof(std::int64_t))) FormatArg(T number)
        : value_(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : value_(number) {}
    FormatArg(double number) : value_(number) {}

    using Value = std::variant<std::string_view, std::int64_t, float, double>;
    const Value& value() const { return value_; }

  private:
    Value value_;
};

// Composite formatting of game texts: "{0}" .. "{n}" are replaced by the
// arguments, which never reach printf-style formatting. Never throws.
// - "{i}": texts as they are, integers in decimal, floats and doubles in
//   general form.
// - "{i:Fn}" / "{i:fn}": a number with n decimals (n of one or two digits, no n
//   means 2), see Fixed. "{i:Dn}" / "{i:dn}": an integer with at least n digits
//   ("-05"). "{i:0}", "{i:0.}", "{i:0.0}", "{i:0.00}", ...: a number with as many
//   decimals as there are zeros after the point.
// - Left exactly as written: an index with no argument, a malformed
//   placeholder, any other format, a format that does not fit its argument
//   (a text with "F1", a float with "D2"), stray or doubled braces, "%".
std::string FormatList(std::string_view text, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view text, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(text, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(text, list);
    }
}

}  // namespace engine
