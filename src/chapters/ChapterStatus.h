#pragma once

#include <cstdint>

// Whether a chapter row can be played. The remote settings switch rows
// between the two, so only these two values are ever stored in a row.
enum class ChapterStatus : int32_t {
    OPENABLE = 0,
    DEVELOPING = 1,
};
