#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Where the install's own files live (the preferences store). In order:
// 1. the override set from the command line (SetDataDirectoryOverride);
// 2. the environment setting VELLMOOR_DATA_DIR, when not empty;
// 3. $XDG_DATA_HOME/vellmoor, when XDG_DATA_HOME is an absolute path;
// 4. $HOME/.local/share/vellmoor (the home folder of the user's account entry
//    when HOME is not set);
// 5. ./vellmoor when no home folder is known.
std::filesystem::path DataDirectory();

// An empty path removes the override.
void SetDataDirectoryOverride(const std::filesystem::path& directory);

// The store file of this install, inside DataDirectory().
std::filesystem::path PreferencesFilePath();

// Rules 2 to 5 over a given environment, so tests need not change the process's
// own. `home` is the account's home folder (rule 4's fallback), possibly empty.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::filesystem::path ResolveDataDirectory(const EnvironmentLookup& environment, const std::string& home);

}  // namespace engine
