/*
 * Keeps one object active and one static flag set until a real-time countdown runs out.
 */
#include "lobby/UI_TouchBlock.h"

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_TouchBlockData = engine::data::ComponentClass<UI_TouchBlock>("UI_TouchBlock");
}

void UI_TouchBlock::Show(float _DELAY) {
    isTouchBlocking = true;
    DELAY = _DELAY;
    gameObject().SetActive(true);
}

void UI_TouchBlock::Update() {
    if (!isTouchBlocking) return;
    DELAY -= GControl::deltaTime_UI();
    // Strictly below zero, so after Dismiss the block ends at the first update with a time step
    // above 0.
    if (DELAY < 0) {
        isTouchBlocking = false;
        gameObject().SetActive(false);
    }
}

void UI_TouchBlock::OnDestroy() {
    isTouchBlocking = false;
}
