#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class PreferencesStore;
}

// The device's unique id: a random UUID (version 4) made the first time it is
// asked for and then kept in the platform's preferences under "DEVICE_UNIQUE_ID",
// so it stays the same for the life of the install. It is never derived from the
// hardware.
// A new id is saved at once: a crash must not give the install a second one.
std::string DeviceUniqueIdentifier(engine::PreferencesStore& platformPrefs);

// 16 random bytes. The operating system's entropy source unless replaced: a
// UUID needs 122 random bits, more than the game's 32-bit-seeded general
// random source holds. Tests put a fixed source here; null restores the default.
using DeviceIdRandomBytes = std::function<std::array<std::uint8_t, 16>()>;
void SetDeviceIdRandomBytes(DeviceIdRandomBytes source);

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case, with the version and
// variant bits set in the given bytes.
std::string FormatUuidV4(std::array<std::uint8_t, 16> bytes);
// True for that form (any version digit, lower or upper case).
bool IsUuidText(std::string_view text);
