/*
 * Watches for the start of the primary touch, converts its screen point to world space and
 * restarts one shared sprite animation there.
 */
#include "lobby/UI_TouchEffect.h"

#include "enemies/SA_SpriteAnimation.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UIRoot.h"

namespace {
const auto kUI_TouchEffectData =
    engine::data::ComponentClass<UI_TouchEffect>("UI_TouchEffect")
        .field("saSpriteAnimation_TouchEffect", &UI_TouchEffect::saSpriteAnimation_TouchEffect);
}

UI_TouchEffect* UI_TouchEffect::Ins() {
    return ins_.get();
}

void UI_TouchEffect::Awake() {
    // The latest instance to awake replaces the earlier one as the result of Ins.
    ins_ = this;
}

void UI_TouchEffect::SetTouchEffectSize(float RATE) {
    if (SA_SpriteAnimation* sa = saSpriteAnimation_TouchEffect.get())
        sa->transform().setLocalScale({RATE, RATE, 1});
}

void UI_TouchEffect::Update() {
    engine::InputSystem* input = scene().findSystem<engine::InputSystem>();
    SA_SpriteAnimation* sa = saSpriteAnimation_TouchEffect.get();
    // A finger that is merely held or dragged ends here, so the animation is not restarted every
    // frame.
    if (!input || !sa || !input->primaryTouchBegan()) return;
    // Through the view of the UI root the animation is drawn in (the UI camera's).
    engine::UIRoot* root = sa->gameObject().GetComponentInParent<engine::UIRoot>();
    const engine::Vec2 screen = input->GetTouch(0).position;
    // With no UI root above the animation, the raw screen point serves as the world position.
    mouseButtonPos = root ? root->ScreenToWorldPoint(screen) : engine::Vec3(screen);
    sa->PlayFromBeginning(UNIT::SIDE::RIGHT, mouseButtonPos.xy());
}
