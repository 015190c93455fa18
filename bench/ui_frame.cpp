// A UI frame on a large screen: a generated scene file of 5,000 widgets under
// one UI root (sliced and simple sprites, labels, buttons with touch areas,
// spinner circles turning), one in ten of them active, as a lobby with its
// hidden panels has. One frame is the scene's step (input, update, late
// update, tweens, the null renderer's walk of every UI root) plus one hit test
// at a point covered by widgets. The frame must stay within 2 % of a 60 Hz
// frame (0.334 ms) on a desktop core; the run fails above that. The load of
// the file (parse, check, build) is reported, without a limit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "BenchSupport.h"
#include "engine/Scene.h"
#include "engine/data/DataLibrary.h"
#include "engine/input/InputSystem.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr int kWidgets = 5000;
constexpr int kPerPanel = 100;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kFrameLimitSeconds = kFrameSeconds * 0.02;

// Widget i: a kind by i mod 5, placed on a grid within its panel; every tenth shows.
Json makeWidget(int i) {
    const float x = static_cast<float>((i % 10) * 120 - 540),
                y = static_cast<float>(((i / 10) % 10) * 64 - 290);
    Json w = {
        {"name", "W" + std::to_string(i)}, {"transform", {{"position", {x, y}}}}, {"active", i % 10 == 0}};
    Json sprite = {{"class", "UISprite"},
                   {"sprite", {{"atlas", "Bench"}, {"sprite", i % 2 ? "frame" : "icon"}}},
                   {"width", 110},
                   {"height", 56},
                   {"depth", i % 7}};
    switch (i % 5) {
        case 0:
            sprite["type"] = "Sliced";
            w["components"] = Json::array({sprite});
            break;
        case 1:
            w["components"] = Json::array(
                {{{"class", "UILabel"}, {"text", "[b]Item[/b] " + std::to_string(i)}, {"fontSize", 20}}});
            break;
        case 2:
            w["components"] = Json::array(
                {sprite, {{"class", "TouchArea"}}, {{"class", "UIButton"}, {"onClick", Json::array()}}});
            break;
        case 3:
            w["components"] = Json::array({sprite, {{"class", "UI_Rotate"}, {"addZSpd", -180}}});
            break;
        default:
            sprite["type"] = "Filled";
            sprite["fillAmount"] = 0.5;
            w["components"] = Json::array({sprite});
            break;
    }
    return w;
}

Json makeScene() {
    Json panels = Json::array();
    for (int p = 0; p < kWidgets / kPerPanel; ++p) {
        Json children = Json::array();
        for (int i = p * kPerPanel; i < (p + 1) * kPerPanel; ++i) children.push_back(makeWidget(i));
        panels.push_back({{"name", "Panel" + std::to_string(p)},
                          {"components", Json::array({{{"class", "UIPanel"}, {"depth", p}}})},
                          {"children", children}});
    }
    Json root = {{"name", "UI Root"},
                 {"layer", 5},
                 {"components", Json::array({{{"class", "UIRoot"}}, {{"class", "UIPanel"}}})},
                 {"children", panels}};
    Json camera = {{"name", "Camera"},
                   {"components", Json::array({{{"class", "Camera"}, {"cullingMask", 32}}})}};
    return {{"version", 1}, {"roots", Json::array({camera, root})}};
}

const fs::path& benchFolder() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("vellmoor-bench-ui-" + std::to_string(::getpid()));
        fs::create_directories(p / "ui");
        fs::create_directories(p / "atlas");
        std::ofstream(p / "ui/Scene.json") << makeScene().dump();
        std::ofstream(p / "atlas/Bench.json") << R"({"version": 1, "name": "Bench", "sprites": [
            {"name": "frame", "width": 96, "height": 96, "border": [24, 24, 24, 24], "shape": "rounded"},
            {"name": "icon", "width": 64, "height": 64, "shape": "circle"}]})";
        return p;
    }();
    return folder;
}

void LoadScene5000(benchmark::State& state) {
    for (auto _ : state) {
        engine::Scene scene;
        engine::data::DataLibrary library(benchFolder().string());
        auto tops = library.loadScene(scene, "ui/Scene.json");
        benchmark::DoNotOptimize(tops);
        state.PauseTiming();
        for (auto* o : tops) scene.DestroyImmediate(o);
        state.ResumeTiming();
    }
}
BENCHMARK(LoadScene5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Frame5000(benchmark::State& state) {
    engine::Scene scene;
    engine::data::DataLibrary library(benchFolder().string());
    library.loadScene(scene, "ui/Scene.json");
    engine::NullRenderBackend backend;
    scene.system<engine::RenderSystem>().setBackend(&backend);
    auto& input = scene.system<engine::InputSystem>();
    const engine::Vec2 point = input.uiToScreen({-480, -290});  // over the first widget of every panel
    for (int i = 0; i < 3; ++i) scene.Step(static_cast<float>(kFrameSeconds));  // first layouts
    for (auto _ : state) {
        scene.Step(static_cast<float>(kFrameSeconds));
        benchmark::DoNotOptimize(input.hitTest(point));
    }
    state.counters["drawn"] = static_cast<double>(backend.lastFrame().size());
    scene.system<engine::RenderSystem>().setBackend(nullptr);
}
BENCHMARK(Frame5000)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 1;
    std::error_code ignored;
    fs::remove_all(benchFolder(), ignored);

    int status = 0;
    if (std::optional<double> load = reporter.median("LoadScene5000"))
        std::printf("ui frame: load and build of a 5,000-widget scene file median %.1f ms\n", *load * 1e3);
    if (std::optional<double> frame = reporter.median("Frame5000")) {
        const bool ok = *frame <= kFrameLimitSeconds;
        std::printf(
            "ui frame: one frame of 5,000 widgets (500 active) median %.3f ms = %.2f %% of a 60 Hz frame "
            "(limit 2 %%)%s\n",
            *frame * 1e3, *frame / kFrameSeconds * 100, ok ? "" : " FAILED");
        if (!ok) status = 1;
    }
    return status;
}
