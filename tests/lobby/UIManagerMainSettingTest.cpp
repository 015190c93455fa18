// Given the lobby open on its settings tab, when the player drags the volume,
// presses the toggles, the graphics button, the cloud save and the links, then
// each choice is stored at once and shown back; the notification switch reaches
// the notification service (off cancels, on only sets the service up), the
// graphics cycle sets the frame rate, and the manual cloud save is refused
// within a minute of the last success. The language popup makes a language
// current, keeps it across a restart and writes every lobby screen in it; the
// notice popup shows the server's text or the standard notice.
#include "lobby/UIManagerMainSetting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GControl.h"
#include "core/QVConfig.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "lobby/PopUpNotice.h"
#include "lobby/UIManagerMainChapter.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UIManagerMainQuest.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/QVFirebase.h"
#include "platform/QVNotifly.h"
#include "platform/SimulatedLocalNotificationService.h"
#include "server/QVServerAction.h"
#include "support/SettingsPanelFixture.h"

namespace {

using namespace testing_support;
using LT = TD::LANGUAGE_TYPE;

using engine::kWhite;
using engine::kGray;

// Both paths start at the settings panel's own node. text(), colorOf() and press() take them as
// they stand, while direct calls on ui need SettingNode around them to get the full scene path.
const std::string kMusicButton = "Row_Music/Button_Main_Setting_Music";
const std::string kSlider = "Row_Music/Slider_MasterVolume";

// Adds two shorthands to the panel fixture. The notification and language fixtures below derive
// from it, so a change to its set-up or helpers reaches their tests too.
class SettingTabTest : public SettingsPanelTest {
  protected:
    // The tint of a button's background is the second sign of a setting's state next to its
    // caption: white for on, gray for off. The node must carry a UISprite.
    engine::Color colorOf(const std::string& node) const {
        return ui.get<engine::UISprite>(SettingNode(node)).color;
    }
    // Goes through the harness's tap, so the press takes frames and the clock moves on a little.
    // The cloud save test allows for that.
    void press(const std::string& node) { ui.tap(SettingNode(node)); }
};

// ---- Sound ------------------------------------------------------------------------

TEST_F(SettingTabTest, TheVolumeDraggedToZeroShowsTheCrossAndOffAndRaisedHidesItAgain) {
    const TD& td = TD::Ins();
    // The starting state matters: at full volume the cross is hidden, so the change seen after the
    // drag comes from the drag alone.
    EXPECT_EQ(ui.get<engine::UISlider>(SettingNode(kSlider)).value, 1);
    EXPECT_EQ(text(kMusicButton + "/Label_Main_Setting_Music_Option"), td.ON);
    EXPECT_FALSE(ui.active(SettingNode(kMusicButton + "/Obj_Main_Setting_Music_X")));

    // The drag must bring the stored volume to exactly 0, because the cross, the OFF caption and
    // the gray background are all expected at that value.
    ui.drag(SettingNode(kSlider), {-600, 0});
    EXPECT_EQ(profile().getUserGameSettingMasterVolume(), 0);
    EXPECT_TRUE(ui.active(SettingNode(kMusicButton + "/Obj_Main_Setting_Music_X")));
    EXPECT_EQ(text(kMusicButton + "/Label_Main_Setting_Music_Option"), td.OFF);
    EXPECT_EQ(colorOf(kMusicButton + "/Sprite_Main_Setting_Music_BG"), kGray);

    // Setting the value directly gives an exact 0.25, which a drag in pixels would not promise. A
    // quarter is enough to count as on: the setting follows whether the volume is above zero, not
    // whether it is full.
    ui.get<engine::UISlider>(SettingNode(kSlider)).setValue(0.25f);
    EXPECT_FLOAT_EQ(profile().getUserGameSettingMasterVolume(), 0.25f);
    EXPECT_FALSE(ui.active(SettingNode(kMusicButton + "/Obj_Main_Setting_Music_X")));
    EXPECT_EQ(text(kMusicButton + "/Label_Main_Setting_Music_Option"), td.ON);
    EXPECT_EQ(colorOf(kMusicButton + "/Sprite_Main_Setting_Music_BG"), kWhite);

    // The sound button opens the sound popup over the panel.
    press(kMusicButton);
    // The sound popup lies outside the settings panel, so its full path is given without
    // SettingNode.
    EXPECT_TRUE(ui.active("UI Root/PopUpSoundController"));
}

// ---- Toggles ----------------------------------------------------------------------

TEST_F(SettingTabTest, EachToggleIsStoredForTheNextLaunchAndShownBack) {
    // One row of the table ties together the three places a toggle must reach: the button on
    // screen, the stored profile value and the flag the running game holds in QVConfig.
    struct Toggle {
        std::string row;  // Vibration, Notification
        // A pointer to a member function, so the loop can read either setting from whatever
        // profile() returns at that moment. It is called as (profile().*t.get)().
        bool (DB_PlayerGameData::*get)();
        bool* gameWide;
    };
    const Toggle toggles[] = {
        {"Vibration", &DB_PlayerGameData::getUserGameSettingVibration, &QVConfig::SETTING_VIBRATION_ON},
        {"Notification", &DB_PlayerGameData::getUserGameSettingNotification,
         &QVConfig::SETTING_NOTIFICATION_ON},
    };
    const TD& td = TD::Ins();
    for (const Toggle& t : toggles) {
        SCOPED_TRACE(t.row);
        // The row name yields every path: "Vibration" gives
        // Row_Vibration/Button_Main_Setting_Vibration, and the caption and background hang below
        // that button. A new row fits the table only if its nodes follow the same pattern.
        const std::string button = "Row_" + t.row + "/Button_Main_Setting_" + t.row;
        const std::string option = button + "/Label_Main_Setting_" + t.row + "_Option";
        const std::string background = button + "/Sprite_Main_Setting_" + t.row + "_BG";
        EXPECT_EQ(text(option), td.ON);
        EXPECT_EQ(colorOf(background), kWhite);

        press(button);
        EXPECT_EQ(text(option), td.OFF);
        EXPECT_EQ(colorOf(background), kGray);
        // The game-wide flag is checked before the store is reopened, so it must have been changed
        // by the press itself and not by a later reload.
        EXPECT_FALSE(*t.gameWide);
        ui.profileStore().reopen();  // what the next launch finds
        EXPECT_FALSE((profile().*t.get)());

        // The second press proves that the button works in both directions and leaves the setting
        // on again before the next row is tried.
        press(button);
        EXPECT_EQ(text(option), td.ON);
        EXPECT_EQ(colorOf(background), kWhite);
        EXPECT_TRUE(*t.gameWide);
        ui.profileStore().reopen();
        EXPECT_TRUE((profile().*t.get)());
    }
}

// The launch's own set-up ends at once with notifications off, so what the
// service sees after the switch comes from the settings tab.
class NotificationSwitchTest : public SettingTabTest {
  protected:
    // The order counts. The simulated service has to be installed before QVFirebase::Ins() starts
    // the launch's set-up, that set-up has to finish, and the setting has to be off before the
    // base SetUp opens the panel, which then shows OFF.
    void SetUp() override {
        auto n = std::make_unique<SimulatedLocalNotificationService>();
        // The plain pointer is taken before the move, since n is empty afterwards.
        // PlatformServices owns the service from then on.
        service = n.get();
        PlatformServices::SetNotifications(std::move(n));
        QVFirebase::Ins();
        ui.platform().analytics().waitForCompletion();
        profile().setUserGameSettingNotification(false);
        SettingTabTest::SetUp();
    }
    // Reduces the service's record to the call names in the order they were made, so a test can
    // compare a whole sequence at once. Arguments are dropped.
    std::vector<std::string> calls() const {
        std::vector<std::string> names;
        for (const auto& c : service->calls()) names.push_back(c.name);
        return names;
    }
    // Not owned: valid as long as PlatformServices keeps the service installed by SetUp.
    SimulatedLocalNotificationService* service = nullptr;
};

TEST_F(NotificationSwitchTest, OnSetsTheServiceUpWithoutSchedulingAndOffCancelsWhatIsPending) {
    const std::string button = "Row_Notification/Button_Main_Setting_Notification";
    // An empty record is the baseline. Without it, calls left over from the launch could be taken
    // for the work of the switch.
    ASSERT_TRUE(calls().empty());
    EXPECT_EQ(text(button + "/Label_Main_Setting_Notification_Option"), TD::Ins().OFF);

    press(button);
    EXPECT_TRUE(profile().getUserGameSettingNotification());
    // The set-up runs beside the panel, so leaving the tab does not stop it.
    UIManagerMain::Ins()->PressTabButton_Main();
    // Five seconds pass with the settings tab closed. If the set-up were tied to the panel, it
    // would stop there and the two checks below would fail.
    ui.seconds(5);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(QVNotifly::Ins->iLoopMax, QVNotifly::SETUP_DONE);
    EXPECT_TRUE(service->callsNamed("ScheduleAfter").empty()) << "the next start check schedules";

    // A reminder the start check would schedule; switched off, it is cancelled.
    QVNotifly::PushLocalNotification_AttendaceCheck(3600);
    // There must be something pending first, or the empty list after switching off would prove
    // nothing.
    ASSERT_EQ(service->pending().size(), 1U);
    // Marks the end of the record so far. Only calls from this index on belong to switching off,
    // which leaves out those made by the set-up and the reminder.
    const size_t before = service->calls().size();
    UIManagerMain::Ins()->PressTabButton_Setting();
    // The tab was left above, so the panel gets a frame to come up again before its button is
    // pressed.
    ui.frames(1);
    press(button);
    EXPECT_FALSE(profile().getUserGameSettingNotification());
    EXPECT_TRUE(service->pending().empty());
    // calls() builds a new vector each time, so the result is kept here: both iterators of the
    // range below must come from the same vector.
    const std::vector<std::string> all = calls();
    // An exact match checks the order, delivered notices cleared first and pending ones cancelled
    // second, and also that switching off makes no further call.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              (std::vector<std::string>{"ClearDelivered", "CancelAll"}));

    // The same call put one reminder in the list while the setting was on, so the setting is what
    // makes the difference.
    QVNotifly::PushLocalNotification_AttendaceCheck(3600);
    EXPECT_TRUE(service->pending().empty()) << "nothing is scheduled while off";
}

// ---- Graphics ---------------------------------------------------------------------

TEST_F(SettingTabTest, TheGraphicsButtonCyclesTheLevelsWithTheirFrameRates) {
    const TD& td = TD::Ins();
    const std::string button = "Row_Graphic/Button_Main_Setting_Graphic";
    const std::string caption = button + "/Label_Main_Setting_Graphic_Option";
    EXPECT_EQ(text(caption), td.MAIN_SETTING_GRAPHIC_HIGH);
    // What one press should lead to: the stored level, the frame rate set with it and the caption
    // shown.
    struct Step {
        int32_t level;
        int frameRate;
        // Refers to the text inside TD instead of copying it, which holds because this test does
        // not change the language.
        const std::string& caption;
    };
    // The steps stand in press order from the starting level 0: 0 to 1 at 45 frames, 1 to 2 at 30,
    // then 2 back to 0 at 60. Reordering the rows breaks the test, as each press builds on the one
    // before.
    const Step steps[] = {{1, 45, td.MAIN_SETTING_GRAPHIC_NORMAL},
                          {2, 30, td.MAIN_SETTING_GRAPHIC_LOW},
                          {0, 60, td.MAIN_SETTING_GRAPHIC_HIGH}};
    for (const Step& s : steps) {
        press(button);
        EXPECT_EQ(profile().getUserGameSettingGraphic(), s.level);
        EXPECT_EQ(engine::Time::targetFrameRate(), s.frameRate);
        EXPECT_EQ(text(caption), s.caption);
    }

    // A level past the three (from a cloud restore) starts the cycle again.
    profile().setUserGameSettingGraphic(5);
    // The loop ended at 60, the very rate expected below. Moving it to 45 first makes sure the 60
    // is set by this press.
    engine::Time::setTargetFrameRate(45);
    press(button);
    EXPECT_EQ(profile().getUserGameSettingGraphic(), 0);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

// ---- Cloud save and links -------------------------------------------------------

TEST_F(SettingTabTest, TheManualCloudSaveIsRefusedWithinAMinuteOfTheLastSuccess) {
    ui.setServerClock(ui_harness::ServerClock::Connected);
    std::vector<std::string> popups;
    // Takes the place of the real popup and keeps its message only. The popup's callback is not
    // run. The list is captured by reference, so it has to outlive the presses.
    ServerClientHooks::Get().PopUpOK = [&](const std::string&, const std::string& message,
                                           std::function<void()>) { popups.push_back(message); };
    const double now = GControl::Ins().GetTimeNowSec();
    // 19.5 s ago: the press, a few frames on, finds a little over 40 s left.
    ui.profileStore().setDouble(QVServerAction::BEFORE_CLOUD_SAVE_TIME_SEC, now - 19.5);
    const TD& td = TD::Ins();
    const std::string button = "Row_CloudSave/Button_Main_Setting_CloudSave";
    EXPECT_EQ(text(button + "/Label_Main_Setting_CloudSave_Option"), td.SAVE);

    press(button);
    ASSERT_EQ(popups.size(), 1U);
    // Of the 60 seconds, 19.5 have passed, which leaves 40.5. The few frames of the press take
    // that to a little over 40, shown as 40. The extra half second keeps those frames from pushing
    // the text to 39.
    EXPECT_EQ(popups[0], td.SERVER_CLOUD_SAVE_UNAVAILABLE_CONTINUOUSLY + "40" + td.SECOND);

    // Past the minute the save goes ahead, up to the server client's own gate.
    ui.profileStore().setDouble(QVServerAction::BEFORE_CLOUD_SAVE_TIME_SEC, now - 61);
    // With the start check marked as not passed, the save gets beyond the one-minute rule and then
    // stops with a message of its own. That second message shows that the waiting time no longer
    // holds it back.
    QVServerAction::Ins().IS_START_CHECKER_SUCCESS = false;
    press(button);
    // The second message is given two frames to arrive, whereas the refusal above is expected as
    // soon as the press is done.
    ui.frames(2);
    ASSERT_EQ(popups.size(), 2U);
    EXPECT_EQ(popups[1], td.SERVER_CHECK_VALIDATION_FAILED);
}

// The list of buttons is pressed once in the starting language and once in Korean. The order of
// the buttons fixes the order of the expected addresses.
TEST_F(SettingTabTest, TheLinksOpenTheCommunityAndTheTermsAndPrivacyPagesOfTheLanguage) {
    const OS_SupportSettings& links = OS_Support::Settings();
    const std::vector<std::string> buttons = {"Row_Support/Button_Main_Setting_Support",
                                              "Links/Button_Main_Setting_Terms_Service",
                                              "Links/Button_Main_Setting_Privacy_Statement"};
    for (const std::string& b : buttons) press(b);
    TD::Ins().ResetLanguage(LT::KOR, false);
    for (const std::string& b : buttons) press(b);
    // The harness keeps adding to one list, so the six entries are the three general pages
    // followed by the three Korean ones. The exact match also rules out a press that opens two
    // pages.
    EXPECT_EQ(ui.platform().openedURLs(),
              (std::vector<std::string>{links.cafeGlobalUrl, links.termsOfServiceUrl, links.privacyPolicyUrl,
                                        links.cafeKoreanUrl, links.termsOfServiceKoreanUrl,
                                        links.privacyPolicyKoreanUrl}));
}

TEST_F(SettingTabTest, TheCaptionsNameTheAccountTheVersionAndTheMoveButtonTypeStaysHidden) {
    const TD& td = TD::Ins();
    EXPECT_EQ(text("Header/Label_Main_Setting"), td.SETTING);
    // The label is put together from the translated word, " : " and the user id, so it is compared
    // with the same parts and not with a fixed text.
    EXPECT_EQ(text("Header/Label_Main_Player_Id"), td.TITLE_ACCOUNT + " : " + OS_Support::UID);
    EXPECT_EQ(text("Header/Label_Main_Setting_GameVersion"),
              td.CLIENT_GAME_VERSION + " v" + OS_Support::GetGameVersion());
    EXPECT_EQ(text("Row_Language/Button_Main_Setting_Language/Label_Main_Setting_Language_Option"),
              td.CURRENT_LANGUAGE);
    EXPECT_EQ(text("Obj_Move_Controller/Option/Label_Main_Setting_MoveButtonType_Option"),
              td.MOVE_BUTTON_TYPE_TWO_HAND);
    // activeSelf looks at the node's own switch. The row is thus hidden in its own right and not
    // through a parent, though its caption above is still filled in.
    EXPECT_FALSE(ui.activeSelf(SettingNode("Obj_Move_Controller")));
}

// ---- Language -------------------------------------------------------------------

class LanguagePopupTest : public SettingTabTest {
  protected:
    // The popup is addressed by its own full path, so these names go straight to ui without
    // SettingNode.
    static std::string Button(const std::string& language) {
        return kLanguagePopup + "/Button_Language_" + language;
    }
    engine::Color background(const std::string& language) const {
        return ui.get<engine::UISprite>(Button(language) + "/Sprite_Language_" + language + "_BG").color;
    }
    // Collects the names of all white buttons in a fixed order. Comparing the result with a single
    // name checks two things at once: that button is white and the other four are not.
    std::vector<std::string> whiteOnes() const {
        std::vector<std::string> out;
        for (const char* l : {"Korean", "English", "Japanese", "Chinese", "Taiwanese"})
            if (background(l) == kWhite) out.emplace_back(l);
        return out;
    }
    // A failed ASSERT leaves open() only, and the calling test goes on with its next line.
    void open() {
        press("Row_Language/Button_Main_Setting_Language");
        ASSERT_TRUE(ui.active(kLanguagePopup));
    }
};

TEST_F(LanguagePopupTest, TheCurrentLanguageIsWhiteAndOneOutsideTheFiveLeavesNoneWhite) {
    open();
    EXPECT_EQ(whiteOnes(), std::vector<std::string>{"English"});
    ui.tap(kLanguagePopup + "/Button_Close");
    EXPECT_FALSE(ui.active(kLanguagePopup));

    // Portuguese has no button among the five. The popup was already shown with English white, so
    // opening it again must also take that mark away.
    TD::Ins().ResetLanguage(LT::POR, false);
    open();
    EXPECT_TRUE(whiteOnes().empty());
}

TEST_F(LanguagePopupTest, AChoiceRewritesEveryLobbyScreenAndOutlivesARestart) {
    // The panels are fetched before the choice so that their fill counters can be read before and
    // after it.
    UIManagerMainCharacter& character = *UIManagerMainCharacter::Ins();
    // The boot adds the quest panel where the scene has none.
    UIManagerMainQuest* found = UIManagerMainQuest::Ins();
    UIManagerMainQuest& quest =
        found ? *found
              : *ui.scene().CreateGameObject("UIManager (Main Quest)")->AddComponent<UIManagerMainQuest>();
    // The counters are kept as starting points because the panels have been filled an unknown
    // number of times by now. The checks below ask for exactly one more fill, which catches a
    // screen left out as well as one rewritten twice.
    const int32_t talents = character.initTalentCount, quests = quest.initCount, fills = settings().initCount;
    const std::string talentTitle = kSettingLobby + "/Panel_Main_Skill/Obj_MainTalent/Label_Main_Talent";
    const std::string settingTab = kSettingLobby + "/Panel_Bot_UI/TabButton_Setting/Label_Setting";
    // A copy, not a reference: the choice replaces the text inside TD, and a reference would then
    // compare the new text with itself.
    const std::string englishSetting = TD::Ins().SETTING;

    open();
    ui.tap(Button("Korean"));
    const TD& td = TD::Ins();
    ASSERT_EQ(TD::LANGUAGE, LT::KOR);
    // If both languages had the same word here, the caption checks below would pass on screens
    // that were not rewritten, so the test stops at this point.
    ASSERT_NE(td.SETTING, englishSetting);
    EXPECT_EQ(whiteOnes(), std::vector<std::string>{"Korean"});
    EXPECT_EQ(ui.plainText(kLanguagePopup + "/TitleBar/Label_Language"), td.OPTION_LANGUAGE);
    // The settings panel, the talent tab, the quest panel, the Dungeon tab, the lobby's captions.
    EXPECT_EQ(text("Header/Label_Main_Setting"), td.SETTING);
    EXPECT_EQ(text("Row_Language/Button_Main_Setting_Language/Label_Main_Setting_Language_Option"),
              td.CURRENT_LANGUAGE);
    EXPECT_EQ(settings().initCount, fills + 1);
    EXPECT_EQ(character.initTalentCount, talents + 1);
    EXPECT_EQ(ui.plainText(talentTitle), td.USER_MAIN_TALENT);
    EXPECT_EQ(quest.initCount, quests + 1);
    // The label is checked before the next line reads through it.
    ASSERT_TRUE(UIManagerMainChapter::Ins()->Label_Chapter_No);
    EXPECT_EQ(UIManagerMainChapter::Ins()->Label_Chapter_No->text, td.CHAPTER + " 1");
    EXPECT_EQ(ui.plainText(settingTab), td.SETTING);
    EXPECT_EQ(UIManagerMain::Ins()->Label_Main_Planet_Start->text, td.START_BUTTON);

    // The next launch reads the stored choice back.
    ui.profileStore().reopen();
    // Release and the next Ins() stand for a restart: TD is set up anew from the reopened store.
    // td was taken before this point, so the check afterwards uses the static LANGUAGE instead.
    TD::Release();
    TD::Ins();
    EXPECT_EQ(TD::LANGUAGE, LT::KOR);
}

// ---- Notice ---------------------------------------------------------------------

TEST_F(SettingTabTest, TheNoticeShowsTheServersTextOrTheStandardNoticeAndItsButtonsClose) {
    PopUpNotice& notice = ui.get<PopUpNotice>(kNoticePopup);
    // Compares addresses. The lobby has to hold the very popup the scene contains, or the texts
    // checked below would belong to another object than the one the lobby shows.
    ASSERT_EQ(UIManagerMain::Ins()->popUpNotice.get(), &notice) << "the scene's popup, not a bare one";
    const TD& td = TD::Ins();
    notice.Init("");
    notice.Show();
    EXPECT_EQ(ui.plainText(kNoticePopup + "/Label_Text"), td.EARLY_ACCESS_NOTICE);
    EXPECT_EQ(ui.plainText(kNoticePopup + "/TitleBar/Label_Title"), td.EARLY_ACCESS_NOTICE_TITLE);
    EXPECT_EQ(ui.plainText(kNoticePopup + "/Button_OK/Label_Button_OK"), td.OK);
    ui.tap(kNoticePopup + "/Button_OK");
    EXPECT_FALSE(ui.active(kNoticePopup));

    // The same popup is used a second time, so the server's text must replace the standard notice
    // left from the first showing.
    notice.Init("Season two begins");
    notice.Show();
    EXPECT_EQ(ui.plainText(kNoticePopup + "/Label_Text"), "Season two begins");
    EXPECT_EQ(ui.plainText(kNoticePopup + "/Button_Goto_Cafe/Label_Button_Goto_Cafe"), td.GO_TO_CAFE);
    ui.tap(kNoticePopup + "/Button_Goto_Cafe");
    EXPECT_FALSE(ui.active(kNoticePopup));
    // The list holds one entry for the whole test, so the OK button closed the first notice
    // without opening a page. The page is the general one because the language is not Korean.
    EXPECT_EQ(ui.platform().openedURLs(), std::vector<std::string>{OS_Support::Settings().cafeGlobalUrl});
}

}  // namespace
