#pragma once

namespace engine {
class PreferencesStore;
}

// The device-wide keys of the profile store: those without the user-id prefix
// ("UID", "UID_GPGS", the settings versions). The player profile will own this
// store; until it offers an accessor, the platform objects reach it here.
engine::PreferencesStore& DeviceWidePreferences();

// Points the accessor at a store that the caller keeps alive (the profile's,
// or a test's); null goes back to the install's store file.
void SetDeviceWidePreferences(engine::PreferencesStore* store);
