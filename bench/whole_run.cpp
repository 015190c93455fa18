// A whole run: the scenario "chapter0-fresh" played headless by the run
// harness's bot, from the title through the lobby, the run and its result
// back to the lobby, on the fixed step of 1/60 s with the local game server.
// Two figures are reported: the speed (game time over real time; it must be
// at least 100 ×) and the process's peak resident memory (at most 64 MiB).
// The run fails when either misses, or when the run cannot be trusted: the
// scenario did not play out (back in the lobby after a result), no result
// was shown, or an invariant of the trace broke. Frames are the harness's
// own count, over every process of the scenario.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "runharness/RunHarness.h"
#include "runharness/RunScenario.h"

namespace {

constexpr double kLeastSpeed = 100.0;
constexpr double kMostMiB = 64.0;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr size_t kShownLines = 40;

struct Figures {
    bool done = false;
    long long frames = 0;
    int processes = 0;
    size_t violations = 0;
    std::vector<std::string> trace;
};
Figures figures;

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_WholeRun(benchmark::State& state) {
    for (auto _ : state) {
        run_harness::RunHarness run(*run_harness::FindScenario("chapter0-fresh"));
        figures.done = run.play();
        figures.frames = run.frame();
        figures.processes = run.processes();
        figures.violations = run.trace().violations().size();
        figures.trace = run.trace().lines();
    }
    const double gameSeconds = static_cast<double>(figures.frames) * kFrameSeconds;
    state.counters["frames"] = static_cast<double>(figures.frames);
    state.counters["game_s"] = gameSeconds;
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_WholeRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 2;
    const std::optional<double> real = reporter.median("BM_WholeRun");
    if (!real) return 0;  // filtered out
    const double gameSeconds = static_cast<double>(figures.frames) * kFrameSeconds;
    const double speed = *real > 0 ? gameSeconds / *real : 0;
    const double peak = PeakMiB();
    // The run's own account of itself: its result line and the rooms it cleared.
    std::string result = "no result";
    int roomsCleared = 0;
    for (const std::string& line : figures.trace) {
        if (const size_t at = line.find(" result "); at != std::string::npos) result = line.substr(at + 1);
        if (line.ends_with(" cleared")) ++roomsCleared;
    }
    const bool trusted = figures.done && figures.violations == 0 && result != "no result";
    std::printf("whole run: %s in %d process(es); %s; %d rooms cleared; %zu invariant violation(s)\n",
                figures.done ? "played out" : "NOT played out", figures.processes, result.c_str(),
                roomsCleared, figures.violations);
    std::printf("whole run: %lld frames = %.1f s of game in %.2f s: %.0f x real time (at least %.0f x)\n",
                figures.frames, gameSeconds, *real, speed, kLeastSpeed);
    std::printf("whole run: peak resident memory %.1f MiB (at most %.0f MiB)\n", peak, kMostMiB);
    if (!trusted) {
        // Where it stopped or went wrong, so the run can be read.
        const size_t from = figures.trace.size() > kShownLines ? figures.trace.size() - kShownLines : 0;
        for (size_t i = from; i < figures.trace.size(); ++i) std::printf("  %s\n", figures.trace[i].c_str());
    }
    return trusted && speed >= kLeastSpeed && peak <= kMostMiB ? 0 : 1;
}
