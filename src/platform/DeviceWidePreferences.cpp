/*
 * Hands out the replacement store while one is set, else the install's own SQLite store, which is
 * opened on first use and then reused.
 */
#include "platform/DeviceWidePreferences.h"

#include <memory>

#include "engine/DataDirectory.h"
#include "engine/SqlitePreferencesStore.h"

namespace {

// Borrowed, not owned: reset it to null before the store it points to is destroyed.
engine::PreferencesStore* chosen = nullptr;

engine::PreferencesStore& installStore() {
    static std::unique_ptr<engine::SqlitePreferencesStore> store;
    if (!store) {
        store = std::make_unique<engine::SqlitePreferencesStore>(engine::PreferencesFilePath(),
                                                                 engine::PreferencesSpace::Profile);
    }
    return *store;
}

}  // namespace

engine::PreferencesStore& DeviceWidePreferences() {
    return chosen ? *chosen : installStore();
}

void SetDeviceWidePreferences(engine::PreferencesStore* store) {
    chosen = store;
}
