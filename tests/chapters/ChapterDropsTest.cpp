/*
 * Checks the drop tables that Chapter_Init builds, and the two small types that hold drop data.
 * Each chapter list has the same layout, in which the position alone decides who drops an entry
 * and which item it is, so lists can be read by index. The tests check that layout first, then the
 * rates and amounts, and then that lists and clones don't share entries.
 */
#include <gtest/gtest.h>

#include "chapters/DB_Chapter.h"
#include "chapters/ItemDropRate.h"

namespace {

class ChapterDrops : public ::testing::Test {
  protected:
    // The tables are built by Chapter_Init and not by the constructor alone, so it runs before
    // each test.
    void SetUp() override { db.Chapter_Init(); }
    const DropItem& At(int list, int position) { return db.CHAPTER_DROP_ITEM_LIST[list][position]; }
    DB_Chapter db;
};

TEST_F(ChapterDrops, EveryListHoldsEighteenEntriesInPositionOrder) {
    ASSERT_EQ(db.CHAPTER_DROP_ITEM_LIST.size(), 15u);
    for (int list = 0; list < 15; ++list) {
        ASSERT_EQ(db.CHAPTER_DROP_ITEM_LIST[list].size(), 18u) << list;
        for (int p = 0; p < 18; ++p) {
            // Even positions belong to monsters and odd ones to the boss, in pairs for the same
            // item. Position 7 is thus a boss entry for item 100 + 7 / 2 = 103.
            const int target = p % 2 == 0 ? DB_Chapter::DROP_TARGET_MONSTER : DB_Chapter::DROP_TARGET_BOSS;
            EXPECT_EQ(At(list, p).itemDropTarget, target) << list << "/" << p;
            EXPECT_EQ(At(list, p).itemDropItem, 100 + p / 2) << list << "/" << p;
        }
    }
}

// Holds one expected entry; its position is also the index used to look it up in a chapter list.
struct EntryCase {
    int position;
    float rate;
    int min;
    int max;
};

TEST_F(ChapterDrops, CommonAndFirstChapterEntriesByPosition) {
    // clang-format off
    const EntryCase common[] = {
        {0, 1.0f, 1, 1},    {1, 1.0f, 1, 1},   {2, 0.005f, 1, 1}, {3, 0.015f, 1, 1},
        {4, 0.07f, 1, 1},   {5, 0.5f, 1, 1},   {6, 1.0f, 3, 4},   {7, 1.0f, 40, 44},
        {8, 0.04f, 1, 1},   {9, 1.0f, 1, 1},   {10, 0.01f, 1, 1}, {11, 0.5f, 1, 1},
        {12, 0.01f, 1, 1},  {13, 0.5f, 1, 1},  {14, 0.0f, 1, 1},  {15, 0.05f, 1, 1},
        {16, 0.0f, 1, 1},   {17, 0.0f, 1, 1},
    };
    // clang-format on
    for (int list = 1; list < 15; ++list)
        for (const EntryCase& c : common) {
            SCOPED_TRACE(testing::Message() << "list " << list << " position " << c.position);
            EXPECT_EQ(At(list, c.position).itemDropRate, c.rate);
            EXPECT_EQ(At(list, c.position).itemMinValue, c.min);
            EXPECT_EQ(At(list, c.position).itemMaxValue, c.max);
        }

    // Starts from the common values so that only the differences are written out. The size must
    // match the common table, and the overrides work because each row stands at the index of its
    // position.
    EntryCase first[18];
    std::copy(std::begin(common), std::end(common), first);
    first[2] = {2, 0.0f, 1, 1};
    first[3] = {3, 0.0f, 1, 1};
    // The boss amounts are 38 to 42 in the first list and 40 to 44 in the others.
    first[7] = {7, 1.0f, 38, 42};
    first[8] = {8, 0.05f, 1, 1};
    for (const EntryCase& c : first) {
        SCOPED_TRACE(testing::Message() << "list 0 position " << c.position);
        EXPECT_EQ(At(0, c.position).itemDropRate, c.rate);
        EXPECT_EQ(At(0, c.position).itemMinValue, c.min);
        EXPECT_EQ(At(0, c.position).itemMaxValue, c.max);
    }
}

TEST_F(ChapterDrops, ListsOwnTheirEntries) {
    // List 1 is changed and list 2 is read. Were the entries shared between lists, 99 would turn
    // up instead of 44.
    db.CHAPTER_DROP_ITEM_LIST[1][DropItem::GOLD_BOSS].itemMaxValue = 99;
    EXPECT_EQ(At(2, DropItem::GOLD_BOSS).itemMaxValue, 44);
}

TEST(DropItem, CloneIsAnIndependentEqualCopy) {
    const DropItem entry(DB_Chapter::DROP_TARGET_BOSS, DB_Chapter::DROP_ITEM_GOLD, 0.25f, 3, 9);
    DropItem copy = entry.Clone();
    EXPECT_EQ(copy, entry);
    // Changes an integer and a float field of the copy after the equality check, so the original
    // must keep both of its own values.
    copy.itemMaxValue = 10;
    copy.itemDropRate = 1.0f;
    EXPECT_EQ(entry.itemMaxValue, 9);
    EXPECT_EQ(entry.itemDropRate, 0.25f);
}

TEST(ItemDropRate, StartsWithNothingToDrop) {
    // A const object without an initialiser compiles only if the type sets up its own fields, so
    // the zeros come from ItemDropRate itself.
    const ItemDropRate r;
    // Braces refuse narrowing conversions, so each field listed here must be a float, including
    // the equipment and scroll amounts. The other amounts are integers and go in the second array.
    const float rates[] = {r.expRate,
                           r.goldRate,
                           r.euipmentItemRate,
                           r.scrollRate,
                           r.recoveryKitRate,
                           r.gemPieceRate,
                           r.randomScrollPieceRate,
                           r.silverKeyPieceRate,
                           r.goldKeyPieceRate,
                           r.dropEuipmentItemMinValue,
                           r.dropEuipmentItemMaxValue,
                           r.dropScrollMinValue,
                           r.dropScrollMaxValue};
    for (float v : rates) EXPECT_EQ(v, 0.0f);
    const int amounts[] = {r.goldMinValue,
                           r.goldMaxValue,
                           r.gemPieceMinValue,
                           r.gemPieceMaxValue,
                           r.randomScrollPieceMinValue,
                           r.randomScrollPieceMaxValue,
                           r.silverKeyPieceMinValue,
                           r.silverKeyPieceMaxValue,
                           r.goldKeyPieceMinValue,
                           r.goldKeyPieceMaxValue};
    for (int v : amounts) EXPECT_EQ(v, 0);
}

}  // namespace
