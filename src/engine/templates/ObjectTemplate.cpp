/*
 * Turns a described tree into scene objects: build sets an object's fields, runs its parts, then
 * recurses into the children, and instantiate activates the root last.
 */
#include "engine/templates/ObjectTemplate.h"

namespace engine {

GameObject* ObjectTemplate::build(Scene& scene, GameObject* parent, bool root) const {
    GameObject* o = scene.CreateGameObject(name_, parent);
    // The root stays inactive while it is built, so nothing below it wakes early.
    if (root || !active_) o->SetActive(false);
    o->setTag(tag_);
    o->setLayer(layer_);
    o->transform().setLocalPosition(position_);
    o->transform().setLocalRotation(rotation_);
    o->transform().setLocalScale(scale_);
    // Parts run in the order they were added and before the template's children exist, so a setup
    // function cannot reach them.
    for (const auto& part : parts_) part(*o);
    for (const ObjectTemplate& c : children_) c.build(scene, o, false);
    return o;
}

GameObject* ObjectTemplate::instantiate(Scene& scene, GameObject* parent) const {
    GameObject* o = build(scene, parent, true);
    if (active_) o->SetActive(true);
    return o;
}

TemplateFactory ObjectTemplate::factory() const {
    // The factory holds a snapshot; later changes to this template do not reach it.
    auto copy = std::make_shared<ObjectTemplate>(*this);
    return [copy](Scene& scene, GameObject* parent) { return copy->instantiate(scene, parent); };
}

}  // namespace engine
