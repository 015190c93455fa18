// Given the Dungeon tab and its chapter select in the game's scene, when the
// player drags the carousel, confirms or closes, then the chapter under the
// centre is the one of its window, its marks, locks, texts and confirm button
// follow the open chapter and the chapter rows, confirm stores it and exit
// puts the carousel back; the battle-pass box shows its three states; and a
// planet's sequences cycle while it shows and stop when it is hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "enemies/SkeinAction.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "lobby/SC_UIChapterAnimation.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainChapter.h"
#include "support/LabelInk.h"
#include "support/PngImage.h"

using ui_harness::ServerClock;
using ui_harness::UIHarness;

namespace {

using engine::kWhite;
using engine::kGray;
// A locked planet is expected to be gray on its sprite but black on its skeleton, so the two
// checks need different colours.
constexpr engine::Color kBlack{0, 0, 0, 1};

// These paths build on each other, so their order matters: constants in one source file are
// initialised from top to bottom, and kCarousel needs kSelect, which needs kChapter.
const std::string kChapter = "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main Chapter)";
const std::string kDungeon = kChapter + "/Panel_Main_Planet";
const std::string kSelect = kChapter + "/Panel_Main_Planet_Select";
const std::string kCarousel = kSelect + "/PanelChapterSelect";

// Turns a zero-based chapter index into the one-based, two-digit name in the scene: Planet(0) ends
// in Planet_01 and Planet(12) in Planet_13. The prefix takes 8 characters and an int at most 11,
// so with the terminator 20 of the 24 bytes suffice.
std::string Planet(int i) {
    char name[24];
    std::snprintf(name, sizeof name, "/Planet_%02d", i + 1);
    return kCarousel + "/Planets" + name;
}

// gtest builds a new fixture for each test, so ui starts afresh each time. The battle-pass lists
// are reached through a static call and not through ui, so they are released both before and after
// a test to keep one test's rewards out of the next.
class UIManagerMainChapterTest : public testing::Test {
  protected:
    void SetUp() override { DB_Item::ReleaseBattlePassLists(); }
    void TearDown() override { DB_Item::ReleaseBattlePassLists(); }

    // The lobby as the title leaves it: its screen on, the Dungeon tab pressed.
    void OpenLobby(int openChapter, int selected) {
        // The profile is filled before the tab is pressed, so the tab already draws these values.
        // Both numbers are zero-based: OpenLobby(3, 1) shows chapter 2 on its label, and the
        // carousel then opens at -500.
        DB_PlayerGameData& p = DB_PlayerGameData::Ins();
        p.setOpenChapter(openChapter);
        p.setSelectedChapter(selected);
        ui.find("UI Root/UIManager (Main)/Panel_MainScreen").SetActive(true);
        ui.get<UIManagerMain>("UI Root/UIManager (Main)").PressTabButton_Main();
        ui.frames(2);
    }
    // The button sits in the Dungeon panel, so that panel must be showing: call this after
    // OpenLobby, or after a close or confirm has brought the panel back.
    void OpenSelect() {
        ui.tap(kDungeon + "/Button_Main_Chapter_Select");
        ui.frames(1);
    }
    // Planets lie 500 units apart and the row moves left, so chapter i is centred at -500 * i;
    // chapter 2 rests at -1000.
    float carouselX() { return ui.localPosition(kCarousel + "/Planets").x; }
    // Drags the carousel so that its position becomes x.
    void DragTo(float x) {
        // The drag takes an offset, so it is worked out from where the carousel is now: from -500
        // to 0 it is +500. Reading the position each time also keeps later drags right after one
        // was stopped at an end or rounded to a pixel.
        ui.drag(kCarousel, {x - carouselX(), 0}, 4);
        ui.frames(1);
    }
    UIManagerMainChapter& chapter() { return ui.get<UIManagerMainChapter>(kChapter); }
    std::string selectTitle() { return ui.plainText(kSelect + "/Label_Chapter_Planet_Select_Title/Text"); }
    std::string description() { return ui.plainText(kSelect + "/Label_Chapter_Planet_StageInfomation/Text"); }

    UIHarness ui;
};

TEST_F(UIManagerMainChapterTest, TheChapterUnderTheCentreIsTheOneOfItsWindow) {
    // The start is chapter 0, so the first row of the table finds the carousel where it already
    // stands.
    OpenLobby(12, 0);
    OpenSelect();
    struct Case {
        float x;
        int want;
    };
    // Windows: planet 0 within (-50, 50), planet i within (-500 i - 50, -500 (i - 1) - 50).
    const Case cases[] = {{0, 0},
                          {-49, 0},
                          {-50, 0} /* on a bound: kept */,
                          {-51, 1},
                          {-300, 1},
                          {-549, 1},
                          {-550, 1} /* kept */,
                          {-551, 2},
                          {-560, 2},
                          {-1049, 2},
                          {-1051, 3},
                          {-6000, 12},
                          {-5549, 11},
                          {-5551, 12}};
    // Positions set exactly, since a drag lands on whole screen pixels.
    engine::Transform& carousel = ui.find(kCarousel + "/Planets").transform();
    for (const Case& c : cases) {
        // Moving the transform chooses nothing by itself; the frame after it lets the screen read
        // the new position and update selectedChapter.
        carousel.setLocalPosition({c.x, 0, 0});
        ui.frames(1);
        EXPECT_EQ(chapter().selectedChapter, c.want) << "at x = " << c.x;
    }
    carousel.setLocalPosition({0, 0, 0});
    ui.frames(1);
    DragTo(-500);
    // A drag may be off by a pixel's rounding, hence the tolerance of 1. The two ends below are
    // compared as plain floats, because there the carousel is held at the limit itself: 0 for the
    // first planet and -500 * 12 = -6000 for the last.
    EXPECT_NEAR(carouselX(), -500, 1);
    EXPECT_EQ(chapter().selectedChapter, 1) << "a drag of one planet's width";
    DragTo(400);
    EXPECT_FLOAT_EQ(carouselX(), 0) << "no dragging past the first planet";
    DragTo(-7000);
    EXPECT_FLOAT_EQ(carouselX(), -6000) << "nor past the last";
}

TEST_F(UIManagerMainChapterTest, MarksLocksAndConfirmFollowTheOpenChapterAndTheRows) {
    OpenLobby(0, 0);
    OpenSelect();
    TD& td = TD::Ins();
    // Skeleton colours are given only to planets already showing, so they
    // follow the first move of the carousel.
    DragTo(-500);
    // Going back to the first planet also puts chapter 0 under the centre, which the title and
    // confirm checks after the loop rely on.
    DragTo(0);
    // The loop runs over the planets wired in the scene, so the count is first compared with the
    // chapter table; a chapter added to only one of them fails here.
    const int planets = static_cast<int>(chapter().Sprite_Chapter_Planets.size());
    EXPECT_EQ(planets, static_cast<int>(DB_Chapter::Ins().CHAPTER.size())) << "a planet per chapter";
    for (int i = 0; i < planets; ++i) {
        SCOPED_TRACE("planet " + std::to_string(i));
        // The open chapter is 0, so planet 0 alone is unlocked and the other planets must show all
        // three signs of a lock: gray sprite, lock mark and black skeleton.
        const bool open = i == 0;
        EXPECT_EQ(ui.get<engine::UISprite>(Planet(i)).color, open ? kWhite : kGray);
        EXPECT_EQ(ui.activeSelf(Planet(i) + "/Lock"), !open);
        EXPECT_EQ(ui.get<SkeinAction>(Planet(i) + "/Animation").GetRendererColor(), open ? kWhite : kBlack);
    }
    EXPECT_TRUE(ui.active(kSelect + "/Button_Planet_Select"));
    EXPECT_EQ(selectTitle(), "1. " + td.CHAPTER_PLANETS[0]);

    DragTo(-500);  // openable, but not reached yet
    // The title shows the index plus one, while the text tables are read with the index itself.
    EXPECT_EQ(selectTitle(), "2. " + td.CHAPTER_PLANETS[1]);
    EXPECT_EQ(description(), td.CHAPTER_PLANETS_INFOMATION[1]);
    EXPECT_FALSE(ui.active(kSelect + "/Button_Planet_Select"));

    // A chapter still in development refuses the confirm even when it is open.
    ASSERT_EQ(DB_Chapter::Ins().CHAPTER[12].chapterStatus, ChapterStatus::DEVELOPING);
    // The open chapter is raised while the select panel is showing, so the drag that follows also
    // proves that the panel reads the profile again and not a value kept from its opening.
    DB_PlayerGameData::Ins().setOpenChapter(12);
    DragTo(-6000);
    EXPECT_EQ(chapter().selectedChapter, 12);
    // The development text takes the place of the planet's own description, and the lock stays
    // although the open chapter has reached 12.
    EXPECT_EQ(description(), td.CHAPTER_DEVELOPING);
    EXPECT_FALSE(ui.active(kSelect + "/Button_Planet_Select"));
    EXPECT_TRUE(ui.activeSelf(Planet(12) + "/Lock"));
    // One planet back, -5500 lies inside the window from -5550 to -5050 of planet 11. It is open
    // under the same profile, so the refusal above comes from the chapter's status and not from
    // its number.
    DragTo(-5500);
    EXPECT_TRUE(ui.active(kSelect + "/Button_Planet_Select"));
    EXPECT_FALSE(ui.activeSelf(Planet(11) + "/Lock"));
}

TEST_F(UIManagerMainChapterTest, ConfirmStoresTheChapterAndExitPutsTheCarouselBack) {
    // Stored chapter 1 is neither the first nor the last open one, so a carousel that falls back
    // to 0 or jumps to the newest chapter would be noticed.
    OpenLobby(3, 1);
    TD& td = TD::Ins();
    EXPECT_EQ(ui.plainText(kDungeon + "/Label_Chapter_No"), td.CHAPTER + " 2");
    OpenSelect();
    EXPECT_FLOAT_EQ(carouselX(), -500) << "opens on the stored chapter";

    // Chapter 3 is under the centre when the panel closes, so both the stored chapter and the
    // carousel have something to go back from.
    DragTo(-1500);
    ui.tap(kSelect + "/Button_Close");
    EXPECT_TRUE(ui.active(kDungeon));
    EXPECT_FALSE(ui.active(kSelect));
    EXPECT_EQ(DB_PlayerGameData::Ins().getSelectedChapter(), 1) << "closing stores nothing";
    EXPECT_FLOAT_EQ(carouselX(), -500);

    OpenSelect();
    // Position -1000 is chapter 2, which is within the open chapters, so the confirm button is
    // there to be tapped.
    DragTo(-1000);
    ui.tap(kSelect + "/Button_Planet_Select");
    EXPECT_EQ(DB_PlayerGameData::Ins().getSelectedChapter(), 2);
    EXPECT_TRUE(ui.active(kDungeon));
    EXPECT_EQ(ui.plainText(kDungeon + "/Label_Chapter_No"), td.CHAPTER + " 3");
    EXPECT_EQ(ui.plainText(kDungeon + "/Label_Chapter_Planet_Main_Title/Text"),
              "3. " + td.CHAPTER_PLANETS[2]);
    // The shadow is a label of its own behind the title, so its text has to be set along with the
    // title's.
    EXPECT_EQ(ui.plainText(kDungeon + "/Label_Chapter_Planet_Main_Title/Shadow"),
              "3. " + td.CHAPTER_PLANETS[2]);
    EXPECT_EQ(ui.plainText(kDungeon + "/Label_Chapter_Planet_Main_TopStageClear/Text"),
              std::to_string(DB_PlayerGameData::Ins().GetSelectChapterClearStage(2)) + "/" +
                  std::to_string(DB_Chapter::Ins().CHAPTER[2].totlaStageCnt));
    // One picture per chapter, named from 01: with chapter 2 stored only Chapter_Planet_03 may be
    // on, and the one for the former chapter, Chapter_Planet_02, must be off again.
    for (int i = 0; i < 13; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "/Chapter_Planets/Chapter_Planet_%02d", i + 1);
        EXPECT_EQ(ui.activeSelf(kDungeon + name), i == 2) << name;
    }
    EXPECT_FLOAT_EQ(carouselX(), -1000);
}

TEST_F(UIManagerMainChapterTest, TheBattlePassBoxShowsItsSeasonMaxOrGray) {
    const std::string box = kDungeon + "/Obj_BattlePass";
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    // A row with white set to false is checked for the season label and its tint only, so its
    // level, bar and percent are mere fillers.
    struct Case {
        const char* name;
        ServerClock clock;
        int64_t seasonEndFromNow;
        int rewards;  // stored pass levels
        int kills;
        const char* level;
        float bar;
        const char* percent;
        bool white;
    };
    // The first two rows differ only in the number of rewards: 450 kills are level 2 with half a
    // bar when three rewards exist, but MAX with a full bar when there is just one. The last two
    // keep the first row's rewards and kills and take away the running season or the server clock.
    for (const Case& c :
         {Case{"in season", ServerClock::Connected, 3600, 3, 450, "2", 0.5f, "50.0%", true},
          Case{"past the last reward", ServerClock::Connected, 3600, 1, 450, "MAX", 1, "100%", true},
          Case{"season over", ServerClock::Connected, -1, 3, 450, "", 0, "", false},
          Case{"no server clock", ServerClock::Disconnected, 3600, 3, 450, "", 0, "", false}}) {
        SCOPED_TRACE(c.name);
        // The lists go before the new rewards are stored, so that Init reads this row's rewards
        // and not those of the row before.
        DB_Item::ReleaseBattlePassLists();
        ui.profileStore().setInt("BATTLE_PASS_REWARD_LENGTH", c.rewards);
        for (int i = 0; i < c.rewards; ++i)
            ui.profileStore().setString("BATTLE_PASS_NORMAL_REWARD_0" + std::to_string(i), "GOL:100");
        ui.setServerClock(c.clock);
        p.setBattlePassKillCount(c.kills);
        p.setBattlePassSeasonNo(4);
        // The season end is set relative to the game's own present time; -1 puts it one second in
        // the past.
        p.setBattlePassTimeRemaining(SCGlobal::getTimeNowSec() + c.seasonEndFromNow);
        // Emptied labels make sure that Init writes them: otherwise Season4 left by the first row
        // would satisfy the second.
        for (const char* label :
             {"/Level/Label_BattlePass_Level", "/Label_BattlePass_Exp_Percent", "/Label_BattlePass_Season"})
            ui.get<engine::UILabel>(box + label).text.clear();
        // Init is called directly, without opening the lobby, so the box is checked by its own
        // active flag and not by whether it can be seen.
        chapter().Init();
        EXPECT_TRUE(ui.activeSelf(box));
        EXPECT_FALSE(ui.activeSelf(box + "/Obj_BattlePass_Get_Effect"));
        const engine::Color tint = ui.get<engine::UILabel>(box + "/Label_BattlePass_Season").color;
        EXPECT_EQ(tint, c.white ? kWhite : kGray);
        if (!c.white) {
            EXPECT_EQ(ui.labelText(box + "/Label_BattlePass_Season"), TD::Ins().BATTLE_PASS_PAID);
            continue;
        }
        EXPECT_EQ(ui.plainText(box + "/Level/Label_BattlePass_Level"), c.level);
        EXPECT_FLOAT_EQ(ui.get<engine::UIProgressBar>(box + "/Slider_BattlePass_Exp").value, c.bar);
        EXPECT_EQ(ui.labelText(box + "/Label_BattlePass_Exp_Percent"), c.percent);
        EXPECT_EQ(ui.plainText(box + "/Label_BattlePass_Season"), "Season4");
        EXPECT_EQ(ui.labelText(box + "/Label_BattlePass_Price"), TD::GetPriceString(10));
    }
}

TEST_F(UIManagerMainChapterTest, APlanetCyclesItsSequencesWhileItShowsAndStopsWhenHidden) {
    OpenLobby(0, 0);
    OpenSelect();
    auto& planet = ui.get<SC_UIChapterAnimation>(Planet(0) + "/Animation");
    // With exactly two sequences the index can only go 1, 0, 1, which is what the waits below look
    // for.
    ASSERT_EQ(planet.chapterAnimation.size(), 2u);
    auto& action = ui.get<SkeinAction>(Planet(0) + "/Animation");
    ASSERT_TRUE(ui.framesUntil([&] { return action.hasTrackEntry; }, 3)) << "its first clip starts";
    // The index already names the sequence to play next: it is 1 while sequence 0 runs and returns
    // to 0 once sequence 1 has started.
    EXPECT_EQ(planet.playIndex, 1) << "the first sequence runs";
    // Both sequences end and the first begins again.
    ASSERT_TRUE(ui.framesUntil([&] { return planet.playIndex == 0; }, 600));
    ASSERT_TRUE(ui.framesUntil([&] { return planet.playIndex == 1; }, 600));
    EXPECT_TRUE(ui.framesUntil([&] { return action.hasTrackEntry; }, 3));

    ui.tap(kSelect + "/Button_Close");
    EXPECT_FALSE(action.hasTrackEntry) << "hiding clears the clip";
    // The index is taken after hiding, so a step during the tap itself does not count; only the
    // five hidden seconds must leave it alone.
    const int index = planet.playIndex;
    ui.seconds(5);
    EXPECT_EQ(planet.playIndex, index) << "nothing starts while hidden";
    EXPECT_FALSE(action.hasTrackEntry);
}

// The walk: the Dungeon tab, the chapter select, a drag and confirm, and
// back, drawn at each stop (the pictures stay in the build folder for a look).
TEST_F(UIManagerMainChapterTest, TheWalkThroughTheDungeonTabAndTheChapterSelectShowsReadableTexts) {
    // Without a font that has the letter C the labels would show no ink, and the test would fail
    // because of the machine and not the screen.
    if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
    OpenLobby(2, 0);
    // The ASSERT inside leaves only this lambda, so after a picture that cannot be loaded the walk
    // still goes on to its next stop.
    auto expectReadable = [&](const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name + ".png";
        // A picture from an earlier run is removed first; otherwise it would be loaded and
        // measured if the new one were not written.
        std::remove(file.c_str());
        ui.screenshot(file);
        testing_support::PngImage img(file);
        ASSERT_TRUE(img.loaded()) << file;
        for (const std::string& path : labels) {
            // The share of ink has two bounds: 0.03 or less means that no glyphs were drawn, and
            // 0.6 or more that the label is a solid block.
            const double ink = testing_support::InkOf(ui, img, path).share;
            EXPECT_GT(ink, 0.03) << name << ": " << path << " shows no glyphs";
            EXPECT_LT(ink, 0.6) << name << ": " << path << " is a filled block";
        }
    };
    expectReadable("chapter_dungeon_tab",
                   {kDungeon + "/Label_Chapter_No", kDungeon + "/Label_Chapter_Planet_Main_Title/Text",
                    kDungeon + "/Button_Main_Planet_Start/Label_Main_Planet_Start",
                    kDungeon + "/Button_Main_Chapter_Select/Label_Main_Chapter_Select"});
    OpenSelect();
    // Chapter 2 is the open chapter here, so the confirm button shows and its label can be
    // measured.
    DragTo(-1000);
    expectReadable("chapter_select", {kSelect + "/Label_Chapter_Planet_Select_Title/Text",
                                      kSelect + "/Label_Chapter_Planet_StageInfomation/Text",
                                      kSelect + "/Button_Planet_Select/Label_Planet_Select"});
    ui.tap(kSelect + "/Button_Planet_Select");
    EXPECT_EQ(DB_PlayerGameData::Ins().getSelectedChapter(), 2);
    expectReadable("chapter_dungeon_tab_after_confirm", {kDungeon + "/Label_Chapter_Planet_Main_Title/Text"});
    OpenSelect();
    ui.tap(kSelect + "/Button_Close");
    EXPECT_TRUE(ui.active(kDungeon));
}

}  // namespace
