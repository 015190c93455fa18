// One profile write as the game makes it (set one value, save at once) on the
// SQLite store, against the simple alternative of rewriting a whole 200-key
// file through a temporary file, fsync and rename on every save. The store must
// be at least 20 times faster; the run fails otherwise.
//
// Files are made in a fresh folder under the current folder (bench/run runs
// from the build tree), so the test measures the real disk, not a tmpfs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "BenchSupport.h"
#include "engine/SqlitePreferencesStore.h"

namespace {

constexpr double kRequiredRatio = 20.0;
constexpr int kKeys = 200;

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

void RewriteWholeFileWithFsync(benchmark::State& state) {
    const std::filesystem::path file = benchFolder() / "preferences.txt";
    const std::filesystem::path temp = benchFolder() / "preferences.txt.tmp";
    std::map<std::string, std::string> values;
    for (int i = 0; i < kKeys; ++i) values[keyName(i)] = std::to_string(i);
    int value = 0;
    for (auto _ : state) {
        values[keyName(value % kKeys)] = std::to_string(value);
        std::string text;
        for (const auto& [key, v] : values) text += key + "=" + v + "\n";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), file.c_str()) != 0) {
            state.SkipWithError("rewrite failed");
            break;
        }
        ++value;
    }
}
BENCHMARK(RewriteWholeFileWithFsync)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 1;
    std::error_code ignored;
    std::filesystem::remove_all(benchFolder(), ignored);

    const std::optional<double> store = reporter.median("StoreSetAndSave");
    const std::optional<double> rewrite = reporter.median("RewriteWholeFileWithFsync");
    if (!store || !rewrite) {
        std::printf("preferences store: ratio not checked (a benchmark was filtered out or failed)\n");
        return 0;
    }
    const double ratio = *rewrite / *store;
    std::printf(
        "preferences store: set+save %.1f us, rewrite+fsync+rename %.1f us, %.1fx faster (needs %.0fx)\n",
        *store * 1e6, *rewrite * 1e6, ratio, kRequiredRatio);
    if (ratio < kRequiredRatio) {
        std::printf("preferences store: FAILED, below the required ratio\n");
        return 1;
    }
    return 0;
}
