#pragma once
// The supply time travels in the cloud record on the device's local clock, so a
// restore on a device whose clock differs from the server by other whole seconds
// still lands on the same moment.
#include <cstdint>

#include "core/SCGlobal.h"

namespace cloud_save {

// The whole seconds of the server-client clock difference, truncated toward zero.
inline int64_t WholeClockDifference() {
    const double diff = SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF;
    constexpr double limit = 9.2e18;  // inside the 64-bit range, so the cast is defined
    return static_cast<int64_t>(diff > limit ? limit : (diff < -limit ? -limit : diff));
}

}  // namespace cloud_save
