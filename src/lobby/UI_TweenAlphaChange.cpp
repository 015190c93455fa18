/*
 * Copies a configured duration onto a fade tween when the ChangeTween handler is called.
 */
#include "lobby/UI_TweenAlphaChange.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/tween/TweenAlpha.h"

namespace {
const auto kUI_TweenAlphaChangeData = engine::data::ComponentClass<UI_TweenAlphaChange>("UI_TweenAlphaChange")
                                          .field("tweenAlpha", &UI_TweenAlphaChange::tweenAlpha)
                                          .field("fDuration", &UI_TweenAlphaChange::fDuration)
                                          .handler("ChangeTween", &UI_TweenAlphaChange::ChangeTween);
}

void UI_TweenAlphaChange::Start() {
    // A reference set in the layout wins; the lookup only fills an empty one. It may still find
    // nothing, which ChangeTween tolerates.
    if (!tweenAlpha) tweenAlpha = gameObject().GetComponent<engine::TweenAlpha>();
}

void UI_TweenAlphaChange::ChangeTween() {
    if (engine::TweenAlpha* t = tweenAlpha.get()) t->duration = fDuration;
}
