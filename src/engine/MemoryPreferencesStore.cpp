/*
 * Keeps saved preferences in a map and can simulate failing reads and saves, while the base class
 * holds the pending changes and calls in here for saved values.
 */
#include "engine/MemoryPreferencesStore.h"

#include "engine/DiagnosticLog.h"

namespace engine {

PreferencesStore::SavedRead MemoryPreferencesStore::readSaved(std::string_view key) const {
    if (readFails_) return {std::nullopt, "simulated read failure"};
    if (auto it = saved_.find(key); it != saved_.end()) return {it->second, {}};
    return {};
}

bool MemoryPreferencesStore::commit(const Changes& changes) {
    // Checked before the map is touched, so a failed save applies none of the changes.
    if (saveFails_) {
        DiagnosticLog::error(DiagnosticLog::line("MemoryPreferencesStore", "save", "simulated failure"));
        return false;
    }
    for (const auto& [key, value] : changes) {
        if (value) {
            saved_.insert_or_assign(key, *value);
        } else if (auto it = saved_.find(key); it != saved_.end()) {
            saved_.erase(it);
        }
    }
    ++commits_;
    return true;
}

}  // namespace engine
