/*
 * Answers both queries from one depth-first walk of the scene, repeated only when either clock has
 * moved since the last one. That walk fills both lists together, so their UI roots come in the
 * same order.
 */
#include "engine/render/ShownObjects.h"

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIRoot.h"

namespace engine {

// The reference is to the cached list, which a later call may clear and refill.
const std::vector<ShownObjects::Entry>& ShownObjects::entries() {
    refresh();
    return entries_;
}

const std::vector<UIRoot*>& ShownObjects::uiRoots() {
    refresh();
    return uiRoots_;
}

void ShownObjects::refresh() {
    // The activity clock ticks with every change of the tree and of an active flag.
    if (walked_ && activityAt_ == GameObject::activityClock() && enabledAt_ == Component::enabledClock())
        return;
    entries_.clear();
    uiRoots_.clear();
    for (auto& r : scene_.roots()) walk(*r);
    walked_ = true;
    activityAt_ = GameObject::activityClock();
    enabledAt_ = Component::enabledClock();
}

void ShownObjects::walk(GameObject& obj) {
    // An inactive object cuts off its whole subtree, so testing each object's own flag on the way
    // down is enough.
    if (!obj.activeSelf()) return;
    // A disabled UIRoot does not end the walk here: its object and children are searched for world
    // renderers.
    if (auto* r = obj.GetComponent<UIRoot>(); r && r->enabled()) {
        entries_.push_back({r, Entry::kUIRoot});
        uiRoots_.push_back(r);
        return;
    }
    for (const auto& c : obj.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        if (IsA<SpriteRenderer>(*c))
            entries_.push_back({c.get(), Entry::kSprite});
        else if (IsA<MeshRenderer>(*c))
            entries_.push_back({c.get(), Entry::kMesh});
    }
    for (auto& c : obj.children())
        if (!c->isDestroyed()) walk(*c);
}

}  // namespace engine
