/*
 * Owns the object tree and drives it one frame at a time. A new component is listed by class
 * number and waits for its Start; run() then puts it in the lists of the per-frame calls it takes
 * part in. Destroy only queues, and Step empties the queues after the late systems, then sweeps
 * null handles out of the lists. The per-frame calls go through cached active entries, which a
 * stamp of two clocks and a list version declares stale. Searches by type compare the candidates'
 * places in the tree when these are few.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string>

#include "engine/DiagnosticLog.h"

namespace engine {

namespace {
std::unique_ptr<Scene>& currentSlot() {
    static std::unique_ptr<Scene> slot;
    return slot;
}

template <class F>
void forSubtree(GameObject& o, F&& f) {
    f(o);
    for (size_t i = 0; i < o.childCount(); ++i) forSubtree(*o.child(i), f);
}
}  // namespace

Scene::Scene() = default;

// The objects go first because destroyNow still calls the systems and the task scheduler.
// systemOrder_ holds raw pointers, so it is emptied before the systems it points to.
Scene::~Scene() {
    while (!roots_.empty()) destroyNow(roots_.back().get());
    tasks_.clear();
    systemOrder_.clear();
    systems_.clear();
}

Scene& Scene::current() {
    auto& slot = currentSlot();
    if (!slot) slot = std::make_unique<Scene>();
    return *slot;
}

void Scene::reset() {
    auto& slot = currentSlot();
    // The old scene is torn down before the new one is built; the assignment alone would build the
    // new one while the old still stood.
    slot.reset();
    slot = std::make_unique<Scene>();
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    raw->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    // Kept search answers are checked against the tree's clock, so a change of the tree has to be
    // announced.
    GameObject::treeChanged();
    return raw;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    // The same object may be queued more than once; flushDestroys skips a handle that is null or
    // whose object is already marked destroyed.
    pendingObjects_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    pendingComponents_.push_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object || object->destroyed_) return;
    if (destroyDepth_ > 0)
        Destroy(object);
    else
        destroyNow(object);
}

// Works in passes over the subtree: the systems hear of the objects before this call retires a
// component, then the components are retired and the objects marked, and only then is the top
// object unlinked and freed with its children.
void Scene::destroyNow(GameObject* object) {
    // Counts nested runs, and its destructor lowers the count on an exception too. While the count
    // is above zero, DestroyImmediate queues instead of freeing.
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(++d) {}
        ~Depth() { --n; }
    } depth(destroyDepth_);
    forSubtree(*object, [&](GameObject& o) {
        for (SceneSystem* s : systemOrder_) s->onDestroying(o);
    });
    forSubtree(*object, [&](GameObject& o) {
        // An index stays usable if a callback run by retire adds a component and the vector
        // reallocates.
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component* c = o.components_[i].get();
            if (!c->destroyed_) retire(c);
        }
        o.destroyed_ = true;
    });
    auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == object; });
    if (it != siblings.end()) {
        // Ownership is taken out before the erase, so the object's destructor runs once the
        // sibling list is whole again, not while erase is shifting its entries.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        siblings.erase(it);
    }
    GameObject::treeChanged();
}

// OnDisable goes only to a component that had been enabled, OnDestroy only to one that has awoken,
// in that order. The tasks are stopped last, so those started by these final callbacks stop too.
void Scene::retire(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    delist(c);
    retired_ = true;
    GameObject::treeChanged();
    tasks_.stopAllOf(c);
}

void Scene::flushDestroys() {
    // OnDestroy may destroy more; loop until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // Moved aside so that what a callback queues lands in an emptied list, not in the one
        // being walked; the outer loop picks it up in the same frame.
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c || c->destroyed_) continue;
            retire(c);
            auto& list = c->gameObject_->components_;
            // Looked up only after retire, since its callbacks may have changed the object's
            // component list.
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> doomed = std::move(*it);
                list.erase(it);
            }
        }
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& ref : objs)
            if (GameObject* o = ref.get(); o && !o->destroyed_) destroyNow(o);
    }
}

// Class numbers index the tables directly: with three entries, number 5 grows both tables to six.
// classesSeen_ only grows, which lets each type's search remember how far it has read.
void Scene::enlist(Component* c) {
    const uint16_t id = c->classId();
    if (id >= byClass_.size()) {
        byClass_.resize(id + size_t{1});
        classKnown_.resize(id + size_t{1});
    }
    if (!classKnown_[id]) {
        classKnown_[id] = true;
        classesSeen_.push_back(id);
    }
    std::vector<Component*>& list = byClass_[id];
    c->listedAt_ = static_cast<uint32_t>(list.size());
    list.push_back(c);
}

// Removes in constant time by letting the last entry fill the gap and take over its index. When
// the first of three leaves, the third moves to index 0 and two remain; when the last leaves, it
// is simply popped. The component must be listed when this is called, or another one's entry is
// lost.
void Scene::delist(Component* c) {
    std::vector<Component*>& list = byClass_[c->classId()];
    Component* last = list.back();
    list[c->listedAt_] = last;
    last->listedAt_ = c->listedAt_;
    list.pop_back();
}

namespace {
// A component's place in a depth-first walk of the scene, as numbers compared
// in turn: each object's place among its siblings counted from 1 down from
// the root, then 0 (an object's components come before its children's), then
// the component's place on its object.
void placeInWalk(const Component& c, std::vector<uint32_t>& place) {
    place.clear();
    const GameObject& owner = c.gameObject();
    const auto& own = owner.components();
    const auto at = std::find_if(own.begin(), own.end(), [&](const auto& p) { return p.get() == &c; });
    // Filled from the component up to the root, then reversed. The second component on the third
    // child of the first root pushes 1, 0, 3, 1 and ends as 1, 3, 0, 1.
    place.push_back(static_cast<uint32_t>(at - own.begin()));
    place.push_back(0);
    for (const GameObject* o = &owner; o; o = o->parent()) {
        const auto& siblings = o->parent() ? o->parent()->children() : o->scene().roots();
        const auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == o; });
        place.push_back(static_cast<uint32_t>(it - siblings.begin()) + 1);
    }
    std::reverse(place.begin(), place.end());
}
}  // namespace

void Scene::sortByWalk(std::vector<Component*>& components) {
    if (components.size() < 2) return;
    // Each place is worked out once, as climbing the parents in every comparison would repeat the
    // work. Places differ between components, so the pointer in the pair does not decide the
    // order.
    std::vector<std::pair<std::vector<uint32_t>, Component*>> placed(components.size());
    for (size_t i = 0; i < components.size(); ++i) {
        placeInWalk(*components[i], placed[i].first);
        placed[i].second = components[i];
    }
    std::sort(placed.begin(), placed.end());
    for (size_t i = 0; i < components.size(); ++i) components[i] = placed[i].second;
}

Component* Scene::firstInWalk(const std::vector<Component*>& components) {
    if (components.size() < 2) return components.empty() ? nullptr : components.front();
    // Kept from call to call for their storage; nothing here calls back in.
    static thread_local std::vector<uint32_t> best, place;
    Component* first = nullptr;
    for (Component* c : components) {
        placeInWalk(*c, place);
        if (!first || place < best) {
            first = c;
            // Swapping keeps the storage of both vectors in use; the old contents now in place are
            // cleared on the next turn.
            best.swap(place);
        }
    }
    return first;
}

size_t Scene::NextTypeSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

// Splits at the first slash after any leading ones: "/Root/Child" gives "Root" and "Child", while
// "Root" leaves the rest empty. Roots may share a name, so a miss under one moves on to the next.
GameObject* Scene::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& root : roots_)
        if (root->name_ == rootName && !root->destroyed_)
            if (GameObject* found = root->Find(rest)) return found;
    return nullptr;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* o = FindByPath(nameOrPath);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    GameObject* found = nullptr;
    std::function<bool(GameObject&)> visit = [&](GameObject& o) {
        // An inactive object ends the descent, so whatever is matched below has an active chain
        // above it.
        if (!o.activeSelf_ || o.destroyed_) return false;
        if (o.name_ == nameOrPath) {
            found = &o;
            return true;
        }
        for (auto& ch : o.children_)
            if (visit(*ch)) return true;
        return false;
    };
    for (auto& root : roots_)
        if (visit(*root)) break;
    return found;
}

void Scene::registerTemplate(std::string path, TemplateFactory factory) {
    templates_[std::move(path)] = std::move(factory);
}

bool Scene::hasTemplate(std::string_view path) const {
    return templates_.find(path) != templates_.end();
}

void Scene::setTemplateResolver(std::function<TemplateFactory(std::string_view)> resolver) {
    resolver_ = std::move(resolver);
}

GameObject* Scene::Instantiate(std::string_view path, GameObject* parent) {
    auto it = templates_.find(path);
    if (it == templates_.end() && resolver_) {
        // A factory the resolver supplies is kept, so later calls find it in the map. An empty
        // answer is not kept, and the resolver is asked again next time.
        if (TemplateFactory f = resolver_(path))
            it = templates_.emplace(std::string(path), std::move(f)).first;
    }
    if (it == templates_.end()) {
        DiagnosticLog::error(
            DiagnosticLog::line("Scene", "Instantiate", "no template at \"" + std::string(path) + "\""));
        return nullptr;
    }
    return it->second(*this, parent);
}

void Scene::sortSystems() {
    systemOrder_.clear();
    for (auto& [key, sys] : systems_) systemOrder_.push_back(sys.get());
    // Systems of equal order() keep the map's type_index order, not the order in which they were
    // made.
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](SceneSystem* a, SceneSystem* b) { return a->order() < b->order(); });
}

void Scene::eachSystem(const std::function<void(SceneSystem&)>& f) {
    // A system made while the others run waits for the next pass: they run
    // from a copy of the list, on the stack while the scene has few.
    constexpr size_t kOnStack = 32;
    if (systemOrder_.size() > kOnStack) {
        const std::vector<SceneSystem*> snapshot = systemOrder_;
        for (SceneSystem* s : snapshot) f(*s);
        return;
    }
    std::array<SceneSystem*, kOnStack> snapshot{};
    const size_t count = systemOrder_.size();
    std::copy(systemOrder_.begin(), systemOrder_.end(), snapshot.begin());
    for (size_t i = 0; i < count; ++i) f(*snapshot[i]);
}

void Scene::Step(float unscaledDelta) {
    TimeState& t = time_;
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaledDelta;
    t.deltaTime = unscaledDelta * t.timeScale;
    t.unscaledTime += unscaledDelta;
    t.time += t.deltaTime;

    eachSystem([](SceneSystem& s) { s.onInput(); });

    // Fixed steps follow scaled time; at 60 frames and scale 1 that is one a frame.
    constexpr int kMaxFixedStepsPerFrame = 8;
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    // With a fixed step of 0.02, a scaled frame of 0.05 runs two steps and carries 0.01 over. The
    // small allowance still grants a step when rounding leaves the sum a hair short.
    while (t.fixedAccumulator + 1e-9 >= t.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        ++steps;
        runEach(fixedRunning_, fixedActive_, &Component::FixedUpdate);
        float dt = t.fixedDeltaTime;
        eachSystem([dt](SceneSystem& s) { s.onFixedStep(dt); });
    }
    if (steps == kMaxFixedStepsPerFrame) t.fixedAccumulator = 0;  // drop what we cannot catch up

    // Components made by a Start wait for the next frame.
    if (waitingMayStart_)
        startWaiting();
    else if (!shown_.empty())
        startShown();

    runEach(updateRunning_, updateActive_, &Component::Update);

    tasks_.resumeReady();

    runEach(lateRunning_, lateActive_, &Component::LateUpdate);

    eachSystem([](SceneSystem& s) { s.onAfterLateUpdate(); });
    // Runs before onRender, so the systems do not render what was destroyed this frame.
    flushDestroys();
    // Only a retired component's handle goes null (its memory goes right after).
    if (retired_) {
        retired_ = false;
        std::erase_if(components_, [](const Ref<Component>& r) { return !r; });
        std::erase_if(waiting_, [](const Ref<Component>& r) { return !r; });
        for (auto* running : {&fixedRunning_, &updateRunning_, &lateRunning_})
            std::erase_if(*running, [](const Running& r) { return !r.component; });
        // The caches hold indices into these lists, which the erasing has shifted; the new version
        // forces them to be rebuilt.
        ++runningVersion_;
    }
    eachSystem([](SceneSystem& s) { s.onRender(); });
}

Scene::RunStamp Scene::runStamp() const {
    return {GameObject::activityClock(), Component::enabledClock(), runningVersion_};
}

void Scene::runEach(std::vector<Running>& running, ActiveRunning& active, void (Component::*call)()) {
    const size_t n = running.size();
    // A default stamp is all ones, which the counters do not reach in practice, so a new or
    // dropped cache is rebuilt here.
    if (active.stamp != runStamp()) {
        active.at.clear();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = running[i].component.get(); c && c->isActiveAndEnabled())
                active.at.emplace_back(i, c);
        active.stamp = runStamp();
    }
    for (size_t k = 0; k < active.at.size(); ++k) {
        auto [i, c] = active.at[k];
        (c->*call)();
        if (active.stamp == runStamp()) continue;
        // That call showed, hid, enabled, made or destroyed something: the
        // rest of the list is asked one by one, as it is when anything changed.
        active.stamp = {};
        // Goes on in the full list because the cached entries may no longer hold. If 0, 2 and 5
        // were active and the call on 2 enabled 3, this visits 3, 4 and 5 and runs 3 and 5.
        for (size_t j = i + 1; j < n; ++j)
            if (Component* d = running[j].component.get(); d && d->isActiveAndEnabled()) (d->*call)();
        return;
    }
}

void Scene::startWaiting() {
    // What the Starts below make or show is seen on the next frame's walk.
    waitingMayStart_ = false;
    shown_.clear();  // the walk sees every one of them
    // Components made by a Start are appended beyond this count and so wait. The loop uses indices
    // because such an append may reallocate the list.
    const size_t waiting = waiting_.size();
    size_t kept = 0;
    for (size_t i = 0; i < waiting; ++i) {
        Component* c = waiting_[i].get();
        if (!c || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            // Most stay waiting (hidden widgets): a copy of each handle a frame is two atomic counts.
            if (kept != i) waiting_[kept] = std::move(waiting_[i]);
            ++kept;
            continue;
        }
        // Marked and listed before Start, so its Update can follow in this same frame if it is
        // still active.
        c->started_ = true;
        run(c);
        c->Start();
    }
    // Entries that stay have slid to the front. If 0 and 3 of five stay, kept is 2 and entries 2
    // to 4 are erased; anything appended from index 5 on closes up behind them.
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(kept),
                   waiting_.begin() + static_cast<std::ptrdiff_t>(waiting));
}

// The walk of startWaiting over only the components shown since the last
// walk, in the same order and with the same outcome: a Start that shows one
// further on in creation order starts it in this walk, one it passed on the
// next frame, and what a Start makes waits for the next frame. The ones
// started stay in the waiting list until the next whole walk drops them.
void Scene::startShown() {
    const uint64_t madeFrom = nextComponentOrder_;
    // The standard heap keeps its greatest entry in front, so comparing by "later" brings out the
    // earliest created one first.
    const auto later = [](const Ref<Component>& a, const Ref<Component>& b) {
        return a.get()->creationOrder() > b.get()->creationOrder();
    };
    std::vector<Ref<Component>> due = std::move(shown_), next;
    shown_.clear();
    // The comparison reads through the handles, so null ones must go before the heap is built.
    std::erase_if(due, [](const Ref<Component>& r) { return !r; });
    std::make_heap(due.begin(), due.end(), later);
    // Creation orders start at 1, so 0 matches no component.
    uint64_t at = 0;  // the creation order of the last one visited
    while (!due.empty()) {
        std::pop_heap(due.begin(), due.end(), later);
        Component* c = due.back().get();
        due.pop_back();
        // A component shown twice is in the heap twice. Its copies come off one after the other,
        // so comparing with the last order visited drops the second.
        if (!c || c->started_ || c->creationOrder() == at) continue;
        at = c->creationOrder();
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        run(c);
        c->Start();
        for (Ref<Component>& r : shown_) {
            if (!r) continue;
            // With at 7 and madeFrom 20, a shown component of order 12 joins this walk, while
            // orders 5 and 20 wait for the next frame.
            if (const uint64_t order = r.get()->creationOrder(); order > at && order < madeFrom) {
                due.push_back(std::move(r));
                std::push_heap(due.begin(), due.end(), later);
            } else {
                next.push_back(std::move(r));
            }
        }
        shown_.clear();
    }
    shown_ = std::move(next);
}

void Scene::run(Component* c) {
    // An insertion shifts the indices the caches hold, so the version ticks to make runEach
    // rebuild them.
    ++runningVersion_;
    const uint64_t order = c->creationOrder();
    auto into = [&](std::vector<Running>& running) {
        // Starts may come out of creation order, when an old hidden component is shown late: among
        // orders 3, 8 and 12, order 9 goes in before 12.
        auto at = std::upper_bound(running.begin(), running.end(), order,
                                   [](uint64_t o, const Running& r) { return o < r.order; });
        running.insert(at, {order, c});
    };
    if (c->phases_ & Component::kFixedUpdate) into(fixedRunning_);
    if (c->phases_ & Component::kUpdate) into(updateRunning_);
    if (c->phases_ & Component::kLateUpdate) into(lateRunning_);
}

void Scene::SendApplicationFocus(bool hasFocus) {
    // The count is taken first, so a component made by one of these callbacks is not told.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i].get(); c && c->isActiveAndEnabled())
            c->OnApplicationFocus(hasFocus);
}

}  // namespace engine
