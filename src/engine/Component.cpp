/*
 * Numbers component classes, turns components on and off and starts their coroutines. Calls that
 * need the transform, the scene or its tasks go through gameObject_, so the component must be
 * attached first. The enabled flag is kept apart from the record of callbacks already run, so it
 * can change while the object is inactive.
 */
#include "engine/Component.h"

#include <limits>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

uint16_t Component::ClassIdOf(const std::type_info& type) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, uint16_t> ids;
    std::lock_guard lock(guard);
    // Numbers start at 1 because classId_ uses 0 for not asked yet.
    const auto [at, added] = ids.emplace(type, static_cast<uint16_t>(ids.size() + 1));
    if (added && ids.size() > std::numeric_limits<uint16_t>::max())
        throw std::length_error("more component classes than class numbers");
    return at->second;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
Scene& Component::scene() const {
    return gameObject_->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    ++enabledClock_;
    if (on && !started_) gameObject_->scene().waitingMayStart_ = true;
    // On an inactive object only the flags change; propagateActivation runs the callbacks once the
    // object is shown.
    if (destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (on && !enabledCalled_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Set before the call, so an OnEnable that disables its own component still gets its
        // OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

TaskHandle Component::StartCoroutine(Task task) {
    if (destroyed_ || !gameObject_->activeInHierarchy()) return {};  // an inactive owner runs no task
    return scene().tasks().start(this, std::move(task));
}

void Component::StopCoroutine(TaskHandle task) {
    scene().tasks().stop(task);
}

void Component::StopAllCoroutines() {
    scene().tasks().stopAllOf(this);
}

}  // namespace engine
