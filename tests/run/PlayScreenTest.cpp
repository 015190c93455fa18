// Given the game's scene, when the lobby switches to the play screen and a run
// starts on stand-in rooms, then the battle controller wakes only now, the HUD
// shows the hero's numbers where the layout puts them, the boss bar comes with
// a boss room, every HUD widget lies on the screen and each skill button shows
// its skill's icon (the pictures are kept in the build folder for a look).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSkills.h"
#include "chapters/DB_Chapter.h"
#include "characters/SC_SkillButton.h"
#include "core/DB_PlayerGameData.h"
#include "enemies/DamageLebel.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "engine/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/UIManagerPlay.h"
#include "support/PngImage.h"
#include "support/RoomChainFixture.h"

using ui_harness::UIHarness;

namespace {

const std::string kPlay = "UI Root/Panel_PlayScreen";
const std::string kHud = kPlay + "/HUD";

uint32_t Rgb(const engine::Color& c) {
    return testing_support::PngImage::rgb(c.r, c.g, c.b);
}

class PlayScreenTest : public testing::Test {
  protected:
    void TearDown() override { DB_PlayerGameData::isLoaded = false; }

    // Stand-in rooms for every stage path of chapter row 0 under every
    // suffix (they take the place of the authored rooms), a boss in room 2.
    void RegisterRooms() {
        const Chapter& chapter = DB_Chapter::Ins().CHAPTER.at(0);
        for (size_t i = 0; i < chapter.chapterStagePath.size(); ++i)
            for (const char* suffix : {"_A", "_B", "_C"})
                RegisterRoom(chapter.chapterStagePath[i] + suffix, i);
    }
    void RegisterRoom(const std::string& path, size_t i) {
        const std::string name = path.substr(path.rfind('/') + 1);
        const testing_support::RoomPlan plan{.monsters = 2, .leaders = i == 2 ? 1 : 0, .picture = true};
        ui.scene().registerTemplate(path, [name, plan](engine::Scene& s, engine::GameObject* parent) {
            return testing_support::RoomChainTest::BuildRoom(s, parent, name, plan);
        });
    }
    // What the lobby's run start does with the screens.
    BattleMain& StartRun(int stage) {
        DB_PlayerGameData::isLoaded = true;
        ui.find("UI Root/Title").SetActive(false);
        ui.find(kPlay).SetActive(true);
        BattleMain& battle = *DB_PlayerGameData::Ins().BM;
        EXPECT_TRUE(battle.BattleStart(false, stage, BattleMain::BATTLE_MODE::NORMAL));
        return battle;
    }

    UIHarness ui;
};

TEST_F(PlayScreenTest, TheBattleSleepsUntilARunStartsAndItsLinksComeFromTheScene) {
    ui.frames(2);
    BattleMain* battle = BattleMain::Ins();
    ASSERT_TRUE(battle);
    EXPECT_FALSE(ui.activeSelf("BattleMain")) << "off while the profile is not loaded";
    EXPECT_FALSE(ui.activeSelf(kPlay));
    EXPECT_EQ(UIManagerPlay::Ins(), nullptr) << "found only while the play screen shows";
    EXPECT_EQ(battle->ARRAY_DAMAGE_LABEL.back()->gameObject().parent(), battle->OBJ_PANEL_DAMAGE.get());
    EXPECT_EQ(battle->ARRAY_HIT_EFFECT.back()->gameObject().parent(), battle->PANEL_EFFECT.get());

    RegisterRooms();
    StartRun(0);
    ui.frames(2);
    EXPECT_TRUE(ui.activeSelf("BattleMain"));
    ASSERT_TRUE(UIManagerPlay::Ins());
    EXPECT_EQ(UIManagerPlay::Ins()->ObjDropPanel.get(), &ui.find("BattleMain/Battle/ObjDropPanel"));
    EXPECT_EQ(battle->chapterController->targetChapterStageList.size(),
              DB_Chapter::Ins().CHAPTER.at(0).chapterStagePath.size());
    EXPECT_EQ(ui.plainText(kHud + "/HeroPlate/Label_HeroHP"), "600 / 600");
    EXPECT_EQ(ui.plainText(kHud + "/HeroPlate/LevelBadge/Label_Hero_Level"), "1");
    EXPECT_EQ(ui.plainText(kHud + "/Gold/Label_InGame_Looting_Gold"), "0");
    EXPECT_EQ(ui.plainText(kHud + "/Label_RemainingEnemyCount"), "2/2");
    EXPECT_FALSE(ui.active(kHud + "/Obj_BossHpBar"));
    EXPECT_TRUE(battle->cameraNoise) << "the rig's shake is taken when the battle wakes";

    battle->BattleEnd();
    EXPECT_FALSE(ui.activeSelf("BattleMain"));
}

TEST_F(PlayScreenTest, TheHudOfABossRoomIsDrawnOnTheScreen) {
    if (!engine::fonts().provides(U'0')) GTEST_SKIP() << "no font installed";
    RegisterRooms();
    BattleMain& battle = StartRun(1);  // the boss room is the one fought
    battle.InGameGetDropItem(AcheiveItem(100000000, 0, 125));
    battle.scHero->finalStat.hp = 430;
    battle.ShowHpLable(true);
    // The battle buttons take touches where they show, from the screen's
    // first frame: the sword wave's cooldown runs.
    const std::string wave = kPlay + "/BattleButtons/Button_SwordWave";
    ui.touchDown(ui.position(wave), 1);
    ui.touchUp(ui.position(wave), 1);
    ui.seconds(1);
    EXPECT_EQ(ui.plainText(wave + "/Label_CoolDown"), "4.0s");

    EXPECT_TRUE(ui.active(kHud + "/Obj_BossHpBar"));
    EXPECT_EQ(ui.plainText(kHud + "/Obj_BossHpBar/Label_BossHP"), "100 / 100");
    EXPECT_EQ(ui.plainText(kHud + "/HeroPlate/Label_HeroHP"), "430 / 600");
    EXPECT_EQ(ui.plainText(kHud + "/Gold/Label_InGame_Looting_Gold"), "125");
    for (const char* widget :
         {"/HeroPlate", "/Gold", "/chapterMiniMap/progressbarMinimap", "/Obj_BossHpBar/progressBarBossHP"}) {
        SCOPED_TRACE(widget);
        const engine::Vec2 at = ui.position(kHud + widget);
        EXPECT_LT(std::abs(at.x), 640.0f);
        EXPECT_LT(std::abs(at.y), 360.0f);
    }

    const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/play_screen.png";
    std::remove(file.c_str());
    ui.screenshot(file);
    testing_support::PngImage img(file);
    EXPECT_TRUE(img.loaded()) << file;
}

TEST_F(PlayScreenTest, TheBuffIconsLineUpInTheirGridOnTheScreen) {
    if (!engine::fonts().provides(U'0')) GTEST_SKIP() << "no font installed";
    RegisterRooms();
    BattleMain& battle = StartRun(0);
    using Passive = SkillSystem::PassiveSkillSkills;
    for (Passive id : {Passive::ATTACK_AURA, Passive::PERFECT_BATTLE_ATTACK, Passive::PATIENCE_MOVE_SPEED})
        battle.InGameSkillLearn(DB_Skill::getPassiveSkillBase(static_cast<int32_t>(id)), true, false);
    battle.ShowHpLable(true);  // a hit: the patience buff
    battle.GetUsingBuffSkill(static_cast<int32_t>(SkillSystem::BuffSkillSkills::PERFECT_BATTLE_ATTACK))
        ->skillLevel = 2;
    ui.seconds(2.5);

    const std::string grid = kHud + "/grid_SkillIcon";
    const auto& icons = ui.find(grid).children();
    ASSERT_EQ(icons.size(), 3u);
    // The icons share their template's name, so they are read by object, not by path.
    const engine::Vec2 origin = ui.position(grid);
    std::vector<float> xs;
    for (const auto& icon : icons) {
        const engine::Vec3 at = icon->transform().localPosition();
        EXPECT_LT(std::abs(origin.x + at.x) + 32, 640.0f);
        EXPECT_LT(std::abs(origin.y + at.y) + 32, 360.0f);
        xs.push_back(at.x);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_GE(xs[1] - xs[0], 64.0f) << "one cell each";
    EXPECT_GE(xs[2] - xs[1], 64.0f);
    const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/play_screen_buffs.png";
    std::remove(file.c_str());
    ui.screenshot(file);
    EXPECT_TRUE(testing_support::PngImage(file).loaded()) << file;
}

// Placeholder art is the sprite's shape in its colour, with its name on it
// unless the widget has a caption of its own: each shown skill button draws
// its skill's icon in a colour of its own, and no name over it.
TEST_F(PlayScreenTest, EachSkillButtonShowsItsSkillsIconInItsOwnColourWithoutAName) {
    if (!engine::fonts().provides(U'a')) GTEST_SKIP() << "no font installed";
    RegisterRooms();
    StartRun(0);
    ui.frames(2);
    const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/battle_buttons.png";
    std::remove(file.c_str());
    ui.screenshot(file);
    testing_support::PngImage img(file);
    ASSERT_TRUE(img.loaded()) << file;
    ASSERT_EQ(img.width(), 1280);  // one pixel per virtual pixel
    ASSERT_EQ(img.height(), 720);

    constexpr uint32_t kDarkInk = 0x141419;  // a name's ink on a light placeholder
    std::set<uint32_t> colours;
    for (const char* button :
         {"Button_Attack_01", "Button_Jump", "Button_Dash", "Button_Upper", "Button_SwordWave"}) {
        SCOPED_TRACE(button);
        const std::string path = kPlay + "/BattleButtons/" + button;
        ASSERT_TRUE(ui.active(path));
        const auto record = DB_Skill::getActiveSkill(ui.get<SC_SkillButton>(path).activeSkillSkills);
        ASSERT_TRUE(record);
        const auto& icon = ui.get<engine::UISprite>(path + "/Icon");
        EXPECT_EQ(icon.atlas, record->skillIconAtlas);
        EXPECT_EQ(icon.spriteName, record->skillIcon);
        const engine::AtlasSprite* art = engine::atlases().get(icon.atlas).find(icon.spriteName);
        ASSERT_TRUE(art) << "the atlas has no " << icon.spriteName;
        colours.insert(Rgb(art->color));
        // The middle of the icon, clear of its rounded corners and the cooldown bar.
        const engine::Vec2 at = ui.position(path + "/Icon");
        const int x = static_cast<int>(at.x) + 640, y = 360 - static_cast<int>(at.y);
        const int half = icon.width * 3 / 10;
        EXPECT_GT(img.colourShare(x - half, y - half, x + half, y + half, Rgb(art->color), 24), 0.4)
            << "drawn in its own colour";
        EXPECT_LT(img.colourShare(x - half, y - half, x + half, y + half, kDarkInk, 40), 0.005)
            << "without its name: the button's caption says what it is";
    }
    EXPECT_EQ(colours.size(), 5u) << "the buttons tell apart";
}

}  // namespace
