#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/UNIT.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

// One of the UI services' progress spinners: a turning circle over a
// full-screen background that keeps touches off the screens below while it
// shows, with an optional text, cancel button and game-version line. A spinner
// hides itself when its time limit (seconds of real time) runs out; the
// delayed form has no limit and stays until dismissed.
//
// Shows do not nest or count: a show replaces the limit, the text and the
// cancel callback of a running one, and one Dismiss hides it.
class UI_Progressbar : public engine::Component {
  public:
    // The caller whose spinner waits up to CALLER_LIMIT_SECONDS whatever it asked for.
    static constexpr int32_t CALLER_LONG_WAIT = 2001;
    static constexpr float CALLER_LIMIT_SECONDS = 600;
    static constexpr float DEFAULT_LIMIT_SECONDS = 30;  // Show()
    static constexpr float TEXT_LIMIT_SECONDS = 6000;   // the forms with a text and no limit
    // The delayed form's limit: it never runs, the spinner waits for Dismiss.
    static constexpr float AFTER_DELAY_LIMIT_SECONDS = 60000;
    static constexpr float HIDDEN_BG_ALPHA = 0.004f;  // covers the screen, all but invisible
    static constexpr float SHOWN_BG_ALPHA = 0.7f;

    UNIT::DELE_ACTION del_doing;  // the cancel button's callback
    // Parts of the spinner object; those marked optional may be missing.
    engine::Ref<engine::UILabel> Label_Progressbar_Text;    // optional
    engine::Ref<engine::GameObject> Button_Cancel;          // optional
    engine::Ref<engine::UILabel> Label_Button_Cancel_Text;  // optional
    engine::Ref<engine::GameObject> Rotation_Circle;
    engine::Ref<engine::UISprite> Sprite_BG;
    engine::Ref<engine::UILabel> Label_GameVersion;  // optional

    bool bShowProgressBar = false;            // the limit is counting
    float fDelayLimitProgressBar = 0;         // seconds until the spinner hides itself
    bool bShowProgressBarAfterDelay = false;  // the delayed appearance is counting
    float fShowProgressBarAfterDelay = 0;     // seconds until the circle shows
    int32_t LC_GameVersion = -1;              // the language code the version text was built for

    // The one real show: limit DELAY seconds, TEXT under the circle (none hides
    // the text), a cancel button running EVENT_DELEGATE when one is given.
    // CALLER_LONG_WAIT makes the limit CALLER_LIMIT_SECONDS.
    void Show(float DELAY, std::optional<std::string> TEXT, UNIT::DELE_ACTION EVENT_DELEGATE, int32_t CALLER);
    void Show() { Show(DEFAULT_LIMIT_SECONDS, std::nullopt, nullptr, 0); }
    void Show(float DELAY) { Show(DELAY, std::nullopt, nullptr, 0); }
    void Show(std::string TEXT) { Show(TEXT_LIMIT_SECONDS, std::move(TEXT), nullptr, 0); }
    void Show(float DELAY, std::string TEXT) { Show(DELAY, std::move(TEXT), nullptr, 0); }
    void Show(float DELAY, std::string TEXT, int32_t CALLER) {
        Show(DELAY, std::move(TEXT), nullptr, CALLER);
    }
    void Show(std::string TEXT, UNIT::DELE_ACTION EVENT_DELEGATE, int32_t CALLER) {
        Show(TEXT_LIMIT_SECONDS, std::move(TEXT), std::move(EVENT_DELEGATE), CALLER);
    }
    // Covers the screen at once, all but invisible, and shows the circle and the
    // dark background after AFTER_DELAY seconds; no limit.
    void ShowAfterDelay(float AFTER_DELAY);
    // Hides the spinner; CALLER only goes into the diagnostic line.
    void Dismiss(int32_t CALLER);
    // The cancel button: runs the callback, then hides the spinner.
    void PushProgressbarButton();
    // The line "<version text> v<client version>", rebuilt when the language changed.
    void ShowGameVersion();
    void DismissGameVersion();

    // Both countdowns run on real time, so a paused battle still ends a spinner.
    void Update() override;

  private:
    void setBackgroundAlpha(float alpha);
};
