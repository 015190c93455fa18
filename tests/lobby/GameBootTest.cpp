/*
 * Checks both ends of a game run: how start-up tells a returning player from a new one, and that
 * shutdown writes pending changes to disk. The sign-in test hands in-memory stores to
 * SignInTryState. The shutdown test seeds an SQLite file in a temporary directory, changes it
 * through the game's own stores and reads it back through new ones after ShutdownGame.
 */
#include <gtest/gtest.h>

#include "core/DB_PlayerGameData.h"
#include "engine/DataDirectory.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/SqlitePreferencesStore.h"
#include "lobby/GameBoot.h"
#include "platform/OS_Support.h"
#include "support/TempDirectory.h"

namespace {

TEST(GameBoot, OnlyAStoredGamesServiceIdOrLoginStateSignsInAsReturning) {
    struct Case {
        const char* gamesId;  // nullptr: never stored
        int loginState;       // 0: never stored
        int32_t want;
    };
    // The text "null" counts as no id, yet a stored login state of 1 beside it is enough for a
    // returning player.
    for (const Case& c :
         {Case{nullptr, 0, OS_Support::LOGIN_TRY_STATE_NEW}, Case{"null", 0, OS_Support::LOGIN_TRY_STATE_NEW},
          Case{"", 0, OS_Support::LOGIN_TRY_STATE_NEW},
          Case{"g-player-7", 0, OS_Support::LOGIN_TRY_STATE_RETURNING},
          Case{"null", 1, OS_Support::LOGIN_TRY_STATE_RETURNING}}) {
        engine::MemoryPreferencesStore profile, plain;
        if (c.gamesId) profile.setString(OS_Support::PREF_UID_GPGS, c.gamesId);
        if (c.loginState) plain.setInt("BEFORE_LOGIN_STATE", c.loginState);
        EXPECT_EQ(SignInTryState(profile, plain), c.want)
            << (c.gamesId ? c.gamesId : "(none)") << " / " << c.loginState;
    }
}

TEST(GameBoot, ShutdownCommitsWhatNoLaterWriteSaved) {
    testing_support::TempDirectory folder;
    // The override comes before any store opens, because PreferencesFilePath() is read after it;
    // it is cleared at the end for later tests.
    engine::SetDataDirectoryOverride(folder.path());
    {
        // The inner block closes this store before the game opens the same file.
        engine::SqlitePreferencesStore seed(engine::PreferencesFilePath(), engine::PreferencesSpace::Profile);
        seed.setInt("U1USER_GAME_PLAYING", 1);
        ASSERT_TRUE(seed.save());
    }
    OpenGameStores();
    DB_PlayerGameData::ProfileStore().deleteKey("U1USER_GAME_PLAYING");  // a cleared checkpoint
    DB_PlayerGameData::PlainPreferences().setFloat("BGM_VOLUME", 0.25f);
    ShutdownGame();

    engine::SqlitePreferencesStore profile(engine::PreferencesFilePath(), engine::PreferencesSpace::Profile);
    engine::SqlitePreferencesStore plain(engine::PreferencesFilePath(), engine::PreferencesSpace::Plain);
    EXPECT_FALSE(profile.hasKey("U1USER_GAME_PLAYING"));
    // The fallback 1.0 differs from the stored 0.25, so a lost write would show.
    EXPECT_EQ(plain.getFloat("BGM_VOLUME", 1.0f), 0.25f);
    engine::SetDataDirectoryOverride({});
}

}  // namespace
