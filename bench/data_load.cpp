// Loading tree files: parsing, checking and building a 2,000-object tree from
// a cold library (a screen-sized scene file), and instantiating a cached
// 50-object template 1,000 times (a burst of effects or inventory cells).
// Every object carries a component with six fields, one of them a reference.
// Medians of 15 runs are reported. Expectation on a desktop core: the cold
// 2,000-object load under 50 ms, the 1,000 instances under 100 ms; the run
// fails above those.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/data/DataLibrary.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr double kColdTreeLimitSeconds = 0.050;
constexpr double kInstancesLimitSeconds = 0.100;

struct BenchCell : engine::Component {
    int iCount = 0;
    float fSpeed = 0;
    std::string sLabel;
    engine::Vec3 offset;
    std::vector<int> codes;
    engine::Ref<engine::GameObject> parentRef;
};

const auto kBenchCellData = engine::data::ComponentClass<BenchCell>("BenchCell")
                                .field("iCount", &BenchCell::iCount)
                                .field("fSpeed", &BenchCell::fSpeed)
                                .field("sLabel", &BenchCell::sLabel)
                                .field("offset", &BenchCell::offset)
                                .field("codes", &BenchCell::codes)
                                .field("parentRef", &BenchCell::parentRef);

// Object i of a tree of `count`, eight children to a node, breadth first.
Json makeNode(int i, int count) {
    Json n = {{"name", "N" + std::to_string(i)}, {"transform", {{"position", {i % 13, i % 7, 0}}}}};
    if (i > 0)
        n["components"] = Json::array({{{"class", "BenchCell"},
                                        {"iCount", i},
                                        {"fSpeed", 1.5},
                                        {"sLabel", "cell"},
                                        {"offset", {1, 2, 3}},
                                        {"codes", {20101, 20102, 20103}},
                                        {"parentRef", ".."}}});
    for (int c = 8 * i + 1; c <= 8 * i + 8 && c < count; ++c) n["children"].push_back(makeNode(c, count));
    return n;
}

Json makeTree(int count) {
    return {{"version", 1}, {"root", makeNode(0, count)}};
}

const fs::path& benchFolder() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("vellmoor-bench-data-" + std::to_string(::getpid()));
        fs::create_directories(p / "templates/Bench");
        std::ofstream(p / "templates/Bench/Big.json") << makeTree(2000).dump();
        std::ofstream(p / "templates/Bench/Cell.json") << makeTree(50).dump();
        return p;
    }();
    return folder;
}

void ColdLoad2000(benchmark::State& state) {
    engine::Scene scene;
    for (auto _ : state) {
        engine::data::DataLibrary library(benchFolder().string());
        engine::GameObject* root = library.instantiate("Bench/Big", scene);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        scene.DestroyImmediate(root);
        scene.Step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(ColdLoad2000)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void Instantiate50x1000(benchmark::State& state) {
    engine::Scene scene;
    engine::data::DataLibrary library(benchFolder().string());
    library.install(scene);
    std::vector<engine::GameObject*> made(1000);
    for (auto _ : state) {
        for (auto& o : made) o = scene.Instantiate("Bench/Cell");
        state.PauseTiming();
        for (auto* o : made) scene.DestroyImmediate(o);
        scene.Step(1.0f / 60);  // a frame drops the scene's handles to the destroyed components
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate50x1000)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 1;
    std::error_code ignored;
    fs::remove_all(benchFolder(), ignored);

    int status = 0;
    auto report = [&](const char* name, const char* what, double limit) {
        const std::optional<double> median = reporter.median(name);
        if (!median) return;
        bool ok = *median <= limit;
        std::printf("data load: %s median %.2f ms (limit %.0f ms)%s\n", what, *median * 1e3, limit * 1e3,
                    ok ? "" : " FAILED");
        if (!ok) status = 1;
    };
    report("ColdLoad2000", "load and build of a 2,000-object tree", kColdTreeLimitSeconds);
    report("Instantiate50x1000", "1,000 instances of a 50-object template", kInstancesLimitSeconds);
    return status;
}
