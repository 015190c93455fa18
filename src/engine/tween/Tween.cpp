/*
 * Each frame the system passes scaled or real time to every tween; advance uses up the delay,
 * calls begin once, then turns elapsed time into eased progress for apply. Ending a tween only
 * sets a flag, and the system erases ended ones after its loop, so references stay valid while
 * callbacks run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

// hasTarget_ tells a tween made without a target from one whose target has since gone.
Tween::Tween(GameObject* target, float duration, Driver driver)
    : target_(target), hasTarget_(target != nullptr), duration_(duration), driver_(std::move(driver)) {}

void Tween::kill(bool complete) {
    if (!isActive()) return;
    // With the target gone, completing becomes a plain kill, so the driver does not run.
    if (complete && (!hasTarget_ || target_)) {
        // A tween still in its delay has not taken its start values, so begin must run before
        // apply.
        if (!started_) {
            started_ = true;
            if (driver_.begin) driver_.begin();
        }
        finish();
        return;
    }
    killed_ = true;
}

float Tween::endProgress() const {
    // A yoyo that ends on a backward pass ends where it began.
    bool backward = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    return backward ? 0.0f : 1.0f;
}

void Tween::finish() {
    if (driver_.apply) driver_.apply(endProgress());
    // Set before the callback, so a kill from inside it returns at once.
    completed_ = true;
    if (onComplete_) {
        auto callback = onComplete_;  // the callback may kill or make tweens
        callback();
    }
}

void Tween::advance(float dt) {
    if (!isActive()) return;
    if (hasTarget_ && !target_) {
        killed_ = true;
        return;
    }
    if (!started_) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // With 0.1 s of delay left and a 0.25 s frame, the tween starts 0.15 s in.
        dt = static_cast<float>(-delay_);  // the part of the frame after the delay
        started_ = true;
        if (driver_.begin) driver_.begin();
    }
    elapsed_ += dt;
    // Ends before the division below, even when loops are endless.
    if (duration_ <= 0) {
        finish();
        return;
    }
    double passes = elapsed_ / duration_;
    if (loops_ > 0 && passes >= loops_) {
        finish();
        return;
    }
    // Yoyo with duration 2 and elapsed 2.5: passes is 1.25, pass 1 and local 0.25; the odd pass
    // runs backward, so the ease gets 0.75.
    double pass = std::floor(passes);
    float local = static_cast<float>(passes - pass);
    bool backward = loopType_ == LoopType::Yoyo && static_cast<long>(pass) % 2 == 1;
    float u = evaluateEase(ease_, backward ? 1 - local : local);
    if (driver_.apply) driver_.apply(u);
}

Tween& TweenSystem::add(GameObject* target, float duration, Tween::Driver driver) {
    tweens_.push_back(std::make_unique<Tween>(target, duration, std::move(driver)));
    return *tweens_.back();
}

int TweenSystem::killTweensOf(const GameObject& target, bool complete) {
    int n = 0;
    // Only the tweens there now: completion callbacks may start new ones on the same object.
    const size_t count = tweens_.size();
    // Indexed because a callback's add may reallocate the vector; the tween itself is on the heap,
    // so t stays valid.
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (t.isActive() && t.target() == &target) {
            t.kill(complete);
            ++n;
        }
    }
    return n;
}

void TweenSystem::killAll() {
    for (auto& t : tweens_) t->kill();
}

size_t TweenSystem::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->isActive(); }));
}

float TweenSystem::nextRandom() {
    // xorshift32: small, fixed and the same on every platform.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(random_ >> 8) / 16777216.0f;
}

void TweenSystem::onAfterLateUpdate() {
    const TimeState& time = scene_.time();
    size_t n = tweens_.size();  // tweens made by callbacks start next frame
    for (size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        t.advance(t.isUnscaled() ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Also clears tweens killed since the last frame.
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->isActive(); });
}

void TweenSystem::onDestroying(GameObject& object) {
    for (auto& t : tweens_)
        if (t->isActive() && t->target() == &object) t->kill();
}

}  // namespace engine
