#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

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
    if (destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (on && !enabledCalled_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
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
