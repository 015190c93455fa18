// vellmoor: the game executable. Boots the scene and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CatalogueLoad.h"
#include "engine/DataDirectory.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/CheckData.h"
#include "engine/data/DataLibrary.h"
#include "engine/device/FrameDriver.h"
#include "engine/net/HttpClient.h"
#include "lobby/GameBoot.h"
#include "lobby/ItemCellTemplates.h"
#include "platform/SimulatedStoreService.h"
#include "platform/SoundPathTable.h"
#include "platform/StoreCatalog.h"
#include "server/DeveloperClockKeys.h"
#include "server/QVServerSettings.h"

namespace {

constexpr const char* kUsage =
    "usage: vellmoor [options]\n"
    "  --headless         run without a window (also when no display is found)\n"
    "  --frames N         stop after N frames of 1/60 s (headless default: 600)\n"
    "  --screenshot FILE  write a PNG of the last frame and stop (default: frame 1)\n"
    "  --server URL       the game server (else VELLMOOR_SERVER_URL; its check secret\n"
    "                     comes only from VELLMOOR_SERVER_SECRET); https, or plain http\n"
    "                     on 127.0.0.0/8\n"
    "  --data-dir DIR     the folder of the profile (else VELLMOOR_DATA_DIR, else\n"
    "                     $XDG_DATA_HOME/vellmoor, else ~/.local/share/vellmoor)\n"
    "  --check-data       load every data file, report each error and exit\n"
    "  --show-fps         show the developer's frame-rate readout\n"
    "  --help             show this text\n"
    "keys, with the local game server only: H moves the game's time (the device's\n"
    "  and the server's clock) an hour forward, D a day, while no run is on\n"
    "keys in a run: the battle buttons' own (arrows or A/D move, J attack, space\n"
    "  or up jump, K dash, U, I and L the skills)\n";

// Flushed line by line so that progress shows at once when the output goes to a pipe. It also
// serves as the frame loop's report callback.
void Say(const std::string& line) {
    std::printf("vellmoor: %s\n", line.c_str());
    std::fflush(stdout);
}

// Runs every check even after one has failed, so a single run reports all the errors. The result
// is the exit code: 0 only when each check passed, otherwise 1.
int CheckData() {
    const int trees = engine::data::checkGameData();
    // The item and skill definitions have their own loader, which logs each error.
    const bool definitions = catalogue::LoadCatalogue();
    std::printf("checked the item and skill definitions under catalogue/: %s\n",
                definitions ? "no errors" : "errors (above)");
    const auto sounds = SoundPathTable::load();
    if (!sounds) std::fprintf(stderr, "error: %s\n", sounds.error.describe().c_str());
    std::printf("checked the sound path table %s: %s\n", std::string(SoundPathTable::FILE).c_str(),
                sounds ? "no errors" : "errors (above)");
    const bool cells = CheckItemCellTemplates(engine::data::library(), std::cerr);
    std::printf("checked the item cell templates: %s\n", cells ? "no errors" : "errors (above)");
    const auto products = StoreCatalog::load();
    if (!products) std::fprintf(stderr, "error: %s\n", products.error.describe().c_str());
    std::printf("checked the store catalogue %s: %s\n", std::string(StoreCatalog::FILE).c_str(),
                products ? "no errors" : "errors (above)");
    return trees == 0 && definitions && sounds && cells && products ? 0 : 1;
}

}  // namespace

// Control runs in stages: sort the options, refuse bad input, load the definitions and cell
// templates, open the stores, load the scene, boot, run the frames and tear down. Exit code 2
// means bad arguments or a bad server address, 1 a failed check or start, and otherwise the frame
// loop's own code is returned.
int main(int argc, char** argv) {
    // The game's own options; the rest are the frame loop's.
    const char* server = std::getenv("VELLMOOR_SERVER_URL");
    bool checkData = false;
    bool showFps = false;  // the developer's frame-rate readout
    // Keeps the layout of argv, program name first. From "vellmoor --server URL --frames 10" it
    // ends up holding "vellmoor", "--frames" and "10".
    std::vector<char*> runArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // An empty string counts as no value. The test looks one place ahead without moving i; the
        // branches that use the value advance it themselves.
        const bool hasValue = i + 1 < argc && *argv[i + 1] != '\0';
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--check-data") {
            checkData = true;
        } else if (a == "--show-fps") {
            showFps = true;
        } else if (a == "--server" || a == "--data-dir") {
            if (!hasValue) {
                std::fprintf(stderr, "vellmoor: %s needs a value: %s\n%s", argv[i],
                             a == "--server" ? "the server's address" : "a folder", kUsage);
                return 2;
            }
            if (a == "--server")
                server = argv[++i];
            else
                engine::SetDataDirectoryOverride(argv[++i]);
        } else {
            // Unknown options land here too, so it falls to parseRunOptions to reject them.
            runArgs.push_back(argv[i]);
        }
    }
    engine::RunOptions opt;
    std::string error;
    if (!engine::parseRunOptions(static_cast<int>(runArgs.size()), runArgs.data(), opt, error)) {
        std::fprintf(stderr, "vellmoor: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Comes after the option parsing, so a mistyped option is still refused, but before the
    // address check and the stores. Checking the data therefore needs no usable server and does
    // not open the player's profile.
    if (checkData) return CheckData();

    // An address the transport would refuse on every request is refused here, once.
    if (server && *server) {
        // The answer is the reason for refusal, and an empty one means the address is accepted.
        // Messages print the address through AddressForLog, not as it was typed.
        if (const std::string refused = engine::CheckHttpAddress(server); !refused.empty()) {
            std::fprintf(stderr, "vellmoor: the game server address %s is refused: %s\n",
                         engine::AddressForLog(server).c_str(), refused.c_str());
            return 2;
        }
        Say("game server " + engine::AddressForLog(server));
    } else {
        Say("no game server given (--server URL or VELLMOOR_SERVER_URL): its requests will fail");
    }
    // Called even without an address, so server may be null or empty here, and the secret is null
    // when its variable is unset.
    QVServerSettings::UseLaunchOptions(server, std::getenv("VELLMOOR_SERVER_SECRET"));
    opt.report = Say;

    // The game never runs on half a catalogue; the loaders have logged why.
    if (!catalogue::LoadCatalogue()) {
        // Stopping here and at the cell templates needs no ShutdownGame, because no store has been
        // opened yet. From OpenGameStores on, each early return calls it first.
        std::fprintf(stderr, "vellmoor: the item and skill definitions did not load\n");
        return 1;
    }
    // Nor without the cells that show what the player owns.
    if (!CheckItemCellTemplates(engine::data::library(), std::cerr)) {
        std::fprintf(stderr, "vellmoor: the item cell templates did not load\n");
        return 1;
    }
    engine::Scene& scene = engine::Scene::current();
    // Before any scene object, so none runs on a stand-in store.
    if (!OpenGameStores()) {
        std::fprintf(stderr, "vellmoor: the data folder is in use by another running game\n");
        // Called even though opening failed.
        ShutdownGame();
        return 1;
    }
    // The desktop has no phone store: a simulated one sells, keeping its purchases
    // beside the profile.
    if (!SimulatedStoreService::InstallWithNewKeys(engine::DataDirectory() / "simulated-store.json"))
        std::fprintf(stderr, "vellmoor: warning: no signing keys for the simulated store; purchases fail\n");
    // The screens have to be loaded before the readout is looked up and the game booted, since
    // both work on this scene.
    if (!engine::data::loadGameScene(scene)) {  // every screen comes from assets/ui/Scene.json
        ShutdownGame();
        return 1;
    }
    // The readout is one of the loaded scene's objects. If the path finds nothing, the option has
    // no effect and the game runs on.
    if (showFps)
        if (engine::GameObject* readout = scene.FindByPath("UI Root/Developer")) readout->SetActive(true);
    scene.system<DeveloperClockKeys>();  // inert unless the server is the local one
    BootGame(scene);
    // The code is kept until the teardown is done. Requests still running are counted right after
    // the loop, before the teardown could change their number, and the warning about them leaves
    // the exit code as it is.
    int code = engine::runFrames(scene, opt);
    // A server that never answers ends no request within a short run.
    if (const size_t waiting = engine::HttpClient::shared().runningCount(); waiting > 0)
        std::fprintf(
            stderr,
            "vellmoor: warning: the game server %s had not answered %zu request(s) when the game ended\n",
            server && *server ? engine::AddressForLog(server).c_str() : "(no address given)", waiting);
    // The scene goes first, while the stores and the audio device its objects may use are still
    // there. The game is shut down next and the audio device is let go last.
    engine::Scene::reset();
    ShutdownGame();
    engine::setAudioDevice(nullptr);
    return code;
}
