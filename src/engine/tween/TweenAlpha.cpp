/*
 * Turns elapsed time into a linear factor and writes the matching alpha to the object. Resetting
 * applies `from` straight away, so that alpha already shows while the delay runs.
 */
#include "engine/tween/TweenAlpha.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void TweenAlpha::ResetToBeginning() {
    waited_ = 0;
    factor_ = 0;
    backwards_ = false;
    finished_ = false;
    apply();
}

float TweenAlpha::value() const {
    // The way back mirrors the factor: 0.25 backwards reads as 0.75 of the way to `to`.
    const float f = backwards_ ? 1.0f - factor_ : factor_;
    return from + (to - from) * f;
}

void TweenAlpha::Update() {
    if (finished_) return;
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (waited_ < delay) {
        waited_ += dt;
        if (waited_ < delay) return;
    }
    // A duration of zero or less counts as complete at once, which also avoids a division by zero.
    factor_ = duration > 0 ? factor_ + dt / duration : 1.0f;
    if (factor_ >= 1) {
        switch (style) {
            case Style::Once:
                factor_ = 1;
                finished_ = true;
                break;
            case Style::Loop:
                // Keeps the overshoot: 1.25 restarts at 0.25.
                factor_ = std::min(factor_ - 1.0f, 1.0f);
                break;
            case Style::PingPong:
                factor_ = std::min(factor_ - 1.0f, 1.0f);
                backwards_ = !backwards_;
                break;
        }
    }
    apply();
}

void TweenAlpha::apply() {
    if (UIWidget* w = gameObject().GetComponent<UIWidget>())
        w->setAlpha(value());
    else if (UIPanel* p = gameObject().GetComponent<UIPanel>())
        p->setAlpha(value());
}

}  // namespace engine
