// Given a run of chapter 0 on the game's scene, when the pause button opens
// the pause screen, then the game pauses on the time control (keeping a pause
// already in force), the learned skills are listed 0.05 real seconds later
// and take touches 0.05 s after that, a touch names the skill, the sound
// button opens the sound popup over the play screen and fills the list once
// more (never twice over), Home asks first and leaves the run with its
// checkpoint, and closing resumes play (the pictures of the open pause and of
// the sound popup over it are kept in the build folder for a look).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DB_Skill.h"
#include "characters/SkillBase.h"
#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "lobby/UI_PopUp.h"
#include "run/BattleMain.h"
#include "run/PopUpPlayingPause.h"
#include "run/PopUp_PlayingSkill.h"
#include "run/SC_LearnedSkill.h"
#include "run/UIManagerPlay.h"
#include "support/CheckpointRunFixture.h"
#include "support/PngImage.h"
#include "support/SceneFixture.h"

using ui_harness::HarnessError;
using ui_harness::UIHarness;
using Status = GControl::TIME_SCALE_TYPE;

namespace {

const std::string kPlay = "UI Root/Panel_PlayScreen";
// Built from UIManagerPlay's own OBJECT_NAME, so the path follows that constant. kPlay must stay
// above, because constants in one source file are initialised from top to bottom.
const std::string kPause =
    kPlay + "/" + std::string(UIManagerPlay::OBJECT_NAME) + "/Popups/PopUp_PlayingPauge";
const std::string kPauseButton = kPlay + "/BattleButtons/Button_Pause";
const std::string kList = kPause + "/Grid_learnedSkill";
const std::string kButtons = kPause + "/Grid_BotButton";
const std::string kSoundPopup = "UI Root/PopUpSoundController";
const std::string kDialog = "UI Root/UI_POPUP";
const std::string kDungeon =
    "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet";

// Each test gets a fresh harness with a run already started on it. The tests reach the popup
// through widget paths or call it directly, and read the outcome from the widgets and from
// GControl's static time state.
class PopUpPlayingPauseTest : public testing_support::CheckpointRunFixture {
  protected:
    // A fatal failure here makes gtest skip the test body but still run TearDown, so no test works
    // on a run that did not start.
    void SetUp() override { ASSERT_TRUE(StartFromCheckpoint(ui, 0, 0, 7)); }
    void TearDown() override {
        // The time scale and its status are static and outlive the scene. Several tests end while
        // still paused, and without this reset the next test would start with a stopped clock.
        GControl::TimeScalePlay();
        CheckpointRunFixture::TearDown();
    }

    BattleMain& battle() const { return *DB_PlayerGameData::Ins().BM; }
    // Looked up by path on each call, and this also works while the popup is hidden: one test
    // calls Show through it before anything has opened the pause.
    PopUpPlayingPause& pause() const { return ui.get<PopUpPlayingPause>(kPause); }
    // The first passive skills of the catalogue, learned in this order.
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> Learn(size_t count) {
        // Replaces the run's skill list instead of adding to it, so Learn(2) followed by Learn(3)
        // leaves three skills, not five. The returned vector shares its pointers with the battle's
        // list, which lets a test compare entries by identity. A catalogue with fewer than count
        // skills gives a shorter result, so check the size before indexing.
        std::vector<std::shared_ptr<SkillSystem::SkillBase>> learned;
        for (const auto& skill : DB_Skill::getPassiveSkillList()) {
            if (learned.size() == count) break;
            learned.push_back(skill->SkillBaseClone());
        }
        battle().InGamelearnedSkillList = learned;
        return learned;
    }
    // The list's entries that are not on their way out, in order.
    std::vector<engine::GameObject*> Entries() const {
        std::vector<engine::GameObject*> out;
        // A destroyed entry can still hang under the grid for a while. Counting it would mix an
        // old fill with the new one. The pointers returned are not owned, so fetch them again
        // after running frames.
        for (const auto& c : ui.find(kList).children())
            if (!c->isDestroyed()) out.push_back(c.get());
        return out;
    }
    // An entry takes touches only once it has a TouchArea, so the presence of that component tells
    // the second fill step from the first.
    static bool Touchable(const engine::GameObject& entry) {
        return entry.GetComponent<engine::TouchArea>() != nullptr;
    }
    static float Scale() { return engine::Time::timeScale(); }

    UIHarness ui;
};

TEST_F(PopUpPlayingPauseTest, ThePauseButtonPausesARunningGameAndClosingResumesIt) {
    ui.frames(2);
    ui.tap(kPauseButton);
    EXPECT_TRUE(ui.active(kPause));
    EXPECT_EQ(Scale(), GControl::PAUSE_TIME_SCALE);
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY_PAUSE);
    // The popup keeps the type it was shown with. It matters beyond the clock, since entries
    // become touchable for PLAY_PAUSE only.
    EXPECT_EQ(pause().popupPauseType, Status::PLAY_PAUSE);
    // The harness throws when the tap cannot reach the named widget, so this proves that the
    // button is covered without needing a handler to report it.
    EXPECT_THROW(ui.tap(kPauseButton), HarnessError) << "the pause covers its own button";

    ui.seconds(0.2);
    ui.tap(kButtons + "/Button_Resume");
    EXPECT_FALSE(ui.active(kPause));
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY);
    // The next level-up choice pauses the game again.
    ASSERT_TRUE(battle().popupPlayingSkill->Show(PopUp_PlayingSkill::PlayingSkillType::LEVEL_UP, 2));
    EXPECT_EQ(GControl::timeScaleStatus, Status::LEVEL_UP_PAUSE);
    EXPECT_EQ(Scale(), GControl::PAUSE_TIME_SCALE);
}

TEST_F(PopUpPlayingPauseTest, APauseOpenedDuringALevelUpPauseKeepsItsStatus) {
    GControl::TimeScaleLevelUpPause();
    ui.get<UIManagerPlay>(kPlay + "/" + std::string(UIManagerPlay::OBJECT_NAME)).ShowPopUp_PlayingPauge();
    // Opening over a pause already in force sets the popup's own scale but leaves the status
    // alone. Opening from running play goes through GControl instead, and gives PAUSE_TIME_SCALE
    // with PLAY_PAUSE.
    EXPECT_EQ(Scale(), PopUpPlayingPause::PAUSE_OPEN_TIME_SCALE);
    EXPECT_EQ(GControl::timeScaleStatus, Status::LEVEL_UP_PAUSE);
    ui.seconds(0.2);
    EXPECT_EQ(Scale(), PopUpPlayingPause::PAUSE_OPEN_TIME_SCALE);
    pause().MoveButtonType();
    EXPECT_FALSE(ui.activeSelf(kPause));
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY) << "closing resumes play, whatever paused before";
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(PopUpPlayingPauseTest, ARunWithoutLearnedSkillsShowsAnEmptyList) {
    ui.tap(kPauseButton);
    // Well past both fill steps (0.05 + 0.05 s), so an empty list means there was nothing to show,
    // not that the fill had yet to begin.
    ui.seconds(0.3);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(ui.plainText(kPause + "/Label_Pause"), TD::Ins().PAUSE);
    EXPECT_EQ(ui.plainText(kPause + "/Label_LearnSkill"), TD::Ins().GAME_LEARNED_SKILL);
}

TEST_F(PopUpPlayingPauseTest, EntriesAppearAfterAFillStepAndTakeTouchesOneStepLater) {
    const auto learned = Learn(3);
    ASSERT_EQ(learned.size(), 3u);
    ui.tap(kPauseButton);
    // At 60 frames a second the 0.05 s step falls right on the third frame. The checks therefore
    // sit at two and four frames, one on each side of it, where rounding cannot change the result.
    ui.frames(2);  // 0.033 real s
    EXPECT_TRUE(Entries().empty());
    ui.frames(2);  // 0.067 s
    ASSERT_EQ(Entries().size(), 3u);
    for (engine::GameObject* e : Entries()) EXPECT_FALSE(Touchable(*e));
    EXPECT_THROW(ui.tap(kList + "/1"), HarnessError) << "not touchable yet";
    ui.frames(4);  // 0.133 s
    // Entries are named by their index in the learned list, so the path ending in /0 is the first
    // skill learned.
    for (size_t i = 0; i < learned.size(); ++i) {
        engine::GameObject& entry = ui.find(kList + "/" + std::to_string(i));
        EXPECT_TRUE(Touchable(entry));
        EXPECT_EQ(entry.GetComponent<engine::TouchArea>()->size, engine::Vec2(100, 100));
        EXPECT_EQ(entry.GetComponent<SC_LearnedSkill>()->skill, learned[i]) << "in the order learned";
    }
    // Entries lie in the list's order, left to right.
    EXPECT_LT(ui.position(kList + "/0").x, ui.position(kList + "/1").x);

    ui.tap(kList + "/1");
    ASSERT_TRUE(ui.active(kDialog));
    EXPECT_EQ(ui.plainText(kDialog + "/Label_Title"), TD::Ins().SKILL);
    EXPECT_EQ(
        ui.plainText(kDialog + "/Label_Message"),
        TD::Ins().FIND_PASSIVE_SKILL_NAME(static_cast<int>(learned[1]->skillType), learned[1]->skill_ID));
    // The comparison above would also hold if the lookup gave no text for this skill, so the
    // message is checked for content as well.
    EXPECT_FALSE(ui.plainText(kDialog + "/Label_Message").empty());

    // Only the picture needs a font; the checks above run without one. The dialog is closed first
    // so that it does not cover the list.
    if (engine::fonts().provides(U'P')) {
        ui.tap(kDialog + "/gridButtons/Button_OK");
        ui.frames(2);
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/pause_popup.png";
        // Removes the picture of an earlier run, which would otherwise let the loaded check pass
        // even if nothing was written.
        std::remove(file.c_str());
        ui.screenshot(file);
        EXPECT_TRUE(testing_support::PngImage(file).loaded()) << file;
    }
}

TEST_F(PopUpPlayingPauseTest, AnOpenedOrLevelUpPauseHasNoTouchableEntries) {
    Learn(2);
    GControl::TimeScaleLevelUpPause();
    // Shown directly, because the pause button would open it as PLAY_PAUSE. The 0.3 s that follow
    // cover both fill steps, so a missing TouchArea comes from the type and not from the timing.
    pause().Show(Status::LEVEL_UP_PAUSE);
    ui.seconds(0.3);
    ASSERT_EQ(Entries().size(), 2u);
    for (engine::GameObject* e : Entries())
        EXPECT_FALSE(Touchable(*e)) << "only a PLAY_PAUSE showing is touched";
}

TEST_F(PopUpPlayingPauseTest, TheSoundButtonOpensTheSoundPopupOverThePlayScreenAndFillsTheListOnce) {
    Learn(2);
    ui.tap(kPauseButton);
    // Pressed within the first 0.1 s of the fill, while the first fill still waits.
    ui.tap(kButtons + "/Button_Sound");
    ui.seconds(0.3);
    // If the first fill went on beside the second, the two skills would be listed twice, giving
    // four entries.
    EXPECT_EQ(Entries().size(), 2u) << "a new fill stops the one still running";
    // Pressing Sound moves the scale from PAUSE_TIME_SCALE to the popup's own value while the
    // status stays the same. Closing the sound popup does not move it back.
    EXPECT_EQ(Scale(), PopUpPlayingPause::PAUSE_OPEN_TIME_SCALE) << "the pause's own scale, until it closes";
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY_PAUSE);

    ASSERT_TRUE(ui.active(kSoundPopup)) << "the lobby's popup shows while the lobby screen is off";
    EXPECT_FALSE(ui.active("UI Root/UIManager (Main)/Panel_MainScreen"));
    EXPECT_GT(ui.get<engine::UIPanel>(kSoundPopup).depth, ui.get<engine::UIPanel>(kPause).depth);
    // Asks what lies on top at the Resume button's position. A greater depth alone would not show
    // that touches are stopped there.
    EXPECT_EQ(ui.objectAt(ui.position(kButtons + "/Button_Resume"))->name(), "Dim")
        << "the sound popup takes the touches over the pause";
    if (engine::fonts().provides(U'P')) {
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/pause_sound_popup.png";
        std::remove(file.c_str());
        ui.screenshot(file);
        EXPECT_TRUE(testing_support::PngImage(file).loaded()) << file;
    }
    ui.tap(kSoundPopup + "/Button_Close");
    EXPECT_FALSE(ui.active(kSoundPopup));
    EXPECT_TRUE(ui.active(kPause));
    EXPECT_EQ(Scale(), PopUpPlayingPause::PAUSE_OPEN_TIME_SCALE);

    // Later presses rebuild the list from the current skills.
    Learn(3);
    ui.tap(kButtons + "/Button_Sound");
    ui.tap(kSoundPopup + "/Button_Close");
    ui.seconds(0.3);
    // Three and not five: the refill discards the two entries of the earlier fill before listing
    // the current skills.
    EXPECT_EQ(Entries().size(), 3u);
    ui.tap(kButtons + "/Button_Resume");
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(PopUpPlayingPauseTest, HomeAsksFirstAndLeavesTheRunWithItsCheckpoint) {
    Learn(1);
    ui.tap(kPauseButton);
    ui.seconds(0.2);
    ui.tap(kButtons + "/Button_Home");
    ASSERT_TRUE(ui.active(kDialog));
    EXPECT_EQ(ui.plainText(kDialog + "/Label_Title"), TD::Ins().GAME_HOME);
    ui.tap(kDialog + "/gridButtons/Button_CANCEL");
    ui.frames(2);
    // Accepts a dialog that was removed as well as one that is only hidden; tryFind comes first so
    // that active is not asked about a missing path.
    EXPECT_FALSE(ui.tryFind(kDialog) && ui.active(kDialog));
    EXPECT_TRUE(ui.active(kPause)) << "Cancel leaves the pause open";
    EXPECT_EQ(Scale(), GControl::PAUSE_TIME_SCALE);
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY_PAUSE);

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // Read before leaving, to compare afterwards. The default of -1 stands for no saved stage, and
    // the assertion below rules it out, so a checkpoint erased by Home would read -1 later and
    // fail the comparison.
    const int32_t stage = profile.GetPrefInt(QVConfig::USER_GAME_IS_PLAYING_STAGE, -1);
    const std::string skills = profile.GetPrefString(QVConfig::USER_GAME_IS_PLAYING_LEARN_SKILL, "");
    ASSERT_GE(stage, 0);
    ui.tap(kButtons + "/Button_Home");
    ui.tap(kDialog + "/gridButtons/Button_OK");
    ui.frames(2);
    EXPECT_FALSE(ui.active(kPlay));
    EXPECT_TRUE(ui.active(kDungeon)) << "back on the Dungeon tab";
    // Checks the popup's own flag, because active would be false anyway under a hidden play
    // screen. A flag left on would bring the pause back as soon as the play screen is switched on
    // for the next run.
    EXPECT_FALSE(ui.activeSelf(kPause)) << "put away with the play screen";
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY);
    EXPECT_TRUE(profile.GetPrefBool(QVConfig::USER_GAME_IS_PLAYING, false)) << "the lobby offers to continue";
    EXPECT_EQ(profile.GetPrefInt(QVConfig::USER_GAME_IS_PLAYING_STAGE, -1), stage);
    EXPECT_EQ(profile.GetPrefString(QVConfig::USER_GAME_IS_PLAYING_LEARN_SKILL, ""), skills);

    // The next run's screen shows no pause, and its button opens it again.
    ui.find(kPlay).SetActive(true);
    ASSERT_TRUE(battle().BattleStart(true, stage, BattleMain::BATTLE_MODE::NORMAL));
    ui.frames(2);
    EXPECT_FALSE(ui.active(kPause));
    ui.tap(kPauseButton);
    EXPECT_TRUE(ui.active(kPause));
}

// A learned-skill icon is brought to 65 on its longer side, the aspect kept.
class SC_LearnedSkillTest : public testing_support::SceneTest {};

TEST_F(SC_LearnedSkillTest, TheIconsLongerSideBecomes65) {
    // The empty image name is enough here, since the sizing needs only the sprites' widths and
    // heights.
    engine::atlases().add({.name = "LearnedSkillTest",
                           .image = "",
                           .sprites = {{.name = "tall", .width = 80, .height = 120},
                                       {.name = "wide", .width = 120, .height = 80},
                                       {.name = "square", .width = 100, .height = 100}}});
    struct Case {
        const char* icon;
        int width, height;
    };
    // The scale is 65 divided by the longer side. For the tall sprite that is 65 / 120, so its
    // width becomes 80 * 65 / 120 = 43.3, stored as 43; the wide one mirrors this, and the square
    // goes from 100 to 65 on both sides.
    for (const Case& c : {Case{"tall", 43, 65}, Case{"wide", 65, 43}, Case{"square", 65, 65}}) {
        SCOPED_TRACE(c.icon);
        engine::GameObject* entry = scene().CreateGameObject("Entry");
        auto* shown = entry->AddComponent<SC_LearnedSkill>();
        auto* icon = scene().CreateGameObject("Icon", entry)->AddComponent<engine::UISprite>();
        // Starts square and small on purpose: if Init took the aspect from the widget instead of
        // the atlas sprite, every case would come out as 65 by 65.
        icon->setDimensions(10, 10);
        shown->Sprite_LearnedSkillIcon = icon;
        auto skill = std::make_shared<SkillSystem::SkillBase>();
        skill->skillIconAtlas = "LearnedSkillTest";
        skill->skillIcon = c.icon;
        shown->Init(skill);
        EXPECT_EQ(icon->atlas, "LearnedSkillTest");
        EXPECT_EQ(icon->spriteName, c.icon);
        EXPECT_EQ(icon->width, c.width);
        EXPECT_EQ(icon->height, c.height);
    }
    // The atlas registry is shared between tests, so the name is registered again without sprites
    // to keep these three from later lookups.
    engine::atlases().add({.name = "LearnedSkillTest", .image = "", .sprites = {}});
}

}  // namespace
