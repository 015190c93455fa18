#include "runharness/RunBot.h"

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/UIButton.h"
#include "harness/UIHarness.h"
#include "lobby/UI_PopUp.h"
#include "run/PopUpPlayingResult.h"
#include "run/PopUp_PlayingSkill.h"
#include "runharness/RunHarness.h"

namespace run_harness {

namespace {

// The result's "touch to close" prompt, shown once a touch may close it.
constexpr std::string_view kResultPrompt = "Obj_TapCloset";
// Without a prompt the bot looks at the result this long before it touches, in frames.
constexpr int64_t kResultLookFrames = 60;

const engine::GameObject* Descendant(const engine::GameObject& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (const engine::GameObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

// The first object below the root, in scene order, with a touch area that is switched on and shows.
void TouchableBelow(const engine::GameObject& root, std::vector<const engine::GameObject*>& out) {
    for (const auto& child : root.children()) {
        if (!child->activeInHierarchy()) continue;
        if (const auto* area = child->GetComponent<engine::TouchArea>(); area && area->enabled())
            out.push_back(child.get());
        TouchableBelow(*child, out);
    }
}

}  // namespace

RunBot::RunBot(SavedRunChoice savedRun, std::unique_ptr<RoomStep> room)
    : savedRun_(savedRun), room_(room ? std::move(room) : std::make_unique<WaitingRoomStep>()) {}

bool RunBot::tryTap(RunHarness& run, std::string_view path) {
    ui_harness::UIHarness& ui = run.ui();
    if (!ui.tryFind(path) || !ui.active(path)) return false;
    try {
        ui.tap(path);
        run.trace().line(run.frame(), "bot tapped " + std::string(path.substr(path.rfind('/') + 1)));
        return true;
    } catch (const ui_harness::HarnessError&) {
        return false;  // under a touch block or a fading screen: a later frame
    }
}

void RunBot::act(RunHarness& run) {
    if (answerDialog(run)) return;
    if (run.playShown()) {
        const auto* popup = run.ui().scene().FindObjectOfType<PopUpPlayingResult>(true);
        if (popup && popup->gameObject().activeInHierarchy()) {
            result(run, popup->gameObject());
            return;
        }
        resultSince_ = -1;
        if (answerPopups(run)) return;
        room_->act(run);
        return;
    }
    if (run.lobbyShown()) lobby(run);
}

bool RunBot::answerDialog(RunHarness& run) {
    // A generic dialog (a tip, a notice) lies over every screen: its first
    // button (not the dimmed backdrop, which takes touches too).
    const auto* dialog = run.ui().scene().FindObjectOfType<UI_PopUp>(true);
    if (!dialog || !dialog->gameObject().activeInHierarchy()) return false;
    std::vector<const engine::GameObject*> touchable;
    TouchableBelow(dialog->gameObject(), touchable);
    for (const engine::GameObject* o : touchable)
        if (o->GetComponent<engine::UIButton>() && tryTap(run, o->path())) break;
    return true;
}

bool RunBot::answerPopups(RunHarness& run) {
    // The skill choice: the first card that takes a touch (none while the reels turn).
    const auto* skill = run.ui().scene().FindObjectOfType<PopUp_PlayingSkill>(true);
    if (!skill || !skill->gameObject().activeInHierarchy()) return false;
    std::vector<const engine::GameObject*> touchable;
    TouchableBelow(skill->gameObject(), touchable);
    for (const engine::GameObject* o : touchable)
        if (tryTap(run, o->path())) break;
    return true;
}

void RunBot::lobby(RunHarness& run) {
    ui_harness::UIHarness& ui = run.ui();
    if (ui.tryFind(SAVED_RUN_DIALOG) && ui.active(SAVED_RUN_DIALOG)) {
        tryTap(run, savedRun_ == SavedRunChoice::Continue ? CONTINUE_BUTTON : NEW_GAME_BUTTON);
        return;
    }
    if (!pressedPlay_ && tryTap(run, PLAY_BUTTON)) pressedPlay_ = true;
}

void RunBot::result(RunHarness& run, const engine::GameObject& popup) {
    if (resultSince_ < 0) resultSince_ = run.frame();
    if (const engine::GameObject* prompt = Descendant(popup, kResultPrompt)) {
        if (!prompt->activeInHierarchy()) return;
    } else if (run.frame() - resultSince_ < kResultLookFrames) {
        return;
    }
    // The result closes on any touch of the screen.
    run.trace().line(run.frame(), "bot touch");
    run.ui().touchDown({0, 0});
    run.ui().touchUp({0, 0});
    resultSince_ = -1;
}

}  // namespace run_harness
