// Given a room's tutorial hints and field light made from their templates,
// when the room opens, then each hint words itself for the player's
// movement-button layout, shows on the screen wherever the room lies in the
// world, and hides after 10 game seconds (not while the game is paused), and
// the field's second light starts gliding 0.3 game seconds after the first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/TemplateRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "harness/UIHarness.h"
#include "run/SC_Field_001.h"
#include "run/TutorialStageDash.h"
#include "run/TutorialStageReflectionBomb.h"
#include "support/ScreenshotLabels.h"

namespace {

// Makes the tutorial hints and the field from their real templates under a room, then lets the
// harness clock run. Wording is checked by setting the player's button layout before a hint is
// made and reading its labels one frame later. Hiding and the lights' start are checked by
// stepping to just before and just after the moment. The room, the profile flag and the harness
// are shared through the fixture.
const std::string kDashPath = "Prefabs/InGame/Tutorial/TutorialStageDash";
const std::string kBombPath = "Prefabs/InGame/Tutorial/TutorialStageReflectionBomb";

// Keeps the harness and the distant room under which the tested objects are placed.
class TutorialHintsTest : public testing::Test {
  protected:
    void SetUp() override {
        // A static flag that outlives the test, so TearDown sets it back.
        DB_PlayerGameData::isLoaded = true;
        ui.find("UI Root/Title").SetActive(false);
        // A room far from the world's origin, as the chain lays them out.
        room = ui.scene().CreateGameObject("Room");
        room->transform().setPosition({64, 3, 0});
    }
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        TD::Release();
    }
    // Everything made here hangs under the room and so takes on its offset from the origin.
    engine::GameObject& Make(const std::string& path) {
        engine::GameObject* made = engine::data::TemplateRef(path).Instantiate(ui.scene(), room);
        EXPECT_TRUE(made) << path;
        return *made;
    }
    // The template's own text of a label, read from a copy no component has touched.
    std::string TemplateText(const std::string& path, const std::string& label) {
        engine::GameObject* asleep = ui.scene().CreateGameObject("Asleep");
        // The parent is switched off before the copy is made, which keeps the hint's component
        // from rewriting the label before it is read.
        asleep->SetActive(false);
        engine::GameObject* copy = engine::data::TemplateRef(path).Instantiate(ui.scene(), asleep);
        std::string text = copy->Find(label)->GetComponent<engine::UILabel>()->text;
        // Takes the copy with it; the text was copied into a string of its own beforehand.
        ui.scene().Destroy(asleep);
        return text;
    }

    ui_harness::UIHarness ui;
    engine::GameObject* room = nullptr;
};

TEST_F(TutorialHintsTest, HintsAreWordedForTheButtonLayout) {
    const TD& td = TD::Ins();
    const std::string dashTemplate = TemplateText(kDashPath, "Label_Tutorial_Dash_Explanation_01");
    const std::string bombTemplate = TemplateText(kBombPath, "Label_Tutorial_ReflectionBomb_Explanation_01");
    // Some rows expect the template's text unchanged; with an empty template they could not tell
    // an untouched label from a blanked one.
    ASSERT_FALSE(dashTemplate.empty());
    ASSERT_FALSE(bombTemplate.empty());
    // Layouts 0 and 1 share their wording, 2 rewords the dash hint alone, and 3 leaves the first
    // label of both hints as the template has it.
    struct Case {
        int32_t layout;
        std::string dash, bomb;
    } cases[] = {
        {0, td.TUTORIAL_STAGE_STEP_02_01, td.TUTORIAL_REFLECTION_BOMB_0},
        {1, td.TUTORIAL_STAGE_STEP_02_01, td.TUTORIAL_REFLECTION_BOMB_0},
        {2, td.TUTORIAL_STAGE_STEP_02_02, bombTemplate},
        {3, dashTemplate, bombTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Has to come before Make, as the hint words itself for the layout it finds when it opens.
        DB_PlayerGameData::Ins().setUserMoveButtonType(c.layout);
        auto& dash = *Make(kDashPath).GetComponent<TutorialStageDash>();
        auto& bomb = *Make(kBombPath).GetComponent<TutorialStageReflectionBomb>();
        ui.frames(1);
        EXPECT_EQ(dash.Label_Tutorial_Dash_Explanation_01->text, c.dash);
        EXPECT_EQ(dash.Label_Tutorial_Dash_Explanation_02->text, td.TUTORIAL_STAGE_STEP_03);
        EXPECT_EQ(bomb.Label_Tutorial_ReflectionBomb_Explanation_01->text, c.bomb);
        // Both hints go, and a frame passes, before the next layout is tried.
        ui.scene().Destroy(&dash.gameObject());
        ui.scene().Destroy(&bomb.gameObject());
        ui.frames(1);
    }
}

TEST_F(TutorialHintsTest, HintsShowOnTheScreenAndHideAfterTenGameSecondsNotWhilePaused) {
    DB_PlayerGameData::Ins().setUserMoveButtonType(2);
    engine::GameObject& dash = Make(kDashPath);
    ui.frames(1);
    const std::string path = dash.path();
    testing_support::ShootAndExpectGlyphs(
        ui, "tutorial_dash_hint",
        {path + "/Label_Tutorial_Dash_Explanation_01", path + "/Label_Tutorial_Dash_Explanation_02"});

    ui.setTimeScale(0.001f);  // the pause's scale
    // Thirty real seconds at this scale are 0.03 game seconds, so the hint has hardly aged.
    ui.seconds(30);
    EXPECT_TRUE(dash.activeSelf()) << "a pause holds the hint";
    ui.setTimeScale(1);
    // About 9.5 game seconds in all, still under 10; the next 0.6 carries it past the limit.
    ui.seconds(9.5);
    EXPECT_TRUE(dash.activeSelf());
    ui.seconds(0.6);
    EXPECT_FALSE(dash.activeSelf());

    engine::GameObject& bomb = Make(kBombPath);
    // 9.9 and then 10.1 seconds: the limit is closed in to a tenth of a second on either side.
    ui.seconds(9.9);
    EXPECT_TRUE(bomb.activeSelf());
    ui.seconds(0.2);
    EXPECT_FALSE(bomb.activeSelf());
}

TEST_F(TutorialHintsTest, TheSecondFieldLightStartsAThirdOfASecondAfterTheFirst) {
    auto& field = *Make("Prefabs/InGame/Field/SC_Field_001").GetComponent<SC_Field_001>();
    ui.frames(1);
    // Lights are numbered from 1, and glide gives null for a light that has not started.
    ASSERT_TRUE(field.glide(1));
    EXPECT_FALSE(field.glide(2));
    ui.seconds(0.25);
    EXPECT_FALSE(field.glide(2));
    // 0.25 s lies before the delay of 0.3 and 0.35 s after it.
    ui.seconds(0.1);
    ASSERT_TRUE(field.glide(2));
    EXPECT_TRUE(field.glide(1)->isActive());
    // The second glide can begin only on a frame, so the gap may differ from the delay by up to
    // one frame at 60 a second.
    EXPECT_NEAR(field.glide(1)->elapsed() - field.glide(2)->elapsed(), SC_Field_001::SECOND_LIGHT_DELAY,
                1.0 / 60);
    // A copy taken before time moves on, to compare with the position half a glide later.
    const engine::Vec3 start = field.doGlideAnim_Capsule_Light_01->transform().localPosition();
    ui.seconds(field.glideDuration / 2);
    EXPECT_NE(field.doGlideAnim_Capsule_Light_01->transform().localPosition().y, start.y)
        << "the light glides";
}

}  // namespace
