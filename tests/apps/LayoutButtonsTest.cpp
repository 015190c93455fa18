// Given a scene entry that includes a popup twice under other names, a panel
// with a slider, a touch blocker and a template, and a layout file nothing
// includes, the layout's buttons are the popup's one button (with both its
// places) and the slider, and the file left out is named. And on the game's
// own scene, a tap that clicks a button is recorded under its path while a
// touch that misses it, or reaches a button that takes no clicks, is not.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "engine/data/DataLibrary.h"
#include "engine/ui/UIButton.h"
#include "harness/LayoutButtons.h"
#include "harness/PressRecorder.h"
#include "harness/UIHarness.h"

namespace {

void Write(const testing_support::TempDirectory& root, const std::string& file, const std::string& text) {
    const auto path = root / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(LayoutButtonsTest, EachButtonOfTheLayoutFilesIsListedOnceWithEveryPlaceTheSceneGivesIt) {
    const testing_support::TempDirectory root;
    Write(root, "ui/Scene.json", R"({"version": 1, "roots": [{"name": "UI Root", "children": [
        {"include": "ui/Popup", "name": "First"},
        {"include": "ui/Popup", "name": "Second"},
        {"include": "ui/Panel"}]}]})");
    Write(root, "ui/Popup.json", R"({"version": 1, "root": {"name": "Popup", "children": [
        {"name": "Dim", "components": [{"class": "UIWidget"}, {"class": "TouchArea"}]},
        {"name": "Button_Close", "components": [{"class": "UIWidget"}, {"class": "TouchArea"},
                                                {"class": "UIButton"}]}]}})");
    Write(root, "ui/Panel.json", R"({"version": 1, "root": {"name": "Panel", "children": [
        {"name": "Row", "children": [{"name": "Slider", "components": [{"class": "UISlider"}]}]},
        {"template": "Prefabs/Cell", "name": "Cell"}]}})");
    Write(root, "templates/Prefabs/Cell.json", R"({"version": 1, "root": {"name": "Cell",
        "components": [{"class": "UIButton"}]}})");
    Write(root, "ui/Unused.json", R"({"version": 1, "root": {"name": "Unused"}})");

    engine::data::DataLibrary library(root.path().string());
    const ui_harness::LayoutButtons layout = ui_harness::ReadLayoutButtons(library);
    ASSERT_EQ(layout.buttons.size(), 2u);
    EXPECT_EQ(layout.buttons[0].name(), "ui/Popup.json: Popup/Button_Close");
    EXPECT_FALSE(layout.buttons[0].slider);
    EXPECT_EQ(layout.buttons[0].scenePaths,
              (std::vector<std::string>{"UI Root/First/Button_Close", "UI Root/Second/Button_Close"}));
    EXPECT_EQ(layout.buttons[1].name(), "ui/Panel.json: Panel/Row/Slider");
    EXPECT_TRUE(layout.buttons[1].slider);
    EXPECT_EQ(layout.buttons[1].scenePaths, std::vector<std::string>{"UI Root/Panel/Row/Slider"});
    EXPECT_EQ(layout.unreached, std::vector<std::string>{"ui/Unused.json"});
}

TEST(PressRecorderTest, OnlyAClickOnAButtonThatTakesClicksCounts) {
    ui_harness::UIHarness ui;
    ui_harness::PressRecorder presses;
    presses.attach(ui.scene());
    const std::string tab = "UI Root/UIManager (Main)/Panel_MainScreen/Panel_Bot_UI/TabButton_Shop";
    ui.find("UI Root/UIManager (Main)/Panel_MainScreen").SetActive(true);
    ui.frames(1);

    // Pressed here, lifted off the button: no click.
    ui.touchDown(ui.position(tab));
    ui.touchUp({0, 0});
    EXPECT_TRUE(presses.pressed().empty());

    // A button that takes no clicks.
    ui.get<engine::UIButton>(tab).isEnabled = false;
    ui.tap(tab);
    EXPECT_TRUE(presses.pressed().empty());

    ui.get<engine::UIButton>(tab).isEnabled = true;
    ui.tap(tab);
    EXPECT_EQ(presses.pressed(), std::set<std::string>{tab});
}

}  // namespace
