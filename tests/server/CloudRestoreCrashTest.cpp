// A cloud restore that ends part-way: a child process restores into the
// store file and is stopped at a chosen point, as a crash or a killed app would
// stop it; the next launch must find the old account whole or the restored one
// whole, never a mix of the two.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "CloudProfileValues.h"
#include "engine/DiagnosticLog.h"
#include "engine/SqlitePreferencesStore.h"
#include "server/QVServerAction.h"
#include "support/SceneFixture.h"
#include "support/TempDirectory.h"

namespace {

using server_testing::NamedValues;
using Json = nlohmann::ordered_json;

// A child that ran to its end exits with the number of log lines it wrote.
constexpr int kStoppedEarly = 250;

// The full record with the few flags that the old account also has set turned
// the other way, so every restored value differs from the old one.
Json RecordUnlikeTheOldAccount() {
    Json record = server_testing::FullRecord();
    for (const char* flag : {"adFree", "bpPassOn", "payReward", "dailyR1", "dailyR3"}) record[flag] = "0";
    record["dailyR2"] = "1";
    return record;
}

class CloudRestoreCrashTest : public testing_support::SceneTest {
  protected:
    void TearDown() override {
        closeStores();
        engine::DiagnosticLog::setSink(nullptr);
        engine::DiagnosticLog::clearSwitches();
        OS_Support::ResetProcessState();
        SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = 0.0;
        SceneTest::TearDown();
    }

    // A launch on the file: fresh objects, the stored user id.
    void openStores(const std::filesystem::path& file) {
        closeStores();
        profileStore =
            std::make_unique<engine::SqlitePreferencesStore>(file, engine::PreferencesSpace::Profile);
        plainStore = std::make_unique<engine::SqlitePreferencesStore>(file, engine::PreferencesSpace::Plain);
        DB_PlayerGameData::UseStores(profileStore.get(), plainStore.get());
        OS_Support::ResetProcessState();
        OS_Support::UID = profileStore->getString(OS_Support::PREF_UID, "null");
    }
    void closeStores() {
        engine::Scene::reset();
        DB_PlayerGameData::UseStores(nullptr, nullptr);
        profileStore.reset();
        plainStore.reset();
    }

    // The device's own account, saved and closed.
    void writeOldAccount(const std::filesystem::path& file) {
        openStores(file);
        OS_Support::UID = "uid-old";
        profileStore->setString(OS_Support::PREF_UID, "uid-old");
        profileStore->setString(OS_Support::PREF_UID_GPGS, "g-old");
        profileStore->setString(OS_Support::PREF_GPGS_NICKNAME, "Old");
        server_testing::PlayProfile(5000);
        ASSERT_TRUE(profileStore->save());
        closeStores();
    }
    NamedValues launchAndRead(const std::filesystem::path& file) {
        openStores(file);
        NamedValues values = server_testing::RestoredValues();
        closeStores();
        return values;
    }

    // Restores the record in a child process that stops abruptly (no store is
    // closed, nothing pending saved) as it writes its log line `stopAt`; 0 runs
    // to the end. Returns the child's exit code.
    int restoreInChild(const std::filesystem::path& file, int stopAt) {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            openStores(file);
            static int lines = 0;
            static int stop = 0;
            lines = 0;
            stop = stopAt;
            engine::DiagnosticLog::setSink([](std::string_view) {
                if (++lines == stop) _exit(kStoppedEarly);
            });
            OS_Support::LOG_SERVER = true;
            QVServerAction::Ins().CloudLoadToSaveClinet(Json{{"result", RecordUnlikeTheOldAccount()}});
            _exit(lines < kStoppedEarly ? lines : kStoppedEarly - 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testing_support::TempDirectory folder;
    std::unique_ptr<engine::SqlitePreferencesStore> profileStore, plainStore;
};

TEST_F(CloudRestoreCrashTest, ARestoreStoppedAnywhereLeavesTheOldAccountOrTheRestoredOne) {
    const std::filesystem::path reference = folder / "reference.db";
    writeOldAccount(reference);
    const NamedValues old = launchAndRead(reference);
    ASSERT_EQ(server_testing::ValueOf(old, "uid"), "uid-old");

    const int lineCount = restoreInChild(reference, 0);
    ASSERT_GT(lineCount, 10) << "the restore logs its steps";
    ASSERT_LT(lineCount, kStoppedEarly - 1);
    const NamedValues restored = launchAndRead(reference);
    ASSERT_EQ(restored.size(), old.size());
    for (size_t i = 0; i < old.size(); ++i)
        EXPECT_NE(restored[i].second, old[i].second)
            << old[i].first << ": the accounts must differ everywhere";
    EXPECT_EQ(server_testing::ValueOf(restored, "uid"), "uid-cloud");
    EXPECT_EQ(server_testing::ValueOf(restored, "coins"), "12345");

    // Every line of the restore is a stop point; the last one comes after its save.
    for (int stopAt = 1; stopAt <= lineCount; ++stopAt) {
        SCOPED_TRACE("stopped at log line " + std::to_string(stopAt) + " of " + std::to_string(lineCount));
        const std::filesystem::path file = folder / ("stop-" + std::to_string(stopAt) + ".db");
        writeOldAccount(file);
        ASSERT_EQ(restoreInChild(file, stopAt), kStoppedEarly);
        const NamedValues after = launchAndRead(file);
        const NamedValues& expected = stopAt < lineCount ? old : restored;
        ASSERT_EQ(after.size(), expected.size());
        for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], expected[i]);
    }
}

}  // namespace
