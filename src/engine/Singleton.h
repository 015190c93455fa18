#pragma once
// The game's managers are singletons reached through `X::Ins()`, which finds
// the manager's scene object or creates it. The cache is a weak handle, so a
// scene reset between tests leaves nothing behind.
#include <string>

#include "engine/Scene.h"

namespace engine {

template <class T>
T& FindOrCreateSingleton(const char* objectName) {
    static Ref<T> cached;
    if (T* t = cached.get(); t && !t->isDestroyed()) return *t;
    Scene& scene = Scene::current();
    T* found = scene.FindObjectOfType<T>(true);
    if (!found) {
        GameObject* host = scene.FindByPath(objectName);
        if (!host) host = scene.CreateGameObject(objectName);
        found = host->AddComponent<T>();
    }
    cached = found;
    return *found;
}

// The singleton if it exists, without creating it.
template <class T>
T* FindSingleton() {
    return Scene::current().FindObjectOfType<T>(true);
}

}  // namespace engine
