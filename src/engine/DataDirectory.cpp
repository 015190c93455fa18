/*
 * Works out the data folder anew on each call: the override if set, else the environment, else the
 * account's home folder. The environment comes in as a function, so the same rules run over the
 * process's variables or a given set. Nothing here creates the folder.
 */
#include "engine/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& overrideSlot() {
    static std::filesystem::path slot;
    return slot;
}

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::string accountHome() {
    const passwd* entry = getpwuid(getuid());
    return (entry != nullptr && entry->pw_dir != nullptr) ? entry->pw_dir : "";
}

}  // namespace

std::filesystem::path ResolveDataDirectory(const EnvironmentLookup& environment, const std::string& home) {
    if (auto own = environment("VELLMOOR_DATA_DIR"); own && !own->empty()) return *own;
    // A relative or empty XDG_DATA_HOME fails is_absolute() and falls through to the home folder.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "vellmoor";
    }
    std::string homeFolder = environment("HOME").value_or("");
    // Covers HOME set but empty as well as unset; with /home/a the result is
    // /home/a/.local/share/vellmoor.
    if (homeFolder.empty()) homeFolder = home;
    if (homeFolder.empty()) return "vellmoor";
    return std::filesystem::path(homeFolder) / ".local" / "share" / "vellmoor";
}

std::filesystem::path DataDirectory() {
    if (!overrideSlot().empty()) return overrideSlot();
    return ResolveDataDirectory(processEnvironment, accountHome());
}

void SetDataDirectoryOverride(const std::filesystem::path& directory) {
    overrideSlot() = directory;
}

std::filesystem::path PreferencesFilePath() {
    return DataDirectory() / "preferences.sqlite3";
}

}  // namespace engine
