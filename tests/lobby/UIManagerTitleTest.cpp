// Given the title screen of the game's scene, when the game starts on a device
// for the first time or again, and the player touches it or waits, then it
// starts by itself only after its launch's delay of unscaled time, opens its
// door once, signs in as new or returning by the stored ids, and hands over to
// the lobby once the profile is initialised.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerTitle.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/SimulatedGamesService.h"
#include "support/SoundRecord.h"

using ui_harness::UIHarness;

namespace {

constexpr const char* kTitle = "UI Root/Title";

ui_harness::HarnessOptions WithTitle() {
    ui_harness::HarnessOptions o;
    o.titleScreen = true;
    return o;
}

// A games service that sets up and keeps its sign-in request, so sign-in
// reaches the point where it chooses new or returning.
void ServiceThatSetsUp() {
    PlatformServices::SetGames(
        std::make_unique<SimulatedGamesService>(SimulatedGamesService::Outcome::NeverAnswers));
}

// Each test makes its own harnesses, one at a time.
class UIManagerTitleTest : public testing::Test {
  protected:
    void TearDown() override { OS_Support::GAME_SERVICE_LOGINED = false; }
    static UIManagerTitle& title(UIHarness& ui) { return ui.get<UIManagerTitle>(kTitle); }
    static std::string art(UIHarness& ui) { return ui.spriteName(std::string(kTitle) + "/spriteTitle"); }
};

TEST_F(UIManagerTitleTest, TheLaunchCountSetsTheAutomaticStartOnUnscaledTime) {
    struct Case {
        int stored;       // 0: never stored (a fresh install)
        float timeScale;  // a pause must not hold the title's own wait
        double notYet, started;
        int next;
    };
    for (const Case& c : {Case{0, 1, 0.05, 0.2, 2}, Case{1, 1, 0.05, 0.2, 2}, Case{2, 1, 29.5, 30.2, 3},
                          Case{7, 0.00001f, 29.5, 30.2, 8}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", time scale " + std::to_string(c.timeScale));
        UIHarness fresh(WithTitle());
        if (c.stored) fresh.plainStore().setInt(UIManagerTitle::START_COUNT_IN_DEVICE, c.stored);
        fresh.setTimeScale(c.timeScale);
        auto& t = fresh.get<UIManagerTitle>(kTitle);
        fresh.seconds(c.notYet);
        EXPECT_FALSE(t.isLoginStart);
        EXPECT_EQ(fresh.plainStore().getInt(UIManagerTitle::START_COUNT_IN_DEVICE, 0), c.next);
        fresh.seconds(c.started - c.notYet);
        EXPECT_TRUE(t.isLoginStart);
    }
}

TEST_F(UIManagerTitleTest, ATouchStartsALaterLaunchAtOnce) {
    UIHarness later(WithTitle());
    later.plainStore().setInt(UIManagerTitle::START_COUNT_IN_DEVICE, 2);
    later.frames(2);
    EXPECT_EQ(later.labelText(std::string(kTitle) + "/Label_Button_Touch_To_Start"), "[B]TOUCH TO START");
    later.tap(std::string(kTitle) + "/Button_Touch_To_Start");
    EXPECT_TRUE(later.get<UIManagerTitle>(kTitle).isLoginStart);
}

TEST_F(UIManagerTitleTest, TheDoorOpensOnceOnItsTimelineWithItsSoundThenFadesAndSignsIn) {
    UIHarness ui(WithTitle());
    ServiceThatSetsUp();
    ui.plainStore().setInt(UIManagerTitle::START_COUNT_IN_DEVICE, 5);
    ui.frames(1);
    engine::useNullAudio().clearRecord();
    EXPECT_EQ(art(ui), "main_title_01");
    ui.tap(std::string(kTitle) + "/Button_Touch_To_Start");
    // Art by frame after the touch, and when the sound was heard.
    std::vector<std::string> timeline;
    size_t heardAt = 0;
    auto& fade = ui.get<engine::UISprite>(std::string(kTitle) + "/spriteTitleFade");
    for (int f = 1; f <= 90; ++f) {
        if (f == 12)
            ui.tap(std::string(kTitle) + "/Button_Touch_To_Start");  // a second touch mid-way
        else
            ui.frames(1);
        timeline.push_back(art(ui));
        if (!heardAt && !testing_support::SoundsHeard().empty()) heardAt = timeline.size();
    }
    auto firstFrameOf = [&](const char* name) {
        for (size_t i = 0; i < timeline.size(); ++i)
            if (timeline[i] == name) return static_cast<int>(i) + 1;
        return -1;
    };
    // 0.1 s, then 0.2 s, then 0.1 s (frames of 1/60 s; the second touch took two).
    EXPECT_NEAR(firstFrameOf("main_title_02"), 7, 1);
    EXPECT_NEAR(firstFrameOf("main_title_03") - firstFrameOf("main_title_02"), 12, 2);
    EXPECT_NEAR(firstFrameOf("main_title_04") - firstFrameOf("main_title_03"), 6, 1);
    EXPECT_EQ(heardAt, static_cast<size_t>(firstFrameOf("main_title_02")));
    EXPECT_EQ(testing_support::SoundsHeard(), std::vector<std::string>{testing_support::SoundPath(
                                                  QVManagerSound::SOUND_ID::SOUND_TITLE_OPEN_DOOR_1)})
        << "the second touch did not start the door again";
    EXPECT_GE(fade.alpha(), 1.0f) << "faded out in about half a second";
    ui.seconds(2);
    EXPECT_EQ(OS_Support::Ins().LoginTryState, OS_Support::LOGIN_TRY_STATE_NEW);
}

TEST_F(UIManagerTitleTest, SignInIsReturningOnlyForAStoredGamesServiceIdOrLoginState) {
    struct Case {
        const char* gamesId;  // nullptr: never stored
        int loginState;
        int32_t want;
    };
    for (const Case& c :
         {Case{nullptr, 0, OS_Support::LOGIN_TRY_STATE_NEW}, Case{"null", 0, OS_Support::LOGIN_TRY_STATE_NEW},
          Case{"", 0, OS_Support::LOGIN_TRY_STATE_NEW},
          Case{"g-player-7", 0, OS_Support::LOGIN_TRY_STATE_RETURNING},
          Case{"", 3, OS_Support::LOGIN_TRY_STATE_RETURNING}}) {
        SCOPED_TRACE(std::string(c.gamesId ? c.gamesId : "(none)") + " / " + std::to_string(c.loginState));
        UIHarness fresh(WithTitle());
        ServiceThatSetsUp();
        if (c.gamesId) fresh.profileStore().setString(OS_Support::PREF_UID_GPGS, c.gamesId);
        if (c.loginState) fresh.plainStore().setInt("BEFORE_LOGIN_STATE", c.loginState);
        fresh.seconds(3);
        EXPECT_EQ(OS_Support::Ins().LoginTryState, c.want);
    }
}

TEST_F(UIManagerTitleTest, TwoStartRequestsOpenTheLobbyOnTheDungeonTabOnceTheProfileIsInitialised) {
    UIHarness ui(WithTitle());
    ui.plainStore().setInt(UIManagerTitle::START_COUNT_IN_DEVICE, 5);  // no start by itself
    auto& lobby = ui.get<UIManagerMain>("UI Root");
    ui.frames(1);
    title(ui).StartGame(1);
    title(ui).StartGame(2);
    ui.seconds(2);
    EXPECT_FALSE(DB_PlayerGameData::isInited) << "waits for the sign-in";
    EXPECT_FALSE(ui.activeSelf("UI Root/Panel_MainScreen"));
    ASSERT_NE(UIManagerTitle::Ins(), nullptr);

    engine::useNullAudio().clearRecord();
    OS_Support::GAME_SERVICE_LOGINED = true;
    ASSERT_TRUE(ui.framesUntil([] { return UIManagerTitle::Ins() == nullptr; }, 300));
    EXPECT_TRUE(DB_PlayerGameData::isInited);
    EXPECT_TRUE(ui.active("UI Root/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet"));
    EXPECT_EQ(lobby.iMainMenu_BeforeType, UIManagerMain::MAIN_MENU_TYPE_DUNGEON);
    EXPECT_EQ(ui.tryFind(kTitle), nullptr);
    int fanfares = 0;
    for (const std::string& clip : testing_support::SoundsHeard())
        fanfares += clip == testing_support::SoundPath(QVManagerSound::SOUND_ID::SOUND_ACHIEVEMENT_START);
    EXPECT_EQ(fanfares, 1) << "the lobby opened once";
}

}  // namespace
