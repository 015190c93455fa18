/*
 * Checks how the player profile stores, caches and commits its values. Typed setters write under a
 * key made of the user id and the name, then save at once unless a SaveScope is open, in which
 * case the outermost scope saves once at its end. Named getters keep a cached copy after the first
 * read, while the GetPref calls go to the store each time. Calling store.reopen() plays a restart:
 * only committed values survive it.
 */
#include "core/DB_PlayerGameData.h"

#include <gtest/gtest.h>

#include "core/QVConfig.h"
#include "engine/Singleton.h"
#include "platform/OS_Support.h"
#include "run/BattleMain.h"
#include "support/ProfileFixture.h"

namespace {

using testing_support::ProfileTest;

TEST_F(ProfileTest, SingletonLivesOnItsNamedObject) {
    // Has to come before the first profile() call, since looking the singleton up does not create
    // it whereas profile() does.
    EXPECT_FALSE(engine::FindSingleton<DB_PlayerGameData>());
    DB_PlayerGameData& p = profile();
    EXPECT_EQ(&p, &DB_PlayerGameData::Ins());
    EXPECT_EQ(p.gameObject().name(), "DB_PlayerGameData");
    EXPECT_TRUE(DB_PlayerGameData::isDBPlayerGameData);
}

TEST_F(ProfileTest, AccountKeyIsTheUserIdFollowedByTheKeyWithoutSeparator) {
    profile().SetPrefInt(QVConfig::USER_COIN, 700);
    // The id U1 and the name USER_COIN are simply joined, so the full key is U1USER_COIN.
    EXPECT_EQ(store.getInt("U1USER_COIN", 0), 700);
    EXPECT_EQ(store.saved().count("U1USER_COIN"), 1u) << "a setter saves at once";

    // The talent total's key string is empty: it lives under the bare user id.
    profile().SetPrefInt(QVConfig::USER_TALETN_TOTAL_LEVEL, 12);
    EXPECT_EQ(store.getInt("U1", 0), 12);

    // The id is looked up on each access, so switching accounts takes effect without building a
    // new profile.
    OS_Support::UID = "U2";
    EXPECT_EQ(profile().GetPrefInt(QVConfig::USER_COIN, -5), -5) << "another account sees nothing";
}

TEST_F(ProfileTest, EveryTypedSetterWritesAndSavesAndEveryGetterReadsBack) {
    DB_PlayerGameData& p = profile();
    p.SetPrefInt("I", -7);
    p.SetPrefLong("L", 5'000'000'000);
    p.SetPrefBool("B", true);
    p.SetPrefFloat("F", 0.25f);
    p.SetPrefDouble("D", 1e300);
    EXPECT_EQ(p.SetPrefString("S", "text"), "text");
    // Six setters, six commits: each one saves on its own.
    EXPECT_EQ(store.commitCount(), 6);
    // Discards everything uncommitted, so the reads below prove that the values were saved and not
    // merely pending.
    store.reopen();
    EXPECT_EQ(p.GetPrefInt("I", 0), -7);
    EXPECT_EQ(p.GetPrefLong("L", 0), 5'000'000'000);
    EXPECT_TRUE(p.GetPrefBool("B", false));
    EXPECT_EQ(p.GetPrefFloat("F", 0), 0.25f);
    EXPECT_EQ(p.GetPrefDouble("D", 0), 1e300);
    EXPECT_EQ(p.GetPrefString("S", ""), "text");
    EXPECT_EQ(p.GetPrefString("absent", "base"), "base");
}

// The writer and the reader use different widths for the same key. The value here fits into 32
// bits, and the test says nothing about larger ones.
TEST_F(ProfileTest, ExperienceWrittenAs64BitReadsBackThroughA32BitRead) {
    profile().SetPrefLong(QVConfig::USER_EXP, 123456789);
    EXPECT_EQ(profile().GetPrefInt(QVConfig::USER_EXP, 0), 123456789);
}

// Deleting does not save by itself. A caller that needs the removal to last must follow it with a
// setter or place it inside a SaveScope.
TEST_F(ProfileTest, DeleteStaysPendingUntilTheNextSave) {
    DB_PlayerGameData& p = profile();
    p.SetPrefInt(QVConfig::USER_GEM, 40);
    p.DeletePref(QVConfig::USER_GEM);
    EXPECT_EQ(p.GetPrefInt(QVConfig::USER_GEM, -1), -1) << "reads see the pending delete";
    store.reopen();
    EXPECT_EQ(p.GetPrefInt(QVConfig::USER_GEM, -1), 40) << "an unsaved delete is lost on restart";

    p.DeletePref(QVConfig::USER_GEM);
    p.SetPrefInt(QVConfig::USER_COIN, 1);  // its save commits the delete too
    store.reopen();
    EXPECT_EQ(p.GetPrefInt(QVConfig::USER_GEM, -1), -1);
}

TEST_F(ProfileTest, GetterLoadsOnceAndSetterWritesSavesThenCaches) {
    DB_PlayerGameData& p = profile();
    store.setInt("U1USER_MOVE_BUTTON_TYPE", 2);
    EXPECT_EQ(p.getUserMoveButtonType(), 2);
    // Changes the store without the profile knowing, which tells a cached read from a fresh one.
    store.setInt("U1USER_MOVE_BUTTON_TYPE", 1);
    EXPECT_EQ(p.getUserMoveButtonType(), 2) << "the second read comes from the cache";

    const int commits = store.commitCount();
    p.setUserMoveButtonType(0);
    EXPECT_EQ(store.commitCount(), commits + 1);
    // Looks in the committed data and not in the pending writes; std::get also requires the value
    // to have been stored as a 32-bit integer.
    EXPECT_EQ(std::get<int32_t>(store.saved().at("U1USER_MOVE_BUTTON_TYPE")), 0);
    EXPECT_EQ(p.getUserMoveButtonType(), 0);
}

TEST_F(ProfileTest, NewStoreGivesFirstAccountDefaultsAndConstructionReadsNothing) {
    DB_PlayerGameData& p = profile();
    // The fallback is supplied by the caller, so a new account's coins come from the constant
    // passed here and not from the store.
    EXPECT_EQ(p.GetPrefInt(QVConfig::USER_COIN, QVConfig::USER_FIRST_ACCOUNT_COIN), 500);
    EXPECT_EQ(p.GetPrefInt(QVConfig::USER_ACTIONPOINT, QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT), 25);
    EXPECT_EQ(p.getUserMoveButtonType(), 0);
    // Caches whose start value is not their sentinel before the start-up has run.
    EXPECT_EQ(p.user_talent_total_level, 1);
    EXPECT_EQ(p.selectedChapter, 0);
    EXPECT_EQ(p.user_talent_hp, 0);
    EXPECT_EQ(p.user_talent_attack_speed, 0);
    EXPECT_EQ(p.user_exp, -1);
    EXPECT_EQ(p.user_supply_timer, -2);
    EXPECT_EQ(p.userGameSettingMasterVolume, -1.0f);
    EXPECT_FALSE(p.isContinueGamePlaying);

    const Stat& base = p.Base_Stat;
    EXPECT_EQ(base.damage, 150);
    EXPECT_EQ(base.maxHP, 600);
    EXPECT_EQ(base.hp, 600);
    EXPECT_EQ(base.critical, 0.02f);
    EXPECT_EQ(base.criticalDamage, 1.5f);
    EXPECT_EQ(base.moveSpeed, 7);
    EXPECT_EQ(base.avoidRate, 0.02f);
    // Building the profile and reading defaults must leave the store untouched, or merely starting
    // up would turn defaults into saved values.
    EXPECT_EQ(store.commitCount(), 0);
    EXPECT_TRUE(store.saved().empty());
}

TEST_F(ProfileTest, SaveScopeCommitsItsWritesTogetherInOneSave) {
    DB_PlayerGameData& p = profile();
    {
        DB_PlayerGameData::SaveScope fusion;
        p.SetPrefInt(QVConfig::USER_SCROLL_WEAPON, 3);
        {
            // Scopes nest. The end of this inner one commits nothing, so a helper with its own
            // scope can be called inside a larger operation without splitting its save.
            DB_PlayerGameData::SaveScope inner;
            p.SetPrefString(QVConfig::INVENTORY_ITEM, "[]");
        }
        EXPECT_EQ(store.commitCount(), 0) << "nothing is durable before the outermost scope ends";
        EXPECT_EQ(p.GetPrefInt(QVConfig::USER_SCROLL_WEAPON, 0), 3) << "reads see the pending writes";
        p.DeletePref(QVConfig::USER_GEM);
    }
    EXPECT_EQ(store.commitCount(), 1);
    EXPECT_EQ(store.saved().count("U1USER_SCROLL_WEAPON"), 1u);
    EXPECT_EQ(store.saved().count("U1INVENTORY_ITEM"), 1u);

    { DB_PlayerGameData::SaveScope nothingWritten; }
    // A scope without writes adds no commit, so opening one costs no save.
    EXPECT_EQ(store.commitCount(), 1);
    p.SetPrefInt(QVConfig::USER_COIN, 1);
    EXPECT_EQ(store.commitCount(), 2) << "outside a scope every setter saves again";
}

TEST_F(ProfileTest, ScopeInterruptedBeforeItsEndLeavesNothingDurable) {
    {
        DB_PlayerGameData::SaveScope purchase;
        profile().SetPrefInt(QVConfig::USER_GEM, 500);
        // The pending write vanishes before the scope's destructor runs, so the save at its end
        // has nothing left to make durable. This is what makes the writes of one scope all or
        // nothing.
        store.reopen();  // the game dies inside the scope
    }
    store.reopen();
    EXPECT_EQ(profile().GetPrefInt(QVConfig::USER_GEM, 0), 0);
}

// A failed save is not reported to the caller and loses nothing: the write stays pending, and the
// next successful save, here of another key, carries it along.
TEST_F(ProfileTest, FailedSaveKeepsTheWriteForTheNextSave) {
    store.setSaveFails(true);
    profile().SetPrefInt(QVConfig::USER_GEM, 9);
    EXPECT_TRUE(store.saved().empty());
    store.setSaveFails(false);
    profile().SetPrefInt(QVConfig::USER_COIN, 1);
    EXPECT_EQ(std::get<int32_t>(store.saved().at("U1USER_GEM")), 9);
}

TEST_F(ProfileTest, BattleControllerComesFromTheProfileLink) {
    BattleMain* battle = scene().CreateGameObject("BattleMain")->AddComponent<BattleMain>();
    // BattleMain::Ins() returns this link, so the profile has to be given the controller before
    // anything asks for it that way.
    profile().BM = battle;
    EXPECT_EQ(BattleMain::Ins(), battle);
}

}  // namespace
