// vellmoor: the game executable. Boots the scene and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogue/ItemSystemUtility.h"
#include "catalogue/SkillSystemUtility.h"
#include "engine/HeadlessLoop.h"
#include "engine/Scene.h"

namespace {

struct Options {
    long long frames = -1;  // -1: until quit
    bool headless = false;
};

bool parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            out.frames = std::strtoll(argv[++i], &end, 10);
            if (!end || *end || out.frames < 0) return false;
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
        std::fprintf(stderr, "usage: vellmoor [--headless] [--frames N]\n");
        return 2;
    }
    // The game never runs on half a catalogue; the loaders have logged why.
    if (!ItemSystem::ItemSystemUtility::LoadItemDatabase() ||
        !SkillSystem::SkillSystemUtility::LoadSkillDatabase()) {
        std::fprintf(stderr, "vellmoor: the item and skill definitions did not load\n");
        return 1;
    }
    engine::Scene& scene = engine::Scene::current();
    engine::HeadlessLoop loop;
    // Without a window the game has no quit key: a headless run needs a frame count.
    loop.runFrames(scene, opt.frames < 0 ? 600 : opt.frames);
    engine::Scene::reset();
    return 0;
}
