#pragma once

#include <string>
#include <string_view>

#include "engine/PreferencesStore.h"

namespace engine {

// Where a stored text that cannot be read is kept, so a later failure never
// overwrites an earlier copy. A family of backup keys starts at `backupKey`
// (such as "INVENTORY_ITEM_BACKUP") and goes on with "_1", "_2", ... up to
// kBackupCopies keys in all; a new text takes the first free key. A text equal
// to a copy already kept is not copied again (several readers may meet the same
// unreadable text). With every key taken, the oldest copies stay and the new
// text is dropped, with a log line.
inline constexpr int kBackupCopies = 5;

// Writes the copy (the caller saves) and returns the key it is kept under, that
// of an equal earlier copy, or empty when it was dropped.
std::string KeepBackupCopy(PreferencesStore& store, std::string_view backupKey, std::string_view text);

// The key of copy n of a family: the family's own key for 0, else key + "_n".
std::string BackupKey(std::string_view backupKey, int n);

}  // namespace engine
