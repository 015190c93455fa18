// Given the game's scene with a dialog, a spinner, a toast or the fading
// message showing, when the frame is drawn, then every caption and text on it
// shows glyphs in its own place, over what it frames (the pictures are kept in
// the build folder for a look).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/CatalogueLoad.h"
#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/TD.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UILabel.h"
#include "harness/UIHarness.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_PopupMessage.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_PopUp.h"
#include "support/LabelInk.h"
#include "support/PngImage.h"

using namespace engine;
using ui_harness::UIHarness;

namespace {

const std::string kButtons = "UI Root/UI_POPUP/gridButtons/";
const std::string kSceneButtons = "UI Root/SC_PopupMessage/Grid_PopupButtonGrid/";

// googletest builds a new fixture for each test, so each one starts with its own harness and
// leaves its open dialogs behind with it.
class DialogScreenshotsTest : public testing::Test {
  protected:
    // A skip raised in SetUp keeps the test body from running. Without a font no label could show
    // ink, and the share checks below would fail for a reason that has nothing to do with the
    // dialogs.
    void SetUp() override {
        if (!fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
    }

    // Draws the frame to <build>/<name>.png and checks that each label shows
    // glyphs: pixels of the text's own colour, neither none nor a filled block.
    void expectReadable(const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);  // the touch feedback of the last tap is gone
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name + ".png";
        // Removing the picture of an earlier run makes a screenshot that was not written fail at
        // loaded() instead of passing on the old file.
        std::remove(file.c_str());
        ui.screenshot(file);
        testing_support::PngImage img(file);
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its next
        // dialog and its clean-up.
        ASSERT_TRUE(img.loaded()) << file;
        for (const std::string& path : labels) {
            SCOPED_TRACE(path);
            auto& label = ui.get<UILabel>(path);
            // A hidden or empty label has no ink to measure, so both are ruled out before the
            // picture is examined.
            ASSERT_TRUE(ui.active(path));
            ASSERT_FALSE(label.text.empty());
            const testing_support::LabelInk ink = testing_support::InkOf(ui, img, path);
            // The ink has to stay between x = 0 and x = 1280, so a caption running off either side
            // fails. Its vertical extent is not checked here.
            EXPECT_GE(ink.left, 0);
            EXPECT_LE(ink.right, 1280);
            const double share = ink.share;
            // The share has to lie between the two bounds: 0.25 passes, 0.02 counts as no glyphs
            // and 0.9 as a solid block.
            EXPECT_GT(share, 0.04) << "no glyphs";
            EXPECT_LT(share, 0.6) << "a filled block, not glyphs";
        }
    }

    // Members are built in this order, so the harness already stands when TD::Ins() is called for
    // the texts.
    UIHarness ui;
    const TD& td = TD::Ins();
};

TEST_F(DialogScreenshotsTest, GenericDialogsWithOneTwoAndThreeButtons) {
    const std::vector<std::string> texts = {"UI Root/UI_POPUP/Label_Title", "UI Root/UI_POPUP/Label_Message"};
    UI_PopUp::MakePopUp_OK(td.NOTICE, td.NETWORK_ERROR_RETRY);
    expectReadable("dialog_ok", {texts[0], texts[1], kButtons + "Button_OK/Label_OK"});
    // The generic dialogs share one set of paths, so each is closed before the next opens;
    // otherwise a path could find the wrong one.
    ui.tap(kButtons + "Button_OK");

    // With no dialog open, the back key brings up the exit question, which supplies the form with
    // OK and CANCEL.
    ui.back();
    expectReadable("dialog_ok_cancel", {texts[0], texts[1], kButtons + "Button_OK/Label_OK",
                                        kButtons + "Button_CANCEL/Label_CANCEL"});
    ui.tap(kButtons + "Button_CANCEL");

    // The two callbacks belong to OK and MID. CANCEL gets none and still shows its button and
    // caption.
    UI_PopUp::MakePopUp()->showPopUp_OK_MID_CANCEL(
        td.CROSS_MARKETING, td.CROSS_MARKETING_RECOMMENDATION, [] {}, [] {});
    expectReadable("dialog_ok_mid_cancel",
                   {texts[0], texts[1], kButtons + "Button_OK/Label_OK", kButtons + "Button_MID/Label_MID",
                    kButtons + "Button_CANCEL/Label_CANCEL"});
}

TEST_F(DialogScreenshotsTest, TheSceneDialogWithThreeButtonsAndWithAPrice) {
    // In this form the first callback belongs to the new-game button and the second to OK.
    SC_PopupMessage::Ins->ShowPopup(
        td.CONTINUE, td.GAME_CONTINUE_GAME, SC_PopupMessage::PopupMessageType::OK_CANCLE_NEWGAME, [] {},
        [] {}, nullptr);
    const std::vector<std::string> texts = {"UI Root/SC_PopupMessage/Label_PopupTitle",
                                            "UI Root/SC_PopupMessage/Label_PopupMessage",
                                            kSceneButtons + "Button_Ok/Grid_OkButtonGrid/Label_PopupOk",
                                            kSceneButtons + "Obj_ButtonNewGame/Label_PopUp_NewGame",
                                            kSceneButtons + "Obj_ButtonCancle/Label_PopupCancle"};
    expectReadable("scene_dialog_new_game", texts);

    ASSERT_TRUE(catalogue::LoadCatalogue());
    // The scene has a single message dialog, so this call refills the one still showing and needs
    // no closing tap before it.
    SC_PopupMessage::Ins->ShowPopup(
        td.HARDCORE_MODE_WARNING_TITLE, td.HARDCORE_MODE_WARNING,
        SC_PopupMessage::PopupMessageType::OK_CANCLE, [] {}, nullptr,
        AcheiveItem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, DB_Item::ITEM_TYPE_GEM, 300), nullptr);
    // texts[3] is left out because the OK_CANCLE form does not show the new-game button.
    expectReadable("scene_dialog_price", {texts[0], texts[1], texts[2], texts[4]});
    // The catalogue outlives the fixture, so it is dropped here to keep it from reaching later
    // tests.
    catalogue_testing::ForgetCatalogue();
}

TEST_F(DialogScreenshotsTest, TheSpinnerTheToastAndTheFadingMessage) {
    UI_Controller::Ins()->ShowProgressBar(td.SERVER_DOING_BEFORE_ACTION_WAIT_PLEASE, [] {});
    expectReadable("spinner",
                   {"UI Root/Progressbars/uiProgressbar_Normal/Label_Progressbar_Text",
                    "UI Root/Progressbars/uiProgressbar_Normal/Button_Cancel/Label_Button_Cancel_Text"});
    // The spinner goes first so that the next pictures show the toast without it.
    UI_Controller::Ins()->DismissProgressBar();

    UI_Controller::Ins()->ShowToast(td.SERVER_DOING_BEFORE_ACTION_WAIT_PLEASE);
    expectReadable("toast_bottom", {"UI Root/uiToast/Label"});
    UI_Controller::Ins()->ShowToast(UI_Controller::TOAST_TOP, td.SERVER_DOING_BEFORE_ACTION_WAIT_PLEASE);
    // The message gets 3 seconds and expectReadable lets 0.5 pass before the picture. That leaves
    // 2.5, well before the fade of the last second, so the text is drawn at full opacity.
    SC_ErrorMessage::Ins().Show(td.NETWORK_ERROR_RETRY, 3);
    expectReadable("toast_top_and_fading_message",
                   {"UI Root/uiToast/Label", "UI Root/SC_ErrorMessage/Label_ErroMessage"});
}

}  // namespace
