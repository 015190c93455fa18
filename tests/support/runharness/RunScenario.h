#pragma once
// A scenario: everything a whole run depends on, so that two runs of it (in
// one process or in two) play the same frames and write the same trace: the
// wall clock's start and the device's UTC offset, the general random
// source's seed, the game server (the local one on loopback, or none, which
// leaves the server clock disconnected), the profile it begins with (set
// through the profile's own API once the lobby opens), what the bot answers
// and a frame-stamped script of inputs.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/SC_Hero.h"
#include "engine/Math.h"

namespace engine {
class Scene;
}
class DB_PlayerGameData;

namespace run_harness {

class RunHarness;

// One input at a frame of the scenario (frames are counted from the first
// process's first frame, across kills and restarts). A step also waits, with
// every step after it, until `afterResults` results have shown.
struct ScriptStep {
    enum class Kind {
        Tap,        // the object at `path`, where a player would touch it (two frames)
        TouchDown,  // at `at`, a point of the UI's virtual space (1280 × 720, centre 0, y up)
        TouchMove,
        TouchUp,
        Back,  // the back key
        FocusLost,
        FocusGained,
        Kill,  // the process stops with no further saves, and a new one starts on its store
        // Once the lobby shows with nothing over it, the bot picks `chapter`
        // through the chapter select before it presses play.
        PickChapter,
    };
    int64_t frame = 0;
    Kind kind = Kind::Tap;
    std::string path{};
    engine::Vec2 at{};
    int finger = 0;
    int32_t chapter = 0;
    int afterResults = 0;
};

enum class GameServer {
    Local,         // the local game server in this process, on 127.0.0.1, on the scenario's clock
    Disconnected,  // no server: every request fails and the server clock reads disconnected
};

// What the bot answers when the lobby asks whether to continue a saved run.
enum class SavedRunChoice { Continue, NewGame };

// What the bot does in a room.
enum class RoomPlay {
    Fight,  // the room policy: walk right, fight, wait at the gate until the room is cleared
    Stand,  // nothing: the hero stays where the run puts it
};

struct Scenario {
    std::string name;
    std::string summary;  // one line for runbot --list
    double wallClockUtc = 1'700'000'000.0;
    int64_t localOffsetSeconds = 0;
    int32_t generalSeed = 1;
    GameServer server = GameServer::Local;
    SavedRunChoice savedRun = SavedRunChoice::Continue;
    bool bot = true;  // false: only the script plays
    RoomPlay room = RoomPlay::Fight;
    // Frames the whole scenario may take before it is called stuck.
    int64_t maxFrames = int64_t{60} * 60 * 15;
    // The profile as the scenario wants it, set once the first lobby opens.
    std::function<void(DB_PlayerGameData&)> profile{};
    // Called on every process's scene before the game boots on it.
    std::function<void(engine::Scene&)> scene{};
    std::vector<ScriptStep> script{};
    // True once the scenario has played out; default: the lobby is back after a result.
    std::function<bool(const RunHarness&)> done{};
};

// A run checkpoint at the start of the selected chapter, written key by key
// through the profile as a run's own save writes it.
struct SavedRun {
    int32_t hp = 600;
    SC_Hero::CHARACTER_RESURRECTION_STATUS skillRevival =
        SC_Hero::CHARACTER_RESURRECTION_STATUS::NON_RESURRECTION;
    SC_Hero::CHARACTER_RESURRECTION_STATUS popupRevival =
        SC_Hero::CHARACTER_RESURRECTION_STATUS::AVAILABLE_RESURRECTION;
    int32_t skillPoints = 0;  // level-up choices not taken yet
};
void WriteSavedRun(DB_PlayerGameData& profile, const SavedRun& run);

// The scenarios of the later chapter rows (RowScenarios.cpp).
void AddRowScenarios(std::vector<Scenario>& all);

// The scenarios runbot and the tests know by name.
const std::vector<Scenario>& Scenarios();
const Scenario* FindScenario(std::string_view name);

}  // namespace run_harness
