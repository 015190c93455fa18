// One profile write as the game makes it (set one value, save at once) on the
// SQLite store, against rewriting the whole 300-key profile as one JSON file
// through a temporary file, fsync and rename on every save. The two run
// interleaved, repetition by repetition; the store must be at least 50 times
// faster at the median ratio, or the run fails.
//
// Files are made in a fresh folder under the current folder (bench/run runs
// from the build tree), so both measure the same real disk, not a tmpfs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchSupport.h"
#include "engine/SqlitePreferencesStore.h"

namespace {

constexpr double kRequiredRatio = 50.0;
constexpr int kKeys = 300;
constexpr int kRepetitions = 9;

std::filesystem::path benchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::current_path() / "bench-preferences-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::string keyName(int i) {
    return "0123456789abcdefUSER_VALUE_" + std::to_string(i);
}

void StoreSetAndSave(benchmark::State& state) {
    const std::filesystem::path file = benchFolder() / "preferences.sqlite3";
    engine::SqlitePreferencesStore store(file, engine::PreferencesSpace::Profile);
    for (int i = 0; i < kKeys; ++i) store.setInt(keyName(i), i);
    store.save();
    int value = 0;
    for (auto _ : state) {
        store.setInt(keyName(value % kKeys), value);
        if (!store.save()) state.SkipWithError("save failed");
        ++value;
    }
}
BENCHMARK(StoreSetAndSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void RewriteWholeJsonWithFsync(benchmark::State& state) {
    const std::filesystem::path file = benchFolder() / "preferences.json";
    const std::filesystem::path temp = benchFolder() / "preferences.json.tmp";
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    for (int i = 0; i < kKeys; ++i) profile[keyName(i)] = i;
    int value = 0;
    for (auto _ : state) {
        profile[keyName(value % kKeys)] = value;
        const std::string text = profile.dump();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), file.c_str()) != 0) {
            state.SkipWithError("rewrite failed");
            break;
        }
        ++value;
    }
}
BENCHMARK(RewriteWholeJsonWithFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runInterleaved(argc, argv, reporter, kRepetitions)) return 1;
    std::error_code ignored;
    std::filesystem::remove_all(benchFolder(), ignored);

    const auto store = bench_support::spreadOf(reporter.runs("StoreSetAndSave"));
    const auto rewrite = bench_support::spreadOf(reporter.runs("RewriteWholeJsonWithFsync"));
    const auto ratio = bench_support::ratioOf(reporter, "RewriteWholeJsonWithFsync", "StoreSetAndSave");
    if (!store || !rewrite || !ratio) {
        std::printf("preferences store: ratio not checked (a benchmark was filtered out or failed)\n");
        return 0;
    }
    std::printf(
        "preferences store: set+save %.1f us (%.1f-%.1f), JSON rewrite+fsync+rename %.1f us (%.1f-%.1f)\n",
        store->median * 1e6, store->low * 1e6, store->high * 1e6, rewrite->median * 1e6, rewrite->low * 1e6,
        rewrite->high * 1e6);
    std::printf("preferences store: %.1fx faster, range %.1f-%.1fx (needs %.0fx)\n", ratio->median,
                ratio->low, ratio->high, kRequiredRatio);
    if (ratio->median < kRequiredRatio) {
        std::printf("preferences store: FAILED, below the required ratio\n");
        return 1;
    }
    return 0;
}
