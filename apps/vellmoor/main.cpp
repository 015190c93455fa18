// vellmoor: the game executable. Boots the scene and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/HeadlessLoop.h"
#include "engine/Scene.h"
#include "engine/data/CheckData.h"

namespace {

struct Options {
    long long frames = -1;  // -1: until quit
    bool headless = false;
    bool checkData = false;
};

bool parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            out.frames = std::strtoll(argv[++i], &end, 10);
            if (!end || *end || out.frames < 0) return false;
        } else if (a == "--check-data") {
            out.checkData = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else {
            std::fprintf(stderr, "vellmoor: unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr, "usage: vellmoor [--headless] [--frames N] [--check-data]\n");
        return 2;
    }
    if (opt.checkData) return engine::data::checkGameData();
    engine::Scene& scene = engine::Scene::current();
    engine::HeadlessLoop loop;
    // Without a window the game has no quit key: a headless run needs a frame count.
    loop.runFrames(scene, opt.frames < 0 ? 600 : opt.frames);
    engine::Scene::reset();
    return 0;
}
