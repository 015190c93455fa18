/*
 * Checks the gold offered for eight hours, one day and three days, computed in integers as seconds
 * times gold per minute, divided by 60. The rate follows the supply talent, which offers() reads
 * from the profile at each call. A changed level therefore shows in the next result without any
 * refresh.
 */
#include <gtest/gtest.h>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "support/ProfileFixture.h"

namespace {

constexpr int64_t EIGHT_HOURS = 28800;
constexpr int64_t ONE_DAY = 86400;
constexpr int64_t THREE_DAYS = 259200;

class GoldOffersTest : public testing_support::ProfileTest {
  protected:
    std::array<int32_t, 3> offers() {
        const int32_t supply = profile().getUserTalentSupply();
        return {QVConfig::ChapterShopBuyGold(EIGHT_HOURS, supply),
                QVConfig::ChapterShopBuyGold(ONE_DAY, supply),
                QVConfig::ChapterShopBuyGold(THREE_DAYS, supply)};
    }
};

TEST_F(GoldOffersTest, OffersFollowTheSupplyTalentAtEveryRead) {
    EXPECT_EQ(offers(), (std::array<int32_t, 3>{1920, 5760, 17280})) << "4 gold a minute at supply level 0";
    profile().plusUserTalentSupply(3);
    EXPECT_EQ(offers(), (std::array<int32_t, 3>{3840, 11520, 34560})) << "8 gold a minute";
    EXPECT_TRUE(store.saved().empty()) << "offers are never stored";
}

// Eight hours are 480 minutes, so 11040 means 23 gold a minute.
TEST_F(GoldOffersTest, SupplyLevelTenPaysAsLevelNine) {
    profile().setUserTalentSupply(9);
    const std::array<int32_t, 3> levelNine = offers();
    EXPECT_EQ(levelNine, (std::array<int32_t, 3>{11040, 33120, 99360}));
    profile().setUserTalentSupply(10);
    EXPECT_EQ(offers(), levelNine);
    profile().setUserTalentSupply(25);  // read clamped to the maximum, 10
    EXPECT_EQ(offers(), levelNine);
}

// 295 / 60 leaves 4; dividing 59 by 60 first would give 0.
TEST_F(GoldOffersTest, ProductFirstThenTheDivisionTruncates) {
    EXPECT_EQ(QVConfig::ChapterShopBuyGold(59, 1), 4) << "59 x 5 / 60 = 4.9";
}

}  // namespace
