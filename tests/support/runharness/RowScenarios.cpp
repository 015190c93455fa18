// The scenarios of the later chapter rows: each row played whole from a
// checkpoint at its start, by the hero the row is tuned for; and whole fresh
// runs of rows 2, 4 and 8 (the first of each chapter folder's new rooms)
// from the lobby, where the bot picks the row through the chapter select.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "harness/TunedHero.h"
#include "runharness/RunScenario.h"

namespace run_harness {

namespace {

// Game time a row may take: each fought room, and the boss's fight.
constexpr int64_t kFramesPerRoom = int64_t{60} * 75;
constexpr int64_t kBossFrames = int64_t{60} * 360;

}  // namespace

void AddRowScenarios(std::vector<Scenario>& all) {
    for (int row = 0; row < 12; ++row) {
        const int32_t rooms = DB_Chapter::StageMaxCount[static_cast<size_t>(row)];
        Scenario s;
        s.name = "row" + std::to_string(row) + "-checkpoint";
        s.summary = "chapter row " + std::to_string(row) +
                    " continued from a checkpoint at its start by the hero it is tuned for, to the result";
        s.savedRun = SavedRunChoice::Continue;
        s.maxFrames = int64_t{60} * 60 + kFramesPerRoom * rooms + kBossFrames;
        s.profile = [row](DB_PlayerGameData& profile) {
            ui_harness::DressHero(profile, row);
            WriteSavedRun(profile, {.hp = ui_harness::TunedMaxHP(profile, row)});
        };
        all.push_back(std::move(s));
    }
    for (int row : {2, 4, 8}) {
        const int32_t rooms = DB_Chapter::StageMaxCount[static_cast<size_t>(row)];
        Scenario s;
        s.name = "row" + std::to_string(row) + "-fresh";
        s.summary = "an account that has opened chapter row " + std::to_string(row) +
                    " picks it in the lobby and plays it from its start to the result, with the row's hero";
        s.maxFrames = int64_t{60} * 60 + kFramesPerRoom * rooms + kBossFrames;
        s.profile = [row](DB_PlayerGameData& profile) {
            ui_harness::DressHero(profile, row);
            profile.setSelectedChapter(0);  // the chapter select brings the row
        };
        s.script = {{.kind = ScriptStep::Kind::PickChapter, .chapter = row}};
        all.push_back(std::move(s));
    }
}

}  // namespace run_harness
