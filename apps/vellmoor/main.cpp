// vellmoor: the game executable. Boots the scene and runs the frame loop.
#include <cstdio>
#include <string>

#include "BootScene.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/CheckData.h"
#include "engine/data/DataLibrary.h"
#include "engine/device/FrameDriver.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--check-data") return engine::data::checkGameData();
    engine::RunOptions opt;
    std::string error;
    if (!engine::parseRunOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "vellmoor: %s\nusage: vellmoor [--headless] [--frames N] [--screenshot FILE]\n",
                     error.c_str());
        return 2;
    }
    engine::Scene& scene = engine::Scene::current();
    if (!engine::data::loadGameScene(scene)) return 1;  // templates and screens from assets/
    buildBootScene(scene);
    int code = engine::runFrames(scene, opt);
    engine::Scene::reset();
    engine::setAudioDevice(nullptr);
    return code;
}
