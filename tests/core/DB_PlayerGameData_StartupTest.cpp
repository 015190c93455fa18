/*
 * Runs the profile's start-up, and its snapshot and restore around focus changes, against a test
 * store, clock and scene. Most start-up tests save values in the store, call relaunch() to begin a
 * new process on them, then sign in, call Init_Start and step frames until isLoaded is up; the
 * first one begins with an empty store. The focus tests skip that path by raising isLoaded
 * themselves and sending focus events. Login state, user id and load flags are statics, so they
 * are set before the code that reads them runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UIManagerMainQuest.h"
#include "lobby/UIManagerMainSetting.h"
#include "lobby/UI_Controller.h"
#include "platform/OS_Support.h"
#include "platform/QVADs.h"
#include "platform/QVManagerBGM.h"
#include "server/QVServerAction.h"
#include "shop/PopupDailyAttendance.h"
#include "support/LogCapture.h"
#include "support/ProfileFixture.h"
#include "support/UIServicesFixture.h"

namespace {

using P = DB_PlayerGameData;
using Q = QVConfig;

// The lobby objects the start-up reaches, and a signed-out process.
class StartupTest : public testing_support::ProfileTest {
  protected:
    // The user id "null" counts as no user: the start-up keeps waiting while it stands, even with
    // the login flag up.
    void SetUp() override {
        ProfileTest::SetUp();
        OS_Support::UID = "null";
        OS_Support::GAME_SERVICE_LOGINED = false;
        lobby = scene().CreateGameObject("UIManager (Main)")->AddComponent<UIManagerMain>();
        quest = scene().CreateGameObject("Quest")->AddComponent<UIManagerMainQuest>();
        setting = scene().CreateGameObject("Setting")->AddComponent<UIManagerMainSetting>();
        character = scene()
                        .CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
                        ->AddComponent<UIManagerMainCharacter>();
        engine::GameObject* popup = scene().CreateGameObject("PopupDailyAttendance");
        popup->SetActive(false);
        character->popupDailyAttendance = popup->AddComponent<PopupDailyAttendance>();
        lobby->Label_Main_Planet_GPGS_ID = scene().CreateGameObject("GPGS id");
        lobby->Label_Main_Planet_GPGS_Nickname = scene().CreateGameObject("GPGS name");
    }
    void TearDown() override {
        // These statics outlive the fixture, so a test that signed in or set a server status would
        // hand it on to the next one. The user id needs no reset here because SetUp writes it
        // again.
        OS_Support::GAME_SERVICE_LOGINED = false;
        QVServerAction::TIME_SERVER_STATUS = -1;
        ProfileTest::TearDown();
    }
    void signIn() {
        OS_Support::GAME_SERVICE_LOGINED = true;
        OS_Support::UID = "U1";
    }
    // Frames until the profile is loaded; the frames at which each flag came up.
    void runStartup(int* initedAt = nullptr, int* loadedAt = nullptr) {
        // The cap of 120 frames ends the loop when a start never completes; the caller's check of
        // isLoaded then reports it.
        for (int frame = 1; frame <= 120 && !P::isLoaded; ++frame) {
            frames(1);
            // Frames count from 1, so 0 means not seen yet and just the first frame with the flag
            // up is kept. Callers have to pass variables that start at 0.
            if (initedAt && P::isInited && *initedAt == 0) *initedAt = frame;
            if (loadedAt && P::isLoaded && *loadedAt == 0) *loadedAt = frame;
        }
        // The loop ends on the frame that raises isLoaded; five more give work that follows the
        // flag time to run before the checks.
        frames(5);
    }
    // The saved number under KEY, whatever width it was stored in; -999 when not saved.
    int64_t saved(std::string_view KEY) {
        // Presence is judged on the saved map, so a value that was set but not yet saved also
        // gives -999.
        if (!store.saved().count(key(KEY))) return -999;
        return store.getLong(key(KEY), -999);
    }

    // The attendance popup was asked for: it opened, or (with no game server here
    // the clock reads disconnected) the network message refused it.
    bool attendanceShown() const {
        const SC_ErrorMessage& message = SC_ErrorMessage::Ins();
        return character->popupDailyAttendance->gameObject().activeSelf() ||
               (message.gameObject().activeSelf() && message.errorMessage == TD::Ins().NETWORK_ERROR_RETRY);
    }
    void forgetAttendance() {
        character->popupDailyAttendance->gameObject().SetActive(false);
        SC_ErrorMessage::Ins().gameObject().SetActive(false);
    }

    UIManagerMain* lobby = nullptr;
    UIManagerMainQuest* quest = nullptr;
    UIManagerMainSetting* setting = nullptr;
    UIManagerMainCharacter* character = nullptr;
};

TEST_F(StartupTest, NothingLoadsBeforeALoginWithARealUserIdThenAFirstAccountIsWrittenBack) {
    testing_support::LogCapture log;
    OS_Support::LOG_SERVER = true;
    const auto timeFetches = [&log] {
        int n = 0;
        for (const std::string& line : log.lines)
            n += line.find("server_time_check : start") != std::string::npos;
        return n;
    };
    // Init_Start is called while signed out. The start-up it begins has to notice the login and
    // the user id by itself, as nothing calls it again before the profile is loaded.
    profile().Init_Start();
    seconds(3);
    OS_Support::GAME_SERVICE_LOGINED = true;  // logged in, but no user id yet
    seconds(3);
    EXPECT_FALSE(P::isInited);
    EXPECT_EQ(timeFetches(), 0);
    EXPECT_TRUE(store.saved().empty());
    EXPECT_EQ(profile().user_coin, -1);

    OS_Support::UID = "U1";
    int initedAt = 0, loadedAt = 0;
    runStartup(&initedAt, &loadedAt);
    ASSERT_TRUE(P::isLoaded);
    EXPECT_GT(initedAt, 0);
    EXPECT_LT(initedAt, loadedAt) << "isInited comes up before isLoaded";

    // Every value is stored (saved, not only pending) with its first-account default.
    struct Value {
        std::string_view key;
        int32_t expected;
    } values[] = {{Q::USER_COIN, Q::USER_FIRST_ACCOUNT_COIN},
                  {Q::USER_GEM, Q::USER_FIRST_ACCOUNT_GEM},
                  {Q::USER_ACTIONPOINT, Q::USER_FIRST_ACCOUNT_ACTIONPOINT},
                  {Q::USER_LEVEL, Q::USER_FIRST_ACCOUNT_LEVEL},
                  {Q::USER_SCROLL_SUB_WEAPON, Q::USER_FIRST_ACCOUNT_SCROLL_SUB_WEAPON},
                  {Q::USER_RESURECTION_KIT, Q::USER_FIRST_ACCOUNT_RESURECTION_KIT},
                  {Q::EVENT_PACKAGE_BUY_COUNT, 0},
                  {Q::USER_GAME_AUTOSAVE, Q::USER_FIRST_ACCOUNT_SCROLL_AUTO_SAVE_COUNT},
                  {Q::USER_TALETN_TOTAL_LEVEL, Q::USER_FIRST_ACCOUNT_TALENT_SKILL_LEVEL},
                  {Q::USER_GAME_PLAY_COUNT, Q::USER_FIRST_ACCOUNT_GAME_PLAY_COUNT}};
    for (const Value& v : values) EXPECT_EQ(saved(v.key), v.expected) << v.key;
    EXPECT_EQ(saved(Q::USER_EXP), Q::USER_FIRST_ACCOUNT_EXP);
    EXPECT_EQ(profile().user_coin, Q::USER_FIRST_ACCOUNT_COIN);
    EXPECT_EQ(profile().user_actionpoint, Q::USER_FIRST_ACCOUNT_ACTIONPOINT);
    // The inventory is loaded: a first account gets its starting weapon, stored.
    EXPECT_EQ(profile().listEquipment.size(), 1u);
    EXPECT_TRUE(store.saved().count(key(Q::INVENTORY_ITEM)));

    EXPECT_EQ(timeFetches(), 1);
    EXPECT_FALSE(lobby->Label_Main_Planet_GPGS_ID->activeSelf());
    EXPECT_FALSE(lobby->Label_Main_Planet_GPGS_Nickname->activeSelf());
    EXPECT_EQ(setting->initCount, 1);
    EXPECT_GE(quest->initCount, 1);
    EXPECT_NE(QVADs::Ins().rewardBasedVideo, nullptr) << "the ad network was started";
    EXPECT_EQ(QVManagerBGM::Ins().PLAY_BGM_ID, QVManagerBGM::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    // An untouched new account opens neither the attendance popup nor the main tab.
    EXPECT_TRUE(profile().NewbieCheck());
    EXPECT_FALSE(attendanceShown());
    EXPECT_NE(lobby->iMainMenu_BeforeType, UIManagerMain::MAIN_MENU_TYPE_DUNGEON);

    // A second start does nothing.
    profile().Init_Start();
    seconds(2);
    EXPECT_EQ(timeFetches(), 1);
    EXPECT_EQ(setting->initCount, 1);
}

TEST_F(StartupTest, StoredValuesAreKeptAndTheLobbyOpensWithTheAttendancePopupWhenDue) {
    clock->setUtc(1.8e9);
    const int64_t now = SCGlobal::getTimeNowSec();
    // A claim made ONE_DAY_SECOND before now is due, as long as the day count is neither 0 nor
    // WEEK_DAY. A new account or a run to continue opens neither popup nor tab, however old the
    // last claim is. "claimed today" lies 60 s short of the day: six runs of at most 125 frames
    // take 12.5 s at 60 frames a second, so the time spent in the loop does not tip it over.
    struct Case {
        const char* name;
        int32_t coin;
        bool playing;
        int32_t attendanceDays;
        int64_t attendanceTime;
        int popups, mainTabs;
    } cases[] = {
        {"new account", Q::USER_FIRST_ACCOUNT_COIN, false, 2, now - 2 * SCGlobal::ONE_DAY_SECOND, 0, 0},
        {"run to continue", 900, true, 2, now - 2 * SCGlobal::ONE_DAY_SECOND, 0, 0},
        {"attendance due", 900, false, 2, now - SCGlobal::ONE_DAY_SECOND, 1, 1},
        {"claimed today", 900, false, 2, now - SCGlobal::ONE_DAY_SECOND + 60, 0, 1},
        {"week complete", 900, false, Q::WEEK_DAY, now - 2 * SCGlobal::ONE_DAY_SECOND, 0, 1},
        {"never claimed", 900, false, 0, now - 2 * SCGlobal::ONE_DAY_SECOND, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.setInt(key(Q::USER_COIN), c.coin);
        store.setInt(key(Q::USER_GEM), 0);
        // A coin count other than the first-account one marks the account as used; it then also
        // gets a talent total of 3, so it no longer looks untouched.
        const bool returning = c.coin != Q::USER_FIRST_ACCOUNT_COIN;
        store.setInt(key(Q::USER_TALETN_TOTAL_LEVEL), returning ? 3 : 0);
        store.setBool(key(Q::USER_GAME_IS_PLAYING), c.playing);
        store.setInt(key(Q::DAILY_ATTENDANCE_REWARD), c.attendanceDays);
        store.setLong(key(Q::DAILY_ATTENDANCE_REWARD_TIMER), c.attendanceTime);
        store.save();
        relaunch();
        // The lobby objects come from SetUp and live through all six cases, so the popup, the
        // message and the last tab are reset by hand before the next start.
        forgetAttendance();
        lobby->iMainMenu_BeforeType = -1;
        signIn();
        profile().Init_Start();
        runStartup();
        ASSERT_TRUE(P::isLoaded);
        EXPECT_EQ(profile().getCoin(), c.coin);
        const int32_t talents = profile().getUserTalentHP() + profile().getUserTalentPower() +
                                profile().getUserTalentCharge() + profile().getUserTalentEvasion() +
                                profile().getUserTalentBooster() + profile().getUserTalentEnerge() +
                                profile().getUserTalentRepair() + profile().getUserTalentSupply() +
                                profile().getUserTalentAttackSpeed() + profile().getUserTalentBlessing();
        EXPECT_EQ(talents, returning ? 3 : 0) << "the talent levels are rebuilt from the total";
        EXPECT_EQ(profile().isContinueGamePlaying, c.playing);
        EXPECT_EQ(attendanceShown(), c.popups == 1);
        EXPECT_EQ(lobby->iMainMenu_BeforeType == UIManagerMain::MAIN_MENU_TYPE_DUNGEON, c.mainTabs == 1);
    }
}

TEST_F(StartupTest, AnExperienceTotalPastThe32BitRangeSurvivesTheStart) {
    // The value is above 2'147'483'647; cut to 32 bits it would come back as -1'294'967'296.
    store.setLong(key(Q::USER_EXP), int64_t{3'000'000'000});
    store.save();
    relaunch();
    signIn();
    profile().Init_Start();
    runStartup();
    ASSERT_TRUE(P::isLoaded);
    EXPECT_EQ(profile().USER_EXP(), int64_t{3'000'000'000});
    EXPECT_EQ(saved(Q::USER_EXP), int64_t{3'000'000'000});
}

TEST_F(StartupTest, AStoreWhoseReadsFailKeepsEveryValueOnDiskAndTheGameRunsOn) {
    store.setInt(key(Q::USER_COIN), 9000);
    store.setLong(key(Q::USER_LEVEL), 26);
    store.setLong(key(Q::USER_EXP), 50000);
    store.setString(key(Q::INVENTORY_ITEM), "[{\"E\":0,\"T\":100000,\"G\":2,\"C\":1,\"U\":7}]");
    store.save();
    const auto onDisk = store.saved();
    relaunch();

    testing_support::LogCapture log;
    store.setReadFails(true);  // the file cannot be read from the start-up on
    signIn();
    profile().Init_Start();
    runStartup();
    ASSERT_TRUE(P::isLoaded) << "the start-up completes on first-account values in memory";
    EXPECT_EQ(profile().getCoin(), Q::USER_FIRST_ACCOUNT_COIN);
    profile().plusCoin(5);  // play goes on
    EXPECT_EQ(profile().getCoin(), Q::USER_FIRST_ACCOUNT_COIN + 5);

    // Comparing the whole map covers both the defaults of the start-up and the change made by
    // plusCoin(5).
    EXPECT_EQ(store.saved(), onDisk) << "no default is written over a value that could not be read";
    int failures = 0;
    for (const std::string& line : log.lines)
        failures += line.find("every save is refused") != std::string::npos;
    EXPECT_EQ(failures, 1) << "the failure is reported once, not once per save";

    store.setReadFails(false);
    relaunch();  // the next start reads the player's real values
    signIn();
    profile().Init_Start();
    runStartup();
    // The 5 coins added while reads failed were in memory alone, so 9000 returns and not 9005.
    EXPECT_EQ(profile().getCoin(), 9000);
    EXPECT_EQ(profile().USER_EXP(), 50000);
    EXPECT_EQ(profile().listEquipment.size(), 1u);
}

TEST_F(StartupTest, StoredExtremesOfLevelAndActionPointTimesGiveBoundedValues) {
    // The ends of the 64-bit range make plain time arithmetic overflow: with a present time of 1,
    // now - lowest would be 2^63 + 1, while the largest value is 2^63 - 1.
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t highest = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* name;
        int64_t level;
        int32_t expectedLevel;
        int32_t points;
        int64_t recovery, disconnected;
        int32_t status;
    } cases[] = {
        {"level -2^31, no points, times at the low end", std::numeric_limits<int32_t>::min(), 1,
         std::numeric_limits<int32_t>::min(), lowest, lowest, Q::SERVER_TIME_CONNECTED},
        {"level 0, times at the high end", 0, 1, 3, highest, highest, Q::SERVER_TIME_CONNECTED},
        {"level 2^31-1, mixed ends offline", std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::max(), 3, highest, lowest, Q::SERVER_TIME_DISCONNECTED},
        {"level below the 32-bit range, mixed ends offline", int64_t{-5'000'000'000}, 1, 3, lowest, highest,
         Q::SERVER_TIME_DISCONNECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.setLong(key(Q::USER_LEVEL), c.level);
        store.setInt(key(Q::USER_ACTIONPOINT), c.points);
        store.setLong(key(Q::USER_ACTIONPOINT_REACOVERY_TIER), c.recovery);
        store.setLong(key(Q::DIS_CONNECTED_INTERNET_TIMER), c.disconnected);
        store.save();
        relaunch();
        QVServerAction::TIME_SERVER_STATUS = c.status;
        signIn();
        profile().Init_Start();
        runStartup();
        ASSERT_TRUE(P::isLoaded);
        EXPECT_EQ(profile().getUserLevel(), c.expectedLevel)
            << "a level below 1 reads as 1; above, as stored";
        // Points long due are caught up at once, up to the maximum; none is lost.
        const int32_t points = profile().getActionPoint();
        // For the cases that store 3 points this asks for at least 3. For the one that stores
        // -2^31 it sets no real floor, and the check on the recovery time below does the work.
        EXPECT_GE(points, std::min(c.points, 3));
        EXPECT_LE(points, Q::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX);
        // Two cases qualify: -2^31 points while connected, and 3 points while disconnected. Both
        // have to reach the maximum, so neither a negative count nor a missing connection holds
        // back points that are long due.
        if (c.recovery == lowest) {
            EXPECT_EQ(points, Q::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX);
        }
        frames(30);  // the action-point timer runs on
    }
}

// ---- Focus ------------------------------------------------------------------------------

class FocusTest : public testing_support::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        ui = testing_support::MakeUIServices(scene());
        // Called for its effect: the profile has to exist in the scene before a focus event is
        // sent.
        profile();
    }
    // Raises the flag without a start-up, so no first-account values are written. The test that
    // relaunches raises it again afterwards.
    void loaded() { P::isLoaded = true; }
    void focus(bool hasFocus) { scene().SendApplicationFocus(hasFocus); }

    UI_Controller* ui = nullptr;
};

TEST_F(FocusTest, BeforeTheAccountIsLoadedFocusChangesDoNothing) {
    // Plants what a waiting snapshot looks like. A restore would clear the flag, and a new
    // snapshot would write over the 77.
    store.setBool(key(P::GAME_DATA_TEMP), true);
    store.setInt(key("user_gem"), 77);
    focus(false);
    focus(true);
    EXPECT_EQ(testing_support::NormalSpinnerLimit(*ui), 0) << "no spinner";
    EXPECT_TRUE(store.getBool(key(P::GAME_DATA_TEMP), false)) << "no restore ran";
    EXPECT_EQ(store.getInt(key("user_gem"), 0), 77) << "no snapshot was written";
}

TEST_F(FocusTest, AGrantWhileInTheBackgroundSurvivesTheRestore) {
    loaded();
    profile().setGem(10);
    profile().setUser_Scroll_Ring(4);
    profile().setUserLevel(5);
    SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = 12.5;
    focus(false);
    // std::get throws when the type differs and at() when the key is absent, so these lines also
    // pin the type and name under which the snapshot is kept. It has to be in the saved map, as
    // the process may end while in the background.
    EXPECT_TRUE(std::get<bool>(store.saved().at(key(P::GAME_DATA_TEMP))));
    EXPECT_EQ(std::get<int32_t>(store.saved().at(key("user_gem"))), 10);
    EXPECT_EQ(std::get<int32_t>(store.saved().at(key("user_scroll_accessory"))), 4);
    EXPECT_EQ(std::get<int32_t>(store.saved().at(key("getUserLevel"))), 5);
    EXPECT_EQ(std::get<double>(store.saved().at(key("SCGlobal.SERVER_CLIENT_TIME_SEC_DIFF"))), 12.5);
    EXPECT_TRUE(store.saved().count(key("gacha_random_using_count_premium")));
    // An unread cache is snapshotted as unread.
    EXPECT_EQ(std::get<int64_t>(store.saved().at(key("user_supply_timer"))), -2);

    profile().plusGem(100);  // a purchase completes while the game is away
    focus(true);
    EXPECT_FLOAT_EQ(testing_support::NormalSpinnerLimit(*ui), 0.5f);
    // The snapshot still says 10 gems and the grant made it 110. Putting the snapshot back would
    // lose the 100 just bought, so the newer value has to win in memory and in the store.
    EXPECT_EQ(profile().getGem(), 110);
    EXPECT_EQ(store.getInt(key(Q::USER_GEM), 0), 110);
    EXPECT_EQ(profile().getUser_Scroll_Ring(), 4);
    EXPECT_EQ(profile().getUserLevel(), 5);
    EXPECT_EQ(profile().user_supply_timer, -2) << "still unread: its next read loads the regular key";
    EXPECT_EQ(SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF, 12.5);
    EXPECT_FALSE(std::get<bool>(store.saved().at(key(P::GAME_DATA_TEMP))));
    EXPECT_EQ(profile().listEquipment.size(), 1u) << "the inventory is reloaded from the store";

    // The grant also survives a restart in the background: the new process loads the
    // regular keys and the old snapshot does not take them back.
    focus(false);
    profile().plusGem(5);
    relaunch();
    profile();
    loaded();
    EXPECT_EQ(profile().getGem(), 115);
    // The snapshot taken before the restart holds 110 gems, while the regular key went on to 115.
    // This focus meets that older snapshot in a new process, and 115 must stand.
    focus(true);
    EXPECT_EQ(profile().getGem(), 115);
    // A static, so the 12.5 would otherwise carry over into later tests.
    SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = 0.0;
}

TEST_F(FocusTest, SceneLoadRestoresOnlyForTheMainSceneAfterTheAccountIsLoaded) {
    // Neither condition is enough alone: first comes the right scene without a loaded account,
    // then a loaded account with another scene. Both get 2 s, longer than the wait after which a
    // restore shows below.
    focus(false);
    profile().DB_OnSceneLoaded("SceneMain");
    seconds(2);
    EXPECT_EQ(testing_support::NormalSpinnerLimit(*ui), 0);
    loaded();
    profile().DB_OnSceneLoaded("SceneOther");
    seconds(2);
    EXPECT_EQ(testing_support::NormalSpinnerLimit(*ui), 0);
    profile().DB_OnSceneLoaded("SceneMain");
    EXPECT_FLOAT_EQ(testing_support::NormalSpinnerLimit(*ui), 1.0f);
    // The scene load shows the spinner for 1.0 s. At 1.1 s that has run out, and the restore's own
    // 0.5 s spinner may already have counted down a little, hence a range instead of an exact
    // value.
    seconds(1.1);
    const float restoreLimit = testing_support::NormalSpinnerLimit(*ui);
    EXPECT_GT(restoreLimit, 0.3f) << "then the focus-gained restore shows it for 0.5 s";
    EXPECT_LE(restoreLimit, 0.5f);
}

}  // namespace
