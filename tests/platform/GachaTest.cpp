/*
 * Checks how a gacha code becomes an item: a box code takes one draw from the normal or premium
 * stream and walks a weight table, while an equipment code spells out slot, index and grade in its
 * digits. The tests predict each result by replaying the profile's seed up to the stored using
 * count, so seed and count together fix every draw. They also cover the guaranteed epic, refused
 * codes and saving.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "engine/SeededRandom.h"
#include "platform/OS_Support.h"
#include "support/EquipmentFixture.h"

namespace {

using P = DB_PlayerGameData;

// The value a stream gives after `used` draws: reseed and replay.
int32_t Replay(int32_t seed, int64_t used, int32_t min, int32_t max) {
    // The upper bound is exclusive, so 1 to 100001 gives 1 to 100000. Skipped draws use the range
    // of the final one, which is right for mixed ranges only while each nextInt advances the
    // generator equally.
    engine::SeededRandom generator(seed);
    for (int64_t i = 0; i < used; ++i) generator.nextInt(min, max);
    return generator.nextInt(min, max);
}

class GachaTest : public testing_support::EquipmentTest {};

TEST(GachaWeights, TheWalkStopsWhereTheRunningTotalFirstReachesTheDraw) {
    struct Case {
        int32_t row, r, item, column;
    };
    // In row 0 the first item weighs 3640 + 920 = 4560, so draw 3640 still lands in column 0 and
    // 3641 in column 1. In row 1 column 0 is empty and the others weigh 1830, 2330 and 400, the
    // same 4560 in all.
    const Case cases[] = {
        {0, 1, 0, 0},       {0, 3640, 0, 0},   {0, 3641, 0, 1},
        {0, 4560, 0, 1},    {0, 4561, 1, 0},   {0, 45600, 9, 1},  // ten heavy items of 4560
        {0, 45601, 10, 0},  {0, 47410, 10, 0}, {0, 47411, 10, 1},
        {0, 100000, 29, 1}, {0, 100001, 0, 0},  // never reached: the first cell
        {1, 1, 0, 1},       {1, 1830, 0, 1},   {1, 1831, 0, 2},
        {1, 4160, 0, 2},    {1, 4161, 0, 3},   {1, 4561, 1, 1},
        {1, 100000, 29, 3}, {1, 0, 0, 1},  // an empty cell never stops the walk
    };
    for (const Case& c : cases) {
        const DB_Item::GachaCell cell = DB_Item::GachaWalk(c.row, c.r);
        EXPECT_EQ(cell.item, c.item) << "row " << c.row << " r " << c.r;
        EXPECT_EQ(cell.column, c.column) << "row " << c.row << " r " << c.r;
    }
}

TEST(GachaWeights, EachRowAndTheDropTableSumTo100000AndTheNormalRowMatchesTheDrops) {
    const auto& gacha = DB_Item::GACHA_EEQUIPMENT_PROBABILITY();
    const auto& drops = DB_Item::GET_DROP_ITEM_PROBABILITY();
    int32_t rows[2] = {0, 0};
    for (int32_t item = 0; item < 30; ++item) {
        for (int32_t row = 0; row < 2; ++row)
            rows[row] += std::accumulate(gacha[item][row].begin(), gacha[item][row].end(), 0);
        // Both columns of the normal row together must equal the item's drop weight, so a normal
        // box and a drop favour the same items.
        EXPECT_EQ(std::accumulate(gacha[item][0].begin(), gacha[item][0].end(), 0), drops[item]) << item;
    }
    EXPECT_EQ(rows[0], 100000);
    EXPECT_EQ(rows[1], 100000);
    EXPECT_EQ(std::accumulate(drops.begin(), drops.end(), 0), 100000);

    // Slot 1 holds six items and each later slot four, so item 6 starts slot 2 and item 29 is the
    // fourth of slot 7.
    const int32_t slotAndCode[][3] = {{0, 1, 1}, {5, 1, 6}, {6, 2, 1}, {9, 2, 4}, {10, 3, 1}, {29, 7, 4}};
    for (const auto& s : slotAndCode) {
        EXPECT_EQ(DB_Item::BasicItemSlot(s[0]), s[1]) << s[0];
        EXPECT_EQ(DB_Item::BasicItemCode(s[0]), s[2]) << s[0];
    }
}

TEST_F(GachaTest, ANormalBoxIsTheNormalStreamsNextDrawWalkedOverTheNormalWeights) {
    P& p = profile();
    const int32_t seed = p.GACHA_RANDOM_SEED_NORMAL();
    for (int32_t open = 0; open < 20; ++open) {
        // Key and gem boxes alternate to show that both advance the same stream and count.
        const int32_t code =
            open % 2 ? DB_Item::ITEM_TYPE_NORMAL_GACHA_KEY : DB_Item::ITEM_TYPE_NORMAL_GACHA_GEM;
        const auto item = OS_Support::GetGachaItem(code, true);
        ASSERT_TRUE(item);
        const DB_Item::GachaCell cell = DB_Item::GachaWalk(0, Replay(seed, open, 1, 100001));
        // Slots count from 1, so slot 1 is type 100000. The stored code and grade count from 0,
        // which is why the code is raised by one and the grade equals the column.
        EXPECT_EQ(item->iItemType, 99999 + DB_Item::BasicItemSlot(cell.item)) << open;
        EXPECT_EQ(item->iItemCode + 1, DB_Item::BasicItemCode(cell.item)) << open;
        EXPECT_EQ(item->iItemGrade, cell.column) << open;
        EXPECT_EQ(item->iItemLevel, 1);
        EXPECT_EQ(item->iItemEquiped, DB_Item::UNEQUIPED);
    }
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_NORMAL(), 20);
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_PREMIUM(), 0);
    EXPECT_EQ(p.listEquipment.size(), 20u);
}

TEST_F(GachaTest, EveryTenthPremiumOpenIsEpicAndStillTakesItsItemFromTheDraw) {
    P& p = profile();
    const int32_t seed = p.GACHA_RANDOM_SEED_PREMIUM();
    // Starting at 5 makes the first open number 6, so the guarantee falls on opens 10, 20 and 30
    // and not on the tenth call.
    p.GACHA_PREMIUM_OPEN_COUNT(5);
    for (int32_t open = 0; open < 30; ++open) {
        const auto item = OS_Support::GetGachaItem(DB_Item::ITEM_TYPE_PRIMIUM_GACHA_GEM, false);
        ASSERT_TRUE(item);
        const int32_t opened = 6 + open;
        const DB_Item::GachaCell cell = DB_Item::GachaWalk(1, Replay(seed, open, 1, 100001));
        // On those opens only the column is overridden, with grade 4 (stored as 3). The draw is
        // still consumed and still picks the item, so later opens stay in step with the replay.
        EXPECT_EQ(item->iItemGrade + 1, opened % 10 == 0 ? 4 : cell.column + 1) << "open " << opened;
        EXPECT_EQ(item->iItemType, 99999 + DB_Item::BasicItemSlot(cell.item)) << "open " << opened;
        EXPECT_EQ(item->iItemCode + 1, DB_Item::BasicItemCode(cell.item)) << "open " << opened;
    }
    EXPECT_EQ(p.GACHA_PREMIUM_OPEN_COUNT(), 35);
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_PREMIUM(), 30);
    // Kept out of the inventory, as asked; the inventory is saved all the same.
    EXPECT_TRUE(p.listEquipment.empty());
    EXPECT_EQ(store.saved().count(key("INVENTORY_ITEM")), 1u);

    // The count survives a restart: the 40th open is epic too.
    relaunch();
    for (int32_t open = 36; open <= 40; ++open) {
        // The ten-box code counts towards the same guarantee as the single box.
        const auto item = OS_Support::GetGachaItem(DB_Item::ITEM_TYPE_PRIMIUM_10_GACHA_GEM, false);
        if (open == 40) {
            EXPECT_EQ(item->iItemGrade + 1, 4);
        }
    }
}

TEST_F(GachaTest, EquipmentCodesAreReadDigitByDigitAndZeroDigitsDrawnFromThePremiumStream) {
    P& p = profile();
    const int32_t seed = p.GACHA_RANDOM_SEED_PREMIUM();
    struct Case {
        int32_t code;
        int32_t draws;                  // premium draws the code takes
        int32_t slot, itemCode, grade;  // -1: drawn, checked against the replay
    };
    // Units give the slot, tens the index and hundreds the grade less one: 20341 is slot 1, index
    // 4, grade 4. A zero slot or index is drawn, but a zero grade digit means grade 1; only 9 has
    // the grade drawn.
    const Case cases[] = {
        {20341, 0, 1, 4, 4},   {20017, 0, 7, 1, 1},    {20542, 0, 2, 4, 6},  {20000, 2, -1, -1, 1},
        {20300, 2, -1, -1, 4}, {20900, 3, -1, -1, -1}, {20004, 1, 4, -1, 1},  // index drawn 1-4 for a helmet,
                                                                              // grade 1
    };
    int32_t used = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code));
        const auto item = OS_Support::GetGachaItem(c.code, true);
        ASSERT_TRUE(item);
        int32_t step = used;
        // The order slot, index, grade matters: each draw takes the next stream position, and the
        // index range depends on the slot, 1 to 6 for slot 1 and 1 to 4 otherwise.
        const int32_t slot = c.code % 10 ? c.code % 10 : Replay(seed, step++, 1, 8);
        const int32_t index =
            (c.code / 10) % 10 ? (c.code / 10) % 10 : Replay(seed, step++, 1, slot == 1 ? 7 : 5);
        const int32_t digit = (c.code / 100) % 10;
        const int32_t grade = digit == 9 ? Replay(seed, step++, 1, 7) : digit + 1;
        EXPECT_EQ(step - used, c.draws);
        if (c.slot != -1) {
            EXPECT_EQ(slot, c.slot);
        }
        if (c.itemCode != -1) {
            EXPECT_EQ(index, c.itemCode);
        }
        if (c.grade != -1) {
            EXPECT_EQ(grade, c.grade);
        }
        EXPECT_EQ(item->iItemType, 99999 + slot);
        EXPECT_EQ(item->iItemCode + 1, index);
        EXPECT_EQ(item->iItemGrade + 1, grade);
        used = step;
        EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_PREMIUM(), used);
    }
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_NORMAL(), 0);
    // Equipment codes use the premium stream without moving the count towards the guaranteed epic.
    EXPECT_EQ(p.GACHA_PREMIUM_OPEN_COUNT(), 0);
}

TEST_F(GachaTest, ABoxsCountsAndItsItemBecomeDurableInOneSave) {
    for (const int32_t code :
         {DB_Item::ITEM_TYPE_PRIMIUM_GACHA_KEY, DB_Item::ITEM_TYPE_NORMAL_GACHA_FREE, 20000}) {
        // One commit carries both the advanced count and the item, so a stop cannot keep one
        // without the other. 20000 takes two draws and still saves once.
        const int before = store.commitCount();
        ASSERT_TRUE(OS_Support::GetGachaItem(code, true));
        EXPECT_EQ(store.commitCount(), before + 1) << code;
    }
}

TEST_F(GachaTest, CodesThatNameNoItemGiveNothingAndDrawNothing) {
    P& p = profile();
    // Outside the box and equipment codes; then equipment codes whose slot, index
    // or grade digit names no catalogue item.
    for (const int32_t code : {19999, 21000, 10002, 4000, 20008, 20052, 20600, 20050}) {
        EXPECT_EQ(OS_Support::GetGachaItem(code, true), nullptr) << code;
    }
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_PREMIUM(), 0);
    EXPECT_EQ(p.GACHA_RANDOM_USING_COUNT_NORMAL(), 0);
    EXPECT_TRUE(p.listEquipment.empty());
    EXPECT_EQ(store.saved().count(key("INVENTORY_ITEM")), 0u);
}

TEST_F(GachaTest, GetEquipmentItemMakesAnUnequippedLevelOneItem) {
    // Grade 3 and code 2 are passed counting from 1 and stored counting from 0, as 2 and 1.
    const auto item = OS_Support::GetEquipmentItem(100005, 3, 2, true);
    EXPECT_EQ(item->iItemType, 100005);
    EXPECT_EQ(item->iItemGrade, 2);
    EXPECT_EQ(item->iItemCode, 1);
    EXPECT_EQ(item->iItemLevel, 1);
    EXPECT_EQ(item->iItemEquiped, DB_Item::UNEQUIPED);
    ASSERT_EQ(profile().listEquipment.size(), 1u);
    EXPECT_EQ(profile().listEquipment[0].item, item);
}

}  // namespace
