/*
 * Prepare fills a ring of inactive instances per path and Spawn steps round it, reusing objects
 * once the ring exists. Both get new instances from Make, which puts them under the shared holder
 * and turns them off.
 */
#include "engine/templates/InstancePool.h"

#include "engine/GameObject.h"

namespace engine {

GameObject& InstancePool::holder() {
    if (!holder_) holder_ = scene_.CreateGameObject("InstancePool");
    return *holder_;
}

GameObject* InstancePool::Make(std::string_view path) {
    GameObject* made = scene_.Instantiate(path, &holder());
    if (made) made->SetActive(false);
    return made;
}

bool InstancePool::Prepare(std::string_view path) {
    auto it = rings_.find(path);
    if (it != rings_.end()) return !it->second.items.empty();
    Ring ring;
    for (int i = 0; i < perTemplate; ++i) {
        GameObject* made = Make(path);
        // The first failure ends the filling, so a path that names nothing leaves an empty ring,
        // which later calls report as false.
        if (!made) break;
        ring.items.emplace_back(made);
    }
    const bool made = !ring.items.empty();
    // A path that names nothing is remembered too, so it is reported once.
    rings_.emplace(std::string(path), std::move(ring));
    return made;
}

GameObject* InstancePool::Spawn(std::string_view path) {
    if (!Prepare(path)) return nullptr;
    Ring& ring = rings_.find(path)->second;
    Ref<GameObject>& slot = ring.items[ring.next];
    // With 4 items next runs 0, 1, 2, 3, 0. The size is not zero here, since Prepare returned
    // true.
    ring.next = (ring.next + 1) % ring.items.size();
    if (!slot) slot = Make(path);
    GameObject* object = slot.get();
    if (!object) return nullptr;
    // Off and on again: a showing instance starts over, as a fresh one does.
    object->SetActive(false);
    object->SetActive(true);
    return object;
}

std::vector<GameObject*> InstancePool::instances(std::string_view path) const {
    std::vector<GameObject*> out;
    // An instance destroyed since its last turn shows up as null until Spawn remakes it.
    if (auto it = rings_.find(path); it != rings_.end())
        for (const Ref<GameObject>& r : it->second.items) out.push_back(r.get());
    return out;
}

}  // namespace engine
