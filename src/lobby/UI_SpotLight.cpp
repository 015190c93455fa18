/*
 * Places and scales a highlight, then counts up in Update until its time is over and hides it.
 */
#include "lobby/UI_SpotLight.h"

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_SpotLightData = engine::data::ComponentClass<UI_SpotLight>("UI_SpotLight")
                                   .field("baseScale", &UI_SpotLight::baseScale)
                                   .field("delay", &UI_SpotLight::delay)
                                   .field("delayMax", &UI_SpotLight::delayMax);
}

void UI_SpotLight::showSpotLight(float duration, float posX, float posY, float SCALE) {
    // Restarting from zero gives a highlight that is already showing its full new duration.
    delay = 0;
    delayMax = duration;
    gameObject().SetActive(true);
    // SCALE multiplies the base: with baseScale 40, a SCALE of 1.5 gives 60 in x and y.
    const float scale = baseScale * SCALE;
    transform().setLocalScale({scale, scale, 1});
    transform().setLocalPosition({posX, posY, 0});
}

void UI_SpotLight::Update() {
    delay += GControl::deltaTime_UI();
    if (delay > delayMax) gameObject().SetActive(false);
}
