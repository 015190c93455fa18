#include <gtest/gtest.h>

#include "engine/MemoryPreferencesStore.h"
#include "lobby/GameBoot.h"
#include "platform/OS_Support.h"

namespace {

TEST(GameBoot, OnlyAStoredGamesServiceIdOrLoginStateSignsInAsReturning) {
    struct Case {
        const char* gamesId;  // nullptr: never stored
        int loginState;       // 0: never stored
        int32_t want;
    };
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

}  // namespace
