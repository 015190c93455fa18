/*
 * Exercises a key-value store kept in a SQLite file, mostly by what a second look at the file
 * shows after a store was closed, killed, refused or damaged. Helpers read and write the raw bytes
 * or query the file through separate connections, so results do not rest on the store's own word.
 * Tests that need another process fork a child and speak to it through its exit status or pipes.
 * One test puts its own file layer under SQLite to make reads fail on demand. Writes count as
 * stored only after save() returns true; before that they are pending changes of one store object.
 */
#include "engine/SqlitePreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>

#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using engine::PreferencesSpace;
using engine::SqlitePreferencesStore;

// Reads in binary so that whole files can be compared byte for byte; a file that cannot be opened
// gives an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Replaces any earlier content. The temporary stream is closed at the end of the statement, so
    // the bytes are in the file when the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Returns the first column of the first row as text, or "<error>" when the file cannot be opened,
// the SQL does not compile or no row comes back. The connection is read-only, so looking at a file
// cannot create it. The queried value must not be NULL, as the string is built straight from the
// column's pointer.
std::string querySingle(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string result = "<error>";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement and is gone after sqlite3_finalize, so it is copied
        // first.
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// Runs SQL on a closed store file through a connection of its own; true when it worked.
bool execOnFile(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // SQLite can hand out a handle even when opening fails, so the close is not tied to success.
    sqlite3_close(db);
    return ok;
}

// A database with enough keys to fill several pages, closed cleanly.
std::string makeDatabase(const std::filesystem::path& file) {
    SqlitePreferencesStore store(file, PreferencesSpace::Profile);
    // The values alone come to 300 * 40 = 12000 bytes; with their keys they pass the three
    // 4096-byte pages that the damaged-page case asks for.
    for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), std::string(40, 'v'));
    EXPECT_TRUE(store.save());
    return file.string();
}

class SqlitePreferencesStoreTest : public testing::Test {
  protected:
    testing_support::TempDirectory dir;
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path file = dir / "preferences.sqlite3";
};

}  // namespace

TEST_F(SqlitePreferencesStoreTest, TheFileIsAVersionedWalDatabase) {
    {
        SqlitePreferencesStore store(dir / "nested" / "folder" / "preferences.sqlite3",
                                     PreferencesSpace::Profile);
        EXPECT_TRUE(store.isOpen()) << "missing folders are made";
    }
    { SqlitePreferencesStore store(file, PreferencesSpace::Profile); }
    // WAL mode is recorded in the database file itself, which is why a separate connection can see
    // it after the store has closed.
    EXPECT_EQ(querySingle(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(querySingle(file, "SELECT version FROM schema_version"), "1");
    EXPECT_EQ(querySingle(file, "SELECT COUNT(*) FROM schema_version"), "1");
}

TEST_F(SqlitePreferencesStoreTest, TheTwoKeySpacesShareTheFileButNotTheirKeys) {
    {
        SqlitePreferencesStore profile(file, PreferencesSpace::Profile);
        SqlitePreferencesStore plain(file, PreferencesSpace::Plain);
        profile.setFloat("userGameSettingBGM", 0.5f);
        plain.setFloat("userGameSettingBGM", 1.0f);
        ASSERT_TRUE(profile.save());
        ASSERT_TRUE(plain.save());
    }
    // Both stores are opened anew so that the values come from the file and not from pending
    // changes. The default of -1 differs from both stored values and would reveal a missing key.
    SqlitePreferencesStore profile(file, PreferencesSpace::Profile);
    SqlitePreferencesStore plain(file, PreferencesSpace::Plain);
    EXPECT_EQ(profile.getFloat("userGameSettingBGM", -1), 0.5f);
    EXPECT_EQ(plain.getFloat("userGameSettingBGM", -1), 1.0f);
    plain.deleteKey("userGameSettingBGM");
    ASSERT_TRUE(plain.save());
    EXPECT_EQ(profile.getFloat("userGameSettingBGM", -1), 0.5f);
}

TEST_F(SqlitePreferencesStoreTest, ASavedValueSurvivesAProcessThatEndsWithoutClosing) {
    // Runs the body in a forked child and waits for a clean exit. The parent opens its own store
    // only after both children have ended, because a SQLite connection must not be carried across
    // a fork.
    auto inChild = [](auto body) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            body();
            _exit(0);  // no destructors: the store is never closed
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    };
    inChild([this] {
        // Allocated with new on purpose: a local object would be destroyed when the body returns,
        // before _exit, and the store would be closed after all.
        auto* store = new SqlitePreferencesStore(file, PreferencesSpace::Profile);
        store->setLong("uidUSER_EXP", 5000000000LL);
        store->save();
        store->setLong("uidUSER_EXP", 1);  // written but never saved
        store->setInt("uidCOIN", 99);
    });
    inChild([this] {
        auto* store = new SqlitePreferencesStore(file, PreferencesSpace::Profile);
        store->deleteKey("uidUSER_EXP");  // deleted but never saved
    });

    SqlitePreferencesStore store(file, PreferencesSpace::Profile);
    // The value does not fit in 32 bits, so this also shows that longs are stored at full width.
    // It must survive both the unsaved overwrite by the first child and the unsaved delete by the
    // second.
    EXPECT_EQ(store.getLong("uidUSER_EXP", -1), 5000000000LL);
    EXPECT_FALSE(store.hasKey("uidCOIN"));
}

TEST_F(SqlitePreferencesStoreTest, ADamagedFileIsMovedAsideReportedAndReplacedByAFreshStore) {
    // One way to spoil a file: apply() leaves a damaged file at the path it is given, and name
    // labels the failures of that round.
    struct Damage {
        const char* name;
        void (*apply)(const std::filesystem::path&);
    };
    const Damage damages[] = {
        {"not a database",
         [](const std::filesystem::path& f) { writeFile(f, "this is no database at all\n"); }},
        {"overwritten header",
         [](const std::filesystem::path& f) {
             makeDatabase(f);
             std::string bytes = readFile(f);
             // A SQLite file starts with a 16-byte identifying string; the replacement has the
             // same length, so the rest of the file keeps its offsets.
             bytes.replace(0, 16, "garbage garbage!");
             writeFile(f, bytes);
         }},
        {"damaged page",
         [](const std::filesystem::path& f) {
             makeDatabase(f);
             std::string bytes = readFile(f);
             // Makes sure that there are later pages to spoil. The first page is left alone, so
             // the file still looks like a database and the damage shows only when deeper pages
             // are read.
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Every table page after the first loses its page header.
             for (std::size_t page = 4096; page + 8 <= bytes.size(); page += 4096) {
                 bytes.replace(page, 8, std::string(8, '\x5a'));
             }
             writeFile(f, bytes);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        testing_support::TempDirectory folder;
        const std::filesystem::path target = folder / "preferences.sqlite3";
        damage.apply(target);
        // Taken before the store opens the file, as the reference for the copy that is moved
        // aside.
        const std::string damagedBytes = readFile(target);
        // An earlier incident's file and an unrelated file stay as they are.
        writeFile(folder / "preferences.sqlite3.corrupt-1", "earlier");
        writeFile(folder / "notes.txt", "keep me");

        {
            testing_support::LogCapture log;
            SqlitePreferencesStore store(target, PreferencesSpace::Profile);
            ASSERT_TRUE(store.isOpen());
            // Number 1 is taken by the earlier file, so the next free number is expected.
            const std::filesystem::path aside = folder / "preferences.sqlite3.corrupt-2";
            EXPECT_EQ(store.movedAsideTo(), aside);
            EXPECT_TRUE(log.contains("preferences.sqlite3.corrupt-2")) << "the move is reported";
            // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
            EXPECT_TRUE(readFile(aside) == damagedBytes) << "the damaged file is kept whole";
            EXPECT_EQ(readFile(folder / "preferences.sqlite3.corrupt-1"), "earlier");
            EXPECT_EQ(readFile(folder / "notes.txt"), "keep me");

            EXPECT_FALSE(store.hasKey("key1")) << "the game starts on a fresh store";
            store.setInt("uidCOIN", 10);
            EXPECT_TRUE(store.save());
        }
        // The first store is closed by now, so this shows that the replacement file is sound and
        // was really written.
        SqlitePreferencesStore reopened(target, PreferencesSpace::Profile);
        EXPECT_EQ(reopened.getInt("uidCOIN", 0), 10);
        EXPECT_TRUE(reopened.movedAsideTo().empty()) << "a sound file is left where it is";
    }
}

TEST_F(SqlitePreferencesStoreTest, AFileThatCannotBeMadeIsReportedAndTheGameRunsFromMemory) {
    // A plain file in place of the parent folder makes creation fail whatever rights the test runs
    // with.
    writeFile(dir / "blocker", "a file where a folder should be");
    testing_support::LogCapture log;
    SqlitePreferencesStore store(dir / "blocker" / "preferences.sqlite3", PreferencesSpace::Profile);
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(log.lines.empty());
    EXPECT_TRUE(store.movedAsideTo().empty());
    EXPECT_EQ(readFile(dir / "blocker"), "a file where a folder should be");

    store.setInt("gem", 5);
    EXPECT_EQ(store.getInt("gem", 0), 5);
    // Values can be set and read back without a file, but save() must not claim that they were
    // stored.
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.hasPendingChanges()) << "nothing is dropped by a failed save";
}

TEST_F(SqlitePreferencesStoreTest, ASaveThatFailsHalfwayCommitsNothingAndKeepsEveryChange) {
    {
        SqlitePreferencesStore made(file, PreferencesSpace::Profile);
        made.setInt("disk-full", 1);
        ASSERT_TRUE(made.save());
    }
    // Stands for a disk that fills up in the middle of a save, for as long as the
    // key "disk-full" is stored. The game holds its file for the whole session,
    // so the switch is thrown through the store itself.
    ASSERT_TRUE(
        execOnFile(file,
                   "CREATE TRIGGER full BEFORE INSERT ON profile_preferences WHEN NEW.key = 'uidGEM' AND "
                   "EXISTS (SELECT 1 FROM profile_preferences WHERE key = 'disk-full') "
                   "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));

    testing_support::LogCapture log;
    {
        SqlitePreferencesStore store(file, PreferencesSpace::Profile);
        // The save writes in key order: uidCOIN, uidGEM, uidLEVEL. The trigger's ABORT undoes only
        // the statement that failed, so uidCOIN disappears only if the store rolls back its whole
        // transaction.
        store.setInt("uidCOIN", 100);  // written before the failing key
        store.setInt("uidGEM", 5);
        store.setInt("uidLEVEL", 3);  // written after it
        EXPECT_FALSE(store.save());
        EXPECT_TRUE(log.contains("disk full"));
        EXPECT_TRUE(store.hasPendingChanges());
        {
            // A separate store sees only what was committed, while the first one still holds its
            // changes in memory.
            SqlitePreferencesStore other(file, PreferencesSpace::Profile);  // the file as saved
            EXPECT_FALSE(other.hasKey("uidCOIN")) << "no part of a failed save is kept";
            EXPECT_FALSE(other.hasKey("uidLEVEL"));
        }
        // "disk-full" sorts before "uidGEM", so within the same save its row is gone when the
        // trigger looks for it, and the insert goes through.
        store.deleteKey("disk-full");  // committed first, in key order
        EXPECT_TRUE(store.save()) << "the next save retries every change";
    }
    SqlitePreferencesStore restarted(file, PreferencesSpace::Profile);
    EXPECT_EQ(restarted.getInt("uidCOIN", 0), 100);
    EXPECT_EQ(restarted.getInt("uidGEM", 0), 5);
    EXPECT_EQ(restarted.getInt("uidLEVEL", 0), 3);
}

TEST_F(SqlitePreferencesStoreTest, AKilledGameLosesNoSaveThatReturnedAndItsFileAlwaysOpensAgain) {
    // Each round a child saves a rising count as fast as it can and reports every
    // save that returned; it is killed without warning after a different number.
    int expected = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // Carries the number of each finished save from child to parent.
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(reports[0]);
            auto* store = new SqlitePreferencesStore(file, PreferencesSpace::Profile);
            // Goes on from the stored count, so the numbers rise across rounds. The loop ends only
            // by a kill or by one of the _exit calls.
            for (int value = store->getInt("count", 0) + 1;; ++value) {
                store->setInt("count", value);
                // Rewrites one of 50 long texts along with the count, which gives each save more
                // to write: for value 51 it is key text1 with 300 times 'z', as 51 % 26 is 25.
                store->setString("text" + std::to_string(value % 50), std::string(300, 'a' + value % 26));
                if (!store->save()) _exit(3);
                // Sent only after save() has returned true, so a number in the pipe is a promise
                // that the value is stored.
                if (write(reports[1], &value, sizeof value) != sizeof value) _exit(4);
            }
        }
        // The parent has to drop its copy of the write end; otherwise the pipe would never report
        // its end after the child's death, and the draining loop below would hang.
        close(reports[1]);
        int value = 0;
        // The rounds wait for 20, 57, 94, 131, 168 and 205 reports before killing. The counter
        // named read hides the system call, hence the ::read.
        for (int read = 0;
             read < 20 + 37 * round && ::read(reports[0], &value, sizeof value) == sizeof value;)
            expected = value, ++read;
        // Reports sent before the kill may still sit in the pipe, so they are read to the end
        // afterwards; the last one is the highest save known to have returned.
        kill(pid, SIGKILL);
        while (::read(reports[0], &value, sizeof value) == sizeof value) expected = value;
        close(reports[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child was killed, not ended by a failed save";

        // Closed at the end of the round, so no connection of the parent is open at the next fork.
        SqlitePreferencesStore store(file, PreferencesSpace::Profile);
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(store.movedAsideTo().empty()) << "the file opens again as it is";
        EXPECT_GE(store.getInt("count", 0), expected) << "every save that returned is there";
        // The child may die after a save was committed but before it was reported, so the file can
        // be one ahead: with 57 reported, 57 or 58 is right.
        EXPECT_LE(store.getInt("count", 0), expected + 1);
    }
}

TEST_F(SqlitePreferencesStoreTest, ASecondGameOnTheSameFileIsToldItIsInUseAndChangesNothing) {
    // The child uses ready to say that it holds the file, and the parent uses done to let it go.
    // Without both, the second store could open too early or after the first had ended.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        SqlitePreferencesStore running(file, PreferencesSpace::Profile);
        running.setInt("uidCOIN", 40);
        const char ok = running.save() ? 'y' : 'n';
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        char wait = 0;
        if (read(done[0], &wait, 1) != 1) _exit(3);  // runs until the parent has looked
        // Leaves without running the store's destructor, so the file is freed by the end of the
        // process alone.
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    {
        testing_support::LogCapture log;
        // Two stores in one process may share a file, as the key-space test does; it is the holder
        // in another process that makes this open fail.
        SqlitePreferencesStore second(file, PreferencesSpace::Profile);
        EXPECT_FALSE(second.isOpen());
        EXPECT_TRUE(second.inUse());
        EXPECT_TRUE(log.contains("already in use by another running game"));
        EXPECT_TRUE(second.movedAsideTo().empty()) << "a held file is not taken for a damaged one";
        second.setInt("uidCOIN", 1);
        EXPECT_FALSE(second.save());
    }
    const char go = 'g';
    ASSERT_EQ(write(done[1], &go, 1), 1);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);

    // Opened only after waitpid, when the child is certain to have let go of the file. The value
    // 40 shows that the refused store's 1 never got there.
    SqlitePreferencesStore after(file, PreferencesSpace::Profile);
    ASSERT_TRUE(after.isOpen()) << "once the first game has gone the file opens";
    EXPECT_EQ(after.getInt("uidCOIN", 0), 40);
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.sqlite3.corrupt-1"));
}

namespace {

// The system's file layer with a switch that makes every read of a database
// file fail, as a disk that goes bad under a running game would. While it is
// installed it is the default, so the store under test uses it unchanged. The
// real file object is used as it is: only the read entry of its method table is
// replaced.
class FailingReads {
  public:
    // Copies the default file layer, changes its name and open entry, and registers the copy as
    // the default. Only connections opened afterwards use it, so the object has to exist before
    // the store under test.
    FailingReads() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "failing-reads";
        vfs_.xOpen = &FailingReads::open;
        sqlite3_vfs_register(&vfs_, 1);
        active_ = this;
    }
    // Files opened through this layer point into vfs_ and tables_, so each store that uses it must
    // be closed before this runs.
    ~FailingReads() {
        sqlite3_vfs_unregister(&vfs_);
        active_ = nullptr;
    }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    // Can be switched while files are open, since read() looks at it on each call.
    bool failing = false;

  private:
    // A method table of the system's, with its read replaced. Files of different
    // kinds use different tables, so each gets its own copy; the copy comes first,
    // so a file's method pointer leads back to the table it was copied from.
    struct Methods {
        sqlite3_io_methods copy;
        const sqlite3_io_methods* real;
    };

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        // The system's open gets its own layer object, not the copy, and fills in the file's
        // method table, which is swapped below.
        const int code = active_->real_->xOpen(active_->real_, name, file, flags, outFlags);
        // Without a method table there is nothing to redirect, so the result is passed on as it
        // is.
        if (code != SQLITE_OK || !file->pMethods) return code;
        Methods* methods = nullptr;
        for (Methods& m : active_->tables_)
            if (m.real == file->pMethods) methods = &m;
        if (!methods) {
            // Made once for each distinct system table and then shared by the files that use it.
            methods = &active_->tables_.emplace_back(Methods{*file->pMethods, file->pMethods});
            methods->copy.xRead = &FailingReads::read;
        }
        file->pMethods = &methods->copy;
        return code;
    }
    static int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
        // Fails before the buffer is touched or the real file is asked.
        if (active_->failing) return SQLITE_IOERR_READ;
        // Works because copy is the first member: the address of the file's method table is also
        // the address of the Methods object around it.
        const auto* methods = reinterpret_cast<const Methods*>(file->pMethods);
        return methods->real->xRead(file, buffer, amount, offset);
    }

    // SQLite calls plain function pointers, so the static functions reach the object through this.
    // It allows one installed object at a time.
    inline static FailingReads* active_ = nullptr;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    // A deque keeps its elements in place when it grows at the end; with a vector, growth would
    // leave open files pointing at freed tables.
    std::deque<Methods> tables_;
};

}  // namespace

TEST_F(SqlitePreferencesStoreTest, AReadThatFailsMidSessionRefusesEverySaveAndChangesNothingOnDisk) {
    // More values than the connection keeps in memory, so reading the first of
    // them goes to the file.
    {
        // The 6000 values of 900 bytes come to 5.4 million bytes. Numbering from 10000 gives each
        // key five digits, so key10000 is also the first in text order.
        SqlitePreferencesStore seed(file, PreferencesSpace::Profile);
        for (int i = 0; i < 6000; ++i)
            seed.setString("key" + std::to_string(10000 + i), std::string(900, 'v'));
        seed.setInt("key10000", 4321);
        ASSERT_TRUE(seed.save());
    }
    // Read once the seeding store has closed, so that what it saved is in the main file.
    const std::string bytesBefore = readFile(file);

    FailingReads disk;
    testing_support::LogCapture log;
    {
        SqlitePreferencesStore store(file, PreferencesSpace::Profile);
        ASSERT_TRUE(store.isOpen());
        disk.failing = true;
        // The failed read gives the caller's default, which looks just like a missing key;
        // readFailed() is what tells them apart.
        EXPECT_EQ(store.getInt("key10000", -1), -1);
        ASSERT_TRUE(store.readFailed()) << "the read reached the file and failed";
        disk.failing = false;
        EXPECT_EQ(store.getInt("key10000", -1), 4321) << "the disk answers again";
        store.setInt("key10000", 0);
        // A game that took -1 for a stored 4321 could save a wrong result over the real one, so
        // the refusal lasts for the life of this store, even with reads working again.
        EXPECT_FALSE(store.save()) << "still refused: this session once took a default for a stored value";
    }
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("failed") != std::string::npos; }),
              1)
        << "reported once";
    EXPECT_TRUE(log.contains("preferences.sqlite3"));
    EXPECT_TRUE(readFile(file) == bytesBefore) << "no value on disk changed";
    // Still goes through the replaced layer, now with failing off. It is declared after disk and
    // so is destroyed before it.
    SqlitePreferencesStore reopened(file, PreferencesSpace::Profile);
    EXPECT_EQ(reopened.getInt("key10000", -1), 4321);
}

TEST_F(SqlitePreferencesStoreTest, AFileOfANewerBuildIsMovedAsideWholeAndNeverWritten) {
    {
        SqlitePreferencesStore store(file, PreferencesSpace::Profile);
        store.setInt("uidCOIN", 777);
        ASSERT_TRUE(store.save());
    }
    // Done while no store is open; the next store meets a sound database whose version is one
    // above its own.
    ASSERT_TRUE(execOnFile(file, "UPDATE schema_version SET version = 2"));
    const std::string newerBytes = readFile(file);

    testing_support::LogCapture log;
    SqlitePreferencesStore store(file, PreferencesSpace::Profile);
    ASSERT_TRUE(store.isOpen());
    // The suffix differs from the one for damaged files, so the two cases can be told apart by
    // name.
    const std::filesystem::path aside = dir / "preferences.sqlite3.newer-1";
    EXPECT_EQ(store.movedAsideTo(), aside);
    EXPECT_TRUE(log.contains("schema version 2, this build knows 1"));
    EXPECT_TRUE(log.contains("preferences.sqlite3.newer-1"));
    EXPECT_TRUE(readFile(aside) == newerBytes) << "the newer build's file is kept as it was";
    EXPECT_FALSE(store.hasKey("uidCOIN")) << "this build starts on a fresh store";
    store.setInt("uidCOIN", 1);
    EXPECT_TRUE(store.save());
    // Asked after the fresh store has saved, to show that its writes went to the new file and not
    // to the one moved aside.
    EXPECT_EQ(querySingle(aside, "SELECT version FROM schema_version"), "2");
}
