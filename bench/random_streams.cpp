// The run stream over a whole long run: 10,000 draws. Each draw must cost the
// same whatever the number of draws already used, because the stream keeps its
// generator between draws instead of replaying from the seed. The per-draw time
// of the last 100 draws (about 10,000 used) must stay within 3 times that of the
// first 100 (about 100 used); the run fails otherwise. The plain replay from the
// seed is timed beside it for scale.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "core/DB_PlayerGameData.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Scene.h"
#include "engine/SeededRandom.h"
#include "platform/OS_Support.h"

namespace {

constexpr int kDraws = 10000;
constexpr int kWindow = 100;
constexpr double kAllowedGrowth = 3.0;

double earlyNanos = 0.0;  // per draw, the first window, over all iterations
double lateNanos = 0.0;   // per draw, the last window

void RunStream10000Draws(benchmark::State& state) {
    engine::MemoryPreferencesStore store;
    engine::MemoryPreferencesStore plain;
    OS_Support::UID = "BENCH";
    DB_PlayerGameData::UseStores(&store, &plain);
    using Clock = std::chrono::steady_clock;
    Clock::duration early{}, late{};
    int64_t windows = 0;
    int64_t sink = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene::reset();
        DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
        profile.setPlayRandomSeed(987654321);
        profile.setPlayRandomUsingCount(0);
        profile.setPlayRandomBeroeUsingCount(0);
        state.ResumeTiming();
        // The first and the last 100 draws are timed as one stretch each.
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kWindow; ++i) sink += profile.RandomSeedPlay(0, 1000);
        early += Clock::now() - start;
        for (int i = kWindow; i < kDraws - kWindow; ++i) sink += profile.RandomSeedPlay(0, 1000);
        const Clock::time_point lateStart = Clock::now();
        for (int i = kDraws - kWindow; i < kDraws; ++i) sink += profile.RandomSeedPlay(0, 1000);
        late += Clock::now() - lateStart;
        ++windows;
    }
    benchmark::DoNotOptimize(sink);
    const double perWindow = static_cast<double>(windows) * kWindow;
    earlyNanos = std::chrono::duration<double, std::nano>(early).count() / perWindow;
    lateNanos = std::chrono::duration<double, std::nano>(late).count() / perWindow;
    state.counters["ns_per_draw_at_100"] = earlyNanos;
    state.counters["ns_per_draw_at_10000"] = lateNanos;
    state.SetItemsProcessed(state.iterations() * kDraws);
    DB_PlayerGameData::UseStores(nullptr, nullptr);
    engine::Scene::reset();
}
BENCHMARK(RunStream10000Draws)->Unit(benchmark::kMicrosecond);

// Reseeding and replaying the used draws for one value, for scale.
void ReplayFromSeed(benchmark::State& state) {
    const auto used = state.range(0);
    int64_t sink = 0;
    for (auto _ : state) {
        engine::SeededRandom generator(987654321);
        for (int64_t i = 0; i < used; ++i) generator.nextInt(0, 1000);
        sink += generator.nextInt(0, 1000);
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(ReplayFromSeed)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (earlyNanos <= 0.0) {
        std::printf("random streams: growth not checked (the run-stream benchmark was filtered out)\n");
        return 0;
    }
    const double growth = lateNanos / earlyNanos;
    std::printf(
        "random streams: %.1f ns per run-stream draw at 100 used draws, %.1f ns at 10,000 (%.2fx, allowed "
        "%.1fx)\n",
        earlyNanos, lateNanos, growth, kAllowedGrowth);
    if (growth > kAllowedGrowth) {
        std::printf("random streams: FAILED, the cost per draw grows with the draws used\n");
        return 1;
    }
    return 0;
}
