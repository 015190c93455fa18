#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
class UIPanel;
}  // namespace engine

// The scene's one-line timed message ("not enough gems", "network error"). It
// shows for the given seconds of real time, fading out over the last second, then
// hides its object.
class SC_ErrorMessage : public engine::Component {
  public:
    // The message on the scene object "SC_ErrorMessage", created when there is none.
    static SC_ErrorMessage& Ins();

    // The widgets it drives, assigned in the scene; either may be absent.
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::UIPanel> panel;

    std::string errorMessage;  // the text now shown
    float timer = 0;           // real seconds left
    float alpha = 0;           // the panel's alpha: the seconds left, at most 1

    // Activates the object with the text for showTIme seconds at full alpha.
    void Show(std::string_view errorMessage, float showTIme);

    void Update() override;
};
