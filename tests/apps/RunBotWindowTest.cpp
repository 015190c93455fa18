// The bot's run drawn in a desktop window, as runbot --window shows it: a
// room being fought and the result are written as PNGs (for a person to look
// at) and neither is blank. Needs a display; tests/screenshot_test.sh runs it
// under a virtual one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/device/FrameDriver.h"
#include "runharness/RunHarness.h"
#include "runharness/WindowView.h"
#include "support/NotBlank.h"

namespace {

using testing_support::ExpectNotBlank;

TEST(RunBotWindowTest, ARoomAndTheResultOfABotRunAreDrawnInTheWindow) {
    if (!engine::displayAvailable()) GTEST_SKIP() << "no display";
    const std::string room = std::string(VELLMOOR_BINARY_DIR) + "/runbot_room.png";
    const std::string result = std::string(VELLMOOR_BINARY_DIR) + "/runbot_result.png";
    std::remove(room.c_str());
    std::remove(result.c_str());

    // The short lost run: two rooms fought, then the result.
    run_harness::RunHarness run(*run_harness::FindScenario("chapter0-lost"));
    run_harness::WindowView view;
    ASSERT_TRUE(view.open());
    int64_t fighting = -1, resultOpen = -1;
    bool roomShot = false, resultShot = false;
    size_t read = 0;  // trace lines looked at
    run.onFrame = [&] {
        view.show(run.ui().scene());
        for (const auto& lines = run.trace().lines(); read < lines.size(); ++read)
            if (fighting < 0 && lines[read].find(" room 2 started") != std::string::npos)
                fighting = run.frame();
        if (resultOpen < 0 && run.trace().resultsShown() > 0) resultOpen = run.frame();
        // The hero a second into the room; the result once its loot is laid out.
        if (!roomShot && fighting >= 0 && run.frame() == fighting + 60) roomShot = view.capture(room);
        if (!resultShot && resultOpen >= 0 && run.frame() == resultOpen + 60)
            resultShot = view.capture(result);
        view.present(false);
    };
    ASSERT_TRUE(run.play()) << run.trace().text();
    ASSERT_TRUE(roomShot && resultShot) << run.trace().text();
    ExpectNotBlank(room);
    ExpectNotBlank(result);
}

// The whole chapter-1 run in the window, with a picture of each popup it
// opens: the trace line that shows it opening (its `nth`), and how many
// frames later the popup is laid out (the wheel stopped, the cards dealt, the
// result's loot counted up). The bot answers the resurrection offer on the
// frame it opens, so that one is taken as it opens. The window draws every
// sixth frame (and each frame pictured): drawn whole, the run's four minutes
// of play take several under the virtual display's software renderer.
struct PopupShot {
    std::string file;  // runbot_full_<file>.png beside the build
    std::string line;
    int nth;
    int64_t after;
};

TEST(RunBotWindowTest, EachPopupOfAWholeChapterOneRunIsDrawnInTheWindow) {
    if (!engine::displayAvailable()) GTEST_SKIP() << "no display";
    const std::vector<PopupShot> shots = {
        {"roulette", " loot 100000000:0x", 1, 10},
        {"blessing", "popup open PopUp_PlayingSkill", 1, 60},
        {"pause", "popup open PopUp_PlayingPauge", 1, 30},
        {"levelup", "popup open PopUp_PlayingSkill", 2, 60},
        {"resurrection", "popup open PopUpResurrection", 1, 0},
        {"result", "popup open PopUpPlayingResult", 1, 110},
        {"grant", "screen lobby", 2, 40},
    };
    constexpr int64_t kStride = 6;
    const auto path = [](const PopupShot& shot) {
        return std::string(VELLMOOR_BINARY_DIR) + "/runbot_full_" + shot.file + ".png";
    };
    for (const PopupShot& shot : shots) std::remove(path(shot).c_str());

    run_harness::RunHarness run(*run_harness::FindScenario("chapter1-full"));
    run_harness::WindowView view;
    ASSERT_TRUE(view.open());
    std::vector<int> seen(shots.size(), 0);
    std::vector<int64_t> due(shots.size(), -1);  // the frame to picture
    std::vector<bool> taken(shots.size(), false);
    size_t read = 0;  // trace lines looked at
    run.onFrame = [&] {
        for (const auto& lines = run.trace().lines(); read < lines.size(); ++read)
            for (size_t i = 0; i < shots.size(); ++i)
                if (lines[read].find(shots[i].line) != std::string::npos && ++seen[i] == shots[i].nth)
                    due[i] = run.frame() + shots[i].after;
        const bool pictured = std::find(due.begin(), due.end(), run.frame()) != due.end();
        if (!pictured && run.frame() % kStride != 0) return;
        view.show(run.ui().scene());
        for (size_t i = 0; i < shots.size(); ++i)
            if (!taken[i] && due[i] == run.frame()) taken[i] = view.capture(path(shots[i]));
        view.present(false);
    };
    ASSERT_TRUE(run.play()) << run.trace().text();
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_TRUE(taken[i]) << shots[i].file;
        ExpectNotBlank(path(shots[i]));
    }
}

}  // namespace
