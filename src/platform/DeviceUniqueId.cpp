/*
 * Reads the install's id from the preferences and, when none of valid form is there, builds one
 * from 16 random bytes, saves it and returns it. The byte source is a replaceable function; while
 * it is empty, the system's random device is used.
 */
#include "platform/DeviceUniqueId.h"

#include <random>
#include <utility>

#include "engine/DiagnosticLog.h"
#include "engine/PreferencesBackup.h"
#include "engine/PreferencesStore.h"

namespace {

constexpr std::string_view DEVICE_UNIQUE_ID = "DEVICE_UNIQUE_ID";

DeviceIdRandomBytes& source() {
    static DeviceIdRandomBytes s;
    return s;
}

std::array<std::uint8_t, 16> systemRandomBytes() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = device();
        // Low byte first: the word 0x11223344 fills its four slots as 44, 33, 22, 11.
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    return bytes;
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

void SetDeviceIdRandomBytes(DeviceIdRandomBytes s) {
    source() = std::move(s);
}

std::string FormatUuidV4(std::array<std::uint8_t, 16> bytes) {
    // The high half of byte 6 becomes the version digit: 0xAB turns into 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, so this byte's first digit is 8, 9, a or b: 0xFF turns into
    // 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, the ones
        // IsUuidText checks.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

bool IsUuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !isHex(text[i])) return false;
    }
    return true;
}

std::string DeviceUniqueIdentifier(engine::PreferencesStore& platformPrefs) {
    std::string stored = platformPrefs.getString(DEVICE_UNIQUE_ID, "");
    if (IsUuidText(stored)) return stored;
    if (!stored.empty()) {
        // Kept aside rather than overwritten, so a damaged value can still be looked at.
        engine::KeepBackupCopy(platformPrefs, std::string(DEVICE_UNIQUE_ID) + "_BACKUP", stored);
        engine::DiagnosticLog::error("[ DeviceUniqueId ] -> stored id is not a UUID; a new one is made");
    }
    std::string id = FormatUuidV4(source() ? source()() : systemRandomBytes());
    platformPrefs.setString(DEVICE_UNIQUE_ID, id);
    platformPrefs.save();
    return id;
}
