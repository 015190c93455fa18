/*
 * Resolves the data folder from a made-up environment and an account's home folder, then checks
 * that an override set by the program wins over both.
 */
#include "engine/DataDirectory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The lambda holds its own copy of the map, so it may outlive the argument. A name that is absent
// gives no value, while one set to nothing gives an empty string.
engine::EnvironmentLookup environment(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(DataDirectory, FollowsTheOverrideTheEnvironmentAndTheUsualFolders) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string accountHome;
        std::string expected;
    };
    // The program's own variable wins, then XDG_DATA_HOME if it is an absolute path, then HOME,
    // then the account's home. Empty values count as unset, and with nothing to go by the result
    // is a relative folder.
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, "", "/home/ann/.local/share/vellmoor"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data/ann"}}, "", "/data/ann/vellmoor"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative/data"}}, "", "/home/ann/.local/share/vellmoor"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}}, "", "/home/ann/.local/share/vellmoor"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data/ann"}, {"VELLMOOR_DATA_DIR", "/srv/game"}},
         "",
         "/srv/game"},
        {{{"HOME", "/home/ann"}, {"VELLMOOR_DATA_DIR", ""}}, "", "/home/ann/.local/share/vellmoor"},
        {{}, "/var/lib/ann", "/var/lib/ann/.local/share/vellmoor"},
        {{{"HOME", ""}}, "/var/lib/ann", "/var/lib/ann/.local/share/vellmoor"},
        {{}, "", "vellmoor"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ResolveDataDirectory(environment(c.env), c.accountHome), c.expected) << c.expected;
    }
}

TEST(DataDirectory, TheCommandLineOverrideComesFirst) {
    engine::SetDataDirectoryOverride("/tmp/vellmoor-override");
    EXPECT_EQ(engine::DataDirectory(), "/tmp/vellmoor-override");
    EXPECT_EQ(engine::PreferencesFilePath(), "/tmp/vellmoor-override/preferences.sqlite3");
    // An empty override removes it again, so that later tests in this process do not inherit it.
    engine::SetDataDirectoryOverride({});
    EXPECT_NE(engine::DataDirectory(), "/tmp/vellmoor-override");
}
