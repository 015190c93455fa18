/*
 * Shows and hides a waiting spinner, at once or after a delay. Show and ShowAfterDelay only set up
 * the parts, the flags and the times; Update then counts them down frame by frame and switches the
 * object. The two countdowns have separate flags, so each runs only while its own flag is set.
 */
#include "lobby/UI_Progressbar.h"

#include <string>
#include <utility>

#include "core/GControl.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "platform/OS_Support.h"

namespace {
const auto kUI_ProgressbarData =
    engine::data::ComponentClass<UI_Progressbar>("UI_Progressbar")
        .field("Label_Progressbar_Text", &UI_Progressbar::Label_Progressbar_Text)
        .field("Button_Cancel", &UI_Progressbar::Button_Cancel)
        .field("Label_Button_Cancel_Text", &UI_Progressbar::Label_Button_Cancel_Text)
        .required("Rotation_Circle", &UI_Progressbar::Rotation_Circle)
        .required("Sprite_BG", &UI_Progressbar::Sprite_BG)
        .field("Label_GameVersion", &UI_Progressbar::Label_GameVersion)
        .handler("PushProgressbarButton", &UI_Progressbar::PushProgressbarButton);

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

// For parts held as widgets: switches the object the widget sits on. A reference to a GameObject
// picks the plain overload above, which wins over a template on an equal match.
template <class W>
void SetActive(const engine::Ref<W>& widget, bool on) {
    if (W* w = widget.get()) w->gameObject().SetActive(on);
}

}  // namespace

void UI_Progressbar::Show(float DELAY, std::optional<std::string> TEXT, UNIT::DELE_ACTION EVENT_DELEGATE,
                          int32_t CALLER) {
    gameObject().SetActive(true);
    fDelayLimitProgressBar = DELAY;
    bShowProgressBar = true;

    if (engine::UILabel* label = Label_Progressbar_Text.get()) {
        if (TEXT) label->text = std::move(*TEXT);
        // A show without a text leaves the old string in the label and just hides it.
        label->gameObject().SetActive(TEXT.has_value());
    }

    const bool cancellable = static_cast<bool>(EVENT_DELEGATE);
    // Assigned in both cases, so a show without a callback also clears the one left by an earlier
    // show.
    del_doing = cancellable ? std::move(EVENT_DELEGATE) : nullptr;
    if (cancellable)
        if (engine::UILabel* caption = Label_Button_Cancel_Text.get()) caption->text = TD::Ins().CANCEL;
    SetActive(Label_Button_Cancel_Text, cancellable);
    SetActive(Button_Cancel, cancellable);

    // Comes last to override DELAY: a call asking for 5 seconds with CALLER 2001 ends up with 600.
    if (CALLER == CALLER_LONG_WAIT) fDelayLimitProgressBar = CALLER_LIMIT_SECONDS;
}

void UI_Progressbar::ShowAfterDelay(float AFTER_DELAY) {
    fShowProgressBarAfterDelay = AFTER_DELAY;
    bShowProgressBarAfterDelay = true;
    gameObject().SetActive(true);
    fDelayLimitProgressBar = AFTER_DELAY_LIMIT_SECONDS;
    // With this flag off Update leaves the limit alone, whatever value was just stored in it.
    bShowProgressBar = false;
    SetActive(Label_Progressbar_Text, false);
    SetActive(Rotation_Circle, false);
    setBackgroundAlpha(HIDDEN_BG_ALPHA);
}

void UI_Progressbar::Dismiss(int32_t CALLER) {
    // The line is built and written only when system logging is on.
    if (OS_Support::LOG_SYSTEM)
        engine::DiagnosticLog::error(
            engine::DiagnosticLog::line("UI_Progressbar", "Dismiss", "CALLER : " + std::to_string(CALLER)));
    fDelayLimitProgressBar = 0;
    gameObject().SetActive(false);
}

void UI_Progressbar::PushProgressbarButton() {
    // A copy: the callback may show the spinner again with another one.
    if (UNIT::DELE_ACTION callback = del_doing) callback();
    gameObject().SetActive(false);
}

void UI_Progressbar::ShowGameVersion() {
    engine::UILabel* label = Label_GameVersion.get();
    if (!label) return;
    // The stored code starts at -1, which makes the first call build the text. The early return
    // above leaves it unchanged, so a call without a label does not mark the text as built.
    if (TD::LANGUAGE_CODE != LC_GameVersion) {
        LC_GameVersion = TD::LANGUAGE_CODE;
        label->text = TD::Ins().CLIENT_GAME_VERSION + " v" + OS_Support::GetGameVersion();
    }
    label->gameObject().SetActive(true);
}

void UI_Progressbar::DismissGameVersion() {
    SetActive(Label_GameVersion, false);
}

void UI_Progressbar::Update() {
    const float dt = GControl::deltaTime_UI();
    if (bShowProgressBarAfterDelay) {
        fShowProgressBarAfterDelay -= dt;
        // Reaching exactly zero is enough: a delay of 0.5 with frames of 0.25 shows the circle on
        // the second frame, and a delay of 0 on the first.
        if (fShowProgressBarAfterDelay <= 0) {
            bShowProgressBarAfterDelay = false;
            SetActive(Rotation_Circle, true);
            setBackgroundAlpha(SHOWN_BG_ALPHA);
        }
    }
    if (bShowProgressBar) {
        fDelayLimitProgressBar -= dt;
        // Here the time must drop below zero, so a limit of 0.5 with frames of 0.25 hides the
        // spinner on the third frame.
        if (fDelayLimitProgressBar < 0) {
            gameObject().SetActive(false);
            bShowProgressBar = false;
        }
    }
}

void UI_Progressbar::setBackgroundAlpha(float alpha) {
    // The colour is rewritten as black each time; only the opacity varies.
    if (engine::UISprite* bg = Sprite_BG.get()) bg->color = {0, 0, 0, alpha};
}
