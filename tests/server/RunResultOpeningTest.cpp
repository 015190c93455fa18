// Given an account's chapter progress and the server clock, when the run result
// opens, then it records the best stage, opens (and maybe selects) the next
// chapter, reports the ranking and asks for a cloud save as the rules say,
// against the local server over HTTP.
#include <gtest/gtest.h>

#include <string>

#include "PlayActionsFixture.h"
#include "chapters/DB_Chapter.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUpPlayingResult.h"

namespace {

using P = DB_PlayerGameData;

// SetUp builds the result popup from its layout data and wires it to a battle and a chapter
// controller. Each case then sets the profile and the reached stage, opens the popup and compares
// the requests sent and the profile afterwards.
class RunResultOpeningTest : public server_testing::PlayActionsTest {
  protected:
    void SetUp() override {
        PlayActionsTest::SetUp();
        engine::data::DataLibrary& data = engine::data::library();
        // The popup is the first root the build returns, placed under the play object.
        result = data.build(*data.tree("ui/play/PopUpPlayingResult.json"), scene(), &play->gameObject())
                     .front()
                     ->GetComponent<PopUpPlayingResult>();
        play->popUPPlayingResult = result;
        engine::GameObject* host = scene().CreateGameObject("BattleMain");
        // The host stays inactive throughout; the battle serves here only to hold the item list
        // and the chapter controller that the opening works with.
        host->SetActive(false);
        battle = host->AddComponent<BattleMain>();
        chain = scene().CreateGameObject("Chapter")->AddComponent<ChapterController>();
        battle->chapterController = chain;
        P::Ins().BM = battle;
    }
    // Rows count from 0, and at() throws for a row outside the table.
    static int32_t Stages(int row) {
        return DB_Chapter::Ins().CHAPTER.at(static_cast<size_t>(row)).totlaStageCnt;
    }

    PopUpPlayingResult* result = nullptr;
    BattleMain* battle = nullptr;
    ChapterController* chain = nullptr;
};

TEST_F(RunResultOpeningTest, TheOpeningRecordsProgressAndReportsItAsTheRulesSay) {
    signIn();
    constexpr int kConnected = QVConfig::SERVER_TIME_CONNECTED;
    // Used in two ways: as newRecordFlag it means no ranking report is expected, as score or
    // storedAfter it means the value is not checked.
    constexpr int kNone = -1;
    struct Case {
        const char* name;
        int32_t open, selected, stored, stage;
        int status;
        int32_t autoSaves;
        // expected
        bool mark;
        int newRecordFlag;  // of the ranking report; kNone: no report
        int32_t score, openAfter, selectedAfter, storedAfter;
        bool cloudSave;
        int32_t autoSavesAfter;
    };
    const int32_t s0 = Stages(0), s11 = Stages(11);
    // The score is a stage number across chapters: stage 5 of chapter 1 gives s0 + 5, and the last
    // stage of chapter 0 gives s0. A stored best of 3 against stage 5 is a record, 5 against 5 is
    // not. An auto-save count of 29 stops the forced cloud save that a count of 0 allows.
    const Case cases[] = {
        {"a new best in the newest open chapter", 1, 1, 3, 5, kConnected, 0,  //
         true, 1, s0 + 5, 1, 1, 5, false, 0},
        {"the same stage again: the global stage number", 1, 1, 5, 5, kConnected, 0,  //
         false, 0, s0 + 5, 1, 1, 5, false, 0},
        {"a won newest chapter opens and selects an OPENABLE next one", 0, 0, 2, s0, kConnected, 0,  //
         true, 1, s0, 1, 1, kNone, true, 0},
        {"a DEVELOPING next one is opened, not selected", 11, 11, 0, s11, kConnected, 3,  //
         true, 1, kNone, 12, 11, kNone, true, 3},
        {"no forced cloud save once the auto-save count is reached", 0, 0, 2, s0, kConnected, 29,  //
         true, 1, s0, 1, 1, kNone, false, 29},
        {"a won older chapter counts an auto-save", 2, 0, 0, s0, kConnected, 4,  //
         false, 0, s0, 2, 0, kNone, false, 5},
        {"disconnected: no ranking, no cloud save, the rest unchanged", 0, 0, 2, s0,
         QVConfig::SERVER_TIME_DISCONNECTED, 0,  //
         true, kNone, kNone, 1, 1, kNone, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P& profile = P::Ins();
        profile.setOpenChapter(c.open);
        profile.SetChapterClearStage(c.stored);
        profile.setSelectedChapter(c.selected);
        profile.setUserGameAutoSaveCount(c.autoSaves);
        profile.DieCnt(3);  // past the chapter-0 tip
        // Puts the last forced save far in the past, so a save made by the case before can't hold
        // back this one.
        QVServerAction::Ins().dForceCloudSaveTimeSec = -1e9;
        QVServerAction::TIME_SERVER_STATUS = kConnected;
        // The server keeps the requests of earlier cases, so each case compares against these
        // starting counts.
        const size_t rankings = requests("game_ranking_get"), saves = requests("game_cloud_save");
        QVServerAction::TIME_SERVER_STATUS = c.status;
        chain->clearStage = c.stage;
        battle->playingAcheiveItemList.clear();

        // The last argument says whether the chapter was won: reaching its stage count is enough,
        // so stage s0 in chapter 0 is a win.
        result->ShowPopUp(battle->playingAcheiveItemList, 100, c.stage >= Stages(c.selected));
        const bool reported = c.newRecordFlag != kNone;
        // Where no request is expected this holds at once, so the extra frames after it are what
        // would reveal an unwanted one.
        ASSERT_TRUE(framesUntil([&] {
            return requests("game_ranking_get") == rankings + (reported ? 1 : 0) &&
                   requests("game_cloud_save") == saves + (c.cloudSave ? 1 : 0);
        }));
        (void)framesUntil([] { return false; }, 30);  // nothing more arrives
        EXPECT_EQ(requests("game_ranking_get"), rankings + (reported ? 1 : 0));
        EXPECT_EQ(requests("game_cloud_save"), saves + (c.cloudSave ? 1 : 0));
        if (reported) {
            EXPECT_EQ(sent("game_ranking_get", "nr"), std::to_string(c.newRecordFlag));
        }
        if (c.score != kNone) {
            EXPECT_EQ(sent("game_ranking_get", "sc"), std::to_string(c.score));
        }
        EXPECT_EQ(result->Obj_NewSocre->activeSelf(), c.mark);
        EXPECT_EQ(result->Obj_NewSocreEff->activeSelf(), c.mark);
        EXPECT_EQ(profile.getOpenChapter(), c.openAfter);
        EXPECT_EQ(profile.getSelectedChapter(), c.selectedAfter);
        if (c.storedAfter != kNone) {
            // Asks for the chapter that was played, since the opening may have selected another.
            EXPECT_EQ(profile.GetSelectChapterClearStage(c.selected), c.storedAfter);
        }
        EXPECT_EQ(profile.getUserGameAutoSaveCount(), c.autoSavesAfter);
        // The default is true, so a missing entry fails too: the opening must have stored false.
        EXPECT_FALSE(profile.GetPrefBool(QVConfig::USER_GAME_IS_PLAYING, true));
        // Closed so that the next case opens it afresh.
        result->gameObject().SetActive(false);
    }
}

}  // namespace
