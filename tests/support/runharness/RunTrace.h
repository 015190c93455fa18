#pragma once
// The event trace of a run, one line per event, each stamped with its frame:
//
//   f000412 run start NORMAL stage 0 seed -18350422
//   f000413 room 0 started: 3 enemies
//   f000904 checkpoint stage 0
//
// Every line comes from what a player or the store could see: which screen
// and which popups show, the room chain's indices and each room's counts,
// the time scale, the battle's loot list, the play stream's draw count, the
// result popup, and the saves the store committed (run checkpoint and goods
// keys only; nothing secret is ever written). The per-frame invariants are
// checked here too; a broken one becomes a "violation" line as well as an
// entry of violations().
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runharness/RecordingStore.h"

namespace run_harness {

class RunHarness;

class RunTrace {
  public:
    void line(int64_t frame, const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<std::string>& violations() const { return violations_; }
    std::string text() const;  // the lines, each ending in a newline

    // After every frame: what changed since the last one.
    void observe(const RunHarness& run, const std::vector<StoreSave>& saves);
    // A process ends; what it showed is forgotten, so the next one starts anew.
    void processEnded() { seen_ = {}; }
    // Saves committed outside a frame (just before a kill).
    void recordSaves(const std::vector<StoreSave>& saves, int64_t frame) { observeSaves(saves, frame); }
    // Result popups opened, over every process.
    int resultsShown() const { return resultsShown_; }

  private:
    struct Seen {
        std::string screen;
        bool running = false;
        int32_t clearStage = -1, nowStage = -1, nextStage = -1;
        // Per room: what was last shown of it, started (with its enemy count) or cleared.
        struct RoomState {
            bool cleared = false;
            int32_t enemies = 0;  // of a started room
            bool operator==(const RoomState&) const = default;
        };
        std::map<int32_t, RoomState> rooms;
        std::vector<std::string> popups;
        std::vector<std::string> hints;  // the tutorial hints that show, each with its first line
        std::string pauseList;           // the open pause screen's skill ids
        std::optional<float> timeScale;
        std::vector<std::array<int32_t, 3>> loot;  // kind, code and amount of each item
        size_t learned = 0;                        // skills of the run's learned list already shown
        bool heroUp = true;
        int32_t skillRevival = 0, popupRevival = 0;  // the hero's two revival states
        int32_t draws = -1;
        int32_t results = 0;
    };
    void observeScreen(const RunHarness& run, int64_t frame);
    void observeRun(int64_t frame);
    void observePopups(const RunHarness& run, int64_t frame);
    void observeHints(const RunHarness& run, int64_t frame);
    void observeSaves(const std::vector<StoreSave>& saves, int64_t frame);
    void violation(int64_t frame, const std::string& what);

    std::vector<std::string> lines_;
    std::vector<std::string> violations_;
    Seen seen_;
    int resultsShown_ = 0;
};

}  // namespace run_harness
