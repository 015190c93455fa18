#pragma once
// The bot: one decision a frame over what the screen shows, with the inputs
// a player would make. Lobby: the play button (once a process), then the
// saved-run question answered as the scenario says. Run: the room step.
// Popups of the run: their answers (the skill choice: its first card). Result:
// one touch once its prompt shows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runharness/RunScenario.h"

namespace engine {
class GameObject;
}

namespace run_harness {

class RunHarness;

// What the bot does in a room, one frame at a time.
class RoomStep {
  public:
    virtual ~RoomStep() = default;
    virtual void act(RunHarness& run) = 0;
};

// Until the rooms' own policy is here: the hero is left where the run puts it.
class WaitingRoomStep final : public RoomStep {
  public:
    void act(RunHarness&) override {}
};

class RunBot {
  public:
    // Without a room step of its own: WaitingRoomStep.
    explicit RunBot(SavedRunChoice savedRun, std::unique_ptr<RoomStep> room = {});
    // One frame's decision; its inputs may take frames of their own.
    void act(RunHarness& run);
    // A new process begins: the lobby's play button may be pressed again.
    void processStarted() { pressedPlay_ = false; }

    // The objects the bot touches.
    static constexpr std::string_view PLAY_BUTTON =
        "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet/"
        "Button_Main_Planet_Start";
    static constexpr std::string_view SAVED_RUN_DIALOG = "UI Root/SC_PopupMessage";
    static constexpr std::string_view CONTINUE_BUTTON =
        "UI Root/SC_PopupMessage/Grid_PopupButtonGrid/Button_Ok";
    static constexpr std::string_view NEW_GAME_BUTTON =
        "UI Root/SC_PopupMessage/Grid_PopupButtonGrid/Obj_ButtonNewGame";

  private:
    void lobby(RunHarness& run);
    // The run's popups that wait for the player; true while one is open (the
    // room step waits). Each popup of the run adds its answer here.
    bool answerPopups(RunHarness& run);
    // The generic dialog, over any screen; true while one is open.
    bool answerDialog(RunHarness& run);
    void result(RunHarness& run, const engine::GameObject& popup);
    // Taps where a player would; false (and no input) while something stands in the way.
    static bool tryTap(RunHarness& run, std::string_view path);

    SavedRunChoice savedRun_;
    std::unique_ptr<RoomStep> room_;
    bool pressedPlay_ = false;
    int64_t resultSince_ = -1;  // the frame the result was first seen open
};

}  // namespace run_harness
