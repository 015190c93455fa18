// Fuzzes the server clock's date-time reading: whatever the text, a value it
// accepts formats back to the same date and time.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/QVServerAction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int64_t> sec = QVServerAction::ParseServerDateTime(text);
    if (sec) {
        const std::string back = QVServerAction::FormatDateTime(*sec);
        if (QVServerAction::ParseServerDateTime(back) != sec) __builtin_trap();
    }
    return 0;
}
