#pragma once
// Turns the frame's touches into presses of the battle buttons below it.
// Each touch is taken from the screen into the UI's world and the touch area
// (layer 5) under it is found; a touch that begins presses the GET_KEY_DOWN
// buttons there, a held one the GET_KEY_PRESS buttons and one that ends the
// GET_KEY_UP buttons. Several touches may press several buttons in a frame.
// The presses come before the move buttons' end-of-frame work, so a frame's
// held touches are used in the same frame. It also updates every skill
// button's cooldown each frame, shown or hidden.
//
// In the desktop window (and only there: headless runs, tests and bots use
// the touches alone) the buttons' keys press them too: a GET_KEY_DOWN button
// when one of its keys is pressed in the frame, GET_KEY_PRESS while one is
// held, GET_KEY_UP when one is released. The mouse stays a touch.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_Button;
class SC_SkillButton;

class ButtonController : public engine::Component {
  public:
    bool activated = true;                                  // touch dispatch on or off
    std::vector<engine::Ref<SC_Button>> buttons;            // every button below, found at start-up
    std::vector<engine::Ref<SC_SkillButton>> skillButtons;  // set in the template

    void Start() override;
    void Update() override;
    void InputMobilePhone();
    void InputDesktop();
};
