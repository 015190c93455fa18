#pragma once
// Lights the side of an on-screen joystick the stick leans to, by how far it
// leans. Nothing in the game shows a joystick.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UISprite;
}

class JoystickController : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "Joystick";

    float horizentalJoysticMaxValue = 0;  // read by nothing
    engine::Ref<engine::UISprite> spriteHorizentalLeft;
    engine::Ref<engine::UISprite> spriteHorizentalRight;
    float horizentalJoystickValue = 0;

    // The one on the scene object named "Joystick", kept once found.
    static JoystickController* ins();
    // The lean, clamped to [0, 1], lights one side by v + 0.5 (above 1: a
    // brightened tint) and leaves the other in the engine's gray.
    void setHorizentalJoystick(bool _isLeft, float _horizentalJoystickValue);
};
