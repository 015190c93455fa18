// Shared by the benchmarks that check a threshold after their runs: each runs
// its benchmarks through a RecordingReporter, then reads the medians back.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench_support {

// Prints as usual (without colour codes when the output is a log) and keeps
// the seconds per iteration of every run, by benchmark name.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0) continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration)
                runs_[name].push_back(seconds);
            else if (run.aggregate_name == "median")
                medianAggregates_[name] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The middle of the recorded runs of `name`, or its median aggregate when
    // only aggregates were reported; nothing when it was filtered out or failed.
    std::optional<double> median(const std::string& name) const {
        if (auto it = runs_.find(name); it != runs_.end()) {
            std::vector<double> sorted = it->second;
            std::sort(sorted.begin(), sorted.end());
            return sorted[sorted.size() / 2];
        }
        if (auto it = medianAggregates_.find(name); it != medianAggregates_.end()) return it->second;
        return std::nullopt;
    }

    // The seconds per iteration of each recorded run of `name`, in the order
    // they ran (one per repetition); empty when it did not run.
    std::vector<double> runs(const std::string& name) const {
        auto it = runs_.find(name);
        return it == runs_.end() ? std::vector<double>{} : it->second;
    }

  private:
    std::map<std::string, std::vector<double>> runs_;
    std::map<std::string, double> medianAggregates_;
};

// Reads the benchmark options and runs every registered benchmark through
// `reporter`. False on an option Google Benchmark does not know.
inline bool runAll(int argc, char** argv, RecordingReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

// Like runAll, with `repetitions` repetitions of every benchmark run in a
// shuffled order, so benchmarks compared with each other share the machine's
// moments alike. Options given on the command line win.
inline bool runInterleaved(int argc, char** argv, RecordingReporter& reporter, int repetitions) {
    std::vector<std::string> defaults = {"--benchmark_enable_random_interleaving=true",
                                         "--benchmark_repetitions=" + std::to_string(repetitions)};
    std::vector<char*> args = {argv[0]};
    for (std::string& option : defaults) args.push_back(option.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    return runAll(static_cast<int>(args.size()), args.data(), reporter);
}

// The middle value and the ends of a set of measurements.
struct Spread {
    double median = 0, low = 0, high = 0;
};

inline std::optional<Spread> spreadOf(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    return Spread{values[values.size() / 2], values.front(), values.back()};
}

// slow / fast, repetition by repetition: runs of the same round share the
// machine's moment, so their ratio is steadier than a ratio of two medians.
inline std::optional<Spread> ratioOf(const RecordingReporter& reporter, const std::string& slow,
                                     const std::string& fast) {
    const std::vector<double> a = reporter.runs(slow), b = reporter.runs(fast);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (b[i] > 0) ratios.push_back(a[i] / b[i]);
    return spreadOf(ratios);
}

}  // namespace bench_support
