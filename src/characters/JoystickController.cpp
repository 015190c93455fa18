/*
 * Tints two side sprites from one lean value and finds the scene's joystick on demand. The fields
 * registered here are what object data can fill in; the sprites may stay unset, and each is tested
 * before use.
 */
#include "characters/JoystickController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UISprite.h"

namespace {

const auto kJoystickData =
    engine::data::ComponentClass<JoystickController>("JoystickController")
        .field("horizentalJoysticMaxValue", &JoystickController::horizentalJoysticMaxValue)
        .field("spriteHorizentalLeft", &JoystickController::spriteHorizentalLeft)
        .field("spriteHorizentalRight", &JoystickController::spriteHorizentalRight);

engine::Ref<JoystickController>& Cached() {
    static engine::Ref<JoystickController> cached;
    return cached;
}

}  // namespace

JoystickController* JoystickController::ins() {
    engine::Ref<JoystickController>& cached = Cached();
    // A search that finds nothing leaves the handle empty, so the next call searches again.
    if (!cached)
        if (engine::GameObject* o = engine::Scene::current().Find(OBJECT_NAME))
            cached = o->GetComponent<JoystickController>();
    return cached.get();
}

void JoystickController::setHorizentalJoystick(bool _isLeft, float _horizentalJoystickValue) {
    horizentalJoystickValue = std::clamp(_horizentalJoystickValue, 0.0f, 1.0f);
    const float v = horizentalJoystickValue;
    // A lean of 0.3 gives 0.8 on each colour channel, a full lean 1.5.
    const engine::Color lit{v + 0.5f, v + 0.5f, v + 0.5f, 1};
    const engine::Color gray{0.5f, 0.5f, 0.5f, 1};  // the engine's one gray
    engine::UISprite* left = spriteHorizentalLeft.get();
    engine::UISprite* right = spriteHorizentalRight.get();
    // With no lean both sides turn gray, whichever side the caller names.
    const bool leansLeft = _isLeft && v > 0;
    if (left) left->color = leansLeft ? lit : gray;
    if (right) right->color = !leansLeft && v > 0 ? lit : gray;
}
