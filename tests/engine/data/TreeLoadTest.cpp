// Given tree files on disk, when they are instantiated, then every field kind
// arrives, instances are independent, includes and templates build alike, and
// Awake sees a complete object.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/data/ComponentClass.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace data_test;

namespace {

class TreeLoadTest : public DataTest {};

// A manager that lives outside every template: its handlers reach the scene's one instance.
struct Manager : engine::Component {
    // Static, so it outlives each test and its scene; a test that sets it must clear it again.
    static inline Ref<Manager> instance;
    static Manager* Ins() { return instance.get(); }
    // -1 stands for "not called", which no argument used in these tests equals.
    int clicked = -1;
    void OnClickArg(int arg) { clicked = arg; }
};
// Registers the function Ins rather than an instance, so the handler can ask for the current one
// at every press. As with any such constant, its initialisation does the work and nothing reads it
// later.
const auto kManagerData = data::ComponentClass<Manager>("TreeLoadManager")
                              .sceneInstance(&Manager::Ins)
                              .handler("OnClickArg", &Manager::OnClickArg);

TEST_F(TreeLoadTest, EveryFieldKindLoadsFromAFile) {
    GameObject* root = scene().Instantiate("Test/Probe");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(root->transform().localPosition(), Vec3(10, 20, -1));
    EXPECT_EQ(root->transform().localRotation(), 90.0f);
    EXPECT_EQ(root->transform().localScale(), Vec3(2, 2, 1));
    EXPECT_FALSE(root->Find("Body/Hand")->activeSelf());
    EXPECT_FALSE(root->Find("Body")->GetComponent<Probe>()->enabled());

    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->iCount, 7);
    EXPECT_EQ(p->fSpeed, 2.5f);
    EXPECT_EQ(p->dRate, 0.125);
    EXPECT_TRUE(p->isOn);
    EXPECT_EQ(p->sLabel, "hello");
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->v2, Vec2(1, 2));
    EXPECT_EQ(p->v3, Vec3(1, 2, 3));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments; the vector and sprite checks below need them too.
    EXPECT_EQ(p->color, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(p->reward.iCategory, 1);
    EXPECT_EQ(p->reward.iItemCode, 20101);
    EXPECT_EQ(p->reward.iAmount, 3);
    ASSERT_EQ(p->rewards.size(), 2u);
    EXPECT_EQ(p->rewards[0].iAmount, 1) << "a record field left out keeps its initial value";
    EXPECT_EQ(p->rewards[1].iAmount, 5);
    EXPECT_EQ(p->numbers, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(p->effect.path(), "Test/Effect");
    // Compares addresses, so the reference must lead to this very instance's Hand and not merely
    // to an object with the same name.
    EXPECT_EQ(p->target.get(), root->Find("Body/Hand"));
    EXPECT_EQ(p->peer.get(), root->Find("Peer")->GetComponent<Probe>());
    EXPECT_EQ(p->icon, (data::SpriteRef{"Common", "btn_ok"}));
    EXPECT_EQ(p->frameAtlas, "Common");
    EXPECT_EQ(p->frameSprite, "btn_close");
    EXPECT_EQ(p->bits, 5u);
    EXPECT_EQ(p->fLimit, 3.0f);
    EXPECT_FALSE(p->fNone.has_value());

    // The field holds a path, and the object is built only when asked for. The label shows that
    // the path led to the right template.
    GameObject* effect = p->effect.Instantiate();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetComponent<Probe>()->sLabel, "effect");
}

TEST_F(TreeLoadTest, AwakeSeesFieldsAndReferencesAlreadySet) {
    GameObject* root = scene().Instantiate("Test/Probe");
    auto* p = root->GetComponent<Probe>();
    // 7 is the count from the file. The probe shows -1 while its Awake has not run, so this proves
    // both that Awake ran and that the field was set first.
    EXPECT_EQ(p->awakeSawCount, 7);
    EXPECT_TRUE(p->awakeSawTarget) << "references resolve before any Awake";
    auto* peer = root->Find("Peer")->GetComponent<Probe>();
    EXPECT_TRUE(peer->awakeSawTarget) << "\"..\" names the parent";
}

TEST_F(TreeLoadTest, HandlersCallTheirTargetWithTheArgument) {
    GameObject* root = scene().Instantiate("Test/Probe");
    auto* p = root->GetComponent<Probe>();
    auto* peer = root->Find("Peer")->GetComponent<Probe>();
    p->onClick();
    EXPECT_EQ(peer->clicked, 4) << "an explicit target and argument";
    // The button sits on the root, yet the explicit target takes the call alone.
    EXPECT_EQ(p->clicked, -1);
    peer->onClick();
    EXPECT_EQ(peer->clicked, 0) << "without a target the button's own object answers first";

    // Destroyed at once rather than later, so the next press already meets a dead target. The
    // local peer pointer dangles from here on and must not be used again.
    scene().DestroyImmediate(root->Find("Peer"));
    p->onClick();  // the target is gone: nothing happens, nothing crashes
}

TEST_F(TreeLoadTest, AHandlerOfAClassWithASceneInstanceReachesItFromATemplate) {
    TempAssets assets;
    assets.write("templates/Button.json", R"({"version": 1, "root": {"name": "Button", "components": [
        {"class": "Probe", "onClick": {"handler": "TreeLoadManager.OnClickArg", "arg": 3}}]}})");
    data::DataLibrary library(assets.root());
    // Takes the place of the library installed before, so the scene now finds "Button" in the
    // temporary directory.
    library.install(scene());
    GameObject* button = scene().Instantiate("Button");
    ASSERT_NE(button, nullptr) << "no manager above the button, and none is needed";
    auto* probe = button->GetComponent<Probe>();

    probe->onClick();  // no manager yet: nothing happens
    Manager::instance = scene().CreateGameObject("First")->AddComponent<Manager>();
    probe->onClick();
    EXPECT_EQ(Manager::instance->clicked, 3) << "the instance is found when the button is pressed";

    Manager* first = Manager::instance.get();
    Manager::instance = scene().CreateGameObject("Second")->AddComponent<Manager>();
    // The template instance is untouched between presses; only the static reference has changed.
    probe->onClick();
    EXPECT_EQ(Manager::instance->clicked, 3);
    // The first manager still holds 3 from the earlier press. Without this reset, a press that
    // wrongly reached it would go unseen.
    first->clicked = -1;
    probe->onClick();
    EXPECT_EQ(first->clicked, -1) << "the instance of the moment, not the one of the load";
    // Cleared because the static reference would otherwise carry over into the next test.
    Manager::instance = nullptr;
}

TEST_F(TreeLoadTest, TwoInstancesOfOneTreeAreIndependent) {
    GameObject* a = scene().Instantiate("Test/Probe");
    GameObject* b = scene().Instantiate("Test/Probe");
    ASSERT_TRUE(a && b);
    auto* pa = a->GetComponent<Probe>();
    auto* pb = b->GetComponent<Probe>();
    EXPECT_NE(pa, pb);
    EXPECT_EQ(pb->target.get(), b->Find("Body/Hand")) << "references point into their own instance";
    EXPECT_EQ(pb->peer.get(), b->Find("Peer")->GetComponent<Probe>());

    // Changes a plain value, a list and an object name in the first copy, so that anything shared
    // with the second would show below.
    pa->iCount = 99;
    pa->rewards.clear();
    a->Find("Body")->setName("Changed");
    EXPECT_EQ(pb->iCount, 7);
    EXPECT_EQ(pb->rewards.size(), 2u);
    EXPECT_NE(b->Find("Body"), nullptr);

    pa->onClick();
    EXPECT_EQ(a->Find("Peer")->GetComponent<Probe>()->clicked, 4);
    EXPECT_EQ(b->Find("Peer")->GetComponent<Probe>()->clicked, -1) << "handlers are bound per instance";
}

TEST_F(TreeLoadTest, AnIncludeAndATemplateInstantiateAlike) {
    std::vector<GameObject*> roots = lib->loadScene(scene(), "ui/Scene.json");
    ASSERT_EQ(roots.size(), 2u);
    GameObject* ui = scene().FindByPath("UI Root");
    ASSERT_NE(ui, nullptr);
    GameObject* viaTemplate = ui->Find("Slot1");
    // Fetched before the renaming below, after which several children are called Slot1 and a
    // lookup by name could no longer tell them apart.
    GameObject* viaInclude = ui->Find("Slot2");
    GameObject* alone = scene().Instantiate("Test/Slot", ui);
    // Name and position are set to match the placed slot, since the dumps compare equal only when
    // such placement data agrees. What remains to differ is how each one was built.
    alone->setName("Slot1");
    alone->transform().setLocalPosition({100, 0});
    viaInclude->setName("Slot1");
    EXPECT_EQ(dump(*viaTemplate), dump(*viaInclude));
    EXPECT_EQ(dump(*viaTemplate), dump(*alone));
    // Guards against dumps that are equal only because they lack the component or its resolved
    // reference.
    EXPECT_NE(dump(*viaTemplate).find("[Probe slot target=Icon]"), std::string::npos);

    auto* managers = scene().FindByPath("Managers")->GetComponent<Probe>();
    EXPECT_EQ(managers->target.get(), ui->Find("Lobby")) << "paths climb from one root to another";
    // The two roots refer to each other, so whichever comes first in the file points at one not
    // yet built. References can be resolved only after all roots exist.
    EXPECT_EQ(ui->Find("Lobby")->GetComponent<Probe>()->peer.get(), managers);
}

TEST_F(TreeLoadTest, ATemplateIsParsedOnceAndAMissingOneYieldsNone) {
    auto first = lib->templateTree("Test/Slot");
    for (int i = 0; i < 3; ++i) ASSERT_NE(scene().Instantiate("Test/Slot"), nullptr);
    // Compares the trees by identity: the three instances in between must not have caused a second
    // parse.
    EXPECT_EQ(lib->templateTree("Test/Slot"), first);
    testing_support::LogCapture log;
    EXPECT_EQ(scene().Instantiate("Test/NoSuchThing"), nullptr);
    // Test/Slot itself exists, so it is the climb out of the template directory that is refused.
    // As with a missing template, the caller gets null and a log line, not an exception.
    EXPECT_EQ(scene().Instantiate("../Test/Slot"), nullptr);
    EXPECT_TRUE(log.contains("Test/NoSuchThing"));
    EXPECT_TRUE(log.contains("unsafe template path"));
}

TEST_F(TreeLoadTest, UnderAnInactiveParentNothingAwakes) {
    GameObject* holder = scene().CreateGameObject("Holder");
    holder->SetActive(false);
    GameObject* root = scene().Instantiate("Test/Probe", holder);
    ASSERT_NE(root, nullptr);
    // The object's own flag stays on. It is the inactive parent that holds Awake back until the
    // holder is switched on.
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(root->GetComponent<Probe>()->awakeSawCount, -1);
    holder->SetActive(true);
    EXPECT_EQ(root->GetComponent<Probe>()->awakeSawCount, 7);
}

}  // namespace
