/*
 * Shows a rate by scaling the bar's object along x, and with isAlertColor also tints its sprite.
 * SetGaugeRate applies both at once; Start only records the bar's width, which the scaling does
 * not use.
 */
#include "lobby/UI_Gauge.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UISprite.h"

namespace {
const auto kUI_GaugeData = engine::data::ComponentClass<UI_Gauge>("UI_Gauge")
                               .field("isAlertColor", &UI_Gauge::isAlertColor)
                               .field("spriteTransform", &UI_Gauge::spriteTransform)
                               .field("Sprite_Gauge_BG", &UI_Gauge::Sprite_Gauge_BG)
                               .field("Sprite_Gauge_Bar", &UI_Gauge::Sprite_Gauge_Bar)
                               .field("iGuageRate_Base", &UI_Gauge::iGuageRate_Base)
                               .field("fGaugeRate", &UI_Gauge::fGaugeRate)
                               .field("WIDTH", &UI_Gauge::WIDTH)
                               .field("isShowRest", &UI_Gauge::isShowRest);
}

void UI_Gauge::Start() {
    if (engine::UISprite* bar = Sprite_Gauge_Bar.get()) iGuageRate_Base = bar->width;
}

void UI_Gauge::SetGaugeRate(float RATE) {
    // The clamped value is both stored and drawn: 1.3 becomes 1, and -0.2 becomes 0.
    const float r = std::clamp(RATE, 0.0f, 1.0f);
    fGaugeRate = r;
    if (engine::GameObject* bar = spriteTransform.get()) bar->transform().setLocalScale({r, 1, 1});
    if (!isAlertColor) return;
    if (engine::UISprite* bar = Sprite_Gauge_Bar.get()) {
        // At a rate of 0.4 green and blue are 0.6, and at 0 the bar is pure red. From 0.5 up it is
        // white, so the tint sets in with a step, at about 0.75.
        const float fade = 1.5f * r;
        // Kept, so that tinting does not undo a transparency set elsewhere.
        const float a = bar->color.a;
        bar->color = r >= 0.5f ? engine::Color{1, 1, 1, a} : engine::Color{1, fade, fade, a};
    }
}
