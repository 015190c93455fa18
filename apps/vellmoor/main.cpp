// vellmoor: the game executable. Boots the scene and runs the frame loop.
#include <cstdio>
#include <string>

#include "BootScene.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/FrameDriver.h"
#include "lobby/GameBoot.h"

int main(int argc, char** argv) {
    engine::RunOptions opt;
    std::string error;
    if (!engine::parseRunOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "vellmoor: %s\nusage: vellmoor [--headless] [--frames N] [--screenshot FILE]\n",
                     error.c_str());
        return 2;
    }
    engine::Scene& scene = engine::Scene::current();
    BootGame(scene);
    buildBootScene(scene);
    int code = engine::runFrames(scene, opt);
    engine::Scene::reset();
    ShutdownGame();
    engine::setAudioDevice(nullptr);
    return code;
}
