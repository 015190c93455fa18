/*
 * Checks the conversion between a stage within a chapter and the running stage number counted
 * across all chapters. Writing a cleared stage adds the sizes of the chapters before the open one,
 * and reading it for a chapter takes them off again; GetNowChapterNowStage does the same sum for
 * the selected chapter. The fixture replaces the static table of chapter sizes with fixed ones, so
 * the expected sums don't depend on the game's real chapters.
 */
#include <gtest/gtest.h>

#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "lobby/UIManagerMainQuest.h"
#include "support/ProfileFixture.h"

namespace {

class StageNumberingTest : public testing_support::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // The table is shared by the whole process, so a full copy is kept and put back in
        // TearDown.
        saved = DB_Chapter::StageMaxCount;
        DB_Chapter::StageMaxCount.fill(6);
        // Uneven sizes make a wrong index show up in the sum, and the last entry differs from its
        // neighbours so that its reuse past the end can be recognised.
        DB_Chapter::StageMaxCount[0] = 10;
        DB_Chapter::StageMaxCount[1] = 10;
        DB_Chapter::StageMaxCount[2] = 10;
        DB_Chapter::StageMaxCount[3] = 30;
        DB_Chapter::StageMaxCount.back() = 18;
    }
    void TearDown() override {
        DB_Chapter::StageMaxCount = saved;
        ProfileTest::TearDown();
    }
    decltype(DB_Chapter::StageMaxCount) saved{};
};

TEST_F(StageNumberingTest, ClearedStagesOfTheOpenChapterAddTheChaptersBefore) {
    // The panel has to be in the scene before the stage is set, because that call is what rebuilds
    // it.
    UIManagerMainQuest* quest =
        scene().CreateGameObject("UIManager (Main Quest)")->AddComponent<UIManagerMainQuest>();
    profile().setOpenChapter(2);
    // Chapters 0 and 1 hold 10 stages each, so stage 5 of chapter 2 is stored as 10 + 10 + 5 = 25.
    profile().SetChapterClearStage(5);
    EXPECT_EQ(std::get<int32_t>(store.saved().at(key("CHAPTER_STAGE_CLEAR"))), 25);
    EXPECT_EQ(quest->initCount, 1) << "the quest panel is rebuilt";

    // Chapters before the open one report their full size. From the open chapter on, the result is
    // the stored number less the stages before the open chapter, 25 - 20 = 5.
    EXPECT_EQ(profile().GetSelectChapterClearStage(0), 10);
    EXPECT_EQ(profile().GetSelectChapterClearStage(1), 10);
    EXPECT_EQ(profile().GetSelectChapterClearStage(2), 5);
    EXPECT_EQ(profile().GetSelectChapterClearStage(3), 5) << "a chapter past the open one gets its count too";

    profile().setOpenChapter(0);
    profile().SetChapterClearStage(7);
    EXPECT_EQ(profile().getChapterStageCleared(), 7);
}

TEST_F(StageNumberingTest, RunningNumberOfAStageAtEachChapterBoundary) {
    struct Case {
        int32_t chapter, stage, running;
    };
    // Numbers run on without a gap: stage 30 of chapter 3 is 30 + 30 = 60, and stage 1 of chapter
    // 4 is 61.
    const Case cases[] = {{0, 1, 1}, {0, 10, 10}, {1, 1, 11}, {3, 1, 31}, {3, 30, 60}, {4, 1, 61}};
    for (const Case& c : cases) {
        profile().setSelectedChapter(c.chapter);
        EXPECT_EQ(profile().GetNowChapterNowStage(c.stage), c.running) << "chapter " << c.chapter;
    }
}

TEST_F(StageNumberingTest, BothWaysAgreeAtTheEndAndStartOfAChapter) {
    profile().setOpenChapter(3);
    profile().setSelectedChapter(3);
    // Stage 0 of chapter 3 is running number 30, the same as the last stage of chapter 2, so both
    // readings of that number are checked.
    profile().SetChapterClearStage(0);
    EXPECT_EQ(profile().getChapterStageCleared(), profile().GetNowChapterNowStage(0));
    EXPECT_EQ(profile().GetSelectChapterClearStage(3), 0);
    EXPECT_EQ(profile().GetSelectChapterClearStage(2), 10);
    profile().SetChapterClearStage(30);
    EXPECT_EQ(profile().getChapterStageCleared(), 60);
    EXPECT_EQ(profile().GetSelectChapterClearStage(3), 30);
}

TEST_F(StageNumberingTest, ChaptersOutsideTheTableNeverReadPastIt) {
    // Twenty-three chapters keep the filler size of 6, which makes 60 + 138 + 18 = 216 stages in
    // the table.
    const int32_t all = 10 + 10 + 10 + 30 + 6 * 23 + 18;
    profile().setSelectedChapter(DB_Chapter::STAGE_MAX_COUNT_LENGTH);
    EXPECT_EQ(profile().GetNowChapterNowStage(0), all);
    profile().setSelectedChapter(DB_Chapter::STAGE_MAX_COUNT_LENGTH + 2);
    EXPECT_EQ(profile().GetNowChapterNowStage(0), all + 2 * 18) << "the last entry serves past the table";

    profile().setOpenChapter(DB_Chapter::STAGE_MAX_COUNT_LENGTH + 5);
    EXPECT_EQ(profile().GetSelectChapterClearStage(DB_Chapter::STAGE_MAX_COUNT_LENGTH + 1), 18);
    EXPECT_EQ(profile().GetSelectChapterClearStage(-1), 0);
    // A negative chapter has no chapters before it, so nothing is added and the stage comes back
    // unchanged.
    profile().setSelectedChapter(-4);
    EXPECT_EQ(profile().GetNowChapterNowStage(3), 3);
}

TEST_F(StageNumberingTest, WorksWithoutAQuestPanel) {
    profile().setOpenChapter(1);
    profile().SetChapterClearStage(2);
    EXPECT_EQ(profile().getChapterStageCleared(), 12);
}

}  // namespace
