#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Singleton.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

std::vector<std::string>* gLog = nullptr;

struct Recorder : Component {
    void Awake() override { gLog->push_back("Awake"); }
    void OnEnable() override { gLog->push_back("OnEnable"); }
    void OnDisable() override { gLog->push_back("OnDisable"); }
    void Start() override { gLog->push_back("Start"); }
    void Update() override { gLog->push_back("Update"); }
    void OnDestroy() override { gLog->push_back("OnDestroy"); }
};

class SceneObjectTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        gLog = &log;
    }
    std::vector<std::string> log;
};

TEST_F(SceneObjectTest, LifecycleOrderAcrossActivationAndDestroy) {
    GameObject* o = scene().CreateGameObject("A");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    EXPECT_TRUE(log.empty()) << "an inactive object's component is not awoken";
    o->SetActive(true);
    frames(1);
    o->SetActive(false);
    o->SetActive(true);
    scene().Destroy(o);
    EXPECT_NE(scene().FindByPath("A"), nullptr) << "destruction waits for the frame's end";
    frames(1);
    EXPECT_EQ(scene().FindByPath("A"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnEnable",
                                             "Update", "OnDisable", "OnDestroy"}));
}

TEST_F(SceneObjectTest, ComponentsUpdateInCreationOrder) {
    struct Tagged : Component {
        int id;
        explicit Tagged(int i) : id(i) {}
        void Update() override { gLog->push_back(std::to_string(id)); }
    };
    GameObject* a = scene().CreateGameObject("A");
    GameObject* b = scene().CreateGameObject("B");
    b->AddComponent<Tagged>(1);
    a->AddComponent<Tagged>(2);
    b->AddComponent<Tagged>(3);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3"}));
}

// The frame visits a component only for the calls its class gives a body,
// wherever in the class tree that body is.
TEST_F(SceneObjectTest, EachPerFrameCallReachesTheClassesThatHaveIt) {
    struct Ticks : Component {
        void FixedUpdate() override { gLog->push_back("fixed"); }
        void Update() override { gLog->push_back("update"); }
    };
    struct Inherits : Ticks {
        void LateUpdate() override { gLog->push_back("late"); }
    };
    struct Silent : Component {
        void Start() override { gLog->push_back("start"); }
    };
    GameObject* o = scene().CreateGameObject("A");
    o->AddComponent<Silent>();
    o->AddComponent<Inherits>();
    frames(2);  // the fixed step comes before the starts: a started component's first is on the next frame
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "late", "fixed", "update", "late"}));
}

// A frame walks its waiting components again only after something that could
// start one: each of these starts one on the next frame, in a scene that is
// otherwise still.
TEST_F(SceneObjectTest, AWaitingComponentStartsOnTheFrameAfterAnythingThatWakesIt) {
    GameObject* hidden = scene().CreateGameObject("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>();
    GameObject* shown = scene().CreateGameObject("Shown");
    auto* disabled = shown->AddComponent<Recorder>();
    disabled->setEnabled(false);
    GameObject* parked = scene().CreateGameObject("Parked");
    GameObject* off = scene().CreateGameObject("Off");
    off->SetActive(false);
    parked->setParent(off);
    parked->AddComponent<Recorder>();
    frames(3);
    log.clear();
    auto startsNext = [&](const char* what) {
        frames(1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "Start"), 1) << what;
        log.clear();
        frames(2);  // the still frames between
    };
    hidden->SetActive(true);
    startsNext("its object shown");
    disabled->setEnabled(true);
    startsNext("enabled");
    shown->AddComponent<Recorder>();
    startsNext("made on a shown object");
    parked->setParent(nullptr);
    startsNext("moved out from under an inactive object");
}

// A frame calls a started component's Update only while it is active and
// enabled at its turn, though it keeps the list of those from frame to frame:
// whatever an earlier Update, a Start or the code between frames changes is
// seen at once.
TEST_F(SceneObjectTest, AnUpdateSeesEveryChangeMadeBeforeItsTurn) {
    struct Named : Component {
        std::string name;
        std::function<void()> onUpdate;
        explicit Named(std::string n) : name(std::move(n)) {}
        void Update() override {
            gLog->push_back(name);
            if (onUpdate) onUpdate();
        }
    };
    struct Case {
        const char* what;
        std::function<void(Named& later)> change;
        bool laterUpdates;
    };
    const std::vector<Case> cases = {
        {"hidden", [](Named& b) { b.gameObject().SetActive(false); }, false},
        {"its parent hidden", [](Named& b) { b.gameObject().parent()->SetActive(false); }, false},
        {"disabled", [](Named& b) { b.setEnabled(false); }, false},
        {"destroyed at the frame's end", [](Named& b) { b.scene().Destroy(&b); }, true},
        {"its object destroyed", [](Named& b) { b.scene().DestroyImmediate(&b.gameObject()); }, false},
        {"untouched", [](Named&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = scene().CreateGameObject("Holder");
        auto* a = scene().CreateGameObject("A", holder)->AddComponent<Named>("a");
        auto* b = scene().CreateGameObject("B", holder)->AddComponent<Named>("b");
        frames(3);  // started, and the same list of active ones kept for a while
        log.clear();
        a->onUpdate = [&] { c.change(*b); };
        frames(1);
        EXPECT_EQ(log, (c.laterUpdates ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{"a"}));
        a->onUpdate = nullptr;
        scene().DestroyImmediate(holder);
        frames(1);
        log.clear();
    }

    // Between frames: hidden, shown, disabled and enabled again.
    auto* a = scene().CreateGameObject("A")->AddComponent<Named>("a");
    frames(2);
    auto updates = [&] {
        log.clear();
        frames(1);
        return log.size();
    };
    a->gameObject().SetActive(false);
    EXPECT_EQ(updates(), 0u) << "hidden";
    a->gameObject().SetActive(true);
    EXPECT_EQ(updates(), 1u) << "shown";
    a->setEnabled(false);
    EXPECT_EQ(updates(), 0u) << "disabled";
    a->setEnabled(true);
    EXPECT_EQ(updates(), 1u) << "enabled";
    // An Update that shows a later, started one gives it its Update in the same frame.
    auto* b = scene().CreateGameObject("B")->AddComponent<Named>("b");
    frames(1);
    b->gameObject().SetActive(false);
    frames(1);
    a->onUpdate = [&] { b->gameObject().SetActive(true); };
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

// Components only shown since the last walk are started in creation order, as
// a walk of the whole waiting list would: what a Start shows further on starts
// in the same frame, what it shows that came before waits for the next frame,
// and what a Start makes waits for the next frame too.
TEST_F(SceneObjectTest, ShownComponentsStartInCreationOrderWithinTheFrame) {
    struct Starter : Component {
        std::string name;
        std::function<void()> onStart;
        explicit Starter(std::string n) : name(std::move(n)) {}
        void Start() override {
            gLog->push_back(name);
            if (onStart) onStart();
        }
    };
    GameObject* hidden = scene().CreateGameObject("Hidden");
    hidden->SetActive(false);
    auto* first = scene().CreateGameObject("First", hidden)->AddComponent<Starter>("first");
    GameObject* middleObject = scene().CreateGameObject("Middle");
    middleObject->SetActive(false);
    auto* middle = middleObject->AddComponent<Starter>("middle");
    auto* last = scene().CreateGameObject("Last", hidden)->AddComponent<Starter>("last");
    GameObject* later = scene().CreateGameObject("Later");
    later->SetActive(false);
    auto* third = later->AddComponent<Starter>("third");
    GameObject* twice = scene().CreateGameObject("Twice");
    twice->SetActive(false);
    twice->AddComponent<Starter>("twice");
    GameObject* flicker = scene().CreateGameObject("Flicker");
    flicker->SetActive(false);
    flicker->AddComponent<Starter>("flicker");
    frames(2);
    ASSERT_TRUE(log.empty());

    // Shown, hidden and shown again before the frame: started once.
    twice->SetActive(true);
    twice->SetActive(false);
    twice->SetActive(true);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"twice"}));
    // Shown and hidden again before the frame: not started.
    log.clear();
    flicker->SetActive(true);
    flicker->SetActive(false);
    frames(1);
    EXPECT_TRUE(log.empty());

    // "last" (shown with "first") shows "middle", which came before it, and
    // "third", which comes after: only "third" starts in this frame.
    last->onStart = [&] {
        middleObject->SetActive(true);
        later->SetActive(true);
    };
    // "first" makes one on a shown object: it waits for the next frame.
    first->onStart = [&] { first->gameObject().AddComponent<Starter>("made"); };
    hidden->SetActive(true);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "third"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "made"}));
    EXPECT_TRUE(middle->isActiveAndEnabled());
    EXPECT_TRUE(third->isActiveAndEnabled());
}

TEST_F(SceneObjectTest, WeakHandleAnswersNullAfterDestroy) {
    GameObject* o = scene().CreateGameObject("A");
    Ref<GameObject> ref = o;
    Ref<Recorder> comp = o->AddComponent<Recorder>();
    scene().Destroy(o);
    EXPECT_TRUE(ref);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(comp.get(), nullptr);
}

// A system told of a destruction may react by destroying objects itself (a
// physics exit callback that removes what it touched); nothing may be freed
// under the walk of the destruction that is running.
struct DestroysFamilyOnDestroying : SceneSystem {
    explicit DestroysFamilyOnDestroying(Scene& s) : scene(s) {}
    void onDestroying(GameObject& o) override {
        if (o.name() == "Parent" && o.childCount() > 0) scene.DestroyImmediate(o.child(0));
        if (o.name() == "Child") scene.DestroyImmediate(o.parent());
    }
    Scene& scene;
};

TEST_F(SceneObjectTest, DestroyingAtOnceFromADestructionWaitsForTheFrameEnd) {
    scene().system<DestroysFamilyOnDestroying>();
    auto family = [&] {
        GameObject* parent = scene().CreateGameObject("Parent");
        GameObject* child = scene().CreateGameObject("Child", parent);
        scene().CreateGameObject("Grandchild", child)->AddComponent<Recorder>();
        return parent;
    };
    const std::vector<std::string> wholeLife{"Awake", "OnEnable", "OnDisable", "OnDestroy"};

    // From inside the tree going down.
    scene().DestroyImmediate(family());
    EXPECT_EQ(scene().FindByPath("Parent"), nullptr);
    EXPECT_EQ(log, wholeLife);

    // From below, on an object above the tree going down.
    log.clear();
    GameObject* parent = family();
    scene().DestroyImmediate(parent->child(0));
    EXPECT_EQ(scene().FindByPath("Parent"), parent) << "the parent goes at the frame's end";
    EXPECT_EQ(scene().FindByPath("Parent/Child"), nullptr);
    EXPECT_EQ(log, wholeLife);
    frames(1);
    EXPECT_EQ(scene().FindByPath("Parent"), nullptr);
}

TEST_F(SceneObjectTest, FindByNameSkipsInactiveButPathFindsAll) {
    GameObject* root = scene().CreateGameObject("UI");
    GameObject* popup = scene().CreateGameObject("Popup", root);
    scene().CreateGameObject("Button", popup);
    EXPECT_EQ(scene().Find("Button"), popup->child(0));
    popup->SetActive(false);
    EXPECT_EQ(scene().Find("Button"), nullptr);
    EXPECT_EQ(scene().FindByPath("UI/Popup/Button"), popup->child(0));
    EXPECT_EQ(root->Find("Popup/Button"), popup->child(0));
    EXPECT_EQ(root->Find("Popup/Missing"), nullptr);
}

struct Marker : Component {};
struct SpecialMarker : Marker {};

// What a component is, is asked once per class and kept by its class number:
// every class has a number of its own, and the answer for one class is not
// another's, whichever is asked first.
TEST_F(SceneObjectTest, AComponentIsAskedWhatItIsByItsOwnClass) {
    GameObject* o = scene().CreateGameObject("A");
    Component* special = o->AddComponent<SpecialMarker>();
    Component* plain = o->AddComponent<Marker>();
    Component* other = o->AddComponent<Recorder>();
    EXPECT_TRUE(IsA<SpecialMarker>(*special));
    EXPECT_FALSE(IsA<SpecialMarker>(*plain));
    EXPECT_TRUE(IsA<Marker>(*special));
    EXPECT_TRUE(IsA<Marker>(*plain));
    EXPECT_FALSE(IsA<Marker>(*other));
    EXPECT_NE(special->classId(), plain->classId());
    EXPECT_NE(plain->classId(), other->classId());
    EXPECT_EQ(scene().CreateGameObject("B")->AddComponent<Marker>()->classId(), plain->classId());
    EXPECT_EQ(o->GetComponent<SpecialMarker>(), special);
    EXPECT_EQ(o->GetComponents<Marker>(),
              (std::vector<Marker*>{static_cast<Marker*>(special), static_cast<Marker*>(plain)}));
}

// A search's answer is kept between frames: every change that could alter it
// must show in the next search.
TEST_F(SceneObjectTest, ASearchForAComponentSeesEveryChangeOfTheTree) {
    GameObject* root = scene().CreateGameObject("Root");
    GameObject* early = scene().CreateGameObject("Early", root);
    GameObject* late = scene().CreateGameObject("Late", root);
    EXPECT_EQ(scene().FindObjectOfType<Marker>(true), nullptr);
    Marker* onLate = late->AddComponent<Marker>();
    EXPECT_EQ(scene().FindObjectOfType<Marker>(true), onLate);
    Marker* onEarly = early->AddComponent<SpecialMarker>();  // a subclass, earlier in depth-first order
    EXPECT_EQ(scene().FindObjectOfType<Marker>(true), onEarly);
    EXPECT_EQ(scene().FindObjectOfType<SpecialMarker>(true), onEarly);

    EXPECT_EQ(scene().ObjectsOfType<Marker>(), (std::vector<Marker*>{onEarly, onLate}));

    early->SetActive(false);
    EXPECT_FALSE(onEarly->isActiveAndEnabled());
    EXPECT_EQ(scene().FindObjectOfType<Marker>(), onLate);
    EXPECT_EQ(scene().FindObjectOfType<Marker>(true), onEarly);
    early->SetActive(true);
    EXPECT_EQ(scene().FindObjectOfType<Marker>(), onEarly);
    root->SetActive(false);  // an ancestor's flag reaches the components below it
    EXPECT_FALSE(onLate->isActiveAndEnabled());
    root->SetActive(true);
    EXPECT_TRUE(onLate->isActiveAndEnabled());

    late->setParent(nullptr);
    early->setParent(late);  // now below the first root's last child: after it
    GameObject* first = scene().CreateGameObject("First", root);
    EXPECT_EQ(scene().FindObjectOfType<Marker>(), onLate);
    Marker* onFirst = first->AddComponent<Marker>();
    EXPECT_EQ(scene().FindObjectOfType<Marker>(), onFirst);
    EXPECT_EQ(scene().ObjectsOfType<Marker>(), (std::vector<Marker*>{onFirst, onLate, onEarly}));
    late->SetActive(false);
    EXPECT_FALSE(onEarly->isActiveAndEnabled()) << "moved below an inactive object";
    early->setParent(root);
    EXPECT_TRUE(onEarly->isActiveAndEnabled());
    late->SetActive(true);

    scene().Destroy(onFirst);
    scene().Step(1.0f / 60);
    EXPECT_EQ(scene().FindObjectOfType<Marker>(), onEarly);
    EXPECT_EQ(scene().ObjectsOfType<Marker>(), (std::vector<Marker*>{onEarly, onLate}));
    scene().DestroyImmediate(late);
    scene().DestroyImmediate(early);
    EXPECT_EQ(scene().FindObjectOfType<Marker>(true), nullptr);
    EXPECT_TRUE(scene().ObjectsOfType<Marker>().empty());
}

// The searches answer from the scene's lists of components by class (or,
// past a few dozen, from a walk): through any run of changes the answers are
// those of a walk of the whole tree, order included.
TEST_F(SceneObjectTest, ASearchAnswersAsAWalkOfTheTreeThroughAnyRunOfChanges) {
    auto walkAll = [&] {
        std::vector<Marker*> all;
        for (auto& r : scene().roots())
            for (Marker* m : r->GetComponentsInChildren<Marker>(true)) all.push_back(m);
        return all;
    };
    auto walkFirst = [&](bool includeInactive) -> Marker* {
        for (auto& r : scene().roots())
            if (Marker* m = r->GetComponentInChildren<Marker>(includeInactive)) return m;
        return nullptr;
    };
    std::mt19937 random(81);
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    std::vector<Ref<GameObject>> objects;
    auto anyObject = [&]() -> GameObject* {
        std::erase_if(objects, [](const Ref<GameObject>& o) { return !o; });
        return objects.empty() ? nullptr : objects[pick(objects.size())].get();
    };
    size_t mostSeen = 0;
    for (int step = 0; step < 1500; ++step) {
        // Growing for the first half, so the lists pass the walk's threshold; shrinking after.
        const bool growing = step < 750;
        GameObject* o = anyObject();
        switch (o ? pick(8) : 0) {
            case 0:
                objects.emplace_back(scene().CreateGameObject("O", pick(4) == 0 ? nullptr : o));
                break;
            case 1:
                if (growing || pick(3) == 0) {
                    if (pick(2) == 0)
                        o->AddComponent<Marker>();
                    else
                        o->AddComponent<SpecialMarker>();
                } else {
                    o->AddComponent<Recorder>();
                }
                break;
            case 2:
                o->SetActive(!o->activeSelf());
                break;
            case 3:
                o->setParent(pick(5) == 0 ? nullptr : anyObject(), pick(2) == 0);
                break;
            case 4:
                o->setSiblingIndex(pick(4));
                break;
            case 5:
                if (!o->components().empty()) {
                    scene().Destroy(o->components()[pick(o->components().size())].get());
                    if (pick(2) == 0) scene().Step(1.0f / 60);
                }
                break;
            case 6:
                if (!growing && pick(3) == 0) scene().DestroyImmediate(o);
                break;
            default:
                scene().Step(1.0f / 60);
                break;
        }
        const std::vector<Marker*> all = walkAll();
        mostSeen = std::max(mostSeen, all.size());
        ASSERT_EQ(scene().ObjectsOfType<Marker>(), all) << "step " << step;
        ASSERT_EQ(scene().FindObjectOfType<Marker>(true), walkFirst(true)) << "step " << step;
        ASSERT_EQ(scene().FindObjectOfType<Marker>(), walkFirst(false)) << "step " << step;
        Marker* special = nullptr;
        for (Marker* m : all)
            if (dynamic_cast<SpecialMarker*>(m) && m->gameObject().activeInHierarchy()) {
                special = m;
                break;
            }
        ASSERT_EQ(scene().FindObjectOfType<SpecialMarker>(), special) << "step " << step;
    }
    EXPECT_GT(mostSeen, size_t{40}) << "the run reaches past the lists' threshold";
}

// Whether a class is of the searched type is asked of one of its components:
// a class whose components are all gone by the time of a search is asked
// when it has one again.
TEST_F(SceneObjectTest, AClassWithNoComponentLeftIsAskedWhenItHasOneAgain) {
    struct LateMarker : Marker {};
    EXPECT_EQ(scene().FindObjectOfType<Marker>(true), nullptr);
    GameObject* gone = scene().CreateGameObject("Gone");
    gone->AddComponent<LateMarker>();
    scene().DestroyImmediate(gone);
    EXPECT_EQ(scene().FindObjectOfType<Marker>(true), nullptr);
    EXPECT_TRUE(scene().ObjectsOfType<Marker>().empty());
    Marker* back = scene().CreateGameObject("Back")->AddComponent<LateMarker>();
    EXPECT_EQ(scene().FindObjectOfType<Marker>(true), back);
    EXPECT_EQ(scene().ObjectsOfType<Marker>(), std::vector<Marker*>{back});
}

// The world pose is kept per transform until one on its chain changes.
TEST_F(SceneObjectTest, AWorldPoseFollowsAChangeAnywhereAboveIt) {
    GameObject* top = scene().CreateGameObject("Top");
    GameObject* mid = scene().CreateGameObject("Mid", top);
    GameObject* leaf = scene().CreateGameObject("Leaf", mid);
    leaf->transform().setLocalPosition({1, 0, 0});
    EXPECT_NEAR(leaf->transform().position().x, 1, 1e-6);
    top->transform().setLocalPosition({5, 0, 0});
    EXPECT_NEAR(leaf->transform().position().x, 6, 1e-6);
    mid->transform().setLocalScale({2, 1, 1});
    EXPECT_NEAR(leaf->transform().position().x, 7, 1e-6);
    EXPECT_NEAR(leaf->transform().lossyScale().x, 2, 1e-6);
    top->transform().setLocalTurned(true);
    EXPECT_TRUE(leaf->transform().turned());
    EXPECT_NEAR(leaf->transform().position().x, 3, 1e-6);
    GameObject* other = scene().CreateGameObject("Other");
    other->transform().setLocalPosition({0, 10, 0});
    // A move elsewhere leaves the pose good, and a move above it after that still shows.
    EXPECT_NEAR(leaf->transform().position().x, 3, 1e-6);
    top->transform().setLocalPosition({6, 0, 0});
    EXPECT_NEAR(leaf->transform().position().x, 4, 1e-6);
    // The parent read after a move above both, then the child: the child
    // sees the move its parent's pose already took in.
    top->transform().setLocalPosition({7, 0, 0});
    EXPECT_NEAR(mid->transform().position().x, 7, 1e-6);
    EXPECT_NEAR(leaf->transform().position().x, 5, 1e-6);
    // A move elsewhere is no change of this chain; one above it is, after the
    // parent's pose was read at the same tick or not.
    const uint64_t tick = Transform::changeClock();
    other->transform().setLocalPosition({0, 11, 0});
    EXPECT_FALSE(leaf->transform().changedSince(tick));
    top->transform().setLocalPosition({5, 0, 0});
    EXPECT_TRUE(mid->transform().changedSince(tick));
    EXPECT_TRUE(leaf->transform().changedSince(tick));
    other->transform().setLocalPosition({0, 10, 0});
    mid->setParent(other);
    EXPECT_FALSE(leaf->transform().turned());
    EXPECT_NEAR(leaf->transform().position().x, 2, 1e-6);
    EXPECT_NEAR(leaf->transform().position().y, 10, 1e-6);
}

TEST_F(SceneObjectTest, WorldTransformFollowsTheParentChain) {
    GameObject* parent = scene().CreateGameObject("P");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalRotation(90);
    parent->transform().setLocalScale({2, 2, 1});
    GameObject* child = scene().CreateGameObject("C", parent);
    child->transform().setLocalPosition({1, 0, 0});
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    child->setParent(nullptr, true);
    EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-5);
}

TEST_F(SceneObjectTest, ATurnedTransformMirrorsWhatLiesBelowIt) {
    GameObject* body = scene().CreateGameObject("Body");
    body->transform().setLocalPosition({10, 0, 0});
    GameObject* hand = scene().CreateGameObject("Hand", body);
    hand->transform().setLocalPosition({2, 1, -0.5f});
    hand->transform().setLocalRotation(30);
    GameObject* tip = scene().CreateGameObject("Tip", hand);
    tip->transform().setLocalPosition({1, 0, 0});

    body->transform().setLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(body->transform().localTurned());
    EXPECT_EQ(body->transform().localEulerAngles(), Vec3(0, 180, 0));
    EXPECT_TRUE(tip->transform().turned());
    EXPECT_EQ(body->transform().lossyScale(), Vec3(1, 1, 1));  // a turn is not a scale
    Vec3 h = hand->transform().position();
    EXPECT_NEAR(h.x, 8, 1e-5);
    EXPECT_NEAR(h.y, 1, 1e-5);
    EXPECT_NEAR(h.z, -0.5f, 1e-6);  // depth is kept
    EXPECT_NEAR(hand->transform().rotation(), -30, 1e-5);
    Vec3 t = tip->transform().position();  // the hand's 30 degrees now open to the left
    EXPECT_NEAR(t.x, 8 - std::cos(30 * kDegToRad), 1e-5);
    EXPECT_NEAR(t.y, 1 + std::sin(30 * kDegToRad), 1e-5);
    // A direction of the hand's own axes follows the turn and the rotation, not the scale.
    hand->transform().setLocalScale({3, 3, 1});
    Vec3 right = hand->transform().TransformDirection({1, 0, 0});
    EXPECT_NEAR(right.x, -std::cos(30 * kDegToRad), 1e-5);
    EXPECT_NEAR(right.y, std::sin(30 * kDegToRad), 1e-5);
    hand->transform().setLocalScale({1, 1, 1});
    Vec3 back = body->transform().InverseTransformPoint(t);
    Vec3 viaHand = hand->transform().TransformPoint({1, 0, 0});
    EXPECT_NEAR(viaHand.x, t.x, 1e-5);
    EXPECT_NEAR(body->transform().TransformPoint(back).x, t.x, 1e-5);

    // A world rotation set under a turned parent reads back unchanged; turning
    // a child of a turned parent turns it back.
    hand->transform().setRotation(45);
    EXPECT_NEAR(hand->transform().rotation(), 45, 1e-5);
    EXPECT_NEAR(hand->transform().localRotation(), -45, 1e-5);
    hand->transform().setLocalEulerAngles({0, -180, 30});
    EXPECT_FALSE(hand->transform().turned());
    body->transform().setLocalEulerAngles({0, 0, 0});
    EXPECT_TRUE(hand->transform().turned());
    EXPECT_NEAR(hand->transform().position().x, 12, 1e-5);

    // Re-parenting that keeps the world pose keeps the world turn.
    body->transform().setLocalTurned(true);
    GameObject* marker = scene().CreateGameObject("Marker");
    marker->transform().setLocalTurned(true);
    marker->setParent(body, true);
    EXPECT_TRUE(marker->transform().turned());
    EXPECT_FALSE(marker->transform().localTurned());
}

TEST_F(SceneObjectTest, TemplatesInstantiateByPathAndMissingOnesYieldNone) {
    scene().registerTemplate("Prefabs/Effect/Spark", [](Scene& s, GameObject* parent) {
        GameObject* o = s.CreateGameObject("Spark", parent);
        s.CreateGameObject("Glow", o);
        return o;
    });
    GameObject* a = scene().Instantiate("Prefabs/Effect/Spark");
    GameObject* b = scene().Instantiate("Prefabs/Effect/Spark", a);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->parent(), a);
    testing_support::LogCapture log;
    EXPECT_EQ(scene().Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log.contains("[ Scene ] -> Instantiate - no template at \"Prefabs/Missing\""));
}

struct Manager : Component {
    static Manager& Ins() { return FindOrCreateSingleton<Manager>("Manager"); }
    int value = 0;
};

TEST_F(SceneObjectTest, SingletonIsFoundOrCreatedAndDoesNotOutliveTheScene) {
    Manager::Ins().value = 5;
    EXPECT_EQ(Manager::Ins().value, 5);
    EXPECT_NE(scene().FindByPath("Manager"), nullptr);
    Scene::reset();
    EXPECT_EQ(Manager::Ins().value, 0);
}

}  // namespace

// Systems run from a copy of their list: one made while they run (by a system
// or by what a system drives) waits for the next pass, whether the scene has a
// few systems or more than fit the copy kept on the stack.
namespace {

std::vector<int> numberedRan;
bool numberedMakesOne = false;

template <int N>
struct Numbered : SceneSystem {
    explicit Numbered(Scene& s) : scene(s) {}
    int order() const override { return N; }
    void onInput() override {
        if (N == 0 && numberedMakesOne) scene.system<Numbered<-1>>();  // orders before every other
        numberedRan.push_back(N);
    }
    Scene& scene;
};

template <int... N>
void makeNumbered(Scene& scene, std::integer_sequence<int, N...>) {
    (scene.system<Numbered<N + 1>>(), ...);
}

}  // namespace

TEST_F(SceneObjectTest, ASystemMadeWhileSystemsRunWaitsForTheNextPass) {
    const struct {
        const char* what;
        size_t others;
    } cases[] = {{"a few systems", 0}, {"more systems than the stack copy holds", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene::reset();
        scene().system<Numbered<0>>();
        if (c.others) makeNumbered(scene(), std::make_integer_sequence<int, 40>{});
        numberedMakesOne = true;
        numberedRan.clear();
        scene().Step(1.0f / 60);
        EXPECT_EQ(numberedRan.size(), 1 + c.others);
        EXPECT_EQ(std::count(numberedRan.begin(), numberedRan.end(), -1), 0) << "the new system waits";
        numberedMakesOne = false;
        numberedRan.clear();
        scene().Step(1.0f / 60);
        ASSERT_EQ(numberedRan.size(), 2 + c.others);
        EXPECT_EQ(numberedRan.front(), -1) << "and then runs first, by its order";
    }
}
