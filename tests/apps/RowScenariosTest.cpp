// Every openable chapter row played whole by the bot, from a checkpoint at
// the row's start, by the hero the row is tuned for (ui_harness::TunedHero):
// the bot must win it within the row's frames. The sanitizer build plays
// rows 2, 4 and 8 only, one of each folder's new rooms, as whole runs there
// take minutes each.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "runharness/RunHarness.h"

namespace {

#ifdef VELLMOOR_SANITIZED
const std::vector<int> kRows = {2, 4, 8};
#else
const std::vector<int> kRows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
#endif

class EveryOpenableRow : public testing::TestWithParam<int> {};

TEST_P(EveryOpenableRow, IsWonByTheBotFromACheckpointAtItsStartWithItsTunedHero) {
    const int row = GetParam();
    const run_harness::Scenario* scenario =
        run_harness::FindScenario("row" + std::to_string(row) + "-checkpoint");
    ASSERT_NE(scenario, nullptr);
    run_harness::RunHarness run(*scenario);
    // The hero's hit points as each room is entered, to say where a lost row went wrong.
    std::string entries;
    int32_t room = -1;
    run.onFrame = [&] {
        if (!DB_PlayerGameData::isLoaded) return;
        const BattleMain* battle = DB_PlayerGameData::Ins().BM.get();
        if (!battle || !battle->chapterController || !battle->scHero) return;
        if (battle->chapterController->nowStage == room) return;
        room = battle->chapterController->nowStage;
        entries += " " + std::to_string(room) + ":" +
                   std::to_string(static_cast<int>(battle->scHero->finalStat.hp)) + "/" +
                   std::to_string(static_cast<int>(battle->scHero->finalStat.maxHP)) + "@" +
                   std::to_string(run.frame() / 60) + "s";
    };
    const bool played = run.play();
    bool won = false;
    for (const std::string& l : run.trace().lines()) won = won || l.find(" result won ") != std::string::npos;
    EXPECT_TRUE(played && won) << "row " << row << ", hit points at each room:" << entries << "\n"
                               << run.trace().text();
    EXPECT_EQ(run.trace().violations(), std::vector<std::string>{});
    RecordProperty("rooms", entries);
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryOpenableRow, testing::ValuesIn(kRows));

}  // namespace
