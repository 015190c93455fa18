// The rules every store follows, run on the memory store and the SQLite file.
#include "engine/PreferencesStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/MemoryPreferencesStore.h"
#include "engine/SqlitePreferencesStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using engine::PreferencesStore;

// A store and a way to stand for a restart of the game.
class Harness {
  public:
    // Lets a harness be destroyed through the unique_ptr<Harness> the fixture holds, so its store
    // and its directory go with it.
    virtual ~Harness() = default;
    virtual PreferencesStore& store() = 0;
    virtual void restart() = 0;
};

// One store object lives as long as the harness and reopen() plays the restart, so a reference
// from store() outlasts it here. On the SQLite harness it does not.
class MemoryHarness final : public Harness {
  public:
    PreferencesStore& store() override { return store_; }
    void restart() override { store_.reopen(); }

  private:
    engine::MemoryPreferencesStore store_;
};

// A restart replaces the store object, so a reference taken from store() before it dangles
// afterwards. The tests call store() afresh on each line for this reason.
class SqliteHarness final : public Harness {
  public:
    // Opens the first store by the same path as a later restart; the reset() in it does nothing
    // while the pointer is still null.
    SqliteHarness() { restart(); }
    PreferencesStore& store() override { return *store_; }
    void restart() override {
        // The old store is destroyed before the new one is built. With the assignment alone, the
        // new store would be constructed while the old one still had the same file.
        store_.reset();
        store_ = std::make_unique<engine::SqlitePreferencesStore>(dir_ / "preferences.sqlite3",
                                                                  engine::PreferencesSpace::Profile);
    }

  private:
    // Declared before store_, so it is destroyed after it: the store is gone before its directory
    // is.
    testing_support::TempDirectory dir_;
    std::unique_ptr<engine::SqlitePreferencesStore> store_;
};

// Runs each rule against the store its parameter names. Every test gets a fixture and a harness of
// its own, so no key written by one test is seen by another.
class PreferencesStoreContract : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // The parameter is a C string: without the std::string, == would compare two addresses
        // instead of the text. Any name but "memory" selects the SQLite store.
        if (std::string(GetParam()) == "memory") {
            harness_ = std::make_unique<MemoryHarness>();
        } else {
            harness_ = std::make_unique<SqliteHarness>();
        }
    }
    PreferencesStore& store() { return harness_->store(); }
    void restart() { harness_->restart(); }

  private:
    std::unique_ptr<Harness> harness_;
};

}  // namespace

TEST_P(PreferencesStoreContract, WritesArePendingUntilSave) {
    store().setInt("uidCOIN", 150);
    store().setString("uidINVENTORY_ITEM", "[]");
    EXPECT_EQ(store().getInt("uidCOIN", 0), 150) << "reads see pending writes";
    EXPECT_TRUE(store().hasKey("uidINVENTORY_ITEM"));
    EXPECT_TRUE(store().hasPendingChanges());

    restart();
    // The default, -1, differs from the 150 written before, so getting it back proves that the key
    // is absent.
    EXPECT_EQ(store().getInt("uidCOIN", -1), -1) << "an unsaved write is lost";
    EXPECT_FALSE(store().hasKey("uidINVENTORY_ITEM"));

    store().setInt("uidCOIN", 150);
    store().setInt("uidCOIN", 170);
    ASSERT_TRUE(store().save());
    EXPECT_FALSE(store().hasPendingChanges());
    restart();
    EXPECT_EQ(store().getInt("uidCOIN", -1), 170) << "the last write before the save wins";
}

TEST_P(PreferencesStoreContract, AnUnsavedDeleteIsUndoneByARestart) {
    store().setLong("uidUSER_GAME_PLAYING_RANDOM_SEED", 123456789);
    store().setBool("uidUSER_GAME_IS_PLAYING", true);
    ASSERT_TRUE(store().save());

    store().deleteKey("uidUSER_GAME_PLAYING_RANDOM_SEED");
    // Deleting a key that does not exist must be harmless.
    store().deleteKey("never-written");
    EXPECT_FALSE(store().hasKey("uidUSER_GAME_PLAYING_RANDOM_SEED"));
    EXPECT_EQ(store().getLong("uidUSER_GAME_PLAYING_RANDOM_SEED", -1), -1) << "reads see pending deletes";
    restart();
    EXPECT_EQ(store().getLong("uidUSER_GAME_PLAYING_RANDOM_SEED", -1), 123456789) << "the old value is back";

    // The next write's save commits an earlier delete with it.
    store().deleteKey("uidUSER_GAME_PLAYING_RANDOM_SEED");
    store().setBool("uidUSER_GAME_IS_PLAYING", false);
    ASSERT_TRUE(store().save());
    restart();
    EXPECT_FALSE(store().hasKey("uidUSER_GAME_PLAYING_RANDOM_SEED"));
    // The default is the opposite of the saved value, so false can come only from the store.
    EXPECT_FALSE(store().getBool("uidUSER_GAME_IS_PLAYING", true));

    // A delete and a write of one key go into the same save. A store that applied its deletes
    // after its writes would lose the key, and the read below would answer false.
    store().deleteKey("uidUSER_GAME_IS_PLAYING");
    store().setBool("uidUSER_GAME_IS_PLAYING", true);
    ASSERT_TRUE(store().save());
    restart();
    EXPECT_TRUE(store().getBool("uidUSER_GAME_IS_PLAYING", false)) << "a write after a delete wins";
}

TEST_P(PreferencesStoreContract, EveryTypeComesBackExactlyAfterARestart) {
    // The length of 37 counts the zero byte and the "after" behind it; without it the string would
    // end at the 31 characters before the zero. The quotes and the semicolon would break a
    // statement built by pasting text, and the last three bytes are one UTF-8 character.
    const std::string awkward = std::string("it's \"quoted\"; DROP TABLE x; --\0after", 37) + " \xec\x95\x88";
    // The limits expose a detour through another type: the largest 64-bit value, 2^63 - 1, has no
    // exact double and would come back as 2^63.
    store().setInt("int", std::numeric_limits<std::int32_t>::min());
    store().setLong("long", std::numeric_limits<std::int64_t>::max());
    // 0.1f and 0.1 are different numbers, so a double kept as a float would fail the exact
    // comparison below.
    store().setFloat("float", 0.1f);
    store().setDouble("double", 0.1);
    store().setBool("bool", true);
    store().setString("text", awkward);
    store().setString("empty", "");
    store().setInt("", 7);  // a key constant with no value leaves the bare user id
    ASSERT_TRUE(store().save());
    restart();

    EXPECT_EQ(store().getInt("int", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store().getLong("long", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(store().getFloat("float", 0), 0.1f);
    EXPECT_EQ(store().getDouble("double", 0), 0.1);
    EXPECT_TRUE(store().getBool("bool", false));
    EXPECT_EQ(store().getString("text", ""), awkward);
    // Only a default that is not empty can tell a saved empty text from a missing key.
    EXPECT_EQ(store().getString("empty", "default"), "");
    EXPECT_TRUE(store().hasKey("empty"));
    EXPECT_EQ(store().getInt("", 0), 7);
    EXPECT_EQ(store().getString("absent", "null"), "null");
}

TEST_P(PreferencesStoreContract, AValueReadAsAnotherTypeFollowsTheDocumentedConversions) {
    store().setLong("exp", 123456);
    store().setLong("exp big", 3000000000LL);
    store().setLong("exp low", -3000000000LL);
    store().setInt("level", 42);
    store().setFloat("volume", 0.75f);
    store().setFloat("hp", -99.9f);
    store().setDouble("huge", 1e300);
    store().setDouble("nan", std::nan(""));
    store().setBool("flag", true);
    store().setString("text", "15");
    ASSERT_TRUE(store().save());
    restart();

    // Starts after the save and the restart, so it holds only what the reads report. The check for
    // no lines has to come before the first clamped read.
    testing_support::LogCapture log;
    EXPECT_EQ(store().getInt("exp", 0), 123456) << "a 64-bit value that fits reads as the same 32-bit number";
    EXPECT_TRUE(log.lines.empty());
    // 3000000000 is above 2147483647 and is clamped; cutting it to 32 bits would give -1294967296
    // instead.
    EXPECT_EQ(store().getInt("exp big", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(log.contains("exp big holds 3000000000, outside the 32-bit range; read as 2147483647"))
        << "a clamp is reported, never silent";
    EXPECT_EQ(store().getInt("exp low", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(log.contains("exp low holds -3000000000"));
    EXPECT_EQ(store().getLong("level", 0), 42);
    EXPECT_EQ(store().getFloat("level", 0), 42.0f);
    EXPECT_EQ(store().getDouble("exp", 0), 123456.0);
    // 0.75 is exact in binary, so the float widens to the same double. A value such as 0.1f would
    // not equal its double literal.
    EXPECT_EQ(store().getDouble("volume", 0), 0.75);
    EXPECT_EQ(store().getInt("hp", 0), -99) << "truncated toward zero";
    // 1e300 is beyond both integer ranges, where a plain C++ cast is undefined, so the store has
    // to clamp before it converts.
    EXPECT_EQ(store().getInt("huge", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store().getLong("huge", 0), std::numeric_limits<std::int64_t>::max());
    // NaN has no nearest integer to clamp to, so the caller's default is returned; read as a float
    // it stays NaN.
    EXPECT_EQ(store().getInt("nan", -5), -5);
    EXPECT_TRUE(std::isnan(store().getFloat("nan", 0)));
    EXPECT_TRUE(store().getBool("level", false));
    EXPECT_FALSE(store().getBool("absent", false));
    EXPECT_EQ(store().getInt("flag", 0), 1);
    EXPECT_EQ(store().getFloat("flag", 0), 1.0f);
    EXPECT_EQ(store().getInt("text", -1), -1) << "a text is never read as a number";
    EXPECT_FALSE(store().getBool("text", false));
    EXPECT_EQ(store().getString("level", "none"), "none") << "a number is never read as a text";
}

// Each name is handed to SetUp through GetParam(), so every rule above runs once per store.
INSTANTIATE_TEST_SUITE_P(Stores, PreferencesStoreContract, testing::Values("memory", "sqlite"));

TEST(MemoryPreferencesStore, AFailedSaveKeepsTheChangesForTheNextSave) {
    testing_support::LogCapture log;
    engine::MemoryPreferencesStore store;
    store.setInt("gem", 30);
    store.setSaveFails(true);
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(log.contains("save"));
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_TRUE(store.saved().empty());
    store.setSaveFails(false);
    EXPECT_TRUE(store.save());
    store.reopen();
    EXPECT_EQ(store.getInt("gem", 0), 30);
    // Only the save that succeeded counts as a commit; the refused attempt does not.
    EXPECT_EQ(store.commitCount(), 1);
}

TEST(MemoryPreferencesStore, AReadThatFailsIsReportedOnceAndRefusesEverySaveOfTheSession) {
    engine::MemoryPreferencesStore store;
    store.setInt("uidCOIN", 5000);
    store.setString("uidINVENTORY_ITEM", "[{...}]");
    ASSERT_TRUE(store.save());
    // A copy, not a reference: the comparison after the refused saves needs the values as they
    // were before them.
    const auto before = store.saved();

    testing_support::LogCapture log;
    store.setReadFails(true);
    // The saved 5000 is hidden by the failure and the caller gets its own 500. This first failed
    // read is the one the log names, so it has to stay ahead of hasKey.
    EXPECT_EQ(store.getInt("uidCOIN", 500), 500) << "what could not be read reads as the default";
    EXPECT_FALSE(store.hasKey("uidINVENTORY_ITEM"));
    EXPECT_TRUE(store.readFailed());
    store.setReadFails(false);  // later reads work again, the session stays refused

    store.setInt("uidCOIN", 500);  // the default written back, as a start-up would
    EXPECT_EQ(store.getInt("uidCOIN", 0), 500) << "the game runs on what it holds in memory";
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.saved(), before) << "nothing is written over values that could not be read";
    // Two failed reads and two refused saves leave a single line between them.
    ASSERT_EQ(log.lines.size(), 1u) << "reported once";
    EXPECT_TRUE(log.contains("reading uidCOIN failed"));
    EXPECT_TRUE(log.contains("every save is refused"));

    // Reopening drops both the refusal and the pending 500, so the saved 5000 is read again and
    // saving works.
    store.reopen();  // the next start
    EXPECT_FALSE(store.readFailed());
    EXPECT_EQ(store.getInt("uidCOIN", 0), 5000);
    store.setInt("uidCOIN", 5100);
    EXPECT_TRUE(store.save());
}
