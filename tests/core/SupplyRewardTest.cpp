/*
 * Checks how the time since a stored timer turns into a supply reward. Elapsed seconds become
 * whole minutes, the minutes and the talent level give the gold and the chance of a scroll, and
 * RewardList() turns the totals into items. SupplyReward::At() runs these steps on a profile and
 * reads two random streams from their stored counts. It only reports the new counts, so a caller
 * has to store them before the next computation can move on.
 */
#include "core/SupplyReward.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "support/ProfileFixture.h"
#include "support/SupplyDraws.h"

namespace {

using testing_support::ExpectedSupplyDraws;

// Timers are given relative to this fixed moment, in seconds like the two units below, so no
// result depends on the real clock.
constexpr int64_t kNow = 1'700'000'000;
constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;

using Record = testing_support::SupplyRecord;

// Reduces items to pairs of code and amount that can be compared as a list, and checks on the way
// that each item has the expected type.
std::vector<Record> Records(const std::vector<AcheiveItem>& list) {
    std::vector<Record> out;
    for (const AcheiveItem& item : list) {
        EXPECT_EQ(item.acheiveItemType, DB_Item::ITEM_TYPE_OLD_ACHIVEMENT);
        out.push_back({item.acheiveItemSubType, item.value});
    }
    return out;
}

TEST(SupplyRewardMinutes, CountWholeMinutesUpToSeventyTwoHoursAndNothingForAFutureTimer) {
    struct Case {
        const char* name;
        int64_t timer;
        int64_t minutes;
    };
    // Minutes are cut, not rounded: 61 * 60 + 30 = 3690 s gives 61. The cap is 72 * 60 = 4320. The
    // lowest int64 row matters because kNow minus that value does not fit in int64, so a plain
    // subtraction would overflow.
    const Case cases[] = {
        {"just started", kNow, 0},
        {"59 s", kNow - 59, 0},
        {"one minute", kNow - kMinute, 1},
        {"61 min 30 s truncates", kNow - 61 * kMinute - 30, 61},
        {"exactly 72 h", kNow - 72 * kHour, 4320},
        {"just under 72 h", kNow - 72 * kHour + 1, 4319},
        {"four days", kNow - 96 * kHour, 4320},
        {"never started (-1)", -1, 4320},
        {"1 s in the future", kNow + 1, 0},
        {"an hour in the future", kNow + kHour, 0},
        {"lowest stored value", std::numeric_limits<int64_t>::min(), 4320},
        {"highest stored value", std::numeric_limits<int64_t>::max(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SupplyReward::Minutes(kNow, c.timer), c.minutes) << c.name;
}

TEST(SupplyRewardLevels, GoldAndThresholdOfEveryLevelAndLevelTenReadsLevelNine) {
    // Gold per minute and the scroll chance in thousandths; the single-precision
    // product of the rate and 1000 is exact, so level 0 has 5 (not 4).
    const int32_t gold[] = {4, 5, 6, 8, 10, 12, 14, 17, 20, 23, 23};
    const int32_t threshold[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 50};
    // Entry 10 repeats entry 9 in both tables: a level past the last one is read as the last.
    for (int32_t level = 0; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(SupplyReward::Gold(level, 1), gold[level]);
        EXPECT_EQ(SupplyReward::Gold(level, 4320), gold[level] * 4320);
        EXPECT_EQ(SupplyReward::ScrollThreshold(level), threshold[level]);
    }
}

TEST(SupplyRewardList, GoldFirstAndAlwaysThenScrollsWonInKindOrderEachFlooredTimesTheMultiplier) {
    using I = DB_Item;
    // The multiplier is applied to each kind separately and then floored: 244 * 1.5 = 366, 1.5
    // becomes 1, 2 * 1.5 = 3 and 4.5 becomes 4. Kinds with a count of 0 get no entry.
    SupplyReward r;
    r.gold = 244;
    r.scrolls = {1, 2, 3, 0, 0, 0, 0};
    EXPECT_EQ(Records(r.RewardList(1.5f)), (std::vector<Record>{{I::ITEM_TYPE_COIN, 366},
                                                                {I::ITEM_TYPE_SCROLL_WEAPON, 1},
                                                                {I::ITEM_TYPE_SCROLL_ARMOR, 3},
                                                                {I::ITEM_TYPE_SCROLL_RING, 4}}));

    r.gold = 23 * 4320;
    r.scrolls = {0, 0, 0, 0, 0, 2, 0};  // necklace 2, helmet 0
    EXPECT_EQ(Records(r.RewardList(1.0f)),
              (std::vector<Record>{{I::ITEM_TYPE_COIN, 99360}, {I::ITEM_TYPE_SCROLL_NECKLACE, 2}}));
    EXPECT_EQ(Records(r.RewardList(1.5f)),
              (std::vector<Record>{{I::ITEM_TYPE_COIN, 149040}, {I::ITEM_TYPE_SCROLL_NECKLACE, 3}}));

    // Even an empty reward lists the coin entry, with amount 0.
    r = SupplyReward{};
    EXPECT_EQ(Records(r.RewardList(1.5f)), (std::vector<Record>{{I::ITEM_TYPE_COIN, 0}}));

    // One scroll in each slot shows the mapping: slot i has code 100 + i, after the coin's code 0.
    r.scrolls = {1, 1, 1, 1, 1, 1, 1};
    std::vector<int32_t> codes;
    for (const Record& rec : Records(r.RewardList(1.0f))) codes.push_back(rec.code);
    EXPECT_EQ(codes, (std::vector<int32_t>{0, 100, 101, 102, 103, 104, 105, 106}));
}

class SupplyRewardAtTest : public testing_support::ProfileTest {};

TEST_F(SupplyRewardAtTest, DrawsTheStreamsAfterTheirStoredCountsAndStoresNothing) {
    DB_PlayerGameData& p = profile();
    // Level 9 gives 23 gold a minute and a threshold of 50 in 1000; 80 hours is over the cap, so
    // 4320 minutes count.
    p.setUserTalentSupply(9);
    p.setSupplyTimer(kNow - 80 * kHour);
    p.GACHA_RANDOM_USING_COUNT_SUPPLY(120);
    p.GACHA_RANDOM_USING_COUNT_SCROLL(7);
    const auto savedBefore = store.saved();

    const SupplyReward first = SupplyReward::At(p, kNow);
    const auto expected =
        ExpectedSupplyDraws(p.GACHA_RANDOM_SEED_SUPPLY(), 120, p.GACHA_RANDOM_SEED_SCROLL(), 7, 4320, 50);
    EXPECT_EQ(first.minutes, 4320);
    EXPECT_EQ(first.gold, 23 * 4320);
    EXPECT_EQ(first.scrolls, expected.scrolls);
    EXPECT_EQ(first.supplyCount, expected.supplyCount);
    EXPECT_EQ(first.scrollCount, expected.scrollCount);
    // At 5 % about 216 wins are expected, so this makes sure that the comparisons above covered
    // real scroll draws.
    EXPECT_GT(first.scrollCount, 7) << "4320 minutes at 5 % win scrolls";

    // Nothing stored, so the next computation draws the same.
    EXPECT_EQ(store.saved(), savedBefore);
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_SUPPLY(), 120);
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_SCROLL(), 7);
    EXPECT_EQ(SupplyReward::At(p, kNow).scrolls, first.scrolls);

    // Once a claim stores the counts, the next one continues after its draws.
    p.GACHA_RANDOM_USING_COUNT_SUPPLY(first.supplyCount);
    p.GACHA_RANDOM_USING_COUNT_SCROLL(first.scrollCount);
    const auto next = ExpectedSupplyDraws(p.GACHA_RANDOM_SEED_SUPPLY(), first.supplyCount,
                                          p.GACHA_RANDOM_SEED_SCROLL(), first.scrollCount, 4320, 50);
    EXPECT_EQ(SupplyReward::At(p, kNow).scrolls, next.scrolls);
}

TEST_F(SupplyRewardAtTest, AFutureTimerDrawsNothing) {
    DB_PlayerGameData& p = profile();
    p.setUserTalentSupply(5);
    p.setSupplyTimer(kNow + 2 * kHour);
    // Zero minutes mean no draws, so both counts come back as the 0 they had in the profile.
    const SupplyReward r = SupplyReward::At(p, kNow);
    EXPECT_EQ(r.minutes, 0);
    EXPECT_EQ(r.gold, 0);
    EXPECT_EQ(r.scrolls, (std::array<int32_t, 7>{}));
    EXPECT_EQ(r.supplyCount, 0);
    EXPECT_EQ(r.scrollCount, 0);
}

}  // namespace
