/*
 * Checks what DB_Chapter gives for the chapter stored in the player's data, also when that number
 * has no row. Select overwrites the stored number, and the index, row and drop list are then read
 * through it, falling back to chapter 0 outside the table. The stage-clear experience has a
 * fallback of its own and does not use chapter 0's value.
 */
#include <gtest/gtest.h>

#include <climits>

#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

// The selected chapter is stored data: a cloud restore can put any number there.
class SelectedChapter : public testing_support::SceneTest {
  protected:
    void Select(int chapter) { DB_PlayerGameData::Ins().selectedChapter = chapter; }
};

TEST_F(SelectedChapter, ARowOfTheTableIsReadAsItIs) {
    DB_Chapter& db = DB_Chapter::Ins();
    for (int chapter : {0, 4, 12}) {
        Select(chapter);
        EXPECT_EQ(db.SelectedChapterIndex(), chapter);
        // Addresses are compared because the caller must get the table's own row, not a copy of
        // it.
        EXPECT_EQ(&db.SelectedChapter(), &db.CHAPTER[chapter]);
        EXPECT_EQ(&db.SelectedDropList(), &db.CHAPTER_DROP_ITEM_LIST[chapter]);
    }
}

TEST_F(SelectedChapter, AChapterWithoutARowReadsChapterZeroAndIsLoggedOnce) {
    testing_support::LogCapture log;
    DB_Chapter& db = DB_Chapter::Ins();
    for (int chapter : {-1, 13, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(chapter);
        Select(chapter);
        EXPECT_EQ(db.SelectedChapterIndex(), 0);
        EXPECT_EQ(&db.SelectedChapter(), &db.CHAPTER[0]);
        EXPECT_EQ(&db.SelectedDropList(), &db.CHAPTER_DROP_ITEM_LIST[0]);
    }
    // Five bad numbers with three reads each still give a single line, and it names the first
    // number, -1.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("stored chapter -1 has no row"));
}

// Multiplies a value per stage by the stages cleared: chapter 1 gives 17 for each, so 3 stages
// make 51. Chapters -1 and 1000 use 12000 per stage, not the 5 of chapter 0. The stage count is
// not clamped, so -3 stages in chapter 0 give -15.
TEST_F(SelectedChapter, StageClearExpUsesThePerStageValueOfTheChapter) {
    struct Case {
        int chapter, clearStage;
        int64_t exp;
    };
    const Case cases[] = {
        {0, 10, 50},
        {1, 3, 51},
        {2, 1, 33},
        {3, 2, 166},
        {4, 10, 1670},
        {5, 1, 333},
        {6, 1, 833},
        {7, 1, 1667},
        {8, 1, 3333},
        {9, 1, 6667},
        {10, 1, 12000},
        {11, 10, 120000},
        {-1, 2, 24000},
        {1000, 1, 12000},
        {4, 0, 0},
        {0, -3, -15},
        // 64-bit product: no overflow at the int limits.
        {9, INT_MAX, 6667LL * INT_MAX},
        {10, INT_MIN, 12000LL * INT_MIN},
    };
    for (const Case& c : cases) {
        Select(c.chapter);
        EXPECT_EQ(DB_Chapter::GetChapterStageClearExp(c.clearStage), c.exp)
            << "chapter " << c.chapter << " stages " << c.clearStage;
    }
}

}  // namespace
