// A purchase that ends part-way: the purchase driver (tools/purchasecrash) buys
// in a child process that stops abruptly at each diagnostic line from the
// store's delivery to its confirmation, as a crash or a killed app would; the
// next start on the same files must grant the goods exactly once and leave the
// purchase confirmed, for every product.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>

#include "platform/MyIAPManager.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kStopped = 250;

struct Launch {
    int exitCode = -1;
    std::string profile;  // what purchases change
    int unconfirmed = -1, lines = -1;
};

// One start of the driver on the folder.
Launch Start(const std::filesystem::path& folder, const std::string& buy, int stopAtLine) {
    // A stopped driver ends with its worker threads unjoined, as a killed app
    // does; the thread sanitizer would report that as a leak and change the
    // exit code, so leaks are not reported for the stopped launches.
    std::string command = stopAtLine > 0 ? "TSAN_OPTIONS=\"${TSAN_OPTIONS:-}:report_thread_leaks=0\" " : "";
    command += std::string("'") + VELLMOOR_PURCHASECRASH + "' --data-dir '" + folder.string() + "'";
    if (!buy.empty()) command += " --buy --product " + buy;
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
    if (std::regex_search(text, m, std::regex(R"(state profile=(\S+) unconfirmed=(\d+) lines=(\d+))"))) {
        launch.profile = m[1];
        launch.unconfirmed = std::stoi(m[2]);
        launch.lines = std::stoi(m[3]);
    }
    return launch;
}

class PurchaseCrashTest : public testing::TestWithParam<std::string_view> {};

TEST_P(PurchaseCrashTest, APurchaseStoppedAtAnyStepIsGrantedOnceAtTheNextStart) {
    const std::string product(GetParam());
    testing_support::TempDirectory folder;
    const Launch untouched = Start(folder / "untouched", "", 0);
    ASSERT_EQ(untouched.exitCode, 0);
    const Launch reference = Start(folder / "reference", product, 0);
    ASSERT_EQ(reference.exitCode, 0);
    ASSERT_EQ(reference.unconfirmed, 0);
    ASSERT_NE(reference.profile, untouched.profile) << "the product grants something";
    ASSERT_GT(reference.lines, 5) << "the flow logs its steps from the delivery on";

    // Every line from the delivery to the confirmation is a stop point.
    for (int stopAt = 1; stopAt <= reference.lines; ++stopAt) {
        SCOPED_TRACE("stopped at line " + std::to_string(stopAt) + " of " + std::to_string(reference.lines));
        const std::filesystem::path files = folder / ("stop-" + std::to_string(stopAt));
        ASSERT_EQ(Start(files, product, stopAt).exitCode, kStopped);
        const Launch next = Start(files, "", 0);
        EXPECT_EQ(next.exitCode, 0);
        EXPECT_EQ(next.profile, reference.profile) << "granted exactly once";
        EXPECT_EQ(next.unconfirmed, 0) << "the purchase is confirmed";
    }
}

// Every product the store sells.
INSTANTIATE_TEST_SUITE_P(EveryProduct, PurchaseCrashTest, testing::ValuesIn(MyIAPManager::PRODUCT_IDS),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

}  // namespace
