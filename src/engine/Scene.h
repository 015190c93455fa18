#pragma once
// The one scene the game lives in, and the frame that drives it.
//
// Frame order: input → fixed steps (physics, then contacts) → Update →
// step-wise tasks → LateUpdate → tweens and other after-late systems →
// deferred destroys → render. Components run in creation order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"

namespace engine {

// A service of the scene (physics world, tweens, renderer, input) that takes
// part in the frame at fixed points. Systems run in ascending order().
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    virtual int order() const { return 0; }
    virtual void onInput() {}
    virtual void onFixedStep(float /*dt*/) {}
    virtual void onAfterLateUpdate() {}
    virtual void onRender() {}
    // An object is about to be destroyed (drop references, bodies, tweens).
    virtual void onDestroying(GameObject&) {}
};

// Makes an object tree for a resource path; registered by the data loader or by code.
using TemplateFactory = std::function<GameObject*(Scene&, GameObject* parent)>;

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of the running game; created on first use.
    static Scene& current();
    // Destroys the current scene and everything in it, and starts an empty one
    // (between tests, so no state leaks).
    static void reset();

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Marks for destruction at the end of the frame (children too).
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys at once; never from inside the object's own callbacks. Called
    // while another destruction runs (from a callback it set off), it waits for
    // the end of the frame like Destroy, so no object is freed under that walk.
    void DestroyImmediate(GameObject* object);

    // An active object by name, or by path from a root ("Root/Child").
    GameObject* Find(std::string_view nameOrPath) const;
    // Any object (inactive too) by path from a root.
    GameObject* FindByPath(std::string_view path) const;
    // The first in depth-first order. The answer is kept until the tree (or,
    // for active ones only, an active flag) changes: screens and tools ask
    // every frame. When the tree has changed, the scene's own list of its
    // components by class gives the few that can answer, so the search walks
    // only their chains, not every object.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        const uint64_t now = includeInactive ? GameObject::treeClock() : GameObject::activityClock();
        std::vector<Found>& slots = found_[includeInactive ? 1 : 0];
        const size_t slot = TypeSlot<T>();
        if (slot >= slots.size()) slots.resize(slot + 1);
        Found& found = slots[slot];
        if (found.searched && found.at == now) return static_cast<T*>(found.object);
        T* first = nullptr;
        std::vector<Component*>& among = scratch_;
        if (listOf<T>(among)) {
            if (!includeInactive)
                std::erase_if(among, [](const Component* c) { return !c->gameObject().activeInHierarchy(); });
            if (Component* c = firstInWalk(among)) first = ComponentCast<T>(c);
        } else {
            for (auto& root : roots_)
                if ((first = root->GetComponentInChildren<T>(includeInactive))) break;
        }
        found = {true, now, first};
        return first;
    }
    // Every T in the scene, inactive ones too, in depth-first order. The list
    // is kept until the tree changes (the renderer and the UI roots look for
    // cameras every frame); copy it before changing the tree while reading.
    template <class T>
    const std::vector<T*>& ObjectsOfType() const {
        const size_t slot = TypeSlot<T>();
        if (slot >= lists_.size()) lists_.resize(slot + 1);
        std::unique_ptr<ListOfType>& kept = lists_[slot];
        if (!kept) kept = std::make_unique<ListOf<T>>();
        auto& list = static_cast<ListOf<T>&>(*kept);
        if (!list.searched || list.at != GameObject::treeClock()) {
            list.items.clear();
            std::vector<Component*>& among = scratch_;
            if (listOf<T>(among)) {
                sortByWalk(among);
                for (Component* c : among) list.items.push_back(ComponentCast<T>(c));
            } else {
                for (auto& root : roots_)
                    for (T* t : root->GetComponentsInChildren<T>(true)) list.items.push_back(t);
            }
            list.searched = true;
            list.at = GameObject::treeClock();
        }
        return list.items;
    }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Templates by resource path.
    void registerTemplate(std::string path, TemplateFactory factory);
    bool hasTemplate(std::string_view path) const;
    // A new tree from the template, or null (and a log line) when the path names none.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // Where unknown paths are looked up (the data loader installs one).
    void setTemplateResolver(std::function<TemplateFactory(std::string_view)> resolver);

    TaskScheduler& tasks() { return tasks_; }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }

    // The system of type T, created on first use.
    template <class T>
    T& system() {
        auto key = std::type_index(typeid(T));
        auto it = systems_.find(key);
        if (it == systems_.end()) {
            auto sys = std::make_unique<T>(*this);
            T& ref = *sys;
            systems_.emplace(key, std::move(sys));
            sortSystems();
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* findSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // One frame of unscaledDelta real seconds.
    void Step(float unscaledDelta);
    // Tells every active component that the application lost or regained the focus,
    // in creation order, between frames.
    void SendApplicationFocus(bool hasFocus);

  private:
    friend class GameObject;
    friend class Component;

    void registerComponent(Component* c) {
        components_.push_back(c);
        waiting_.push_back(c);
        waitingMayStart_ = true;
        enlist(c);
    }
    // The live components by class number, each list in no set order: a
    // component joins when attached and leaves when retired, so the lists
    // hold just what a walk of the tree would meet.
    void enlist(Component* c);
    void delist(Component* c);
    // Past this many, sorting by place in the tree costs more than a walk.
    static constexpr size_t kMostListed = 32;
    // The live Ts into `out`, unordered; false (and `out` of no use) when
    // there are too many to beat a walk of the tree.
    template <class T>
    bool listOf(std::vector<Component*>& out) const {
        out.clear();
        const size_t slot = TypeSlot<T>();
        if (slot >= classesOf_.size()) classesOf_.resize(slot + 1);
        Classes& classes = classesOf_[slot];
        // Whether a class is a T is asked of one of its components, once.
        for (; classes.seen < classesSeen_.size(); ++classes.seen)
            classes.undecided.push_back(classesSeen_[classes.seen]);
        std::erase_if(classes.undecided, [&](uint16_t id) {
            if (byClass_[id].empty()) return false;
            if (IsA<T>(*byClass_[id].front())) classes.are.push_back(id);
            return true;
        });
        for (uint16_t id : classes.are) {
            const std::vector<Component*>& list = byClass_[id];
            if (out.size() + list.size() > kMostListed) return false;
            out.insert(out.end(), list.begin(), list.end());
        }
        return true;
    }
    // Into the order a depth-first walk of the tree meets them; the first so.
    static void sortByWalk(std::vector<Component*>& components);
    static Component* firstInWalk(const std::vector<Component*>& components);
    // A small number per type asked about, for the searches' kept answers.
    static size_t NextTypeSlot();
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }
    // Into the running lists of its calls, keeping the creation order.
    void run(Component* c);
    void destroyNow(GameObject* object);
    // Runs a component's last callbacks and stops its tasks; its memory goes later.
    void retire(Component* c);
    void flushDestroys();
    void sortSystems();
    void eachSystem(const std::function<void(SceneSystem&)>& f);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> components_;  // creation order
    // The frame's loops walk only what concerns them: for each per-frame call,
    // the components that have started and give it a body (in creation
    // order), and those still waiting to start, so a screen's many hidden
    // widgets cost one check a frame.
    struct Running {
        uint64_t order;
        Ref<Component> component;
    };
    std::vector<Running> fixedRunning_, updateRunning_, lateRunning_;
    std::vector<Ref<Component>> waiting_;  // creation order
    // A waiting component can start only once it is made, enabled or put
    // under an active chain. The frame walks the whole list again only after
    // one was made or enabled; when some were only shown, it visits just
    // those, as most of the list (the widgets of hidden screens) stays hidden.
    bool waitingMayStart_ = true;        // made or enabled since the last walk
    std::vector<Ref<Component>> shown_;  // waiting ones put under an active chain since
    // Which components of a running list are active and enabled, kept while
    // nothing that decides it changes: most frames show, hide, enable, make
    // and destroy nothing, and the lists hold the hidden screens' components too.
    struct RunStamp {
        uint64_t activity = ~uint64_t{0}, enables = ~uint64_t{0}, list = ~uint64_t{0};
        bool operator==(const RunStamp&) const = default;
    };
    struct ActiveRunning {
        RunStamp stamp;
        std::vector<std::pair<size_t, Component*>> at;  // index in the list, component
    };
    ActiveRunning fixedActive_, updateActive_, lateActive_;
    uint64_t runningVersion_ = 0;  // ticks when a running list changes
    RunStamp runStamp() const;
    void runEach(std::vector<Running>& running, ActiveRunning& active, void (Component::*call)());
    void startWaiting();
    void startShown();
    // A component retired since the lists were last cleared of the gone ones.
    bool retired_ = false;
    std::vector<Ref<GameObject>> pendingObjects_;
    int destroyDepth_ = 0;  // destroyNow calls running
    std::vector<Ref<Component>> pendingComponents_;
    struct Found {
        bool searched = false;
        uint64_t at = 0;         // the clock's tick when searched
        void* object = nullptr;  // the T found, or null
    };
    // By type slot; [0] active ones only, [1] inactive ones too.
    mutable std::vector<Found> found_[2];
    std::vector<std::vector<Component*>> byClass_;  // by class number
    std::vector<uint16_t> classesSeen_;             // class numbers, as first enlisted
    std::vector<bool> classKnown_;                  // by class number: in classesSeen_
    // By type slot: the classes seen that are of the type, and those not yet asked.
    struct Classes {
        size_t seen = 0;  // of classesSeen_
        std::vector<uint16_t> are, undecided;
    };
    mutable std::vector<Classes> classesOf_;
    mutable std::vector<Component*> scratch_;
    struct ListOfType {
        virtual ~ListOfType() = default;
        bool searched = false;
        uint64_t at = 0;  // the tree clock's tick when searched
    };
    template <class T>
    struct ListOf final : ListOfType {
        std::vector<T*> items;
    };
    mutable std::vector<std::unique_ptr<ListOfType>> lists_;  // by type slot
    std::map<std::string, TemplateFactory, std::less<>> templates_;
    std::function<TemplateFactory(std::string_view)> resolver_;
    std::map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    TimeState time_;
    TaskScheduler tasks_{time_};
    uint64_t nextComponentOrder_ = 1;
};

}  // namespace engine
