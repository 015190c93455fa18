#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/QVConfig.h"
#include "engine/SqlitePreferencesStore.h"
#include "support/TempDirectory.h"

namespace {

// The game executable on a data folder of its own, headless. 40 s of frames:
// a start after the first waits 30 s on the title for a touch that never comes.
// The game's exit status; its output goes to `output` (discarded when empty).
int RunGame(const std::filesystem::path& dataDir, const std::filesystem::path& output = {}) {
    const std::string to = output.empty() ? "/dev/null" : "'" + output.string() + "'";
    const std::string command = "VELLMOOR_DATA_DIR='" + dataDir.string() + "' '" + VELLMOOR_BINARY_DIR +
                                "/apps/vellmoor' --headless --frames 2400 >" + to + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every row of the profile table as "type:value" text.
std::map<std::string, std::string> ProfileRows(const std::filesystem::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM profile_preferences", -1, &select, nullptr);
    while (select && sqlite3_step(select) == SQLITE_ROW) {
        const auto text = [select](int column) {
            const unsigned char* value = sqlite3_column_text(select, column);
            return std::string(value ? reinterpret_cast<const char*>(value) : "");
        };
        rows[text(0)] = text(1) + ":" + text(2);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

TEST(VellmoorBoot, AFirstStartCreatesTheProfileAndASecondStartLoadsItUnchanged) {
    testing_support::TempDirectory data;
    ASSERT_EQ(RunGame(data.path()), 0);
    const std::filesystem::path file = data / "preferences.sqlite3";
    ASSERT_TRUE(std::filesystem::exists(file));

    std::string uid;
    {
        engine::SqlitePreferencesStore store(file, engine::PreferencesSpace::Profile);
        uid = store.getString("UID", "null");
        ASSERT_NE(uid, "null") << "sign-in stored a user id";
        EXPECT_EQ(store.getInt(uid + std::string(QVConfig::USER_COIN), -1),
                  QVConfig::USER_FIRST_ACCOUNT_COIN);
        EXPECT_EQ(store.getInt(uid + std::string(QVConfig::USER_ACTIONPOINT), -1),
                  QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT);
        EXPECT_EQ(store.getInt(uid + std::string(QVConfig::USER_LEVEL), -1),
                  QVConfig::USER_FIRST_ACCOUNT_LEVEL);
    }
    auto expected = ProfileRows(file);
    EXPECT_GE(expected.size(), 25u);

    // Between the starts the player has more coins and one value went missing: the
    // second start keeps the coins and writes the missing value back, nothing else.
    {
        engine::SqlitePreferencesStore store(file, engine::PreferencesSpace::Profile);
        store.setInt(uid + std::string(QVConfig::USER_COIN), 777);
        store.deleteKey(uid + std::string(QVConfig::USER_GEM_PIECE));
        ASSERT_TRUE(store.save());
    }
    expected[uid + std::string(QVConfig::USER_COIN)] = "1:777";
    ASSERT_EQ(RunGame(data.path()), 0);
    EXPECT_EQ(ProfileRows(file), expected);
}

TEST(VellmoorBoot, ASecondGameOnTheSameDataFolderStopsWithAClearErrorAndChangesNothing) {
    testing_support::TempDirectory data;
    ASSERT_EQ(RunGame(data.path()), 0);
    const std::filesystem::path file = data / "preferences.sqlite3";
    const auto before = ProfileRows(file);
    {
        // The first game, still running.
        engine::SqlitePreferencesStore running(file, engine::PreferencesSpace::Profile);
        ASSERT_TRUE(running.isOpen());
        const std::filesystem::path output = data / "second.txt";
        EXPECT_EQ(RunGame(data.path(), output), 1);
        std::ifstream in(output);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find("in use by another running game"), std::string::npos) << text;
    }
    EXPECT_EQ(ProfileRows(file), before);
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.sqlite3.corrupt-1"));
}

}  // namespace
