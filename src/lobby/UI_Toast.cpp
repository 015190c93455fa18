/*
 * Shows a short text at a position, holds it for a delay, then fades it out and hides the object.
 * ShowToast resets the time and the opacity, so a new toast replaces one that is still showing or
 * fading.
 */
#include "lobby/UI_Toast.h"

#include <utility>

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
const auto kUI_ToastData = engine::data::ComponentClass<UI_Toast>("UI_Toast")
                               .field("vecTop", &UI_Toast::vecTop)
                               .field("vecBottom", &UI_Toast::vecBottom)
                               .required("BG", &UI_Toast::BG)
                               .field("BG_Shadow", &UI_Toast::BG_Shadow)
                               .required("Label", &UI_Toast::Label);
}

void UI_Toast::ShowToast(engine::Vec3 POS, std::string TEXT, float _DELAY) {
    transform().setLocalPosition(POS);
    if (engine::UILabel* label = Label.get()) label->text = std::move(TEXT);
    DELAY = _DELAY;
    Alpha = 1;
    ApplyAlpha();
    gameObject().SetActive(true);
}

void UI_Toast::Update() {
    const float dt = GControl::deltaTime_UI();
    DELAY -= dt;
    // Tested before the fade step, so the object is hidden one frame after Alpha has dropped below
    // zero.
    if (Alpha < 0) {
        gameObject().SetActive(false);
        return;
    }
    if (DELAY <= 0) {
        // Scaled by dt, so the length of the fade does not depend on the frame rate.
        Alpha -= FADE_PER_SECOND * dt;
        ApplyAlpha();
    }
}

// Background, shadow and text share one Alpha and so fade together; the shadow stays black, the
// others white.
void UI_Toast::ApplyAlpha() {
    if (engine::UISprite* bg = BG.get()) bg->color = {1, 1, 1, Alpha};
    if (engine::UISprite* shadow = BG_Shadow.get()) shadow->color = {0, 0, 0, Alpha};
    if (engine::UILabel* label = Label.get()) label->color = {1, 1, 1, Alpha};
}
