#pragma once
// The supply time travels in the cloud record on the device's local clock, so a
// restore on a device whose clock differs from the server by other whole seconds
// still lands on the same moment. Times from a record can be anything: sums stop
// at the 64-bit range's ends instead of overflowing.
#include <cstdint>
#include <limits>

#include "core/SCGlobal.h"

namespace cloud_save {

// The whole seconds of the server-client clock difference, truncated toward zero.
inline int64_t WholeClockDifference() {
    const double diff = SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF;
    constexpr double limit = 9.2e18;  // inside the 64-bit range, so the cast is defined
    return static_cast<int64_t>(diff > limit ? limit : (diff < -limit ? -limit : diff));
}

inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t SaturatingSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace cloud_save
