// A purchase that ends part-way: the purchase driver (tools/purchasecrash) buys
// in a child process that stops abruptly at each diagnostic line from the
// store's delivery to its confirmation, as a crash or a killed app would; the
// next start on the same files must grant the goods exactly once and leave the
// purchase confirmed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "support/TempDirectory.h"

namespace {

constexpr int kStopped = 250;

struct Launch {
    int exitCode = -1;
    int gems = -1, diamond3 = -1, unconfirmed = -1, lines = -1;
};

// One start of the driver on the folder.
Launch Start(const std::filesystem::path& folder, bool buy, int stopAtLine) {
    std::string command =
        std::string("'") + VELLMOOR_PURCHASECRASH + "' --data-dir '" + folder.string() + "'";
    if (buy) command += " --buy";
    if (stopAtLine > 0) command += " --stop-at-line " + std::to_string(stopAtLine);
    command += " --frame-ms 0 2>/dev/null";
    Launch launch;
    std::FILE* out = popen(command.c_str(), "r");
    if (!out) return launch;
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    const int status = pclose(out);
    launch.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::smatch m;
    if (std::regex_search(
            text, m, std::regex(R"(state gems=(-?\d+) diamond_3=(-?\d+) unconfirmed=(\d+) lines=(\d+))"))) {
        launch.gems = std::stoi(m[1]);
        launch.diamond3 = std::stoi(m[2]);
        launch.unconfirmed = std::stoi(m[3]);
        launch.lines = std::stoi(m[4]);
    }
    return launch;
}

TEST(PurchaseCrashTest, APurchaseStoppedAtAnyStepIsGrantedOnceAtTheNextStart) {
    testing_support::TempDirectory folder;
    const Launch untouched = Start(folder / "untouched", false, 0);
    ASSERT_EQ(untouched.exitCode, 0);
    const Launch reference = Start(folder / "reference", true, 0);
    ASSERT_EQ(reference.exitCode, 0);
    ASSERT_EQ(reference.diamond3, 1);
    ASSERT_EQ(reference.unconfirmed, 0);
    ASSERT_EQ(reference.gems, untouched.gems + 1200);
    ASSERT_GT(reference.lines, 5) << "the flow logs its steps from the delivery on";

    // Every line from the delivery to the confirmation is a stop point.
    for (int stopAt = 1; stopAt <= reference.lines; ++stopAt) {
        SCOPED_TRACE("stopped at line " + std::to_string(stopAt) + " of " + std::to_string(reference.lines));
        const std::filesystem::path files = folder / ("stop-" + std::to_string(stopAt));
        ASSERT_EQ(Start(files, true, stopAt).exitCode, kStopped);
        const Launch next = Start(files, false, 0);
        EXPECT_EQ(next.exitCode, 0);
        EXPECT_EQ(next.gems, reference.gems) << "granted exactly once";
        EXPECT_EQ(next.diamond3, 1);
        EXPECT_EQ(next.unconfirmed, 0) << "the purchase is confirmed";
    }
}

}  // namespace
