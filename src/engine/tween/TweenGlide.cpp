/*
 * Adds up frame time while playing, and turns the part beyond the delay into an eased pose. Update
 * does nothing until Restart sets the playing flag, and the last step clears it.
 */
#include "engine/tween/TweenGlide.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {
// The end pose exactly at the end, whatever the rounding on the way.
Vec3 Between(Vec3 from, Vec3 to, float progress) {
    return progress >= 1 ? to : from + (to - from) * progress;
}
}  // namespace

void TweenGlide::Restart() {
    playing_ = true;
    elapsed_ = 0;
    apply(0);
}

void TweenGlide::Update() {
    if (!playing_) return;
    elapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Time past the delay counts at once: 0.6 elapsed, 0.5 delay and 0.4 duration give 0.25 before
    // the ease.
    const double run = elapsed_ - delay;
    if (run < 0) return;
    if (duration <= 0 || run >= duration) {
        playing_ = false;
        apply(1);
        return;
    }
    apply(evaluateEase(ease, static_cast<float>(run / duration)));
}

void TweenGlide::apply(float progress) {
    Transform& t = transform();
    if (glidePosition) t.setLocalPosition(Between(positionFrom, positionTo, progress));
    if (glideScale) t.setLocalScale(Between(scaleFrom, scaleTo, progress));
}

}  // namespace engine
