// A whole run: the scenario "chapter0-fresh" played headless by the run
// harness's bot, from the title through the lobby, the run and its result
// back to the lobby, on the fixed step of 1/60 s with the local game server.
// Two figures are reported: the speed (game time over real time; it must be
// at least 100 ×) and the process's peak resident memory (at most 64 MiB).
// The run fails when either misses, or when the scenario did not play out.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

#include "BenchSupport.h"
#include "runharness/RunHarness.h"
#include "runharness/RunScenario.h"

namespace {

constexpr double kLeastSpeed = 100.0;
constexpr double kMostMiB = 64.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

struct Figures {
    bool done = false;
    long long frames = 0;
    double realSeconds = 0;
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
    std::printf("whole run: %s, %lld frames = %.1f s of game in %.2f s: %.0f x real time (at least %.0f x)\n",
                figures.done ? "played out" : "NOT played out", figures.frames, gameSeconds, *real, speed,
                kLeastSpeed);
    std::printf("whole run: peak resident memory %.1f MiB (at most %.0f MiB)\n", peak, kMostMiB);
    return figures.done && speed >= kLeastSpeed && peak <= kMostMiB ? 0 : 1;
}
