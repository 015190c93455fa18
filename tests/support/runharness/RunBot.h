#pragma once
// The bot: one decision a frame over what the screen shows, with the inputs
// a player would make. Lobby: the acquired-items popup closed, the chapter
// the script asks for picked through the chapter select, the play button
// (once a run), then the saved-run question answered as the scenario says.
// Run: the room step.
// Popups of the run: their answers (the skill choice: its first card; the
// resurrection offer: the free revival while one is left). Result: one touch
// once its prompt shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "harness/RoomPolicy.h"
#include "runharness/RunScenario.h"

namespace engine {
class GameObject;
}
class BattleMain;
class SC_SkillButton;

namespace run_harness {

class RunHarness;

// What the bot does in a room, one frame at a time.
class RoomStep {
  public:
    virtual ~RoomStep() = default;
    virtual void act(RunHarness& run) = 0;
};

// The hero left where the run puts it (for rooms whose monsters never fight).
class WaitingRoomStep final : public RoomStep {
  public:
    void act(RunHarness&) override {}
};

// The rooms' own policy (walk right, attack in reach, jump walls), plus a dash
// when the hero is hurt (once the dash button is ready), the upper cut and its
// plunge for a monster on the hero's head or under its feet, and a stop at the right gate line
// while the room is not cleared and no monster is ahead on the hero's level,
// so the hero waits there for the rest instead of pressing into the gate.
// Its presses go through the battle buttons, cooldowns and all.
class PolicyRoomStep final : public RoomStep {
  public:
    // The attack is pressed again as soon as the running combo step's blow
    // has landed (a third of a second): a whole run has to spend less time,
    // and so fewer hit points, on each monster than the rooms' smoke does.
    static constexpr ui_harness::RoomPolicy::Settings kSettings{.pressFrames = 20};

    explicit PolicyRoomStep(ui_harness::RoomPolicy::Settings settings = kSettings) : policy_(settings) {}
    void act(RunHarness& run) override;

  private:
    // True when the step dashed this frame.
    bool dashWhenHurt(RunHarness& run, BattleMain& battle);

    ui_harness::RoomPolicy policy_;
    float lastHp_ = -1;  // the hero's hit points a frame ago; -1 outside a room
};

class RunBot {
  public:
    // Without a room step of its own: PolicyRoomStep.
    explicit RunBot(SavedRunChoice savedRun, std::unique_ptr<RoomStep> room = {});
    // The bot a scenario asks for.
    explicit RunBot(const Scenario& scenario);
    // One frame's decision; its inputs may take frames of their own.
    void act(RunHarness& run);
    // A new process begins: the lobby's play button may be pressed again.
    void processStarted() { pressedPlay_ = false; }
    // The next time the lobby shows with nothing over it, the chapter is
    // picked before play is pressed.
    void pickChapter(int32_t chapter) { chapterToPick_ = chapter; }

    // The objects the bot touches.
    static constexpr std::string_view PLAY_BUTTON =
        "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet/"
        "Button_Main_Planet_Start";
    static constexpr std::string_view SAVED_RUN_DIALOG = "UI Root/SC_PopupMessage";
    static constexpr std::string_view CONTINUE_BUTTON =
        "UI Root/SC_PopupMessage/Grid_PopupButtonGrid/Button_Ok";
    static constexpr std::string_view NEW_GAME_BUTTON =
        "UI Root/SC_PopupMessage/Grid_PopupButtonGrid/Obj_ButtonNewGame";
    // The acquired-items popup a won run's grant opens over the lobby.
    static constexpr std::string_view ACQUIRED_ITEMS = "UI Root/PopUpAcheiveItem";
    static constexpr std::string_view ACQUIRED_ITEMS_EXIT = "UI Root/PopUpAcheiveItem/Button_Exit";
    static constexpr std::string_view CHAPTER_SELECT_BUTTON =
        "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet/"
        "Button_Main_Chapter_Select";
    static constexpr std::string_view CHAPTER_CAROUSEL =
        "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet_Select/"
        "PanelChapterSelect";
    static constexpr std::string_view CHAPTER_CONFIRM =
        "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet_Select/"
        "Button_Planet_Select";
    static constexpr std::string_view CHAPTER_CLOSE =
        "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet_Select/"
        "Button_Close";

  private:
    void lobby(RunHarness& run);
    // Opens the chapter select, drags the chapter's planet under the centre and
    // confirms it (or closes the select when the chapter cannot be played);
    // false while the lobby does not take the first tap yet.
    bool pick(RunHarness& run, int32_t chapter);
    // The run's popups that wait for the player; true while one is open (the
    // room step waits). Each popup of the run adds its answer here.
    bool answerPopups(RunHarness& run);
    // The generic dialog, over any screen; true while one is open.
    bool answerDialog(RunHarness& run);
    void result(RunHarness& run, const engine::GameObject& popup);
    // Taps where a player would; false (and no input) while something stands in
    // the way. The trace names the object tapped, or `label` when one is given.
    static bool tryTap(RunHarness& run, std::string_view path, const std::string& label = {});

    SavedRunChoice savedRun_;
    std::unique_ptr<RoomStep> room_;
    bool pressedPlay_ = false;  // since the last run showed
    std::optional<int32_t> chapterToPick_;
    int64_t resultSince_ = -1;  // the frame the result was first seen open
};

}  // namespace run_harness
