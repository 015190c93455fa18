/*
 * Pins the chapter tables that Chapter_Init fills: how many rows and drop lists there are, what a
 * row holds and which stage-path list it refers to. The tables start empty, so a test must call
 * Chapter_Init on its own DB_Chapter before indexing them; no scene is needed. The path lists and
 * StageMaxCount are static and shared by all instances. That sharing is why one test puts back the
 * count it overwrites, and why another can read paths through rows whose table is gone.
 */
#include <gtest/gtest.h>

#include "chapters/DB_Chapter.h"

namespace {

// Adds no separator, so the folder must already end in a slash. The views become strings first
// because two string_views cannot be joined with +.
std::string Path(std::string_view folder, std::string_view stage) {
    return std::string(folder) + std::string(stage);
}

TEST(ChapterRows, AreAbsentUntilInitAndThirteenAfter) {
    DB_Chapter db;
    EXPECT_FALSE(db.isInit);
    EXPECT_TRUE(db.CHAPTER.empty());
    EXPECT_TRUE(db.CHAPTER_DROP_ITEM_LIST.empty());
    EXPECT_TRUE(db.startHardcoreStagePath.empty());

    db.Chapter_Init();
    EXPECT_TRUE(db.isInit);
    ASSERT_EQ(db.CHAPTER.size(), 13u);
    // Two more lists than rows: drop lists 13 and 14 have no chapter row.
    EXPECT_EQ(db.CHAPTER_DROP_ITEM_LIST.size(), 15u);

    db.Chapter_Init();  // a second build must not append the rows again
    EXPECT_EQ(db.CHAPTER.size(), 13u);
    EXPECT_EQ(db.CHAPTER_DROP_ITEM_LIST.size(), 15u);
}

// pathList indexes starStagePath. paths is one more than stageCount because a list opens with
// Stage_00: 10 stages need 11 paths. endStage is held apart since it can differ from the count, as
// in rows 0 to 2, which count 10 stages but end at 11.
struct RowCase {
    int row;
    ChapterStatus status;
    int pathList;
    std::size_t paths;
    int stageCount;
    float blessing;
    int reduce;
    int endStage;
};

TEST(ChapterRows, MatchTheTableRowByRow) {
    const ChapterStatus O = ChapterStatus::OPENABLE;
    // clang-format off
    const RowCase cases[] = {
        // row status list paths count blessing reduce end
        {0,  O, 0,  11, 10, 0.5f, 5, 11},
        {1,  O, 1,  11, 10, 0.5f, 5, 11},
        {2,  O, 2,  11, 10, 0.5f, 5, 11},
        {3,  O, 3,  31, 30, 0.5f, 5, 30},
        {4,  O, 4,  11, 10, 0.5f, 5, 10},
        {5,  O, 5,  11, 10, 0.5f, 5, 10},
        {6,  O, 6,  11, 10, 0.6f, 6, 10},
        {7,  O, 7,  31, 30, 0.7f, 7, 30},
        {8,  O, 8,   7,  6, 0.8f, 8,  6},
        {9,  O, 9,   7,  6, 0.9f, 9,  6},
        {10, O, 10,  7,  6, 0.9f, 9,  6},
        {11, O, 11, 19, 18, 0.9f, 9, 18},
        {12, ChapterStatus::DEVELOPING, 11, 19, 18, 0.9f, 9, 18},
    };
    // clang-format on
    DB_Chapter db;
    db.Chapter_Init();
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.row);
        const Chapter& row = db.CHAPTER[c.row];
        EXPECT_EQ(row.chapterStatus, c.status);
        // Comparing the data pointers shows that the row views the list's own storage; comparing
        // the strings would also pass for a copy. Row 12 views list 11, the same one as row 11.
        EXPECT_EQ(row.chapterStagePath.data(), db.starStagePath[c.pathList].data()) << "refers, not copies";
        EXPECT_EQ(row.chapterStagePath.size(), c.paths);
        EXPECT_EQ(row.totlaStageCnt, c.stageCount);
        EXPECT_EQ(row.chapterStagePath.size(), static_cast<std::size_t>(row.totlaStageCnt) + 1);
        EXPECT_EQ(row.stageEnemyPowerUp, 1.0f);
        EXPECT_EQ(row.goodBlessingRate, c.blessing);
        EXPECT_EQ(row.goodSkillRate, 0.1f);
        EXPECT_EQ(row.blackMerchantChance, 0.01f);
        EXPECT_EQ(row.difficultyStageReduce, c.reduce);
        EXPECT_EQ(row.chpaterEndStage, c.endStage);
    }
}

TEST(ChapterRows, TakeTheStageCountAtBuildTime) {
    // The count is a writable static that later tests in the process read too, so it has to be put
    // back.
    const int saved = DB_Chapter::StageMaxCount[3];
    DB_Chapter::StageMaxCount[3] = 7;
    DB_Chapter db;
    db.Chapter_Init();
    // Restored before the checks, so a failed expectation cannot leave 7 behind. It also proves
    // the point of the test: the row keeps the 7 it took while building, even though the static is
    // 30 again.
    DB_Chapter::StageMaxCount[3] = saved;
    EXPECT_EQ(db.CHAPTER[3].totlaStageCnt, 7);
    EXPECT_EQ(db.CHAPTER[3].chpaterEndStage, 7);
}

TEST(StagePaths, OpenWithStage00AndCountUpInTheirFolder) {
    const auto& lists = DB_Chapter::StagePaths();
    // The loop below is bounded by the number of lists, so this array needs an entry for each of
    // them.
    const std::size_t sizes[] = {11, 11, 11, 31, 11, 11, 11, 31, 7, 7, 7, 19, 31, 31};
    for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(lists[i].size(), sizes[i]) << "list " << i;

    EXPECT_EQ(lists[0].front(), Path(DB_Chapter::CHAPTER_01, "Chapter_01_Stage_00"));
    EXPECT_EQ(lists[0].back(), Path(DB_Chapter::CHAPTER_01, "Chapter_01_Stage_10"));
    // Stage numbers run on from list to list within a folder. List 0 ends at Stage_10, so index 1
    // of list 1 is Stage_11 and index 1 of list 2 is Stage_21, index 0 being the opening stage.
    EXPECT_EQ(lists[1][1], "Bramblekeep/Prefabs/InGame/Chapter/Chapter001/Chapter_01_Stage_11");
    EXPECT_EQ(lists[2][1], Path(DB_Chapter::CHAPTER_01, "Chapter_01_Stage_21"));
    EXPECT_EQ(lists[3][30], Path(DB_Chapter::CHAPTER_01, "Chapter_01_Stage_30"));
    EXPECT_EQ(lists[7][17], Path(DB_Chapter::CHAPTER_02, "Chapter_02_Stage_17"));
    EXPECT_EQ(lists[9][1], Path(DB_Chapter::CHAPTER_03, "Chapter_03_Stage_07"));
    EXPECT_EQ(lists[10].back(), Path(DB_Chapter::CHAPTER_03, "Chapter_03_Stage_18"));
    EXPECT_EQ(lists[12].back(), "Bramblekeep/Prefabs/InGame/Chapter/Chapter004/Chapter_04_Stage_30");
    EXPECT_EQ(lists[13].front(), "Bramblekeep/Prefabs/InGame/Chapter/Chapter005/Chapter_05_Stage_00");

    DB_Chapter db;
    db.Chapter_Init();
    for (int row = 8; row <= 12; ++row)
        EXPECT_EQ(db.CHAPTER[row].chapterStagePath[0],
                  "Bramblekeep/Prefabs/InGame/Chapter/Chapter003/Chapter_03_Stage_00");
}

TEST(StagePaths, OutliveTheTablesThatReferToThem) {
    std::vector<Chapter> copied;
    {
        DB_Chapter db;
        db.Chapter_Init();
        // Copies the rows but not the path strings. The table dies at the closing brace, so the
        // read below works only because the paths do not belong to the instance.
        copied = db.CHAPTER;
    }
    EXPECT_EQ(copied[4].chapterStagePath[10], Path(DB_Chapter::CHAPTER_02, "Chapter_02_Stage_10"));
}

TEST(ChapterTables, FoldersCodesAndStageCounts) {
    EXPECT_EQ(DB_Chapter::CHAPTER_10, "Bramblekeep/Prefabs/InGame/Chapter/Chapter010/");
    EXPECT_EQ(DB_Chapter::DEVIL, "Bramblekeep/Prefabs/InGame/NPC/Devil");
    EXPECT_EQ(DB_Chapter::DARK_MERCHANT, "Bramblekeep/Prefabs/InGame/NPC/Dark_Merchant");
    // The enumeration counts from zero, so a chapter's value is one below the number in its name.
    EXPECT_EQ(static_cast<int>(DB_Chapter::CHAPTER_ORDER::CHAPTER_15), 14);

    const auto& counts = DB_Chapter::StageMaxCount;
    EXPECT_EQ(counts.size(), 28u);
    EXPECT_EQ(counts[0], 10);
    EXPECT_EQ(counts[3], 30);
    EXPECT_EQ(counts[8], 6);
    EXPECT_EQ(counts[11], 18);
    // Row 12 holds 18 stages although entry 12 is 30: that row goes with list 11, so an entry's
    // index is not always the row's.
    EXPECT_EQ(counts[12], 30);
    EXPECT_EQ(counts[14], 18);
    for (int i = 15; i < 28; ++i) EXPECT_EQ(counts[i], 30) << i;
}

}  // namespace
