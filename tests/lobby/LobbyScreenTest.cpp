// Given the game's scene with the lobby open on the Dungeon tab, the lobby's
// panels, tabs and bars switch by their codes, the play buttons start, continue
// or refuse runs as the saved run and the action points allow, the shop opens
// over a run and gives it back, and the rate panel asks its questions afresh on
// every showing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenShake.h"
#include "harness/UIHarness.h"
#include "lobby/SC_PopupMessage.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_PopUp.h"
#include "platform/OS_Support.h"
#include "platform/QVFirebase.h"
#include "platform/QVManagerBGM.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "shop/UIManagerMainShop.h"
#include "support/PngImage.h"
#include "support/RoomChainFixture.h"

using ui_harness::ServerClock;
using ui_harness::UIHarness;

namespace {

using M = UIManagerMain;
using Q = QVConfig;

// The paths below are put together from this one while the file's globals are initialised in
// order, so it has to stay above them.
const std::string kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
const std::string kChapter = kLobby + "/UIManager (Main Chapter)";
const std::string kPlanet = kChapter + "/Panel_Main_Planet";
const std::string kTop = kLobby + "/Panel_Top_UI";
const std::string kBot = kLobby + "/Panel_Bot_UI";
const std::string kPlay = "UI Root/Panel_PlayScreen";
const std::string kDialog = "UI Root/SC_PopupMessage/Grid_PopupButtonGrid";

// Each test drives the game's own scene through UIHarness: it taps buttons by path or calls
// UIManagerMain directly, then compares the panels, the profile and the saved values. SetUp leaves
// the lobby on the Dungeon tab with rooms ready, which the tests take as their starting point.
class LobbyScreenTest : public testing::Test {
  protected:
    // The rooms are registered first, as a run started later asks for them. The profile must count
    // as loaded before the main screen comes on, and two frames let the screen settle before a
    // test taps.
    void SetUp() override {
        // Stand-in rooms for every stage path of chapter row 0, so runs can start.
        const Chapter& chapter = DB_Chapter::Ins().CHAPTER.at(0);
        for (const std::string& stagePath : chapter.chapterStagePath) {
            const std::string path = stagePath + "_A";
            // The part after the last slash: a path ending in /Room1 gives the name Room1_A.
            // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
            const std::string name = path.substr(path.rfind('/') + 1);
            // The name is captured by value because the room is built when a run starts, long
            // after this loop's strings are gone.
            ui.scene().registerTemplate(path, [name](engine::Scene& s, engine::GameObject* parent) {
                return testing_support::RoomChainTest::BuildRoom(s, parent, name, {.monsters = 1});
            });
        }
        // What the title's hand-over does once the profile is loaded.
        DB_PlayerGameData::isLoaded = true;
        lobby().Panel_MainScreen->SetActive(true);
        lobby().PressTabButton_Main();
        ui.frames(2);
    }
    // A static flag outlives the harness, so without this the next test would begin with a profile
    // that claims to be loaded.
    void TearDown() override { DB_PlayerGameData::isLoaded = false; }

    M& lobby() const { return *M::Ins(); }
    DB_PlayerGameData& profile() const { return DB_PlayerGameData::Ins(); }
    BattleMain& battle() const { return *profile().BM; }
    // Saved values are read under the "U1" prefix straight from the store. That shows what was
    // really written, not what the profile holds in memory.
    std::string key(std::string_view name) const { return "U1" + std::string(name); }
    bool runSaved() { return ui.profileStore().getBool(key(Q::USER_GAME_IS_PLAYING), false); }
    // A lobby panel; the Dungeon tab's two sit under their own manager.
    static std::string panelPath(const std::string& panel) {
        // A prefix match, so it catches Panel_Main_Planet_Select as well as Panel_Main_Planet.
        return (panel.rfind("Panel_Main_Planet", 0) == 0 ? kChapter : kLobby) + "/" + panel;
    }
    // A run on screen: the play screen on, the lobby off, the battle running.
    bool runShown() const {
        return ui.active(kPlay) && !ui.active(kLobby) && battle().gameObject().activeSelf();
    }

    // A run saved at a stage, as a run left through the pause screen's home button leaves it.
    void saveRunAt(int32_t stage) {
        ui.tap(kPlanet + "/Button_Main_Planet_Start");
        ASSERT_TRUE(runShown());
        battle().BattleEnd();
        lobby().PressPlayEnd();
        lobby().PressTabButton_Main();
        // Written after the run has been left, so the start cannot put its own stage over it. A
        // stage other than 0 lets a continued run be told from a fresh one.
        ui.profileStore().setInt(key(Q::USER_GAME_IS_PLAYING_STAGE), stage);
        ASSERT_TRUE(runSaved());
    }

    UIHarness ui;
};

// ---- Panels ------------------------------------------------------------------------

TEST_F(LobbyScreenTest, EveryPanelCodeSwitchesItsPanelBarsAndTab) {
    // Same means that the code leaves the top bar as it finds it.
    enum class Top { On, Off, Same };
    struct Case {
        int32_t code;
        const char* panel;  // the one lobby panel shown, or none
        Top top;
        bool bottom, battleBottom;
        const char* tab;  // the highlighted tab, or none
    };
    const Case cases[] = {
        {M::MAIN_MENU_TYPE_SHOP, "Panel_Main_Shop", Top::On, true, false, "TabButton_Shop"},
        {M::MAIN_TYPE_INSHOP_GACHA, "Panel_Popup_inShop_Gacha", Top::Same, false, false, nullptr},
        {M::MAIN_MENU_TYPE_CHARACTER, "Panel_Main_Character", Top::On, true, false, "TabButton_Character"},
        {M::MAIN_MENU_TYPE_CHARACTER_EQUIPMENT_MIX, "Panel_Main_Character_EquipementMix", Top::Same, true,
         false, nullptr},
        {M::MAIN_MENU_TYPE_PLANET_SELECT, "Panel_Main_Planet_Select", Top::On, false, false, nullptr},
        {M::MAIN_MENU_TYPE_DUNGEON, "Panel_Main_Planet", Top::On, true, false, "TabButton_Dungeon"},
        {M::MAIN_MENU_TYPE_SKILL, "Panel_Main_Skill", Top::On, true, false, "TabButton_Skill"},
        {M::MAIN_MENU_TYPE_SETTING, "Panel_Main_Setting", Top::On, true, false, "TabButton_Setting"},
        {M::MAIN_MENU_TYPE_RATE, "Panel_Main_Rate", Top::Off, false, false, nullptr},
        {M::MAIN_MENU_TYPE_BATTLE_PASS, "Panel_Main_BattlePass", Top::Off, false, false, nullptr},
        {M::MAIN_MENU_TYPE_TUTORIAL_REWARD, "Panel_Main_Tutorial_Reward", Top::Off, false, false, nullptr},
        {M::MAIN_MENU_TYPE_BATTLE_SHOP, "Panel_Main_Shop", Top::Same, false, true, nullptr},
        {7, nullptr, Top::Same, true, false, nullptr},  // no such code: the reset only
        {-1, nullptr, Top::Same, true, false, nullptr},
    };
    // The loop looks at this whole list for each code, so a panel left on beside the right one
    // fails too. A new panel has to be added here to be covered.
    const char* panels[] = {"Panel_Main_Shop",           "Panel_Popup_inShop_Gacha",
                            "Panel_Main_Character",      "Panel_Main_Character_EquipementMix",
                            "Panel_Main_Planet_Select",  "Panel_Main_Planet",
                            "Panel_Main_Skill",          "Panel_Main_Setting",
                            "Panel_Main_Rate",           "Panel_Main_BattlePass",
                            "Panel_Main_Tutorial_Reward"};
    // The x position at rest for each tab, 140 apart around the middle one. Lighting a tab must
    // not move it sideways.
    const std::pair<const char*, float> tabs[] = {{"TabButton_Shop", -280.0f},
                                                  {"TabButton_Character", -140.0f},
                                                  {"TabButton_Dungeon", 0.0f},
                                                  {"TabButton_Skill", 140.0f},
                                                  {"TabButton_Setting", 280.0f}};
    for (const Case& c : cases) {
        // Both starting states are needed: with the bar on beforehand, Same and On would look
        // alike, and with it off, Same and Off would.
        for (bool topBefore : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "code " << c.code << ", top bar " << (topBefore ? "on" : "off"));
            lobby().ShowPanel(M::MAIN_MENU_TYPE_SETTING);  // a highlighted tab and the skin bar to undo
            lobby().Panel_SkinBot_UI->SetActive(true);
            // Has to come after the Setting panel, which switches the top bar on itself.
            lobby().Panel_Top_UI->SetActive(topBefore);
            lobby().ShowPanel(c.code);
            for (const char* panel : panels)
                EXPECT_EQ(ui.activeSelf(panelPath(panel)), c.panel && std::string(c.panel) == panel) << panel;
            // For the battle shop with the bar off before, Same gives topBefore, so false is
            // expected; for the shop the result is true either way.
            const bool top = c.top == Top::Same ? topBefore : c.top == Top::On;
            EXPECT_EQ(ui.activeSelf(kTop), top);
            EXPECT_EQ(ui.activeSelf(kBot), c.bottom);
            EXPECT_EQ(ui.activeSelf(kLobby + "/Panel_BattleBot_UI"), c.battleBottom);
            EXPECT_FALSE(ui.activeSelf(kLobby + "/Panel_SkinBot_UI"));
            for (const auto& [tab, x] : tabs) {
                // The null check comes first, because a std::string must not be built from a null
                // pointer.
                const bool lit = c.tab && std::string(c.tab) == tab;
                const engine::Transform& t = ui.find(kBot + "/" + tab).transform();
                EXPECT_FLOAT_EQ(t.localScale().x, lit ? 1.2f : 1.0f) << tab;
                EXPECT_FLOAT_EQ(t.localScale().z, lit ? 1.2f : 1.0f) << tab;
                EXPECT_FLOAT_EQ(t.localPosition().x, x) << tab;
                EXPECT_FLOAT_EQ(t.localPosition().y, lit ? 15.0f : 0.0f) << tab;
            }
            // The code is remembered even when it names no panel, as 7 and -1 show. Later calls
            // use this value to know what was shown before.
            EXPECT_EQ(lobby().iMainMenu_BeforeType, c.code);
        }
    }
    // The battle's own pair of codes switch between the lobby and the run.
    lobby().ShowPanel(M::MAIN_MENU_TYPE_BATTLE_BACK);
    EXPECT_FALSE(ui.activeSelf(kLobby));
    EXPECT_TRUE(ui.activeSelf(kPlay));
    lobby().ShowPanel(M::MAIN_MENU_TYPE_BATTLE_SHOP);
    EXPECT_TRUE(ui.activeSelf(kLobby));
    EXPECT_FALSE(ui.activeSelf(kPlay));
}

TEST_F(LobbyScreenTest, TheSkinViewLeftBehindTheShopClosesAndDeletingTheEquipmentShowsTheCharacterTab) {
    using State = UIManagerMainCharacter::Panel_Character_State;
    UIManagerMainCharacter& character = *UIManagerMainCharacter::Ins();
    lobby().ShowPanel(M::MAIN_MENU_TYPE_SHOP);
    // The state is set by hand to stand for a skin view left open; no skin panel is opened here.
    character.panelState = State::PANEL_CHARACTER_SKIN;
    // The panel being left decides: going from the shop to Setting closes the skin view, while
    // going from Setting to the shop further down does not.
    lobby().ShowPanel(M::MAIN_MENU_TYPE_SETTING);
    EXPECT_EQ(character.panelState, State::PANEL_CHARACTER_EQUIPMENT);
    character.panelState = State::PANEL_CHARACTER_SKIN;
    lobby().ShowPanel(M::MAIN_MENU_TYPE_SHOP);
    EXPECT_EQ(character.panelState, State::PANEL_CHARACTER_SKIN) << "only once the shop was the panel shown";

    // Called on the profile and not on the lobby, yet the lobby has to move to the Character tab.
    profile().EquipmentAllDelete();
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_Character"));
}

TEST_F(LobbyScreenTest, ALockedTabShakesAndALockedShopIgnoresItsShortcuts) {
    // A locked character tab keeps the panel and shakes its icon back to rest.
    lobby().isCharacterLock = true;
    const std::string icon = kBot + "/TabButton_Character/Sprite_Character";
    ui.tap(kBot + "/TabButton_Character");
    EXPECT_TRUE(ui.active(kPlanet));
    // The shake sits on the icon inside the tab, not on the tab button.
    auto& shake = ui.get<engine::TweenShake>(icon);
    EXPECT_TRUE(shake.isPlaying());
    ui.frames(3);
    // Looked at in mid-shake. The check for 0 a second later shows that the icon comes back to
    // rest exactly and does not stay tilted.
    EXPECT_NE(ui.find(icon).transform().localRotation(), 0.0f);
    ui.seconds(1);
    EXPECT_FALSE(shake.isPlaying());
    EXPECT_FLOAT_EQ(ui.find(icon).transform().localRotation(), 0.0f);
    // A locked shop ignores the tab and its shortcuts, all but the ten-box one.
    lobby().isShopLock = true;
    ui.tap(kBot + "/TabButton_Shop");
    ui.tap(kTop + "/Gem/Button_Shop_Gem");
    EXPECT_TRUE(ui.active(kPlanet));
    // This one opens the shop in spite of the lock, so the lock is tested in the shortcuts
    // themselves and not in the panel switch.
    lobby().PressTapButton_Shop_Gacha10();
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_Shop"));
}

TEST_F(LobbyScreenTest, TheDungeonTabIsIgnoredWhileShownAndRebuiltAfterARun) {
    // A rebuild of the tab refreshes the left button column with the chapter panel;
    // a refresh always hides the new-skin mark.
    UIManagerMainCharacter& character = *UIManagerMainCharacter::Ins();
    ASSERT_TRUE(character.Obj_NewCharacterSkinMark);
    // The mark serves as a probe: a rebuild hides it, so as long as it is on, no rebuild has taken
    // place.
    character.Obj_NewCharacterSkinMark->SetActive(true);
    ui.tap(kBot + "/TabButton_Dungeon");
    EXPECT_TRUE(character.Obj_NewCharacterSkinMark->activeSelf()) << "no rebuild";

    ui.tap(kPlanet + "/Button_Main_Planet_Start");
    ASSERT_TRUE(runShown());
    // The way back from a run, as the in-run screens take it.
    battle().BattleEnd();
    lobby().PressPlayEnd();
    EXPECT_EQ(QVManagerBGM::Ins().PLAY_BGM_ID, QVManagerBGM::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    lobby().PressTabButton_Main();
    EXPECT_FALSE(character.Obj_NewCharacterSkinMark->activeSelf()) << "rebuilt";
    EXPECT_TRUE(ui.active(kPlanet));
    EXPECT_TRUE(ui.active(kTop));
    EXPECT_FALSE(ui.activeSelf(kPlay));
}

// ---- Run starts --------------------------------------------------------------------

TEST_F(LobbyScreenTest, APlayWithoutASavedRunPaysDrawsASeedAndCounts) {
    // Analytics is brought up and waited for before the tap, so the start event checked at the end
    // does not race with its start-up.
    QVFirebase::Ins();
    ui.platform().analytics().waitForCompletion();
    engine::MemoryPreferencesStore& store = ui.profileStore();
    const int32_t points = profile().getActionPoint();
    ui.tap(kPlanet + "/Button_Main_Planet_Start");
    EXPECT_TRUE(runShown());
    EXPECT_FALSE(ui.activeSelf(kTop));
    EXPECT_EQ(profile().getActionPoint(), points - Q::PLAY_CHAPTER_CONSUMER_ACTIONPOINT);
    // The default lies outside the range checked below, so a seed that was not saved fails the
    // test.
    const int32_t seed = store.getInt(key(Q::USER_GAME_PLAYING_RANDOM_SEED), INT32_MIN);
    EXPECT_GE(seed, -200000000);
    EXPECT_LT(seed, 200000000);
    // With -1 as the default, a counter that was not written differs from one that stands at 0.
    EXPECT_EQ(store.getInt(key("PLAY_CNT"), -1), 1);
    EXPECT_EQ(store.getInt(key(Q::USER_GAME_PLAY_COUNT), -1), 1);
    EXPECT_EQ(battle().chapterController->clearStage, 0);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0) << "no tip on the first run";
    EXPECT_EQ(QVManagerBGM::Ins().PLAY_BGM_ID, QVManagerBGM::SOUND_BRAMBLEKEEP_BATTLE_BGM_1);
    const auto events = ui.platform().analytics().events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "START_PLAYING_NORMAL");
}

TEST_F(LobbyScreenTest, TheFirstRunsShowTheirTips) {
    // The count after the run started: tip 0 after the second and third, tip 2 after the fourth.
    const std::pair<int32_t, std::optional<size_t>> cases[] = {
        {1, std::nullopt}, {2, 0}, {3, 0}, {4, 2}, {5, std::nullopt}};
    const TD& td = TD::Ins();
    for (const auto& [count, tip] : cases) {
        SCOPED_TRACE(count);
        // The start itself adds one, so the counter is set one lower than the row's count.
        profile().PlayCnt(count - 1);
        // Dialogs from earlier rounds stay open, so the number is compared with the one just
        // before the start and not with 0.
        const int32_t dialogs = UI_PopUp::iPopUpCnt;
        // Called directly, since the start button asks what to do with a saved run before it gets
        // this far.
        lobby().PressPlayStart_Do(0, false, BattleMain::BATTLE_MODE::NORMAL);
        EXPECT_EQ(UI_PopUp::iPopUpCnt, dialogs + (tip ? 1 : 0));
        if (tip) {
            bool shown = false;
            // The dialog is found by its text among the children of UI Root. Counts 2 and 3 expect
            // the same tip, so the text alone could match the older dialog; the popup count above
            // rules that out.
            for (const auto& child : ui.find("UI Root").children()) {
                const UI_PopUp* dialog = child->GetComponent<UI_PopUp>();
                shown = shown || (dialog && dialog->Label_Message &&
                                  dialog->Label_Message->text == "[ffff55]" + td.GAME_TIPS[*tip]);
            }
            EXPECT_TRUE(shown);
        }
    }
}

TEST_F(LobbyScreenTest, ContinuingASavedRunTakesNoPointsAndKeepsTheSeed) {
    saveRunAt(2);
    engine::MemoryPreferencesStore& store = ui.profileStore();
    // Read after saveRunAt, which has already paid for its own start and drawn the seed that must
    // now survive.
    const int32_t points = profile().getActionPoint();
    const int32_t seed = store.getInt(key(Q::USER_GAME_PLAYING_RANDOM_SEED), 0);
    const int32_t plays = store.getInt(key(Q::USER_GAME_PLAY_COUNT), 0);

    ui.tap(kPlanet + "/Button_Main_Planet_Start");
    ASSERT_TRUE(SC_PopupMessage::Ins->isShown);
    EXPECT_EQ(SC_PopupMessage::Ins->popupMessageType, SC_PopupMessage::PopupMessageType::OK_CANCLE_NEWGAME);
    EXPECT_FALSE(runShown()) << "nothing starts before the choice";
    // In this dialog Ok continues the saved run and Obj_ButtonNewGame replaces it.
    ui.tap(kDialog + "/Button_Ok");
    EXPECT_TRUE(runShown());
    EXPECT_EQ(battle().chapterController->clearStage, 2) << "restored at its stage";
    EXPECT_EQ(profile().getActionPoint(), points);
    EXPECT_EQ(store.getInt(key(Q::USER_GAME_PLAYING_RANDOM_SEED), 0), seed);
    // Two counters part ways here: PLAY_CNT rises with new runs and stays at 1, while
    // USER_GAME_PLAY_COUNT also counts the continued one.
    EXPECT_EQ(store.getInt(key("PLAY_CNT"), -1), 1) << "only the first run counted";
    EXPECT_EQ(store.getInt(key(Q::USER_GAME_PLAY_COUNT), 0), plays + 1);
    EXPECT_EQ(lobby().iMainMenu_BeforeType, -1) << "the Dungeon tab is rebuilt after the run";
}

TEST_F(LobbyScreenTest, ANewGameReplacesTheSavedRunOnlyWhenThePointsPayForIt) {
    saveRunAt(2);
    engine::MemoryPreferencesStore& store = ui.profileStore();

    // Too few points: the purchase popup and the message, and the saved run stays.
    profile().setActionPoint(Q::PLAY_CHAPTER_CONSUMER_ACTIONPOINT - 1);
    ui.tap(kPlanet + "/Button_Main_Planet_Start");
    ui.tap(kDialog + "/Obj_ButtonNewGame");
    EXPECT_FALSE(runShown());
    EXPECT_TRUE(ui.active(kPlanet));
    // The points have to be checked before the save is touched. In the other order a refused
    // player would lose the old run and get no new one.
    EXPECT_TRUE(runSaved());
    EXPECT_EQ(store.getInt(key(Q::USER_GAME_IS_PLAYING_STAGE), -1), 2);
    EXPECT_EQ(ui.labelText("UI Root/SC_ErrorMessage/Label_ErroMessage"),
              TD::Ins().USER_ACTIONPOINT_NOT_ENOUGH);
    EXPECT_EQ(profile().getActionPoint(), Q::PLAY_CHAPTER_CONSUMER_ACTIONPOINT - 1);

    // Enough points: a fresh run at stage 0, paid.
    profile().setActionPoint(Q::PLAY_CHAPTER_CONSUMER_ACTIONPOINT);
    ui.tap(kPlanet + "/Button_Main_Planet_Start");
    ui.tap(kDialog + "/Obj_ButtonNewGame");
    EXPECT_TRUE(runShown());
    EXPECT_EQ(battle().chapterController->clearStage, 0);
    EXPECT_EQ(store.getInt(key(Q::USER_GAME_IS_PLAYING_STAGE), -1), 0);
    EXPECT_EQ(profile().getActionPoint(), 0);
    // One from saveRunAt and one from this start; the refused try in between did not count.
    EXPECT_EQ(store.getInt(key("PLAY_CNT"), -1), 2);
}

TEST_F(LobbyScreenTest, HardCoreWarnsAboutASavedRunAndCancelKeepsIt) {
    saveRunAt(2);
    engine::MemoryPreferencesStore& store = ui.profileStore();
    // Taken after the saved run was paid for, so the difference at the end is the price of the
    // hard-core start alone.
    const int32_t points = profile().getActionPoint();

    ui.tap(kPlanet + "/Button_Main_Chapter_Hardcore_Start");
    ASSERT_TRUE(SC_PopupMessage::Ins->isShown);
    EXPECT_EQ(SC_PopupMessage::Ins->title, TD::Ins().HARDCORE_MODE_WARNING_TITLE);
    ui.tap(kDialog + "/Obj_ButtonCancle");
    EXPECT_FALSE(runShown());
    EXPECT_TRUE(runSaved());
    EXPECT_EQ(store.getInt(key(Q::USER_GAME_IS_PLAYING_STAGE), -1), 2);

    ui.tap(kPlanet + "/Button_Main_Chapter_Hardcore_Start");
    // Ok means the opposite of what it does for a normal run: here it gives up the saved run and
    // starts at stage 0.
    ui.tap(kDialog + "/Button_Ok");
    EXPECT_TRUE(runShown());
    EXPECT_EQ(battle().chapterController->clearStage, 0) << "a hard-core run starts afresh";
    EXPECT_EQ(profile().getActionPoint(), points - Q::PLAY_CHAPTER_CONSUMER_ACTIONPOINT);
}

// ---- Top bar and refill ------------------------------------------------------------

TEST_F(LobbyScreenTest, TheTopBarShowsTheProfileAndTheRefillCountdown) {
    const int64_t period = Q::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER;
    const std::string timer = kTop + "/ActionPoint/Label_Main_User_ActionPoint_Timer";
    profile().setCoin(1234);
    profile().setGem(56);
    // No frame passes after setCoin and setGem, so the setters have to bring the labels up to date
    // themselves.
    EXPECT_EQ(ui.labelText(kTop + "/Coin/Label_Main_User_Coin"), "[B]1234");
    EXPECT_EQ(ui.labelText(kTop + "/Gem/Label_Main_User_Gem"), "[B]56");

    // Periods missed while the game was closed come back in one frame, up to the maximum.
    const int32_t max = Q::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX;
    // Four points are missing and three periods pass, so max - 1 is expected. The extra second
    // puts the clock clearly past the third period instead of on its edge.
    profile().setActionPoint(max - 4);
    EXPECT_TRUE(ui.activeSelf(timer));
    ui.wallClock().advance(3.0 * static_cast<double>(period) + 1);
    ui.seconds(0.4);  // the task's next check
    EXPECT_EQ(profile().getActionPoint(), max - 1);
    EXPECT_EQ(ui.labelText(kTop + "/ActionPoint/Label_Main_User_ActionPoint"),
              "[B]" + std::to_string(max - 1) + "/" + std::to_string(max));
    // One more period fills the last point, and with that the countdown must stop and go back to
    // its starting value.
    ui.wallClock().advance(static_cast<double>(period));
    ui.seconds(0.4);
    EXPECT_EQ(profile().getActionPoint(), max);
    EXPECT_FALSE(ui.activeSelf(timer)) << "the countdown hides at the maximum";
    EXPECT_EQ(profile().getActionPointRecoveryTime(), Q::USER_FIRST_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER);

    // Points above the maximum stay as they are.
    profile().setActionPoint(max + 5);
    ui.wallClock().advance(10.0 * static_cast<double>(period));
    ui.seconds(0.4);
    EXPECT_EQ(profile().getActionPoint(), max + 5);
    EXPECT_FALSE(ui.activeSelf(timer));
}

// ---- The shop over a run -----------------------------------------------------------

TEST_F(LobbyScreenTest, EachShopShortcutOpensTheShopAtItsSection) {
    using Shop = UIManagerMainShop;
    // The shortcuts are kept as pointers to member functions, so one loop can check each against
    // its own section.
    const std::pair<void (M::*)(), int32_t> cases[] = {
        {&M::PressTapButton_Shop_Gem, Shop::PANEL_TYPE_GEM},
        {&M::PressTapButton_Shop_Coin, Shop::PANEL_TYPE_COIN},
        {&M::PressTapButton_Shop_Gacha10, Shop::PANEL_TYPE_GACHA}};
    for (const auto& [shortcut, tab] : cases) {
        // Each round starts from the Dungeon tab, so the shop really opens anew and begins on its
        // first section.
        lobby().PressTabButton_Main();
        (lobby().*shortcut)();
        EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_Shop"));
        EXPECT_EQ(Shop::Ins()->selectShopTapIndex, Shop::PANEL_TYPE_EVENT_PAKAGE)
            << "the panel comes up first";
        // The section is chosen with a short delay after the panel has come up. The wait must
        // cover that delay, or the first section would still be selected.
        ui.seconds(0.15);
        EXPECT_EQ(Shop::Ins()->selectShopTapIndex, tab);
        ui.tap(kBot + "/TabButton_Dungeon");
    }
}

TEST_F(LobbyScreenTest, TheGemShortcutDuringARunShowsTheShopOverItAndBackReturns) {
    ui.tap(kPlanet + "/Button_Main_Planet_Start");
    ASSERT_TRUE(runShown());
    // The same call as from the lobby; that a run is on screen is what turns it into the battle
    // shop with its own bottom bar.
    lobby().PressTapButton_Shop_Gem();  // as the in-run popups ask for gems
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_Shop"));
    EXPECT_TRUE(ui.active(kLobby + "/Panel_BattleBot_UI"));
    EXPECT_FALSE(ui.activeSelf(kBot));
    EXPECT_FALSE(ui.activeSelf(kPlay));
    EXPECT_TRUE(lobby().isBattleShop);
    ui.seconds(0.2);
    EXPECT_EQ(UIManagerMainShop::Ins()->selectShopTapIndex, UIManagerMainShop::PANEL_TYPE_GEM);

    // The shop's own tab keeps the battle shop while it is open.
    lobby().PressTabButton_Shop();
    EXPECT_TRUE(ui.active(kLobby + "/Panel_BattleBot_UI"));

    ui.tap(kLobby + "/Panel_BattleBot_UI/Button_BattleBack");
    EXPECT_TRUE(runShown());
    EXPECT_FALSE(lobby().isBattleShop);
}

TEST_F(LobbyScreenTest, TheBattlePassOpensOnlyWhileItsSeasonRunsOnTheServerClock) {
    ui.setServerClock(ServerClock::Connected);
    // The value is the time at which the season ends, here a minute ahead, and not a number of
    // seconds left.
    profile().setBattlePassTimeRemaining(SCGlobal::getTimeNowSec() + 60);
    lobby().ShowGameBattlePass();
    EXPECT_TRUE(ui.active(kLobby + "/Panel_Main_BattlePass"));
    EXPECT_FALSE(ui.activeSelf(kTop));
    ui.tap(kLobby + "/Panel_Main_BattlePass/Button_Close");
    EXPECT_TRUE(ui.active(kPlanet));

    const std::string message = "UI Root/SC_ErrorMessage/Label_ErroMessage";
    // Two separate reasons to refuse. The disconnected round comes first, while the season still
    // has time left, so the missing server clock alone must close it.
    for (ServerClock clock : {ServerClock::Disconnected, ServerClock::Connected}) {
        ui.setServerClock(clock);
        // The end is set to this very second: a season that ends now already counts as over.
        if (clock == ServerClock::Connected) profile().setBattlePassTimeRemaining(SCGlobal::getTimeNowSec());
        lobby().ShowGameBattlePass();
        EXPECT_TRUE(ui.active(kPlanet));
        EXPECT_EQ(ui.labelText(message), TD::Ins().BATTLE_PASS_SEASON_END);
    }
    ui.setServerClock(ServerClock::Disconnected);
    // Also refused without the server clock, but with the network message, so the two refusals can
    // be told apart.
    lobby().Press_Supply_Timer_Reward();
    EXPECT_EQ(ui.labelText(message), TD::Ins().NETWORK_ERROR_RETRY);
}

// ---- The screens as pictures, kept in the build folder for a look ------------------

TEST_F(LobbyScreenTest, TheLobbyScreensAreDrawnOnTheScreen) {
    profile().setCoin(12500);
    profile().setGem(340);
    profile().setActionPoint(17);
    profile().setUserLevel(7);
    lobby().ShowNeedClientUpdate();
    ui.frames(30);
    // The steps form a chain: each begins on the screen where the one before ended, so they cannot
    // be reordered or left out singly.
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"lobby_dungeon", [] {}},
        {"lobby_shop", [this] { ui.tap(kBot + "/TabButton_Shop"); }},
        {"lobby_character", [this] { ui.tap(kBot + "/TabButton_Character"); }},
        {"lobby_chapter_select",
         [this] {
             ui.tap(kBot + "/TabButton_Dungeon");
             ui.tap(kPlanet + "/Button_Main_Chapter_Select");
         }},
        {"lobby_rate",
         [this] {
             ui.tap(kChapter + "/Panel_Main_Planet_Select/Button_Planet_Select");
             lobby().ShowGameRatePanel();
         }},
        {"lobby_battle_shop",
         [this] {
             // The first No only brings the follow-up question; the second closes the panel and
             // uncovers the start button.
             ui.tap(kLobby + "/Panel_Main_Rate/Button_Rate_No");
             ui.tap(kLobby + "/Panel_Main_Rate/Button_Rate_No");
             ui.tap(kPlanet + "/Button_Main_Planet_Start");
             lobby().PressTapButton_Shop_Gem();
         }},
    };
    for (const auto& [name, show] : screens) {
        SCOPED_TRACE(name);
        show();
        // Lets the new screen settle before it is drawn.
        ui.frames(10);
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name + ".png";
        // A picture from an earlier run would hide a failed screenshot, so it goes first.
        std::remove(file.c_str());
        ui.screenshot(file);
        testing_support::PngImage img(file);
        EXPECT_TRUE(img.loaded()) << file;
    }
}

// ---- Rate panel --------------------------------------------------------------------

TEST_F(LobbyScreenTest, TheRatePanelRecordsTheAnswerAndAsksAfreshOnEveryShowing) {
    const TD& td = TD::Ins();
    const std::string rate = kLobby + "/Panel_Main_Rate";
    struct Case {
        // Indices into buttons below: 0 presses No, 1 presses Yes.
        int first, second;
        const char* followUp;  // the question after the first press
        int status;            // USER_GAME_RATE_STATUS after the second
        const char* link;      // a text the link opened holds, if any
    };
    // Yes and then No is the one pair that stores 1; the other three store 10. A link is opened
    // only when the second press is Yes: a mail after a first No, the market page after a first
    // Yes.
    const Case cases[] = {
        {0, 0, "KORVANE_GAME_RATE_CONTENTS_2", 10, nullptr},
        {0, 1, "KORVANE_GAME_RATE_CONTENTS_2", 10, "mailto:"},
        {1, 0, "KORVANE_GAME_RATE_CONTENTS_1", 1, nullptr},
        {1, 1, "KORVANE_GAME_RATE_CONTENTS_1", 10, OS_Support::Settings().androidMarketUrl.c_str()},
    };
    const std::string buttons[] = {rate + "/Button_Rate_No", rate + "/Button_Rate_Yes"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        // Three cases expect the same status, so the value of the round before has to go or it
        // could pass for a new answer.
        ui.profileStore().deleteKey(key(Q::USER_GAME_RATE_STATUS));
        // The list of opened addresses grows over the whole test, so each round counts from where
        // it stood.
        const size_t links = ui.platform().openedURLs().size();
        lobby().ShowGameRatePanel();  // a second showing without a restart starts over too
        EXPECT_EQ(ui.labelText(rate + "/Label_Main_Rate_Contents"), td.KORVANE_GAME_RATE_CONTENTS_0);
        EXPECT_EQ(ui.labelText(rate + "/Button_Rate_Yes/Label_Main_Rate_Yes"),
                  td.KORVANE_GAME_RATE_YES_ITS_FUN);
        ui.tap(buttons[c.first]);
        const std::string followUp =
            c.first == 0 ? td.KORVANE_GAME_RATE_CONTENTS_2 : td.KORVANE_GAME_RATE_CONTENTS_1;
        EXPECT_EQ(ui.labelText(rate + "/Label_Main_Rate_Contents"), followUp) << c.followUp;
        // A link at this point would come before the player has answered the second question.
        EXPECT_EQ(ui.platform().openedURLs().size(), links) << "the first press opens nothing";
        ui.tap(buttons[c.second]);
        EXPECT_TRUE(ui.active(kPlanet));
        EXPECT_EQ(ui.profileStore().getInt(key(Q::USER_GAME_RATE_STATUS), 0), c.status);
        const std::vector<std::string> opened = ui.platform().openedURLs();
        // Stops the test on a wrong count, so the look at the last entry below cannot meet an
        // empty list or an older link.
        ASSERT_EQ(opened.size(), links + (c.link ? 1 : 0));
        if (c.link) {
            EXPECT_NE(opened.back().find(c.link), std::string::npos) << opened.back();
        }
    }
}

}  // namespace
