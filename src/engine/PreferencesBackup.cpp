/*
 * Stores unreadable texts under a bounded family of preference keys, probing them in order for a
 * free key or an equal copy.
 */
#include "engine/PreferencesBackup.h"

#include "engine/DiagnosticLog.h"

namespace engine {

std::string BackupKey(std::string_view backupKey, int n) {
    std::string key(backupKey);
    if (n > 0) key += "_" + std::to_string(n);
    return key;
}

std::string KeepBackupCopy(PreferencesStore& store, std::string_view backupKey, std::string_view text) {
    for (int n = 0; n < kBackupCopies; ++n) {
        std::string key = BackupKey(backupKey, n);
        const std::optional<PreferenceValue> kept = store.find(key);
        // The lookup includes pending changes, so two different texts kept before one save get
        // different keys.
        if (!kept) {
            store.setString(key, text);
            return key;
        }
        // A number or bool under the key matches no text, but still occupies it, so the search
        // moves on.
        if (const auto* copy = std::get_if<std::string>(&*kept); copy && *copy == text) return key;
    }
    DiagnosticLog::error(DiagnosticLog::line(
        "PreferencesBackup", "keep",
        "all " + std::to_string(kBackupCopies) + " backup keys from " + std::string(backupKey) +
            " are taken; the earlier copies are kept and this text is not"));
    return {};
}

}  // namespace engine
