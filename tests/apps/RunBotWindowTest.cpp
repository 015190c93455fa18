// The bot's run drawn in a desktop window, as runbot --window shows it: a
// room being fought and the result are written as PNGs (for a person to look
// at) and neither is blank. Needs a display; tests/screenshot_test.sh runs it
// under a virtual one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

}  // namespace
