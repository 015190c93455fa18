// Given a class with one scene-wide instance, when a button anywhere names one
// of its handlers without a target, then the press reaches whatever instance
// the class names at that moment (none: nothing happens), and a file checks
// without the instance in its tree.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/data/DataError.h"
#include "engine/ui/UIButton.h"

using namespace engine;
using namespace data_test;

namespace {

struct InstanceScreen : Component {
    static inline Ref<InstanceScreen> current;
    static InstanceScreen* Ins() { return current.get(); }
    int presses = 0, lastArg = -1;
    void Press() { ++presses; }
    void PressArg(int arg) { lastArg = arg; }
};

const auto kScreenData = data::ComponentClass<InstanceScreen>("SceneInstanceScreen")
                             .sceneInstance(&InstanceScreen::Ins)
                             .handler("Press", &InstanceScreen::Press)
                             .handler("PressArg", &InstanceScreen::PressArg);

class SceneInstanceHandlerTest : public testing_support::SceneTest {
  protected:
    void TearDown() override {
        InstanceScreen::current.reset();
        SceneTest::TearDown();
    }
    TempAssets assets;
};

TEST_F(SceneInstanceHandlerTest, AButtonAnywhereReachesTheInstanceOfThePressMoment) {
    assets.write("templates/Buttons.json", R"({"version": 1, "root": {"name": "Buttons", "children": [
        {"name": "Plain", "components": [{"class": "UIButton", "onClick": ["SceneInstanceScreen.Press"]}]},
        {"name": "WithArg", "components": [{"class": "UIButton",
            "onClick": [{"handler": "SceneInstanceScreen.PressArg", "arg": 7}]}]}]}})");
    data::DataLibrary library(assets.root());
    EXPECT_NO_THROW(library.templateTree("Buttons")) << "the check needs no instance in the tree";
    GameObject* buttons = library.instantiate("Buttons", scene());
    ASSERT_NE(buttons, nullptr);
    UIButton& plain = *buttons->Find("Plain")->GetComponent<UIButton>();
    UIButton& withArg = *buttons->Find("WithArg")->GetComponent<UIButton>();

    plain.Click();  // no instance yet: nothing happens
    InstanceScreen* first = scene().CreateGameObject("First")->AddComponent<InstanceScreen>();
    InstanceScreen::current = first;
    plain.Click();
    withArg.Click();
    EXPECT_EQ(first->presses, 1);
    EXPECT_EQ(first->lastArg, 7);

    InstanceScreen* second = scene().CreateGameObject("Second")->AddComponent<InstanceScreen>();
    InstanceScreen::current = second;
    plain.Click();
    EXPECT_EQ(first->presses, 1);
    EXPECT_EQ(second->presses, 1) << "looked up at each press";
}

}  // namespace
