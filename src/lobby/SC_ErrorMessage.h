#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
class UIPanel;
}  // namespace engine

// The scene's fading message: one line of text ("not enough gems", "network
// error") shown for the given seconds of real time, fully visible until its
// last second and fading out over it, then hidden. A new show restarts it. It
// is not a generic dialog: the back key still opens the exit dialog over it.
class SC_ErrorMessage : public engine::Component {
  public:
    // The scene's message (an object "SC_ErrorMessage" is made when the scene has none).
    static SC_ErrorMessage& Ins();

    // The widgets it drives, set in the scene; either may be absent.
    engine::Ref<engine::UIPanel> Panel_ErroMessage;  // its opacity fades the message
    engine::Ref<engine::UILabel> Label_ErroMessage;

    std::string errorMessage;  // the text now shown
    float showTImer = 0;       // real seconds left
    float alpha = 0;           // the panel's opacity: the seconds left, kept within 0 … 1

    // Activates the object with the text for _showTIme seconds at full opacity.
    void Show(std::string_view errorMessage, float _showTIme);

    void Update() override;
};
