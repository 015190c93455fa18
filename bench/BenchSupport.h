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

}  // namespace bench_support
