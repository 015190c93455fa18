#pragma once
// Sums of stored 32-bit counts and 64-bit times. A count near the top of the range
// plus a grant would wrap to a large negative number (and is undefined in C++);
// these stop at the range's ends instead, as the countdown texts do.
#include <cstdint>
#include <limits>

inline int32_t SaturatingInt32(int64_t value) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < lo ? lo : (value > hi ? hi : value));
}

inline int32_t SaturatingSum(int32_t a, int32_t b) {
    return SaturatingInt32(static_cast<int64_t>(a) + b);
}

inline int32_t SaturatingDifference(int32_t a, int32_t b) {
    return SaturatingInt32(static_cast<int64_t>(a) - b);
}

inline int64_t SaturatingSum64(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

inline int64_t SaturatingDifference64(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

inline int64_t SaturatingProduct64(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

// A float truncated toward zero to a 32-bit integer, stopping at the range's
// ends; not a number gives 0.
inline int32_t TruncatedInt32(float value) {
    if (value != value) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
