#pragma once
// Pooled instances of templates, so effects shown again and again make no
// objects once the pool is filled. Each template has a ring of `perTemplate`
// instances, made inactive when the template is prepared (or first spawned);
// a spawn hands out the next one in turn, activated afresh, even one that is
// still showing. The instances live under one holder object at the scene's
// root and belong to the pool; an instance destroyed by someone else is made
// again at its turn.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

class InstancePool : public SceneSystem {
  public:
    explicit InstancePool(Scene& scene) : scene_(scene) {}

    // The instances kept for each template prepared after it is set.
    int perTemplate = 4;

    // Makes the template's instances now, inactive; false when the path names
    // no template (logged by the scene).
    bool Prepare(std::string_view path);
    // The next instance of the template, active; null when the path names no template.
    GameObject* Spawn(std::string_view path);
    // The instances of a template, in ring order (tests and tools).
    std::vector<GameObject*> instances(std::string_view path) const;

  private:
    struct Ring {
        std::vector<Ref<GameObject>> items;
        size_t next = 0;
    };
    GameObject* Make(std::string_view path);
    GameObject& holder();

    Scene& scene_;
    Ref<GameObject> holder_;
    std::map<std::string, Ring, std::less<>> rings_;
};

}  // namespace engine
