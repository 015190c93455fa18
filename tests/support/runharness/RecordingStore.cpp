/*
 * Passes each batch of changes to the store below, saves it there, and only then records it for
 * takeSaves(). Reads go straight to the store below. Once killed, commit() refuses before touching
 * either the store or the record.
 */
#include "runharness/RecordingStore.h"

#include <cstdio>
#include <type_traits>
#include <utility>

namespace run_harness {

std::vector<StoreSave> RecordingStore::takeSaves() {
    // The exchange leaves the list empty, so each save is handed out once.
    return std::exchange(saves_, {});
}

RecordingStore::SavedRead RecordingStore::readSaved(std::string_view key) const {
    SavedRead read;
    read.value = below_.find(key);
    // The value stays filled in as found; the failure text travels beside it.
    if (below_.readFailed()) read.failure = "the store below could not be read";
    return read;
}

bool RecordingStore::commit(const Changes& changes) {
    if (killed_) return false;
    for (const auto& [key, value] : changes) {
        // An empty optional means delete, and must be handled before `*value` is visited below.
        if (!value) {
            below_.deleteKey(key);
            continue;
        }
        std::visit(
            [&, k = std::string_view(key)](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Types are matched exactly, so a bool reaches setBool() and not an integer
                // setter; whatever is left goes to setString().
                if constexpr (std::is_same_v<T, std::int32_t>)
                    below_.setInt(k, v);
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    below_.setLong(k, v);
                else if constexpr (std::is_same_v<T, float>)
                    below_.setFloat(k, v);
                else if constexpr (std::is_same_v<T, double>)
                    below_.setDouble(k, v);
                else if constexpr (std::is_same_v<T, bool>)
                    below_.setBool(k, v);
                else
                    below_.setString(k, v);
            },
            *value);
    }
    // A batch that fails to save is not recorded, so the list holds only what the store below
    // reported as saved.
    if (!below_.save()) return false;
    StoreSave save;
    for (const auto& [key, value] : changes) save.changes.emplace(key, value);
    saves_.push_back(std::move(save));
    return true;
}

std::string ValueText(const engine::PreferenceValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_floating_point_v<T>) {
                char text[48];
                // Nine significant digits tell any two floats apart: 0.1f gives 0.100000001, while
                // 0.5f stays 0.5.
                std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
                return text;
            } else {
                return std::to_string(v);
            }
        },
        value);
}

}  // namespace run_harness
