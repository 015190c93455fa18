// vellmoor: the game executable. Boots the scene and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CatalogueLoad.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/CheckData.h"
#include "engine/data/DataLibrary.h"
#include "engine/device/FrameDriver.h"
#include "lobby/GameBoot.h"
#include "platform/SoundPathTable.h"
#include "server/QVServerSettings.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--check-data") {
        const int trees = engine::data::checkGameData();
        // The item and skill definitions have their own loader, which logs each error.
        const bool definitions = catalogue::LoadCatalogue();
        std::printf("checked the item and skill definitions under catalogue/: %s\n",
                    definitions ? "no errors" : "errors (above)");
        const auto sounds = SoundPathTable::load();
        if (!sounds) std::fprintf(stderr, "error: %s\n", sounds.error.describe().c_str());
        std::printf("checked the sound path table %s: %s\n", std::string(SoundPathTable::FILE).c_str(),
                    sounds ? "no errors" : "errors (above)");
        return trees == 0 && definitions && sounds ? 0 : 1;
    }
    // The game server: --server URL, else VELLMOOR_SERVER_URL; the secret only from the environment.
    const char* server = std::getenv("VELLMOOR_SERVER_URL");
    bool showFps = false;  // the developer's frame-rate readout
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--server" && i + 1 < argc)
            server = argv[++i];
        else if (std::string_view(argv[i]) == "--show-fps")
            showFps = true;
        else
            args.push_back(argv[i]);
    }
    QVServerSettings::UseLaunchOptions(server, std::getenv("VELLMOOR_SERVER_SECRET"));
    engine::RunOptions opt;
    std::string error;
    if (!engine::parseRunOptions(static_cast<int>(args.size()), args.data(), opt, error)) {
        std::fprintf(stderr,
                     "vellmoor: %s\nusage: vellmoor [--headless] [--frames N] [--screenshot FILE] [--server "
                     "URL] [--show-fps]\n",
                     error.c_str());
        return 2;
    }
    // The game never runs on half a catalogue; the loaders have logged why.
    if (!catalogue::LoadCatalogue()) {
        std::fprintf(stderr, "vellmoor: the item and skill definitions did not load\n");
        return 1;
    }
    engine::Scene& scene = engine::Scene::current();
    OpenGameStores();                           // before any scene object, so none runs on a stand-in store
    if (!engine::data::loadGameScene(scene)) {  // every screen comes from assets/ui/Scene.json
        ShutdownGame();
        return 1;
    }
    if (showFps)
        if (engine::GameObject* readout = scene.FindByPath("UI Root/Developer")) readout->SetActive(true);
    BootGame(scene);
    int code = engine::runFrames(scene, opt);
    engine::Scene::reset();
    ShutdownGame();
    engine::setAudioDevice(nullptr);
    return code;
}
