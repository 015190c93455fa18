/*
 * Reveals or destroys its own object, by the chosen type, from a check made in each late update.
 * Start hides the renderer and clears `started_` when there is a delay; the Target case counts
 * that delay down and reverses both.
 */
#include "enemies/EffectLifeTime.h"

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using LifeTime = EffectLifeTime;

const engine::data::EnumType<LifeTime::EffectLIeftType> kLifeTypes(
    "EffectLifeTime.EffectLIeftType", {{"Target", LifeTime::EffectLIeftType::Target},
                                       {"Child_Destroy", LifeTime::EffectLIeftType::Child_Destroy},
                                       {"Count_Destroy", LifeTime::EffectLIeftType::Count_Destroy}});

const auto kLifeTimeData = engine::data::ComponentClass<LifeTime>("EffectLifeTime")
                               .field("effectTarget", &LifeTime::effectTarget)
                               .field("delay", &LifeTime::delay)
                               .field("countTimer", &LifeTime::countTimer);

void showRenderer(engine::GameObject& object, bool on) {
    if (auto* r = object.GetComponent<engine::Renderer>()) r->setEnabled(on);
}

}  // namespace

void EffectLifeTime::Start() {
    if (delay > 0) {
        showRenderer(gameObject(), false);
        started_ = false;
    }
}

void EffectLifeTime::LateUpdate() {
    switch (effectTarget) {
        case EffectLIeftType::Target:
            if (started_) return;
            // Tested before the subtraction, so the renderer appears one pass after the delay runs
            // out: 0.02 s at 0.016 s a frame goes to 0.004, then -0.012, and shows on the third
            // pass.
            if (delay <= 0) {
                showRenderer(gameObject(), true);
                started_ = true;
            } else {
                delay -= GControl::deltaTime();
            }
            return;
        case EffectLIeftType::Child_Destroy:
            if (gameObject().childCount() == 0) scene().Destroy(&gameObject());
            return;
        case EffectLIeftType::Count_Destroy:
            // Subtracted before the test, so a timer of 0 destroys the object on its first late
            // update.
            countTimer -= GControl::deltaTime();
            if (countTimer <= 0) scene().Destroy(&gameObject());
            return;
    }
}
