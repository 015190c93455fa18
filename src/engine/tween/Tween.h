#pragma once
// Tweens: a value driven from where it is at the start to a goal over a
// duration, with an ease, a start delay, loops and a completion callback.
//
// The scene's TweenSystem advances every tween after LateUpdate, on game time
// (time scale applies, so a pause holds them) or, when asked, on real time.
// A tween made before that phase advances by the frame it was made in. Start
// values are taken when the delay has run out. A tween dies with its target
// object (no callback); kill(true) jumps to the end and runs the callback.
// The ease is linear unless set. The system owns the tweens: hold a
// Ref<Tween> to keep a handle.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween : public Object {
  public:
    // How the tween moves its value: begin() when the delay has run out,
    // apply(u) with the eased progress (0 = start, 1 = goal).
    struct Driver {
        std::function<void()> begin;
        std::function<void(float)> apply;
    };
    Tween(GameObject* target, float duration, Driver driver);

    Tween& setEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& setDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    // loops < 0 repeats without end; Yoyo plays every second pass backwards.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops == 0 ? 1 : loops;
        loopType_ = type;
        return *this;
    }
    Tween& setUnscaled(bool unscaled = true) {
        unscaled_ = unscaled;
        return *this;
    }
    Tween& onComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return *this;
    }

    // Stops the tween; with complete, it first takes its end value and calls back.
    void kill(bool complete = false);
    bool isActive() const { return !killed_ && !completed_; }
    bool isComplete() const { return completed_; }
    bool isUnscaled() const { return unscaled_; }
    double elapsed() const { return elapsed_; }
    float duration() const { return duration_; }
    GameObject* target() const { return target_.get(); }

    // Advances by dt seconds; the tween system calls it.
    void advance(float dt);

  private:
    void finish();
    float endProgress() const;

    Ref<GameObject> target_;
    bool hasTarget_;
    float duration_;
    Driver driver_;
    Ease ease_ = Ease::Linear;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    std::function<void()> onComplete_;
    bool started_ = false, killed_ = false, completed_ = false;
    double elapsed_ = 0;  // summed like the scene clock, so it ends when a wait would
};

class TweenSystem : public SceneSystem {
  public:
    explicit TweenSystem(Scene& scene) : scene_(scene) {}
    static TweenSystem& of(Scene& scene) { return scene.system<TweenSystem>(); }

    // The system owns the tween; target may be null for a tween of plain values.
    Tween& add(GameObject* target, float duration, Tween::Driver driver);
    // Kills the tweens of one object (complete: jump to their ends and call back);
    // tweens that those callbacks start live on.
    int killTweensOf(const GameObject& target, bool complete = false);
    void killAll();
    size_t activeCount() const;

    // Shakes draw their directions from this generator, so a test can fix them.
    void setShakeSeed(uint32_t seed) { random_ = seed ? seed : 1; }
    float nextRandom();  // [0, 1)

    void onAfterLateUpdate() override;
    void onDestroying(GameObject& object) override;

  private:
    Scene& scene_;
    std::vector<std::unique_ptr<Tween>> tweens_;  // creation order
    uint32_t random_ = 0x9E3779B9u;
};

}  // namespace engine
