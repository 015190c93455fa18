#pragma once
// Sums of stored 32-bit counts. A count near the top of the range plus a grant
// would wrap to a large negative number (and is undefined in C++); these stop at
// the range's ends instead.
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

// A float truncated toward zero to a 32-bit integer, stopping at the range's
// ends; not a number gives 0.
inline int32_t TruncatedInt32(float value) {
    if (value != value) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
