/*
 * Swings the rotation around a remembered rest angle and puts that angle back when the time is up
 * or the component is disabled.
 */
#include "engine/tween/TweenShake.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenShake::Play() {
    // In mid-swing the current angle is tilted, so the rest angle is read only when idle.
    if (!playing_) rest_ = transform().localRotation();
    playing_ = true;
    elapsed_ = 0;
}

void TweenShake::Update() {
    if (!playing_) return;
    elapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (duration <= 0 || elapsed_ >= duration) {
        Stop();
        return;
    }
    const float u = elapsed_ / duration;
    transform().setLocalRotation(rest_ + strength * tween::punchCurve(u, vibrato, 1));
}

void TweenShake::OnDisable() {
    // An idle object keeps its own angle; writing rest_ then would bring back an old one.
    if (playing_) Stop();
}

void TweenShake::Stop() {
    playing_ = false;
    transform().setLocalRotation(rest_);
}

}  // namespace engine
