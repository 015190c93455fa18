/*
 * Hands the stored path to a scene's Instantiate, using the current scene when the caller names
 * none.
 */
#include "engine/data/TemplateRef.h"

#include "engine/Scene.h"

namespace engine::data {

GameObject* TemplateRef::Instantiate(GameObject* parent) const {
    return Instantiate(Scene::current(), parent);
}

GameObject* TemplateRef::Instantiate(Scene& scene, GameObject* parent) const {
    return scene.Instantiate(path_, parent);
}

}  // namespace engine::data
