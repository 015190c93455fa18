/*
 * Checks how KeepBackupCopy stores texts under a family of numbered keys in a preferences store.
 * It returns the key that holds the text, whether new or kept before, and an empty string when no
 * key is free. All calls share one in-memory store, so their order matters: each step builds on
 * the copies left by those before.
 */
#include "engine/PreferencesBackup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/MemoryPreferencesStore.h"
#include "support/LogCapture.h"

namespace {

TEST(PreferencesBackup, EachNewTextTakesTheNextFreeKeyAndAnEqualTextIsKeptOnce) {
    engine::MemoryPreferencesStore store;
    testing_support::LogCapture log;
    EXPECT_EQ(engine::KeepBackupCopy(store, "uidINVENTORY_ITEM_BACKUP", "first"), "uidINVENTORY_ITEM_BACKUP");
    EXPECT_EQ(engine::KeepBackupCopy(store, "uidINVENTORY_ITEM_BACKUP", "second"),
              "uidINVENTORY_ITEM_BACKUP_1");
    EXPECT_EQ(engine::KeepBackupCopy(store, "uidINVENTORY_ITEM_BACKUP", "first"), "uidINVENTORY_ITEM_BACKUP")
        << "the same text read again is not copied again";
    EXPECT_FALSE(store.hasKey("uidINVENTORY_ITEM_BACKUP_2"));
    // Fills the remaining keys, _2 to _4; with the plain key and _1 that makes five.
    for (int n = 2; n < engine::kBackupCopies; ++n)
        EXPECT_EQ(engine::KeepBackupCopy(store, "uidINVENTORY_ITEM_BACKUP", "copy " + std::to_string(n)),
                  engine::BackupKey("uidINVENTORY_ITEM_BACKUP", n));
    EXPECT_TRUE(log.lines.empty());

    // A full family refuses the new text and logs it, rather than overwrite an older copy.
    EXPECT_EQ(engine::KeepBackupCopy(store, "uidINVENTORY_ITEM_BACKUP", "one too many"), "");
    EXPECT_TRUE(log.contains("all 5 backup keys from uidINVENTORY_ITEM_BACKUP are taken"));
    EXPECT_EQ(store.getString("uidINVENTORY_ITEM_BACKUP", ""), "first") << "the oldest copy is kept";
    EXPECT_EQ(store.getString("uidINVENTORY_ITEM_BACKUP_4", ""), "copy 4");
    EXPECT_FALSE(store.hasKey("uidINVENTORY_ITEM_BACKUP_5"));
    EXPECT_EQ(engine::KeepBackupCopy(store, "uidINVENTORY_ITEM_BACKUP", "copy 3"),
              "uidINVENTORY_ITEM_BACKUP_3")
        << "a text already kept is found also when the family is full";
}

}  // namespace
