// The run harness: the game started as ./play starts it, frame by frame on a
// scenario, with the event trace read from the screen and the store's saves.
// Given a scenario, when it is played twice, then both traces are the same
// line for line; a killed process leaves its store as the last save left it;
// and the trace of a run from the lobby into its first room matches its golden
// file (the rooms here are stand-ins built in code to the room contract, since
// the trace must not wait for the game's own rooms); and the developer clock
// keys move the game's and the server's clocks once each, as in ./play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/input/InputSystem.h"
#include "local/LocalGameServer.h"
#include "runharness/GoldenFile.h"
#include "runharness/RunBot.h"
#include "runharness/RunHarness.h"
#include "server/DeveloperClockKeys.h"
#include "server/QVServerAction.h"
#include "support/RoomChainFixture.h"

namespace {

using run_harness::RunHarness;
using run_harness::Scenario;
using run_harness::ScriptStep;

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// The frame of the last line holding the text, or -1.
int64_t FrameOf(const std::vector<std::string>& lines, const std::string& part) {
    for (auto l = lines.rbegin(); l != lines.rend(); ++l)
        if (l->find(part) != std::string::npos) return std::stoll(l->substr(1, l->find(' ')));
    return -1;
}

// Stand-in rooms for every stage path of chapter row 0: two sleeping monsters
// in each, none of which fights.
void StandInRooms(engine::Scene& scene) {
    const Chapter& chapter = DB_Chapter::Ins().CHAPTER.at(0);
    for (const std::string& stagePath : chapter.chapterStagePath) {
        const std::string path = stagePath + "_A";
        const std::string name = path.substr(path.rfind('/') + 1);
        scene.registerTemplate(path, [name](engine::Scene& s, engine::GameObject* parent) {
            return testing_support::RoomChainTest::BuildRoom(s, parent, name, {.monsters = 2});
        });
    }
}

// From a fresh account: the bot taps play; the scenario ends a second after the
// first room to fight (room 1; room 0 is where the hero starts) started.
Scenario FirstRoom() {
    Scenario s;
    s.name = "first-room-standins";
    s.generalSeed = 7;
    s.scene = StandInRooms;
    s.room = run_harness::RoomPlay::Stand;
    s.maxFrames = int64_t{60} * 60 * 2;
    s.done = [](const RunHarness& run) {
        const int64_t started = FrameOf(run.trace().lines(), " room 1 started");
        return started >= 0 && run.frame() >= started + 60;
    };
    return s;
}

// The scenario played twice in this process: each must play out with no
// broken invariant, and the second trace must equal the first.
std::vector<std::string> PlayedTwice(const Scenario& s) {
    std::vector<std::string> traces[2];
    for (auto& trace : traces) {
        RunHarness run(s);
        EXPECT_TRUE(run.play()) << run.trace().text();
        EXPECT_TRUE(run.trace().violations().empty()) << run.trace().text();
        trace = run.trace().lines();
    }
    EXPECT_EQ(run_harness::FirstDifference(traces[0], traces[1], "the first run", "the second"), "");
    return traces[0];
}

TEST(RunHarnessTest, ALobbyBootIsTheSameTwiceInOneProcessAndNeedsNoServerToReachTheLobby) {
    for (const char* name : {"lobby", "lobby-offline"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> trace = PlayedTwice(*run_harness::FindScenario(name));
        EXPECT_TRUE(Contains(trace, "lobby ready"));
        EXPECT_TRUE(Contains(trace, " save ")) << "a new account saves its goods";
    }
}

TEST(RunHarnessTest, AKillKeepsTheLastSaveAndLosesWhatWasNotSavedYet) {
    Scenario s = *run_harness::FindScenario("lobby");
    RunHarness run(s);
    ASSERT_TRUE(run.boot());
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    profile.SetPrefInt(QVConfig::USER_GAME_IS_PLAYING_STAGE, 3);  // saved at once
    profile.DeletePref(QVConfig::USER_GAME_IS_PLAYING_STAGE);     // waits for the next save
    run.kill();
    EXPECT_FALSE(run.running());
    ASSERT_TRUE(run.restart());
    EXPECT_EQ(run.processes(), 2);
    EXPECT_EQ(DB_PlayerGameData::Ins().GetPrefInt(QVConfig::USER_GAME_IS_PLAYING_STAGE, -1), 3)
        << "the deletion was never saved";
    EXPECT_TRUE(Contains(run.trace().lines(), "save USER_GAME_IS_PLAYING_STAGE=3"));
    EXPECT_TRUE(Contains(run.trace().lines(), "process killed"));
}

TEST(RunHarnessTest, AScriptedKillRestartsTheGameOnTheSameAccount) {
    Scenario s = *run_harness::FindScenario("lobby");
    s.script = {{.frame = 0, .kind = ScriptStep::Kind::Kill}};
    s.done = [](const RunHarness& run) { return run.processes() == 2 && run.lobbyShown(); };
    RunHarness run(s);
    ASSERT_TRUE(run.boot());
    const std::string account = DB_PlayerGameData::AccountKey("");
    ASSERT_TRUE(run.play());
    EXPECT_EQ(run.processes(), 2);
    EXPECT_EQ(DB_PlayerGameData::AccountKey(""), account) << "the known device signs in to its account";
}

TEST(RunHarnessTest, ARunFromTheLobbyIntoItsFirstRoomMatchesItsGoldenTrace) {
    const std::vector<std::string> trace = PlayedTwice(FirstRoom());
    EXPECT_TRUE(Contains(trace, "run start NORMAL stage 0"));
    EXPECT_TRUE(Contains(trace, "save USER_ACTIONPOINT=")) << "a new run pays its points";
    EXPECT_EQ(
        run_harness::CompareWithGolden(trace, run_harness::GoldenFolder() / "first-room-standins.trace"), "");
}

TEST(RunHarnessTest, ARunKilledInItsFirstRoomContinuesFromItsCheckpointForNoPoints) {
    Scenario s = FirstRoom();
    s.name = "kill-and-continue-standins";
    s.savedRun = run_harness::SavedRunChoice::Continue;
    s.script = {{.frame = 200, .kind = ScriptStep::Kind::Kill}};
    s.done = [](const RunHarness& run) {
        return run.processes() == 2 && run.playShown() &&
               FrameOf(run.trace().lines(), " room 1 started") > 200 && run.frame() > 420;
    };
    int32_t pointsBeforeTheRun = 0;
    s.profile = [&](DB_PlayerGameData& profile) { pointsBeforeTheRun = profile.getActionPoint(); };
    RunHarness run(s);
    ASSERT_TRUE(run.play()) << run.trace().text();
    EXPECT_TRUE(run.trace().violations().empty()) << run.trace().text();
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    EXPECT_EQ(profile.getActionPoint(), pointsBeforeTheRun - 5) << "only the new run paid";
    EXPECT_EQ(profile.PlayCnt(), 1) << "a continued run is not a new play";
    EXPECT_TRUE(Contains(run.trace().lines(), "bot tapped Button_Ok")) << "the bot chose to continue";
    EXPECT_EQ(run_harness::CompareWithGolden(
                  run.trace().lines(), run_harness::GoldenFolder() / "kill-and-continue-standins.trace"),
              "");
}

TEST(RunHarnessTest, TheDeveloperClockKeysMoveTheGameAndTheServerOnceEach) {
    RunHarness run(*run_harness::FindScenario("lobby"));
    ASSERT_TRUE(run.boot());
    engine::Scene& scene = run.ui().scene();
    auto* keys = scene.findSystem<DeveloperClockKeys>();
    ASSERT_NE(keys, nullptr);
    const auto serverNow = [&] {
        return QVServerAction::ParseServerDateTime(run.server()->HandleClock().body).value_or(0);
    };
    // The two clocks and the frames played, when the last press has been taken.
    struct Clocks {
        double game;
        int64_t server;
        int64_t frame;
    };
    const auto read = [&] { return Clocks{engine::wallClock().utcSeconds(), serverNow(), run.frame()}; };
    const auto press = [&](int key) {
        scene.system<engine::InputSystem>().pushKey(key);
        run.frames(2);
        for (int i = 0; i < 60 && keys->moving(); ++i) run.frames(1);
        run.frames(2);  // and the server time fetched after it
        return read();
    };
    const Clocks start = read();
    ASSERT_LE(start.server - static_cast<int64_t>(start.game), 1);
    struct Step {
        int key;
        double seconds;
    };
    Clocks last = start;
    for (const Step step :
         {Step{DeveloperClockKeys::HOUR_KEY, 3'600}, Step{DeveloperClockKeys::DAY_KEY, 86'400}}) {
        SCOPED_TRACE(step.seconds);
        const Clocks now = press(step.key);
        const double played = static_cast<double>(now.frame - last.frame) / 60;
        EXPECT_NEAR(now.game - last.game, step.seconds + played, 1e-3) << "the game's clock";
        EXPECT_NEAR(static_cast<double>(now.server - last.server), step.seconds + played, 1.0)
            << "the server's clock";
        last = now;
    }
}

TEST(RunHarnessTest, TheFirstDifferenceIsShownWithTheLinesBeforeIt) {
    const std::vector<std::string> a = {"f1 a", "f2 b", "f3 c", "f4 d"};
    const std::vector<std::string> b = {"f1 a", "f2 b", "f3 x", "f4 d"};
    EXPECT_EQ(
        run_harness::FirstDifference(a, b, "golden", "run"),
        "first difference at line 3 (golden has 4 lines, run 4):\n  f1 a\n  f2 b\n- f3 c\n+ f3 x\n  f4 d\n");
    EXPECT_EQ(run_harness::FirstDifference(a, {"f1 a"}, "golden", "run"),
              "first difference at line 2 (golden has 4 lines, run 1):\n  f1 a\n- f2 b\n+ (end of run)\n");
    EXPECT_EQ(run_harness::FirstDifference(a, a, "golden", "run"), "");
}

}  // namespace
