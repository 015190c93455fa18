// A whole run: the scenario "chapter0-fresh" played headless by the run
// harness's bot, from the title through the lobby, the run and its result
// back to the lobby, on the fixed step of 1/60 s with the local game server.
// Three figures are checked, each at the median of the repetitions:
//   - the speed (game time over real time): at least 500 ×;
//   - the process's peak resident memory: at most 40 MiB;
//   - the cost of every frame (the scene's step, from its input to its
//     drawing): none above a tenth of a 60 Hz frame, for a phone's core is
//     several times slower than this machine's. The median frame, the 99th
//     percentile and the slowest are shown with their frame numbers and what
//     was happening, so a hitch shows where it is.
// The run fails when a figure misses, or when the run cannot be trusted: the
// scenario did not play out (back in the lobby after a result), no result
// was shown, or an invariant of the trace broke. Frames are the harness's
// own count, over every process of the scenario, numbered as the trace is.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/DB_PlayerGameData.h"
#include "engine/Scene.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUpPlayingResult.h"
#include "run/StageController.h"
#include "runharness/RunHarness.h"
#include "runharness/RunScenario.h"

namespace {

constexpr double kLeastSpeed = 500.0;
constexpr double kMostMiB = 40.0;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMostFrameMs = 1000.0 * kFrameSeconds / 10.0;
constexpr int kRepetitions = 5;
constexpr size_t kShownLines = 40;

using Clock = std::chrono::steady_clock;

// The scene's step is timed by two systems of its own at both ends of the
// frame: the first to take the input and the last to draw. The harness's
// own work around a frame (the network wait, the trace, the bot) is not the
// game's and stays out.
Clock::time_point stepStart;
double stepMs = 0;
struct StepStart final : engine::SceneSystem {
    explicit StepStart(engine::Scene&) {}
    int order() const override { return std::numeric_limits<int>::min(); }
    void onInput() override { stepStart = Clock::now(); }
};
struct StepEnd final : engine::SceneSystem {
    explicit StepEnd(engine::Scene&) {}
    int order() const override { return std::numeric_limits<int>::max(); }
    void onRender() override {
        stepMs = std::chrono::duration<double, std::milli>(Clock::now() - stepStart).count();
    }
};

// What a player saw in the frame just played, written into `out`, whose
// storage is kept from frame to frame: the bench's own work stays small.
void Happening(const run_harness::RunHarness& run, bool& wasRunning, std::string& out) {
    const engine::Scene& scene = run.ui().scene();
    const PopUpPlayingResult* result = scene.FindObjectOfType<PopUpPlayingResult>(true);
    if (result && result->gameObject().activeInHierarchy()) {
        out = "the result";
        return;
    }
    const BattleMain* battle = DB_PlayerGameData::isLoaded ? DB_PlayerGameData::Ins().BM.get() : nullptr;
    const bool running = battle && battle->gameObject().activeSelf() && battle->chapterController;
    const bool starting = running && !wasRunning;
    wasRunning = running;
    if (starting) {
        out = "laying out the chain";
        return;
    }
    if (running) {
        const ChapterController& chain = *battle->chapterController;
        if (const StageController* room = chain.GetStage(chain.nowStage)) {
            std::array<char, 12> digits{};
            auto number = [&](int32_t n) {
                out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr);
            };
            out = room->isBossStage ? "the boss room " : "room ";
            number(chain.nowStage);
            out += ", ";
            number(room->iEnemyTotalCount);
            out += " fighter(s)";
            return;
        }
        out = "the run";
        return;
    }
    out = run.lobbyShown() ? "the lobby" : "the title";
}

struct Frame {
    double ms = 0;  // the median over the repetitions
    std::string what;
};

struct Figures {
    bool done = false;
    long long frames = 0;
    int processes = 0;
    size_t violations = 0;
    std::vector<std::string> trace;
    // Kept small, so the bench's own records barely show in the memory it
    // measures: per repetition, each frame's cost (frame n at n - 1); per
    // frame, what was happening, as an index into the distinct happenings.
    std::vector<std::vector<float>> costs;
    std::vector<uint16_t> what;
    std::vector<std::string> happenings;

    void record(long long frame, float ms, const std::string& happening) {
        std::vector<float>& mine = costs.back();
        if (mine.size() + 1 != static_cast<size_t>(frame)) return;  // frames come one by one from 1
        mine.push_back(ms);
        auto known = std::find(happenings.begin(), happenings.end(), happening);
        if (known == happenings.end()) known = happenings.insert(known, happening);
        if (what.size() < mine.size()) what.push_back(static_cast<uint16_t>(known - happenings.begin()));
    }
};
Figures figures;

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The resident memory now, by where it lies: the program's own file, the
// shared libraries, and the rest (heap, stacks, anonymous maps).
struct Resident {
    double program = 0, libraries = 0, rest = 0;
};
Resident ResidentNow() {
    Resident r;
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    std::ifstream maps("/proc/self/smaps");
    std::string line, mapping;
    while (std::getline(maps, line)) {
        // A mapping's line, "start-end perms offset dev inode path", has its
        // first colon after a space; a field's line ("Rss:  12 kB") before one.
        if (line.find(':') > line.find(' ')) {
            const size_t slash = line.find('/');
            mapping = slash == std::string::npos ? std::string() : line.substr(slash);
            continue;
        }
        if (!line.starts_with("Rss:")) continue;
        const double mib = std::stod(line.substr(4)) / 1024.0;
        if (mapping.find(".so") != std::string::npos)
            r.libraries += mib;
        else if (mapping == program)
            r.program += mib;
        else
            r.rest += mib;
    }
    return r;
}

void BM_WholeRun(benchmark::State& state) {
    for (auto _ : state) {
        run_harness::Scenario scenario = *run_harness::FindScenario("chapter0-fresh");
        scenario.scene = [own = scenario.scene](engine::Scene& scene) {
            if (own) own(scene);
            scene.system<StepStart>();
            scene.system<StepEnd>();
        };
        run_harness::RunHarness run(scenario);
        bool wasRunning = false;
        std::string happening;
        figures.costs.emplace_back().reserve(figures.what.size());
        run.onFrame = [&] {
            Happening(run, wasRunning, happening);
            figures.record(run.frame(), static_cast<float>(stepMs), happening);
        };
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
BENCHMARK(BM_WholeRun)->Iterations(1)->Repetitions(kRepetitions)->Unit(benchmark::kSecond);

void ShowFrame(const char* which, const Frame& frame, long long number) {
    std::printf("whole run: %-16s %.3f ms, frame %lld (%s)\n", which, frame.ms, number, frame.what.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 2;
    const std::optional<double> real = reporter.median("BM_WholeRun");
    if (!real) return 0;  // filtered out
    const double gameSeconds = static_cast<double>(figures.frames) * kFrameSeconds;
    const double speed = *real > 0 ? gameSeconds / *real : 0;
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

    // Each frame at its median over the repetitions, then ranked.
    std::vector<std::pair<long long, Frame>> frames;
    std::vector<float> costs;
    for (size_t i = 0; i < figures.what.size(); ++i) {
        costs.clear();
        for (const std::vector<float>& repetition : figures.costs)
            if (i < repetition.size()) costs.push_back(repetition[i]);
        std::sort(costs.begin(), costs.end());
        frames.push_back(
            {static_cast<long long>(i) + 1, {costs[costs.size() / 2], figures.happenings[figures.what[i]]}});
    }
    std::sort(frames.begin(), frames.end(),
              [](const auto& a, const auto& b) { return a.second.ms < b.second.ms; });
    const bool framesShown = !frames.empty();
    double slowestMs = 0, stepsMs = 0;
    for (const auto& [number, frame] : frames) stepsMs += frame.ms;
    if (framesShown) {
        std::printf(
            "whole run: the frames' steps take %.2f s of the %.2f s (the rest: the process's start, "
            "the harness's network waits, trace and bot)\n",
            stepsMs / 1000.0, *real);
        const auto& median = frames[frames.size() / 2];
        const auto& p99 = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        const auto& slowest = frames.back();
        slowestMs = slowest.second.ms;
        ShowFrame("median frame", median.second, median.first);
        ShowFrame("99th percentile", p99.second, p99.first);
        ShowFrame("slowest frame", slowest.second, slowest.first);
        std::printf("whole run: frames above %.2f ms:", kMostFrameMs);
        size_t above = 0;
        for (auto it = frames.rbegin(); it != frames.rend() && it->second.ms > kMostFrameMs; ++it)
            if (++above <= 8)
                std::printf(" %lld (%.2f ms, %s)", it->first, it->second.ms, it->second.what.c_str());
        std::printf(above > 8 ? " and %zu more\n" : above == 0 ? " none\n" : "\n", above - 8);
    }

    const Resident now = ResidentNow();
    const double peak = PeakMiB();
    std::printf(
        "whole run: peak resident memory %.1f MiB (at most %.0f MiB); now %.1f MiB: the program %.1f, "
        "shared libraries %.1f, heap and the rest %.1f\n",
        peak, kMostMiB, now.program + now.libraries + now.rest, now.program, now.libraries, now.rest);
    if (!trusted) {
        // Where it stopped or went wrong, so the run can be read.
        const size_t from = figures.trace.size() > kShownLines ? figures.trace.size() - kShownLines : 0;
        for (size_t i = from; i < figures.trace.size(); ++i) std::printf("  %s\n", figures.trace[i].c_str());
    }
    return trusted && framesShown && speed >= kLeastSpeed && peak <= kMostMiB && slowestMs <= kMostFrameMs
               ? 0
               : 1;
}
