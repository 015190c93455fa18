/*
 * Expands a 32-bit seed into 256 bits of state and turns each step of that state into one integer
 * or float. Both draws call step() before they look at the range, so even an empty range moves the
 * stream on.
 */
#include "engine/SeededRandom.h"

#include <algorithm>

namespace engine {
namespace {

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t splitmix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    for (std::uint64_t& word : state_) word = splitmix64(x);
}

std::uint64_t SeededRandom::step() {
    std::array<std::uint64_t, 4>& s = state_;
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

std::int32_t SeededRandom::nextInt(std::int32_t min, std::int32_t max) {
    const std::uint64_t r = step();
    if (min >= max) return min;
    // Widened to 64 bits first, because max - min can overflow 32. With min 10, max 20 and r =
    // 2^63, span is 10, offset is 5 and the result is 15.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const auto offset = static_cast<std::uint64_t>((static_cast<unsigned __int128>(r) * span) >> 64);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float SeededRandom::nextFloat(float min, float max) {
    const float u = static_cast<float>(step() >> 40) / 16777215.0f;
    const float span = max - min;
    const float value = min + span * u;
    // Float rounding above can land just past an end, so the value is held between them.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace engine
