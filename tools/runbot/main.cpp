// runbot: plays one scenario of the run harness with its bot, as the tests do,
// and writes what it saw.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runharness/GoldenFile.h"
#include "runharness/RunHarness.h"
#include "runharness/RunScenario.h"
#include "runharness/WindowView.h"

namespace {

// Parses the options, plays one scenario from start to end and turns the outcome into an exit
// code. Options are checked before the harness is built, so a bad one returns 2 without playing a
// frame. During play the harness calls back through onFrame, where the window is fed and the
// screenshot taken. Once play returns, the trace and the broken invariants are read from the
// harness, which must therefore outlive the reporting.
constexpr const char* kUsage =
    "usage: runbot --scenario NAME [options]\n"
    "  --scenario NAME    the scenario to play (--list names them)\n"
    "  --list             list the scenarios and exit\n"
    "  --trace FILE       write the event trace to FILE (- for the standard output)\n"
    "  --screenshot FILE  write a PNG of frame N (with --frames N) and stop there\n"
    "  --frames N         stop after frame N (default: when the scenario is done)\n"
    "  --window           show the frames in a desktop window as the bot plays them\n"
    "  --help             show this text\n"
    "exit code: 0 done, 1 not done in its frames or an invariant broken, 2 bad options\n";

}  // namespace

int main(int argc, char** argv) {
    std::string name, traceFile, screenshot;
    // -1 stands for no --frames; the parser refuses values below 1, so the sign alone tells later
    // code whether a limit was given.
    long long frames = -1;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--list") {
            for (const run_harness::Scenario& s : run_harness::Scenarios())
                std::printf("%-18s %s\n", s.name.c_str(), s.summary.c_str());
            return 0;
        } else if (a == "--window") {
            window = true;
        } else if ((a == "--scenario" || a == "--trace" || a == "--screenshot" || a == "--frames") &&
                   hasValue) {
            // Steps i past the value so the loop doesn't read it as an option. The view a still
            // names the option, which the tests below rely on. The value is taken as it stands, so
            // "--trace --window" names a file "--window".
            const char* v = argv[++i];
            if (a == "--scenario") name = v;
            if (a == "--trace") traceFile = v;
            if (a == "--screenshot") screenshot = v;
            if (a == "--frames") {
                char* end = nullptr;
                frames = std::strtoll(v, &end, 10);
                // An empty value leaves end on its terminator, so it needs its own test. "12x"
                // stops at the x and is refused, as is "0".
                if (*v == '\0' || *end != '\0' || frames < 1) {
                    std::fprintf(stderr, "runbot: --frames needs a whole number above 0\n%s", kUsage);
                    return 2;
                }
            }
        } else {
            std::fprintf(stderr, "runbot: unknown option or missing value: %s\n%s", argv[i], kUsage);
            return 2;
        }
    }
    const run_harness::Scenario* found = run_harness::FindScenario(name);
    if (!found) {
        std::fprintf(stderr, "runbot: no scenario named \"%s\" (--list names them)\n", name.c_str());
        return 2;
    }
    if (!screenshot.empty() && frames < 0) {
        std::fprintf(stderr, "runbot: --screenshot needs --frames N\n");
        return 2;
    }

    // Works on a copy, since found points to a const scenario and the frame limit may replace its
    // maxFrames.
    run_harness::Scenario scenario = *found;
    if (frames > 0) scenario.maxFrames = frames;
    // Later steps only ever raise this to 1, so an early failure survives while the remaining
    // output is still written.
    int code = 0;
    try {
        run_harness::RunHarness run(scenario);
        std::unique_ptr<run_harness::WindowView> view;
        if (window) {
            view = std::make_unique<run_harness::WindowView>();
            if (!view->open()) {
                std::fprintf(stderr, "runbot: no window could open (no display?); playing headless\n");
                view.reset();
            }
        }
        // The window and the screenshot follow the frames through the trace's reads.
        bool closed = false, shot = screenshot.empty();
        run.onFrame = [&] {
            // Read once per frame, before show can set closed. Closing the window doesn't end the
            // run: later frames skip the window, and a screenshot still due then comes from
            // run.ui() instead.
            const bool showing = view && !closed;
            if (showing && !view->show(run.ui().scene())) closed = true;
            if (!shot && run.frame() == frames) {
                shot = true;
                if (showing && !view->capture(screenshot))
                    std::fprintf(stderr, "runbot: cannot write %s\n", screenshot.c_str());
                else if (!showing)
                    run.ui().screenshot(screenshot);
            }
            if (showing) view->present(true);
        };
        const bool done = run.play();
        // Still false when play ended early, for example at frame 80 with --frames 100.
        if (!shot) {
            std::fprintf(stderr, "runbot: the scenario ended before frame %lld; no screenshot\n", frames);
            code = 1;
        }
        if (!traceFile.empty()) {
            if (traceFile == "-")
                std::fputs(run.trace().text().c_str(), stdout);
            else if (!run_harness::WriteLines(run.trace().lines(), traceFile)) {
                std::fprintf(stderr, "runbot: cannot write %s\n", traceFile.c_str());
                code = 1;
            }
        }
        for (const std::string& v : run.trace().violations()) std::fprintf(stderr, "runbot: %s\n", v.c_str());
        // A run cut short by --frames is what was asked for.
        if ((!done && frames < 0) || !run.trace().violations().empty()) code = 1;
        // With --frames 50 and a scenario unfinished by then, this prints "stopped" yet the exit
        // code stays 0 if no invariant broke; without --frames the same outcome gives 1.
        std::printf("runbot: %s %s after %lld frames\n", scenario.name.c_str(), done ? "done" : "stopped",
                    static_cast<long long>(run.frame()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "runbot: %s\n", e.what());
        return 1;
    }
    return code;
}
