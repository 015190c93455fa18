/*
 * Covers what the profile remembers about the shop: purchase counts, free box and supply times,
 * the battle pass and the ad-free state. The tests set values, relaunch and read them back, which
 * separates what was saved from what was merely cached. The battle pass depends on QVConfig values
 * for the current season and the kills per level, so tests set these first and the fixture
 * restores them. Some getters here also write, either a default on first read or a reset when the
 * stored season is too old, so the order of reads matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/MemoryPreferencesStore.h"
#include "support/ProfileClockFixture.h"

namespace {

class ShopValuesTest : public testing_support::ProfileClockTest {
  protected:
    // The season number and kills per level are static settings that tests overwrite, so they are
    // restored before the base fixture goes down.
    void TearDown() override {
        QVConfig::RestoreBuiltInRemoteSettings();
        ProfileClockTest::TearDown();
    }
    static std::string key(std::string_view KEY) { return "U1" + std::string(KEY); }
    // Drops the profile object along with its caches, and at once rather than later, so the next
    // profile() call has to load from the reopened store.
    void relaunch() {
        store.reopen();
        scene().DestroyImmediate(&profile().gameObject());
    }
};

// Despite its name, isFirstCashItemBuy turns true once a purchase with money has been counted. A
// single non-zero entry in any position is enough, here index 3.
TEST_F(ShopValuesTest, AnyPurchaseWithMoneyEndsTheFirstPurchase) {
    EXPECT_FALSE(profile().isFirstCashItemBuy());
    EXPECT_EQ(profile().getBuyDiamondCount().size(), 6u);
    EXPECT_EQ(profile().getBuyDailyPakagePurchaseCount().size(), 2u);
    profile().getBuyDiamondCount()[3] = 1;  // the cached array itself
    EXPECT_TRUE(profile().isFirstCashItemBuy());
    EXPECT_FALSE(store.hasKey(key("BUY_DIAMOND_COUNT_3"))) << "not written until set";

    // The diamond count changed above was never saved, so it is gone now and the result below
    // rests on the event package alone.
    relaunch();
    profile().setEventPackageBuyCount(1);
    EXPECT_TRUE(profile().isFirstCashItemBuy());
}

TEST_F(ShopValuesTest, CountArraysWriteOneKeyPerEntryThatHasAName) {
    profile().setBuyDiamondCount({1, 2, 3, 4, 5, 6});
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(store.getInt(key("BUY_DIAMOND_COUNT_" + std::to_string(i)), 0), i + 1);

    // One entry is given where two are in use: reading yields {7, 0}, but only the entry that was
    // passed gets a key. The padding exists in memory and is not stored.
    profile().setBuyDailyPakagePurchaseCount({7});
    EXPECT_EQ(profile().getBuyDailyPakagePurchaseCount(), (std::vector<int32_t>{7, 0}))
        << "a short array reads padded with zeros, so no reader indexes past it";
    EXPECT_FALSE(store.hasKey(key("BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION_1")));
    profile().setBuyDiamondCount({9});
    EXPECT_EQ(profile().getBuyDiamondCount(), (std::vector<int32_t>{9, 0, 0, 0, 0, 0}));
    // This check looks through the counts, so it also runs over an array that was set too short.
    EXPECT_TRUE(profile().isFirstCashItemBuy());
    // Entry 0 was just overwritten with 9, so the full set is written again for the comparison
    // after the relaunch.
    profile().setBuyDiamondCount({1, 2, 3, 4, 5, 6});

    // Entries beyond the last key name have nowhere to be saved. The key ending in 4 still gets
    // written, although only the first two entries are read back after a relaunch.
    profile().setBuyDailyPakagePurchaseCount({1, 1, 1, 1, 1, 1, 1});  // more entries than key names
    EXPECT_TRUE(store.hasKey(key("BUY_DAULY_PAKAGE_PURCHASE_CONFIRMATION_4")));

    relaunch();
    EXPECT_EQ(profile().getBuyDiamondCount(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(profile().getBuyDailyPakagePurchaseCount(), (std::vector<int32_t>{1, 1}))
        << "two packages in use";
}

// The free box setters take a delay and store the server time plus that delay, so 0 means
// available now and reads 1'700'000'000. The supply setter stores its argument unchanged. All
// three read -1 while nothing has been set.
TEST_F(ShopValuesTest, FreeBoxTimesRunFromNowAndTheSupplyTimeIsAbsolute) {
    ServerTimeFetched(1'700'000'000);
    EXPECT_EQ(profile().getGachaNormalFreeTimer(), -1);
    EXPECT_EQ(profile().getGachaPrimiumFreeTimer(), -1);
    EXPECT_EQ(profile().getSupplyTimer(), -1);
    profile().setGachaNormalFreeTimer(0);
    profile().setGachaPrimiumFreeTimer(QVConfig::ITEM_GACHA_PRIMIUM_FREE_TIME);
    profile().setSupplyTimer(1'234);
    EXPECT_EQ(profile().getGachaNormalFreeTimer(), 1'700'000'000);
    // The delay was added when the time was set, so reading after a relaunch gives the same moment
    // and doesn't add it again.
    relaunch();
    EXPECT_EQ(profile().getGachaNormalFreeTimer(), 1'700'000'000);
    EXPECT_EQ(profile().getGachaPrimiumFreeTimer(), 1'700'000'000 + QVConfig::ITEM_GACHA_PRIMIUM_FREE_TIME);
    EXPECT_EQ(profile().getSupplyTimer(), 1'234);
}

TEST_F(ShopValuesTest, AnOlderSeasonStartsThePassAfresh) {
    QVConfig::BATTLE_PASS_SEASON_INIT = 5;
    // Each pass value gets something other than its starting value, so that the reset further down
    // is visible in all of them.
    profile().setBattlePassBuy(QVConfig::BATTLE_PASS_PURCHASED);
    profile().setBattlePassFreeGetRewardedLevel(7);
    profile().setBattlePassPaidGetRewardedLevel(6);
    profile().setBattlePassKillCount(2'000);

    profile().setBattlePassSeasonNo(5);
    profile().setBattlePassSeasonNo(6);
    EXPECT_EQ(profile().getBattlePassSeasonNo(), 6) << "the current season or a later one is kept";
    EXPECT_EQ(profile().getBattlePassKillCount(), 2'000);

    const int commits = store.commitCount();
    // Season 4 is below the current 5, so the pass is cleared and the season becomes 5, not the 4
    // that was passed. With a single save, the new season and the cleared values reach the store
    // together.
    profile().setBattlePassSeasonNo(4);
    EXPECT_EQ(store.commitCount(), commits + 1) << "the reset is one save";
    EXPECT_EQ(profile().getBattlePassSeasonNo(), 5);
    relaunch();
    EXPECT_EQ(store.getInt(key(QVConfig::BATTLE_PASS_SEASON), -1), 5);
    EXPECT_EQ(profile().getBattlePassBuy(), QVConfig::BATTLE_PASS_DONT_PURCHASED);
    EXPECT_EQ(profile().getBattlePassFreeGetRewardedLevel(), 0);
    EXPECT_EQ(profile().getBattlePassPaidGetRewardedLevel(), 0);
    EXPECT_EQ(profile().getBattlePassKillCount(), 0);
}

TEST_F(ShopValuesTest, AStoredOlderSeasonResetsThePassOnItsFirstRead) {
    store.setInt(key(QVConfig::BATTLE_PASS_SEASON), 2);
    store.setInt(key(QVConfig::BATTLE_PASS_KILL_COUNT), 900);
    store.save();
    QVConfig::BATTLE_PASS_SEASON_INIT = 3;
    // Reading the season is what compares it with the current one and resets the pass, so it comes
    // before the kill count, which was stored as 900.
    EXPECT_EQ(profile().getBattlePassSeasonNo(), 3);
    EXPECT_EQ(profile().getBattlePassKillCount(), 0);
}

// The level is the starting level plus kills divided by kills per level, rounded down: 299 / 300
// adds 0, 300 / 300 adds 1, and 1'800 / 300 adds 6.
TEST_F(ShopValuesTest, PassLevelRisesEveryLevelUpKills) {
    QVConfig::BATTLE_PASS_LEVEL_UP_MAX_EXP = 300;
    profile().setBattlePassKillCount(299);
    EXPECT_EQ(profile().getBattlePassLevel(), QVConfig::BATTLE_PASS_LEVEL_INIT);
    profile().plusBattlePassKillCount(1);
    EXPECT_EQ(profile().getBattlePassLevel(), QVConfig::BATTLE_PASS_LEVEL_INIT + 1);
    EXPECT_EQ(profile().userBattlePassLevel, QVConfig::BATTLE_PASS_LEVEL_INIT + 1);
    profile().plusBattlePassKillCount(1'500);
    EXPECT_EQ(profile().getBattlePassLevel(), QVConfig::BATTLE_PASS_LEVEL_INIT + 6);
}

TEST_F(ShopValuesTest, AnUnusableKillsPerLevelKeepsTheBuiltInValue) {
    profile().setBattlePassKillCount(600);
    engine::MemoryPreferencesStore device;
    // Two levels for 600 kills needs a divisor between 201 and 300, so neither remote value has
    // been used. Zero would mean an integer division by zero, and -5 would make the level fall as
    // kills rise.
    for (int32_t remote : {0, -5}) {
        device.setInt("BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_CNT", remote);
        QVConfig::ReadBackRemoteSettings(device);
        EXPECT_EQ(profile().getBattlePassLevel(), QVConfig::BATTLE_PASS_LEVEL_INIT + 2) << remote;
    }
    // Assigned directly, this zero skips the check made on remote values, so the level calculation
    // itself has to cope with it.
    QVConfig::BATTLE_PASS_LEVEL_UP_MAX_EXP = 0;  // set around the remote read-back
    EXPECT_EQ(profile().getBattlePassLevel(), QVConfig::BATTLE_PASS_LEVEL_INIT + 2);
}

// The first three getters save their default when nothing is stored, so merely reading them
// creates a key. The last two return a default and leave the store untouched; code that counts
// saves has to allow for the difference.
TEST_F(ShopValuesTest, FirstReadsOfPassAndAdFreeStateWriteTheirDefaults) {
    EXPECT_EQ(profile().getAdFree(), QVConfig::AD_FREE_DONT_PURCHASED);
    EXPECT_EQ(profile().getBattlePassTimeRemaining(), QVConfig::BATTLE_PASS_TIME_REMAINING_INIT);
    EXPECT_EQ(profile().getBattlePassBuy(), QVConfig::BATTLE_PASS_DONT_PURCHASED);
    EXPECT_TRUE(store.hasKey(key(QVConfig::AD_FREE_STATUS)));
    EXPECT_TRUE(store.hasKey(key(QVConfig::BATTLE_PASS_TIMER_REMAINING)));
    EXPECT_TRUE(store.hasKey(key(QVConfig::BATTLE_PASS_PURCHASE_HISTORY)));
    EXPECT_EQ(profile().getFirstBuyRewardStatus(), QVConfig::PAKAGE_DONT_PURCHASED);
    EXPECT_EQ(profile().getAdvertisingRoulettePlayCount(), 0);
    EXPECT_FALSE(store.hasKey(key(QVConfig::FIRST_BUY_REWARD_STATUS))) << "plain values load without writing";
    EXPECT_FALSE(store.hasKey(key(QVConfig::ADVERTISING_ROULETTE_COUNT)));
}

}  // namespace
