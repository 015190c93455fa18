#include "characters/ButtonController.h"

#include "characters/SC_SkillButton.h"
#include "core/UNIT.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UIRoot.h"
#include "run/SC_Button.h"

static const auto kButtonControllerData = engine::data::ComponentClass<ButtonController>("ButtonController")
                                              .field("activated", &ButtonController::activated)
                                              .field("skillButtons", &ButtonController::skillButtons);

namespace {

using BUTTON_TYPE = SC_Button::BUTTON_TYPE;

BUTTON_TYPE PressModeFor(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return BUTTON_TYPE::GET_KEY_DOWN;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            return BUTTON_TYPE::GET_KEY_PRESS;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            break;
    }
    return BUTTON_TYPE::GET_KEY_UP;
}

}  // namespace

void ButtonController::Start() {
    buttons.clear();
    // Inactive ones too: a skill button that starts hidden shows later.
    for (SC_Button* b : gameObject().GetComponentsInChildren<SC_Button>(true)) buttons.emplace_back(b);
}

void ButtonController::Update() {
    if (activated) {
        InputMobilePhone();
        if (const auto* input = scene().findSystem<engine::InputSystem>(); input && input->desktop)
            InputDesktop();
    }
    for (const auto& b : skillButtons)
        if (b) b->ButtonUpdate();
}

void ButtonController::InputMobilePhone() {
    engine::InputSystem& input = scene().system<engine::InputSystem>();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::of(scene());
    const engine::UIRoot* ui = engine::UIRoot::forLayer(UNIT::LAYER_UI);
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        const engine::Vec3 world = ui ? ui->ScreenToWorldPoint(touch.position) : engine::Vec3(touch.position);
        // A ray without direction: the touch area under the point.
        const engine::RaycastHit2D hit =
            physics.rayCast({world.x, world.y}, {0, 0}, engine::PhysicsWorld::kUnlimited,
                            engine::LayerMask{1} << UNIT::LAYER_UI);
        if (!hit.collider) continue;
        // The ray sees no UI depth: a touch area in front of the button (a
        // modal's catcher) takes the touch instead.
        const engine::GameObject* front = input.hitTest(touch.position);
        if (front && front != &hit.collider->gameObject()) continue;
        const BUTTON_TYPE mode = PressModeFor(touch.phase);
        for (const auto& b : buttons) {
            if (b && b->buttonType == mode && b->boxCollider2D.get() == hit.collider) b->Click();
        }
    }
}

void ButtonController::InputDesktop() {
    const engine::InputSystem& input = scene().system<engine::InputSystem>();
    // Chosen before any is clicked: the attack buttons share a key, and a click
    // that shows the next one in the combo must not press it in the same frame.
    std::vector<engine::Ref<SC_Button>> pressed;
    for (const auto& ref : buttons) {
        SC_Button* b = ref.get();
        // A hidden button cannot be touched either.
        if (!b || !b->isActiveAndEnabled()) continue;
        bool (engine::InputSystem::*state)(int) const = &engine::InputSystem::keyHeld;
        if (b->buttonType == BUTTON_TYPE::GET_KEY_DOWN) state = &engine::InputSystem::keyDown;
        if (b->buttonType == BUTTON_TYPE::GET_KEY_UP) state = &engine::InputSystem::keyUp;
        for (const int32_t key : b->keyCodes)
            if ((input.*state)(key)) {
                pressed.push_back(ref);
                break;
            }
    }
    for (const auto& b : pressed)
        if (b) b->Click();
}
