// What the two executables tell a person who starts them: the options, a
// missing or bad value, the headless run, and each way the game server can
// fail, one line each.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/LoopbackPort.h"
#include "support/TempDirectory.h"

namespace {

// What one finished run leaves behind. The tests judge a program by this alone: its exit code and
// the text it printed.
struct Outcome {
    // Stays -1 when the pipe can't be opened, and is -1 again when the shell didn't exit normally,
    // so neither case can pass for the 0 or 2 that the tests expect.
    int code = -1;
    std::string output;  // stdout and stderr together

    // Counts matches rather than just finding one, so a test can tell a message printed once from
    // one that repeats.
    int count(const std::string& part) const {
        int n = 0;
        // The search resumes one character after the last match, so overlapping matches count too:
        // "aa" is found twice in "aaa".
        for (size_t p = output.find(part); p != std::string::npos; p = output.find(part, p + 1)) ++n;
        return n;
    }
};

// Runs an executable of the build with `args` (shell words), without a display
// or a server address from the environment, on a data folder of its own.
Outcome RunProgram(const std::string& program, const std::string& args, const std::filesystem::path& data) {
    // The folder and program path are quoted and so must hold no single quote, while `args` is
    // left bare for the shell to split: `--frames ten` arrives as two words and `''` as one empty
    // word. Input from /dev/null gives a program that reads it end of file instead of a wait.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u VELLMOOR_SERVER_URL VELLMOOR_DATA_DIR='" + data.string() +
        "' '" + VELLMOOR_BINARY_DIR + "/apps/" + program + "' " + args + " 2>&1 </dev/null";
    Outcome out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    // Reads until end of file before closing, since a pipe closed early could stop a program that
    // is still writing. Appending exactly n bytes needs no terminator in the buffer.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.output.append(buffer, n);
    const int status = pclose(pipe);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// Each test gets a new fixture and so its own data folder, but all the runs within one test share
// it, so an earlier run can affect a later one.
class LaunchMessagesTest : public testing::Test {
  protected:
    Outcome game(const std::string& args) { return RunProgram("vellmoor", args, data.path()); }
    testing_support::TempDirectory data;
};

TEST_F(LaunchMessagesTest, HelpListsEveryOption) {
    const Outcome help = game("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--server", "--check-data", "--headless", "--frames", "--screenshot",
                               "--data-dir", "VELLMOOR_DATA_DIR", "VELLMOOR_SERVER_URL"})
        EXPECT_GT(help.count(option), 0) << option;
}

TEST_F(LaunchMessagesTest, AnOptionWithoutItsValueOrWithABadOneIsRefused) {
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--frames", "--frames needs a value"},
        {"--frames ten", "--frames needs a count"},
        {"--screenshot", "--screenshot needs a value"},
        {"--server", "--server needs a value"},
        {"--data-dir", "--data-dir needs a value"},
        {"--no-such-option", "unknown option --no-such-option"},
    };
    for (const auto& c : cases) {
        const Outcome run = game(c.args);
        EXPECT_EQ(run.code, 2) << c.args;
        EXPECT_EQ(run.count(c.says), 1) << c.args << ":\n" << run.output;
        EXPECT_EQ(run.count("running headless"), 0) << c.args << ": the game must not start";
    }
}

TEST_F(LaunchMessagesTest, AHeadlessRunSaysWhyAndHowManyFrames) {
    const Outcome forced = game("--headless --frames 5 --server http://127.0.0.1:9");
    EXPECT_EQ(forced.code, 0);
    EXPECT_EQ(forced.count("running headless (--headless), 5 frames"), 1) << forced.output;
    EXPECT_EQ(forced.count("headless run ended after 5 frames"), 1) << forced.output;

    // No --headless here: RunProgram removes the display variables, and that alone must bring on
    // the headless run. The expected text stops inside the bracket, leaving the rest of the reason
    // free.
    const Outcome noDisplay = game("--frames 3 --server http://127.0.0.1:9");
    EXPECT_EQ(noDisplay.count("running headless (no display"), 1) << noDisplay.output;
    EXPECT_EQ(noDisplay.count("game server http://127.0.0.1:9"), 1) << noDisplay.output;
}

TEST_F(LaunchMessagesTest, EachServerFailureGivesOneLineAndTheGameStillEnds) {
    const testing_support::LoopbackPort refusing(false);
    const Outcome refused = game("--frames 600 --server " + refusing.url());
    EXPECT_EQ(refused.code, 0);
    // One warning in all 600 frames: a failure that printed again would raise the count.
    EXPECT_EQ(refused.count("warning: "), 1) << refused.output;
    EXPECT_EQ(refused.count("a request to the game server " + refusing.url() +
                            "/ failed: couldn't connect to host"),
              1)
        << refused.output;

    // The second start on the data folder waits 30 s on the title before it asks anything.
    const testing_support::LoopbackPort silent(true);
    // At 60 frames a second, 2400 frames are 40 s, which leaves 10 s after the wait on the title.
    const Outcome unanswered = game("--frames 2400 --server " + silent.url());
    EXPECT_EQ(unanswered.code, 0);
    EXPECT_EQ(unanswered.count("warning: "), 1) << unanswered.output;
    EXPECT_EQ(unanswered.count("the game server " + silent.url() + "/ had not answered"), 1)
        << unanswered.output;

    // Plain http leaves the machine only in the clear: refused before anything starts.
    const Outcome insecure = game("--frames 60 --server http://game.example.net");
    EXPECT_EQ(insecure.code, 2);
    EXPECT_EQ(insecure.count("the game server address http://game.example.net/ is refused: Insecure address"),
              1)
        << insecure.output;
    EXPECT_EQ(insecure.count("running headless"), 0);
}

TEST_F(LaunchMessagesTest, TheLocalServerTakesOnlyAPortFrom0To65535) {
    // One past the top, below zero, digits with a tail, no digits, and an empty word, which counts
    // as a missing value.
    for (const char* port : {"65536", "-1", "80x", "eighty", "''"}) {
        const Outcome run = RunProgram("vellmoor-server", std::string("--port ") + port, data.path());
        EXPECT_EQ(run.code, 2) << port;
        EXPECT_EQ(run.count(std::string(port) == "''" ? "--port needs a value"
                                                      : "--port needs a number from 0 to 65535"),
                  1)
            << port << ":\n"
            << run.output;
    }
}

}  // namespace
