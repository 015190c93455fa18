// Given the game's scene, when screens ask the UI services for spinners, toasts
// and touch blocks and the player presses the back key, then each service
// replaces rather than stacks, runs on real time, keeps touches off what lies
// behind it, and the back key opens one exit dialog only when nothing blocks
// it; the exit dialog's OK saves before it quits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_PopupMessage.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_PopUp.h"
#include "lobby/UI_Progressbar.h"
#include "lobby/UI_Toast.h"
#include "lobby/UI_TouchBlock.h"
#include "platform/DeviceServices.h"
#include "platform/OS_Support.h"

using namespace engine;
using ui_harness::UIHarness;

namespace {

// Full scene paths. The spinners, the toast and the blocker are single scene objects that are
// shown and hidden again, whereas a generic dialog is found under kPopUp only while one is open.
constexpr const char* kNormal = "UI Root/Progressbars/uiProgressbar_Normal";
constexpr const char* kServer = "UI Root/Progressbars/uiProgressbar_Server";
constexpr const char* kToast = "UI Root/uiToast";
constexpr const char* kBlocker = "UI Root/uiTouchBlock";
constexpr const char* kPopUp = "UI Root/UI_POPUP";

// Each test gets a fresh harness and reaches the services through their instances, as the game's
// screens do. State kept in static members is outside the harness, so a test that changes such a
// value puts it back itself.
class UIServicesTest : public testing::Test {
  protected:
    UI_Controller& services() { return *UI_Controller::Ins(); }
    UI_Progressbar& spinner(const char* path) { return ui.get<UI_Progressbar>(path); }
    float toastAlpha() { return ui.get<UI_Toast>(kToast).Alpha; }
    // The generic dialogs now under the UI root.
    int popUpsShown() {
        // Counts objects in the scene, which is a different measure from UI_PopUp::iPopUpCnt. A
        // destroyed dialog that is still listed among the children is left out.
        int n = 0;
        for (auto& child : ui.find("UI Root").children())
            if (child->name() == "UI_POPUP" && !child->isDestroyed()) ++n;
        return n;
    }

    // Declared before td on purpose: members are built in this order, so the harness is ready when
    // TD::Ins() is called.
    UIHarness ui;
    const TD& td = TD::Ins();
};

// ---- Spinners -----------------------------------------------------------------------

TEST_F(UIServicesTest, EachSpinnerShowFormHasItsLimitAndAShowReplacesTheRunningOne) {
    UI_Controller& s = services();
    // One row for each way to show a spinner: the call, the spinner object it must bring up and
    // the limit in seconds that object must end up with.
    struct Case {
        const char* form;
        std::function<void()> show;
        const char* path;
        float limit;
    } cases[] = {
        {"ShowProgressBar()", [&] { s.ShowProgressBar(); }, kNormal, 30},
        {"ShowProgressBar(2)", [&] { s.ShowProgressBar(2.0f); }, kNormal, 2},
        {"ShowProgressBar(text)", [&] { s.ShowProgressBar(std::string("Loading")); }, kNormal, 6000},
        {"ShowProgressBar(4, text)", [&] { s.ShowProgressBar(4.0f, "Loading"); }, kNormal, 4},
        {"ShowProgressBar(text, cancel)", [&] { s.ShowProgressBar("Loading", [] {}); }, kNormal, 6000},
        {"ShowProgressBar_Server(15)", [&] { s.ShowProgressBar_Server(15); }, kServer, 15},
        {"ShowProgressBar_Payload()", [&] { s.ShowProgressBar_Payload(); },
         "UI Root/Progressbars/uiProgressbar_Payload", 10},
    };
    // Each round ends with Dismiss(0), which hides the spinner at once, so the next form starts
    // from a hidden one and cannot pass on what the last one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        c.show();
        EXPECT_TRUE(ui.active(c.path));
        EXPECT_TRUE(spinner(c.path).bShowProgressBar);
        EXPECT_FLOAT_EQ(spinner(c.path).fDelayLimitProgressBar, c.limit);
        spinner(c.path).Dismiss(0);
        EXPECT_FALSE(ui.active(c.path));
    }

    // A second show replaces the limit; one dismissal ends however many shows.
    s.ShowProgressBar(5.0f);
    // The limit becomes 1 s and the earlier 5 s is dropped. The spinner is still there at 0.95 s
    // and gone at 1.05 s, so the limits are neither added up nor is the longer one kept.
    s.ShowProgressBar(1.0f);
    ui.seconds(0.95);
    EXPECT_TRUE(ui.active(kNormal));
    ui.seconds(0.1);
    EXPECT_FALSE(ui.active(kNormal)) << "hidden after the second show's 1 s";
    s.ShowProgressBar(5.0f);
    s.ShowProgressBar(5.0f);
    // Two shows and a single dismissal: shows are not counted, so a caller cannot rely on its own
    // show keeping the spinner up after someone else dismisses it.
    s.DismissProgressBar();
    EXPECT_FALSE(ui.active(kNormal));
}

TEST_F(UIServicesTest, TheSpinnerLimitRunsOnRealTimeAndCaller2001WaitsTenMinutes) {
    // Game time all but stands still from here on. A limit measured in game time would not run out
    // within this test.
    GControl::TimeScalePause();
    // 5 seconds are asked for, but this caller's number overrides the request and the limit
    // becomes 600.
    spinner(kNormal).Show(5, "Syncing", UI_Progressbar::CALLER_LONG_WAIT);
    EXPECT_FLOAT_EQ(spinner(kNormal).fDelayLimitProgressBar, 600) << "whatever it asked for";
    // Stops just short of the limit. The next step brings the total to 600.15 s, just past the
    // 600.117 s that the frames need.
    ui.seconds(599.9);
    EXPECT_TRUE(ui.active(kNormal));
    // 36,007 float32 steps of 1/60 s pass 600 s (600.117 s of frames).
    ui.seconds(0.25);
    EXPECT_FALSE(ui.active(kNormal)) << "a pause does not hold the limit";
    // Undoes the pause made at the start of the test.
    GControl::TimeScalePlay();
}

TEST_F(UIServicesTest, TheDelayedServerSpinnerCoversAtOnceShowsLaterAndStaysUntilDismissed) {
    // The form without a number is the delayed one: the spinner object is active at once, while
    // its circle and dark background come later.
    services().ShowProgressBar_Server();
    const std::string circle = std::string(kServer) + "/Rotation_Circle";
    const std::string bg = std::string(kServer) + "/Sprite_BG";
    ASSERT_TRUE(ui.active(kServer));
    EXPECT_FALSE(ui.active(circle));
    EXPECT_FLOAT_EQ(ui.get<UISprite>(bg).color.a, 0.004f);
    // Tried in the middle and again near a corner, to show that the background covers the screen
    // and not just the area around the circle.
    EXPECT_EQ(ui.objectAt({0, 0}), &ui.find(bg)) << "the all but invisible spinner takes every touch";
    EXPECT_EQ(ui.objectAt({-600, 330}), &ui.find(bg));

    // The circle is still hidden at 0.45 s and visible at 0.55 s, so the delay is about half a
    // second.
    ui.seconds(0.45);
    EXPECT_FALSE(ui.active(circle));
    ui.seconds(0.1);
    EXPECT_TRUE(ui.active(circle));
    EXPECT_EQ(ui.get<UISprite>(bg).color, (Color{0, 0, 0, 0.7f}));

    // Two minutes is far beyond the 15 s given to the other server form above, so only the
    // dismissal below ends this one.
    ui.seconds(120);
    EXPECT_TRUE(ui.active(kServer)) << "no limit";
    services().DismissProgressBar_Server();
    EXPECT_FALSE(ui.active(kServer));
}

TEST_F(UIServicesTest, TheCancelButtonRunsItsCallbackOnceAndAShowWithoutOneHidesIt) {
    int cancelled = 0;
    // The callback raises a counter instead of setting a flag, so running it twice would show.
    services().ShowProgressBar("Connecting", [&] { ++cancelled; });
    const std::string button = std::string(kNormal) + "/Button_Cancel";
    EXPECT_EQ(ui.plainText(std::string(kNormal) + "/Label_Progressbar_Text"), "Connecting");
    EXPECT_EQ(ui.plainText(button + "/Label_Button_Cancel_Text"), td.CANCEL);
    ui.tap(button);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(ui.active(kNormal));

    // The same spinner object is used again. This show passes no callback and no text, so the
    // button and the label of the earlier one must not remain.
    services().ShowProgressBar(3.0f);
    EXPECT_FALSE(ui.activeSelf(button));
    EXPECT_FALSE(ui.activeSelf(std::string(kNormal) + "/Label_Progressbar_Text")) << "no text";
    // The stored callback has to be gone too, not just its button, or a later show could still run
    // it.
    EXPECT_FALSE(static_cast<bool>(spinner(kNormal).del_doing));
}

TEST_F(UIServicesTest, TheGameVersionLineNamesTheClientVersion) {
    const std::string line = std::string(kNormal) + "/Label_GameVersion";
    services().ShowProgressBar();
    // A plain show leaves the version line hidden. It has its own pair of calls and does not
    // depend on the show or dismissal of the spinner.
    EXPECT_FALSE(ui.activeSelf(line));
    spinner(kNormal).ShowGameVersion();
    EXPECT_EQ(ui.plainText(line), td.CLIENT_GAME_VERSION + " v" + OS_Support::GetGameVersion());
    EXPECT_TRUE(ui.active(line));
    spinner(kNormal).DismissGameVersion();
    EXPECT_FALSE(ui.activeSelf(line));
}

// ---- Toast --------------------------------------------------------------------------

TEST_F(UIServicesTest, AToastStaysAtFullOpacityFadesOverHalfASecondAndHides) {
    services().ShowToast("Saved");
    EXPECT_EQ(ui.plainText(std::string(kToast) + "/Label"), "Saved");
    // The toast holds for 2.5 s by default, so at 2.45 s it has not begun to fade.
    ui.seconds(2.45);
    EXPECT_FLOAT_EQ(toastAlpha(), 1);
    ui.seconds(0.3);
    // At 2.75 s the fade is 0.25 s into its 0.5 s, which gives 0.5. One frame changes the value by
    // about 0.033, so the tolerance allows for two frames.
    EXPECT_NEAR(toastAlpha(), 0.5f, 0.07f);
    // The text and its shadow must follow the same value, or one would stay visible after the
    // other.
    EXPECT_NEAR(ui.get<UILabel>(std::string(kToast) + "/Label").color.a, toastAlpha(), 1e-6f);
    EXPECT_NEAR(ui.get<UISprite>(std::string(kToast) + "/BG_Shadow").color.a, toastAlpha(), 1e-6f);

    // A new toast during the fade starts again at full opacity.
    services().ShowToast("Saved again");
    // The new toast takes over in the middle of the fade. If the old fade went on, the value would
    // keep falling from about 0.5 and the full 2.45 s hold checked next would fail.
    EXPECT_FLOAT_EQ(toastAlpha(), 1);
    ui.seconds(2.45);
    EXPECT_FLOAT_EQ(toastAlpha(), 1);
    // 2.9 s after the show the toast is nearly gone but still active. The next step reaches 3.05
    // s, past the 2.5 s hold and the 0.5 s fade.
    ui.seconds(0.45);
    EXPECT_TRUE(ui.active(kToast));
    ui.seconds(0.15);
    EXPECT_FALSE(ui.active(kToast)) << "gone about 3 s after it was shown";

    // The number sets the hold only and the fade still follows: full at 0.95 s, hidden by 1.55 s,
    // after 1 s and 0.5 s.
    services().ShowToast("Wait", 1);
    ui.seconds(0.95);
    EXPECT_FLOAT_EQ(toastAlpha(), 1);
    ui.seconds(0.6);
    EXPECT_FALSE(ui.active(kToast));
}

TEST_F(UIServicesTest, APositionKindOf2ShowsTheToastAtTheTopAnyOtherAtTheBottom) {
    // The expected places are read from the toast itself, so moving them in the scene does not
    // break the test.
    const UI_Toast& toast = ui.get<UI_Toast>(kToast);
    struct Case {
        int kind;
        Vec3 at;
    } cases[] = {{2, toast.vecTop}, {1, toast.vecBottom}, {0, toast.vecBottom}, {3, toast.vecBottom}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        services().ShowToast(c.kind, "Notice", 2);
        EXPECT_EQ(ui.localPosition(kToast), c.at);
    }
    services().ShowToast(2, "Top");
    // The form without a kind must set the bottom place itself, since the toast object still
    // stands where the previous one put it.
    services().ShowToast("Bottom");
    EXPECT_EQ(ui.localPosition(kToast), toast.vecBottom);
    // The table above would also pass if both places were the same, so the signs make sure that
    // one is above the middle and the other below.
    EXPECT_GT(toast.vecTop.y, 0);
    EXPECT_LT(toast.vecBottom.y, 0);
}

// ---- Touch block --------------------------------------------------------------------

TEST_F(UIServicesTest, AShortBlockEndsALongOneEarly) {
    services().SetTouchBlock();
    // Without a number the block lasts 86400 s, which is 24 hours of 3600 s.
    EXPECT_FLOAT_EQ(ui.get<UI_TouchBlock>(kBlocker).getDelay(), 86400);
    // Replaces the day-long block with a short one. It still holds at 0.15 s and has ended by 0.25
    // s, so the earlier length no longer counts.
    services().SetTouchBlock(0.2f);
    ui.seconds(0.15);
    EXPECT_TRUE(UI_TouchBlock::isTouchBlocking);
    ui.seconds(0.1);
    EXPECT_FALSE(UI_TouchBlock::isTouchBlocking);
    EXPECT_FALSE(ui.active(kBlocker));
}

TEST_F(UIServicesTest, ATapBehindTheBlockerDoesNothingAndTheSameTapAfterItFiresOnce) {
    int pressed = 0;
    UI_PopUp::MakePopUp_OK("Notice", "Blocked?", [&] { ++pressed; });
    // The point is worked out once and used for both touches, so the only difference between them
    // is whether the blocker lies on top.
    const Vec2 ok = ui.position(std::string(kPopUp) + "/gridButtons/Button_OK");
    services().SetTouchBlock(1);
    EXPECT_EQ(ui.objectAt(ok), &ui.find(kBlocker));
    // Down and up are sent as raw touches at the point, leaving it to the input system to decide
    // which object receives them.
    ui.touchDown(ok);
    ui.touchUp(ok);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 1);

    ui.seconds(1.05);
    // Stops here if the block is still on, since the second touch would then fail for the wrong
    // reason.
    ASSERT_FALSE(UI_TouchBlock::isTouchBlocking);
    ui.touchDown(ok);
    ui.touchUp(ok);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
}

// ---- The back key -------------------------------------------------------------------

TEST(UIServicesBackKeyTest, TheBackKeyOpensTheExitDialogOnlyWhenNothingBlocksItAndNoDialogIsOpen) {
    // Every row needs its own scene, so the harness is made inside the loop. This is why the test
    // does not use the fixture, whose harness would exist beside it.
    struct Case {
        const char* shown;
        std::function<void()> show;
        bool opensExit;
    } cases[] = {
        {"a touch block", [] { UI_Controller::Ins()->SetTouchBlock(5); }, false},
        {"a generic dialog", [] { UI_PopUp::MakePopUp_OK("Notice", "Open"); }, false},
        {"only the scene dialog",
         [] {
             SC_PopupMessage::Ins->ShowPopup("Continue?", "", SC_PopupMessage::PopupMessageType::OK, nullptr);
         },
         true},
        {"only the fading message", [] { SC_ErrorMessage::Ins().Show("Network error", 3); }, true},
        {"nothing", [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        UIHarness ui;
        // The scene runs a frame before anything is shown, and the row's show function is called
        // only then because it needs the services to be there.
        ui.frames(1);
        c.show();
        // Taken after the row's own show, because the generic dialog already counts. That row goes
        // from 1 to 1, while the row with nothing shown goes from 0 to 1.
        const int before = UI_PopUp::iPopUpCnt;
        ui.back();
        EXPECT_EQ(UI_PopUp::iPopUpCnt, before + (c.opensExit ? 1 : 0));
        if (c.opensExit) {
            // The count alone does not tell which dialog was opened, so the title is checked as
            // well.
            EXPECT_EQ(ui.plainText(std::string(kPopUp) + "/Label_Title"), TD::Ins().GAME_EXIT);
        }
    }
}

TEST_F(UIServicesTest, ADismissedBlockFreesTheBackKeyFromTheFrameAfterTheBlockersNextUpdate) {
    services().SetTouchBlock();
    ui.back();
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
    services().DissmissTouchBlock();
    // The dismissal takes effect in the blocker's next update. In this frame the back key is read
    // before that update and still finds the block, so only the press after it opens the dialog.
    ui.back();
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0) << "the blocker ends the block after the back key was read";
    ui.back();
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 1);
}

TEST_F(UIServicesTest, TheExitDialogsOkSavesTheStoreBeforeItQuitsAndCancelOnlyCloses) {
    ui.back();
    ASSERT_EQ(popUpsShown(), 1);
    EXPECT_EQ(ui.plainText(std::string(kPopUp) + "/Label_Message"), td.GAME_EXIT_QUESTION);
    ui.tap(std::string(kPopUp) + "/gridButtons/Button_CANCEL");
    // Time for the closed dialog to leave the scene. The counter and the objects under the root
    // must then both be at zero.
    ui.seconds(1);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
    EXPECT_EQ(popUpsShown(), 0);
    EXPECT_EQ(ui.platform().quits(), 0);

    ui.back();
    // Written but not yet saved. It appears in saved() only if something saves the store, which
    // makes it a marker for the OK button's work.
    ui.profileStore().setInt("U1UNSAVED", 7);
    ui.setTimeScale(GControl::PAUSE_TIME_SCALE);  // a paused battle quits at normal speed
    ui.tap(std::string(kPopUp) + "/gridButtons/Button_OK");
    // The order is the point of the test: right after the press the value is saved and no quit has
    // been asked for, and 0.6 s later there is exactly one quit.
    EXPECT_EQ(ui.profileStore().saved().count("U1UNSAVED"), 1u) << "saved at the press";
    EXPECT_EQ(ui.platform().quits(), 0);
    ui.seconds(0.6);
    EXPECT_EQ(ui.platform().quits(), 1);
}

// The battle controller reads the back key after the update step, while a run is shown.
TEST_F(UIServicesTest, InABattleOneBackKeyPressOpensOneDialogAndATouchBlockDoesNotStopTheBattles) {
    // A static flag that outlives this test's harness, so it is set back to false at the end.
    DB_PlayerGameData::isLoaded = true;
    // Shows the run, which is what makes the battle controller listen to the back key.
    ui.find("BattleMain").SetActive(true);
    ASSERT_TRUE(ui.activeSelf("BattleMain"));
    ui.back();
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 1) << "the dialog counts from its creation";
    EXPECT_EQ(popUpsShown(), 1);
    // The first dialog is closed and gets a frame to go away, so that the count below starts again
    // from none.
    ui.tap(std::string(kPopUp) + "/gridButtons/Button_CANCEL");
    ui.frames(1);

    services().SetTouchBlock(5);
    // Four presses in a row while the block is on must still give a single dialog.
    for (int held = 0; held < 4; ++held) ui.back();
    EXPECT_EQ(popUpsShown(), 1) << "the battle's reader does not test the block, and a held key opens one";
    // Longer than the 5 s block, so it has ended before the next part sets its own.
    ui.seconds(6);

    UI_PopUp::MakePopUp_OK("Note", "A dialog of the run");
    // Counts whatever is open by now, including the dialog just made. The check after the back key
    // asks only that this number does not grow.
    const int open = popUpsShown();
    // The block keeps the back key reader of the UI services out of play, so the result below
    // speaks for the battle's reader.
    services().SetTouchBlock(1);
    ui.back();
    EXPECT_EQ(popUpsShown(), open) << "nothing while a dialog is open";
    DB_PlayerGameData::isLoaded = false;
}

// ---- Link buttons -------------------------------------------------------------------

TEST_F(UIServicesTest, LinkButtonsOpenTheConfiguredPagesThroughTheUrlOpener) {
    const OS_SupportSettings& links = OS_Support::Settings();
    // The simulated device records the pages it is asked to open and lets the test choose the
    // platform.
    auto& device = ui.platform().deviceServices();
    // A row gives the platform and the kind set on the controller, with the one page that pressing
    // OK must open. The last row pairs a platform that is not a phone with a kind above three, and
    // expects the second title's iOS page.
    struct Case {
        RuntimePlatform platform;
        int kind;
        std::string page;
    } cases[] = {
        {RuntimePlatform::Android, 1, links.developerPageAndroidUrl},
        {RuntimePlatform::Android, 2, links.firstTitleAndroidUrl},
        {RuntimePlatform::Android, 3, links.secondTitleAndroidUrl},
        {RuntimePlatform::IPhonePlayer, 1, links.developerPageIosUrl},
        {RuntimePlatform::Desktop, 7, links.secondTitleIosUrl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Emptied in each round so that the comparison below sees this row's page alone.
        device.opened.clear();
        device.platform = c.platform;
        services().iCrossMarketingType = c.kind;
        services().GotoCrossMarketingGame();
        EXPECT_EQ(ui.plainText(std::string(kPopUp) + "/Label_Title"), td.CROSS_MARKETING);
        EXPECT_TRUE(device.opened.empty()) << "nothing opens before the OK";
        ui.tap(std::string(kPopUp) + "/gridButtons/Button_OK");
        EXPECT_EQ(device.opened, std::vector<std::string>{c.page});
        // The closed dialog gets a frame to leave the scene before the next round looks one up
        // under the same path.
        ui.frames(1);
    }

    device.opened.clear();
    device.platform = RuntimePlatform::Android;
    // With kind 1 the general button would open the developer page. The call below must open the
    // first title's page all the same, so it does not go by this value.
    services().iCrossMarketingType = 1;
    services().GotoCrossMarketingGame_Quillfang();
    ui.tap(std::string(kPopUp) + "/gridButtons/Button_OK");
    ui.frames(1);
    // The language is a static value, so it is kept here and put back after the calls.
    const TD::LANGUAGE_TYPE language = TD::LANGUAGE;
    // Only the language value is changed, without reloading the texts: the page is chosen from
    // this value at the moment of the call.
    TD::LANGUAGE = TD::LANGUAGE_TYPE::KOR;
    services().ShowTermsOfService();
    services().ShowPrivacyPolicy();
    // Japanese gets the same general pages as other languages would: of the two tried here, Korean
    // alone has pages of its own.
    TD::LANGUAGE = TD::LANGUAGE_TYPE::JPN;
    services().ShowTermsOfService();
    services().ShowPrivacyPolicy();
    TD::LANGUAGE = language;
    EXPECT_EQ(device.opened,
              (std::vector<std::string>{links.firstTitleAndroidUrl, links.termsOfServiceKoreanUrl,
                                        links.privacyPolicyKoreanUrl, links.termsOfServiceUrl,
                                        links.privacyPolicyUrl}));
}

}  // namespace
