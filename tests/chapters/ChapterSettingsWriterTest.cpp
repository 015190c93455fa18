/*
 * Checks that ChapterSettingsWriter changes just the values it is given in a built DB_Chapter and
 * refuses bad input with a log line. The fixture builds the tables and copies them, and the tests
 * compare what should be untouched against those copies. Input out of range is handled in two
 * ways: finite or infinite chances and rates are clamped and the write is taken, while NaN,
 * unknown statuses and bad indices are refused and leave the tables as they were. Table-driven
 * tests restore the copy before each case, so no case builds on the one before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chapters/ChapterSettingsWriter.h"
#include "support/LogCapture.h"

namespace {

// NaN compares false with every number, so a check made of < and > alone would let it through as
// if it were in range.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Paths are compared by address and length, so a row moved to an equal copy of its list counts as
// changed. Floats are compared exactly, since an untouched value must be the very same one.
bool SameRow(const Chapter& a, const Chapter& b) {
    return a.chapterStatus == b.chapterStatus && a.chapterStagePath.data() == b.chapterStagePath.data() &&
           a.chapterStagePath.size() == b.chapterStagePath.size() && a.totlaStageCnt == b.totlaStageCnt &&
           a.stageEnemyPowerUp == b.stageEnemyPowerUp && a.goodBlessingRate == b.goodBlessingRate &&
           a.goodSkillRate == b.goodSkillRate && a.blackMerchantChance == b.blackMerchantChance &&
           a.difficultyStageReduce == b.difficultyStageReduce && a.chpaterEndStage == b.chpaterEndStage;
}

// Keeps a copy of the built tables so a test can tell exactly what changed.
class ChapterSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        db.Chapter_Init();
        // The copied rows still view the same path storage as the originals, which SameRow relies
        // on.
        rows = db.CHAPTER;
        drops = db.CHAPTER_DROP_ITEM_LIST;
    }
    // Skips changedRow and leaves its check to the caller; -1 matches no row, so then all are
    // compared. A failed ASSERT here leaves only this helper, not the test that called it.
    void ExpectRowsUnchangedBut(int changedRow) {
        ASSERT_EQ(db.CHAPTER.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (static_cast<int>(i) != changedRow) {
                EXPECT_TRUE(SameRow(db.CHAPTER[i], rows[i])) << "row " << i;
            }
    }
    // An entry is skipped only when both its list and its position match, so the other entries of
    // the written list are still compared. With -1, -1 nothing is skipped.
    void ExpectDropsUnchangedBut(int changedList, int changedPosition) {
        ASSERT_EQ(db.CHAPTER_DROP_ITEM_LIST.size(), drops.size());
        for (std::size_t l = 0; l < drops.size(); ++l) {
            ASSERT_EQ(db.CHAPTER_DROP_ITEM_LIST[l].size(), drops[l].size());
            for (std::size_t p = 0; p < drops[l].size(); ++p)
                if (static_cast<int>(l) != changedList || static_cast<int>(p) != changedPosition) {
                    EXPECT_EQ(db.CHAPTER_DROP_ITEM_LIST[l][p], drops[l][p]) << l << "/" << p;
                }
        }
    }

    testing_support::LogCapture log;  // refusals are reported, clamps are not
    DB_Chapter db;
    // Bound to db, so it has to be declared after it: members are initialised in order of
    // declaration.
    ChapterSettingsWriter writer{db};
    std::vector<Chapter> rows;
    std::vector<std::vector<DropItem>> drops;
};

TEST_F(ChapterSettings, RowTakesItsSixValuesAndNothingElse) {
    // The values stand in the order status, enemy power, blessing, skill, merchant, stage
    // reduction. All six differ from what row 5 was built with, so a value that was not written
    // shows up.
    EXPECT_TRUE(writer.SetRow(5, {1, 1.25f, 0.4f, 0.2f, 0.03f, 7}));
    const Chapter& row = db.CHAPTER[5];
    EXPECT_EQ(row.chapterStatus, ChapterStatus::DEVELOPING);
    EXPECT_EQ(row.stageEnemyPowerUp, 1.25f);
    EXPECT_EQ(row.goodBlessingRate, 0.4f);
    EXPECT_EQ(row.goodSkillRate, 0.2f);
    EXPECT_EQ(row.blackMerchantChance, 0.03f);
    EXPECT_EQ(row.difficultyStageReduce, 7);
    // The path list, the stage count and the end stage are not among the six values and must
    // survive the write.
    EXPECT_EQ(row.chapterStagePath.data(), rows[5].chapterStagePath.data());
    EXPECT_EQ(row.totlaStageCnt, 10);
    EXPECT_EQ(row.chpaterEndStage, 10);
    ExpectRowsUnchangedBut(5);
    ExpectDropsUnchangedBut(-1, -1);
}

// Chances are clamped to 0 to 1, so 1.5 becomes 1 and even minus infinity becomes 0. Power has no
// upper limit of 1, as 2.5 is taken, but it must be finite and not negative. Of the statuses, 0 is
// taken here, and 2 and -1 are refused. A refused case expects the values the row was built with,
// because a refusal writes nothing at all.
TEST_F(ChapterSettings, RowValuesAreBounded) {
    struct Case {
        const char* what;
        ChapterSettingsWriter::RowValues values;
        bool taken;
        ChapterStatus status;
        float power, blessing, skill, merchant;
    };
    const ChapterStatus O = ChapterStatus::OPENABLE;
    // clang-format off
    const Case cases[] = {
        {"chances above 1",   {0, 1.0f, 1.5f, 2.0f, 9.0f, 5},    true,  O, 1.0f, 1.0f, 1.0f, 1.0f},
        {"chances below 0",   {0, 1.0f, -0.5f, -1.0f, -kInf, 5}, true,  O, 1.0f, 0.0f, 0.0f, 0.0f},
        {"status 2",          {2, 1.0f, 0.5f, 0.1f, 0.01f, 5},   false, O, 1.0f, 0.5f, 0.1f, 0.01f},
        {"status -1",         {-1, 1.0f, 0.5f, 0.1f, 0.01f, 5},  false, O, 1.0f, 0.5f, 0.1f, 0.01f},
        {"not a number",      {0, kNaN, kNaN, kNaN, kNaN, 5},    false, O, 1.0f, 0.5f, 0.1f, 0.01f},
        {"infinite power",    {0, kInf, 0.5f, 0.1f, 0.01f, 5},   false, O, 1.0f, 0.5f, 0.1f, 0.01f},
        {"negative power",    {0, -0.5f, 0.5f, 0.1f, 0.01f, 5},  false, O, 1.0f, 0.5f, 0.1f, 0.01f},
        {"power above 1",     {0, 2.5f, 0.5f, 0.1f, 0.01f, 5},   true,  O, 2.5f, 0.5f, 0.1f, 0.01f},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset a refused case would find the values of the case before it and not
        // the built ones.
        db.CHAPTER[0] = rows[0];
        log.lines.clear();
        EXPECT_EQ(writer.SetRow(0, c.values), c.taken);
        EXPECT_EQ(log.lines.empty(), c.taken);
        const Chapter& row = db.CHAPTER[0];
        EXPECT_EQ(row.chapterStatus, c.status);
        EXPECT_EQ(row.stageEnemyPowerUp, c.power);
        EXPECT_EQ(row.goodBlessingRate, c.blessing);
        EXPECT_EQ(row.goodSkillRate, c.skill);
        EXPECT_EQ(row.blackMerchantChance, c.merchant);
        ExpectRowsUnchangedBut(0);
    }
}

TEST_F(ChapterSettings, RowsOutsideTheTableAreRefused) {
    // Lists 13 and 14 exist but belong to no row, so they are not addressable either.
    for (int index : {-1, 13, 14, 15, 1000}) {
        // A power of 2.0 is found in no built row, so a write that landed in the wrong row would
        // be seen by the comparison after the loop.
        EXPECT_FALSE(writer.SetRow(index, {1, 2.0f, 0.2f, 0.2f, 0.2f, 1})) << index;
        EXPECT_FALSE(writer.SetDropRate(index, DropItem::SCROLL_BOSS, 0.9f)) << index;
        EXPECT_FALSE(writer.SetDropMaxValue(index, DropItem::SCROLL_BOSS, 5)) << index;
        EXPECT_FALSE(writer.SetDropAmounts(index, DropItem::GOLD_BOSS, 1, 2)) << index;
    }
    ExpectRowsUnchangedBut(-1);
    ExpectDropsUnchangedBut(-1, -1);

    DB_Chapter unbuilt;  // before the build there is nothing to write
    ChapterSettingsWriter early(unbuilt);
    EXPECT_FALSE(early.SetRow(0, {0, 1.0f, 0.5f, 0.1f, 0.01f, 5}));
    EXPECT_FALSE(early.SetDropRate(0, DropItem::SCROLL_BOSS, 0.5f));
    // A refused write must not build the tables as a side effect either.
    EXPECT_TRUE(unbuilt.CHAPTER.empty());
}

// Rates are clamped to 0 to 1, but the rates of the experience and gold entries are fixed and
// refuse a write. A maximum is taken for the boss entry, not for the monster one, and may not fall
// below the entry's minimum. Amounts belong to gold alone: negative ones are raised to 0, so -4
// and -1 give 0 and 0, while a minimum of 9 over a maximum of 8 is refused and not swapped.
TEST_F(ChapterSettings, DropWritesAreBoundedAndTouchOnlyTheirEntry) {
    struct Case {
        const char* what;
        int list, position;
        float rate;    // used when kind is 'r'
        int min, max;  // 'm' uses max, 'a' both
        char kind;
        bool taken;
        // The whole entry as it must stand after the call; for a refused write that is the entry
        // as built. In the case past the end of the list it is not read.
        DropItem expected;
    };
    const int M = DB_Chapter::DROP_TARGET_MONSTER, B = DB_Chapter::DROP_TARGET_BOSS;
    // clang-format off
    const Case cases[] = {
        {"equipment rate",          3, 2,  0.25f, 0, 0,   'r', true,  {M, 101, 0.25f, 1, 1}},
        {"rate above 1",            3, 5,  7.0f,  0, 0,   'r', true,  {B, 102, 1.0f, 1, 1}},
        {"rate below 0",            0, 10, -0.3f, 0, 0,   'r', true,  {M, 105, 0.0f, 1, 1}},
        {"rate not a number",       4, 11, kNaN,  0, 0,   'r', false, {B, 105, 0.5f, 1, 1}},
        {"experience rate",         4, 0,  0.5f,  0, 0,   'r', false, {M, 100, 1.0f, 1, 1}},
        {"gold rate",               4, 7,  0.5f,  0, 0,   'r', false, {B, 103, 1.0f, 40, 44}},
        {"position past the list",  4, 18, 0.5f,  0, 0,   'r', false, {B, 108, 0.0f, 1, 1}},
        {"boss maximum",            2, 11, 0,     0, 3,   'm', true,  {B, 105, 0.5f, 1, 3}},
        {"maximum below minimum",   2, 13, 0,     0, 0,   'm', false, {B, 106, 0.5f, 1, 1}},
        {"monster maximum",         2, 10, 0,     0, 5,   'm', false, {M, 105, 0.01f, 1, 1}},
        {"gold amounts",            0, 7,  0,     50, 60, 'a', true,  {B, 103, 1.0f, 50, 60}},
        {"negative gold amounts",   1, 6,  0,     -4, -1, 'a', true,  {M, 103, 1.0f, 0, 0}},
        {"gold minimum above max",  1, 7,  0,     9, 8,   'a', false, {B, 103, 1.0f, 40, 44}},
        {"amounts of a non-gold",   1, 5,  0,     2, 3,   'a', false, {B, 102, 0.5f, 1, 1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores all lists, not just the written one, because ExpectDropsUnchangedBut compares
        // every list with the copy.
        db.CHAPTER_DROP_ITEM_LIST = drops;
        log.lines.clear();
        bool taken = false;
        if (c.kind == 'r') taken = writer.SetDropRate(c.list, c.position, c.rate);
        if (c.kind == 'm') taken = writer.SetDropMaxValue(c.list, c.position, c.max);
        if (c.kind == 'a') taken = writer.SetDropAmounts(c.list, c.position, c.min, c.max);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(log.lines.size(), c.taken ? 0u : 1u);
        // Lists hold 18 entries, so position 18 is the first one past the end and cannot be read
        // back. ExpectDropsUnchangedBut then finds no entry to skip and compares them all.
        if (c.position < 18) {
            EXPECT_EQ(db.CHAPTER_DROP_ITEM_LIST[c.list][c.position], c.expected);
        }
        ExpectDropsUnchangedBut(c.list, c.position);
        ExpectRowsUnchangedBut(-1);
    }
}

}  // namespace
