/*
 * Splits a count of seconds by division and remainder, padding single-digit fields with a zero.
 */
#include "core/QV_Time.h"

namespace {

std::string TwoDigits(int32_t value, bool pad) {
    return (pad ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string QV_Time::getTimeString(int32_t time_sec) {
    if (time_sec <= 59) return "00:" + TwoDigits(time_sec, time_sec <= 9);
    if (time_sec < 3600) {
        const int32_t m = time_sec / 60;
        const int32_t s = time_sec % 60;
        // Minutes stay below ten until 600 s: 605 gives m = 10 unpadded and s = 5 padded, "10:05".
        return TwoDigits(m, time_sec < 600) + ":" + TwoDigits(s, s <= 9);
    }
    const int32_t h = time_sec / 3600;
    const int32_t m = (time_sec % 3600) / 60;
    const int32_t s = time_sec % 60;
    return TwoDigits(h, time_sec <= 35999) + ":" + TwoDigits(m, m <= 9) + ":" + TwoDigits(s, s <= 9);
}
