/*
 * Checks the currency and amount that DB_Item::DarkMerchantPurchasePrice asks for an offer.
 * Equipment is priced in gems by kind and grade, and the resurrection kit has a fixed gem price,
 * while a scroll takes one draw from the run's random stream to choose gold or gems. SetUp fixes
 * the seed and zeroes both draw counters, so a test can step a second stream with the same seed
 * alongside the offers.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "engine/SeededRandom.h"
#include "support/EquipmentFixture.h"

namespace {

using Price = std::array<int32_t, 2>;
constexpr int32_t GEM = DB_Item::ITEM_TYPE_GEM;
constexpr int32_t COIN = DB_Item::ITEM_TYPE_COIN;

class DarkMerchantTest : public testing_support::EquipmentTest {
  protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        profile().setPlayRandomSeed(kSeed);
        profile().setPlayRandomUsingCount(0);
        profile().setPlayRandomBeroeUsingCount(0);
    }
    // Prices an offer that is not equipment: kind and grade are 0 and the item ID decides. The
    // item is a local, so the pointer is good for this call alone.
    static Price Offer(int32_t etcId) {
        ItemSystem::ItemBase etc;
        etc.itemID = etcId;
        return DB_Item::DarkMerchantPurchasePrice(0, 0, &etc);
    }
    static constexpr int32_t kSeed = 424242;
};

TEST_F(DarkMerchantTest, EquipmentCostsGemsByKindAndGrade) {
    struct Case {
        int32_t kind, grade, price;
    };
    // Grades count from 0 here. The last four rows lie outside kinds 100000 to 100006 or grades 0
    // to 5, and cost 0, still in gems.
    const Case cases[] = {
        {100000, 3, 3000}, {100002, 5, 20000}, {100003, 5, 18000}, {100006, 0, 80},
        {100000, 0, 120},  {100001, 4, 6500},  {100005, 1, 240},   {100004, 2, 720},
        {100007, 0, 0},    {99999, 1, 0},      {100000, 6, 0},     {100000, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " grade " << c.grade);
        EXPECT_EQ(DB_Item::DarkMerchantPurchasePrice(c.kind, c.grade, nullptr), (Price{GEM, c.price}));
    }
    // The offer cell passes the owned item itself.
    const SC_EquipmentItem epicWeapon(DB_Item::UNEQUIPED, 100000, 4, 1, 1, 77);
    // The item is made with a 4 and costs the same 3000 as the table row with grade 3: the
    // constructor counts grades from 1, the table from 0.
    EXPECT_EQ(DB_Item::DarkMerchantPurchasePrice(epicWeapon, nullptr), (Price{GEM, 3000}));
    EXPECT_EQ(profile().getPlayRandomUsingCount(), 0) << "equipment offers draw nothing";
}

TEST_F(DarkMerchantTest, KitsAndOtherEtcOffersDrawNothing) {
    EXPECT_EQ(Offer(DB_Item::ITEM_TYPE_RESURRECTION_KIT), (Price{GEM, 27}));
    EXPECT_EQ(Offer(DB_Item::ITEM_TYPE_COIN), (Price{GEM, 0}));
    EXPECT_EQ(Offer(DB_Item::ITEM_TYPE_GEM), (Price{GEM, 0}));
    EXPECT_EQ(Offer(DB_Item::ITEM_TYPE_SILVER_KEY), (Price{GEM, 0}));
    EXPECT_EQ(DB_Item::DarkMerchantPurchasePrice(0, 0, nullptr), (Price{GEM, 0}));
    EXPECT_EQ(profile().getPlayRandomUsingCount(), 0);
}

TEST_F(DarkMerchantTest, ScrollOffersFollowTheRunStreamAndReplayTheSame) {
    const int32_t scrolls[] = {100, 101, 102, 103, 104, 105, 106, 100, 104, 104};
    const Price gemPrices[] = {{GEM, 15}, {GEM, 10}, {GEM, 7}, {GEM, 7}, {GEM, 7}, {GEM, 7}, {GEM, 7}};
    const Price goldPrices[] = {{COIN, 1800}, {COIN, 1700}, {COIN, 900}, {COIN, 1200},
                                {COIN, 1200}, {COIN, 1200}, {COIN, 1200}};
    engine::SeededRandom stream(kSeed);
    std::vector<Price> first;
    bool sawGold = false, sawGems = false;
    for (int32_t scroll : scrolls) {
        // Drawn in step with the offer below, one draw each, so the order of the scrolls matters.
        // A 1 means gold: scroll 100 then costs 1800 coins, otherwise 15 gems.
        const bool gold = stream.nextInt(0, 2) == 1;
        sawGold |= gold;
        sawGems |= !gold;
        const Price expected = gold ? goldPrices[scroll - 100] : gemPrices[scroll - 100];
        first.push_back(Offer(scroll));
        EXPECT_EQ(first.back(), expected) << "scroll " << scroll;
    }
    EXPECT_TRUE(sawGold && sawGems) << "the seed should show both currencies";
    EXPECT_EQ(profile().getPlayRandomUsingCount(), 10) << "one draw per scroll offer";

    // A replayed stretch of the run prices the same offers the same way.
    profile().setPlayRandomBeroeUsingCount(0);
    // Putting this one counter back to 0 makes the ten offers reuse the same draws. The other
    // counter stays at 10, so replayed draws are not counted again.
    for (size_t i = 0; i < std::size(scrolls); ++i) EXPECT_EQ(Offer(scrolls[i]), first[i]);
    EXPECT_EQ(profile().getPlayRandomUsingCount(), 10);
}

}  // namespace
