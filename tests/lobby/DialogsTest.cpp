// Given the game's scene, when screens open generic dialogs, the scene message
// dialog and the fading message and the player taps their buttons, then each
// form shows its buttons, captions and touch areas, the open-dialog count
// follows what is on screen, callbacks run once after their dialog closed,
// and the fading message fades over its last second.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/CatalogueLoad.h"
#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "harness/UIHarness.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_PopupMessage.h"
#include "lobby/UI_PopUp.h"
#include "platform/QVManagerSound.h"
#include "support/SoundRecord.h"

using namespace engine;
using ui_harness::UIHarness;
using Type = SC_PopupMessage::PopupMessageType;

namespace {

constexpr const char* kPopUp = "UI Root/UI_POPUP";
constexpr const char* kScene = "UI Root/SC_PopupMessage";
const std::string kButtons = std::string(kPopUp) + "/gridButtons/";
const std::string kSceneButtons = std::string(kScene) + "/Grid_PopupButtonGrid/";

// Tests compare three views of the same event: the static count iPopUpCnt, the dialogs really
// present in the scene, and the names that callbacks leave in ran.
class DialogsTest : public testing::Test {
  protected:
    // Lifts a finger where the button shows: whatever dialog lies on top there takes it.
    void press(const std::string& button) {
        // Two open dialogs have the same paths and the same layout, so the point is right
        // whichever of them the path finds.
        const Vec2 at = ui.position(button);
        ui.touchDown(at);
        ui.touchUp(at);
    }
    // Counts the objects themselves, independently of iPopUpCnt, so that a test can hold one
    // against the other. A dialog already marked as destroyed may still be among the children and
    // is not counted.
    int popUpsShown() {
        int n = 0;
        for (auto& child : ui.find("UI Root").children())
            if (child->name() == "UI_POPUP" && !child->isDestroyed()) ++n;
        return n;
    }
    std::vector<std::string> shownButtons(const std::string& grid) {
        std::vector<std::string> names;
        for (const std::string& name : ui.gridOrder(grid)) names.push_back(name);
        return names;
    }
    static std::string sound(QVManagerSound::SOUND_ID id) { return testing_support::SoundPath(id); }

    UIHarness ui;
    const TD& td = TD::Ins();
    std::vector<std::string> ran;
    // Returns a callback that appends the name to ran, so ran holds the callbacks in the order
    // they ran. The name is captured by copy and outlives this call; the fixture is captured by
    // pointer and must outlive the callback.
    UI_PopUp::DELE_ACTION record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
};

// ---- Generic dialog ------------------------------------------------------------------

TEST_F(DialogsTest, EachFormShowsItsButtonsCaptionsCellWidthAndTouchAreas) {
    const float templateWidth = 280;  // the layout's own cell width
    // buttons and captions run in parallel: captions[i] is the text expected on buttons[i]. A
    // button missing from the list is expected to be hidden.
    struct Case {
        const char* form;
        std::function<void()> open;
        std::vector<std::string> buttons;  // laid out left to right
        std::vector<std::string> captions;
        float cellWidth;
    };
    // The expected cell width follows the callbacks given, not the number of buttons: 280 without
    // any, 250 once OK has one, and 197 once MID has one. Three buttons therefore appear with 250
    // as well as with 197.
    const Case cases[] = {
        {"MakePopUp_OK",
         [] { UI_PopUp::MakePopUp_OK("T", "M"); },
         {"Button_OK"},
         {td.POPUP_OK},
         templateWidth},
        {"MakePopUp_ERROR",
         [] { UI_PopUp::MakePopUp_ERROR("T", "M"); },
         {"Button_OK"},
         {td.POPUP_OK},
         templateWidth},
        {"MakePopUp_OK with OK",
         [&] { UI_PopUp::MakePopUp_OK("T", "M", record("ok")); },
         {"Button_OK"},
         {td.POPUP_OK},
         250},
        {"MakePopUp_OK_CANCEL",
         [] { UI_PopUp::MakePopUp_OK_CANCEL("T", "M"); },
         {"Button_OK", "Button_CANCEL"},
         {td.POPUP_OK, td.POPUP_CANCEL},
         templateWidth},
        {"MakePopUp_OK_CANCEL with OK",
         [&] { UI_PopUp::MakePopUp_OK_CANCEL("T", "M", record("ok")); },
         {"Button_OK", "Button_CANCEL"},
         {td.POPUP_OK, td.POPUP_CANCEL},
         250},
        {"MakePopUp_OK_CANCEL own captions",
         [&] { UI_PopUp::MakePopUp_OK_CANCEL("T", "M", "Buy", record("ok"), "Later", record("cancel")); },
         {"Button_OK", "Button_CANCEL"},
         {"Buy", "Later"},
         250},
        {"showPopUp_OK_MID_CANCEL with OK",
         [&] { UI_PopUp::MakePopUp()->showPopUp_OK_MID_CANCEL("T", "M", record("ok")); },
         {"Button_OK", "Button_MID", "Button_CANCEL"},
         {td.POPUP_OK, td.POPUP_MID, td.POPUP_CANCEL},
         250},
        {"showPopUp_OK_MID_CANCEL with MID",
         [&] { UI_PopUp::MakePopUp()->showPopUp_OK_MID_CANCEL("T", "M", record("ok"), record("mid")); },
         {"Button_OK", "Button_MID", "Button_CANCEL"},
         {td.POPUP_OK, td.POPUP_MID, td.POPUP_CANCEL},
         197},
        {"showPopUp_OK_MID_CANCEL own captions",
         [&] {
             UI_PopUp::MakePopUp()->showPopUp_OK_MID_CANCEL("T", "M", "A", "B", record("ok"), record("mid"));
         },
         {"Button_OK", "Button_MID", "Button_CANCEL"},
         {"A", "B", td.POPUP_CANCEL},
         197},
        {"showPopUp: a callback without a caption still shows its button",
         [&] {
             // The arguments after the error text are the captions for OK, MID and CANCEL, then
             // their callbacks in the same order. OK has neither and stays hidden, MID shows for
             // its callback alone, and CANCEL shows for its caption alone.
             UI_PopUp::MakePopUp()->showPopUp("T", "M", "", std::nullopt, std::nullopt, "Close", nullptr,
                                              record("mid"), nullptr);
         },
         {"Button_MID", "Button_CANCEL"},
         {"", "Close"},
         197},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        c.open();
        ui.frames(1);
        // A count of exactly 1 also proves that the dialog of the previous case has left the
        // count.
        ASSERT_EQ(UI_PopUp::iPopUpCnt, 1);
        EXPECT_EQ(ui.plainText(std::string(kPopUp) + "/Label_Title"), "T");
        EXPECT_EQ(ui.plainText(std::string(kPopUp) + "/Label_Message"), "M");
        EXPECT_FALSE(ui.activeSelf(std::string(kPopUp) + "/Error_Message"));
        EXPECT_EQ(ui.gridOrder(std::string(kPopUp) + "/gridButtons"), c.buttons);
        EXPECT_FLOAT_EQ(ui.get<UIGrid>(std::string(kPopUp) + "/gridButtons").cellWidth, c.cellWidth);
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            const std::string button = kButtons + c.buttons[i];
            // Cutting the seven characters of "Button_" from "Button_OK" leaves "OK", which gives
            // the label path Button_OK/Label_OK.
            const std::string suffix = c.buttons[i].substr(std::string("Button_").size());
            EXPECT_EQ(ui.plainText(button + "/Label_" + suffix), c.captions[i]);
            // The row is centred on x = 0. Two buttons at 280 sit at (0 - 0.5) * 280 = -140 and at
            // 140; three at 197 sit at -197, 0 and 197. The casts come before the subtraction and
            // the division, because unsigned arithmetic would wrap below zero and drop the half.
            const float centred =
                (static_cast<float>(i) - static_cast<float>(c.buttons.size() - 1) / 2) * c.cellWidth;
            EXPECT_FLOAT_EQ(ui.localPosition(button).x, centred) << button;
            const auto* area = ui.find(button).GetComponent<TouchArea>();
            ASSERT_NE(area, nullptr) << button;
            // The touch area keeps its size whatever the cell width. At the narrowest spacing,
            // 197, neighbouring areas just meet without overlapping.
            EXPECT_EQ(area->size, Vec2(197, 90));
        }
        // A button the form does not use must be inactive and must also carry no touch area.
        for (const char* button : {"Button_OK", "Button_MID", "Button_CANCEL"})
            if (std::find(c.buttons.begin(), c.buttons.end(), button) == c.buttons.end()) {
                EXPECT_FALSE(ui.activeSelf(kButtons + button));
                EXPECT_EQ(ui.find(kButtons + button).GetComponent<TouchArea>(), nullptr) << button;
            }
        // Destroying the dialog directly closes it without running a callback. The frame that
        // follows completes the removal, so the next case starts from a count of 0.
        ui.scene().Destroy(&ui.find(kPopUp));
        ui.frames(1);
    }
}

TEST_F(DialogsTest, TheErrorLineShowsOnlyWithATextAndCaptionsCanBeSetAfterwards) {
    UI_PopUp* popUp = UI_PopUp::MakePopUp();
    // Only OK gets a caption here and no button has a callback, so the caption alone brings up the
    // button.
    popUp->showPopUp("Server", "Try again later.", "Code 502", td.POPUP_OK, std::nullopt, std::nullopt,
                     nullptr, nullptr, nullptr);
    EXPECT_TRUE(ui.active(std::string(kPopUp) + "/Error_Message"));
    EXPECT_EQ(ui.plainText(std::string(kPopUp) + "/Error_Message/Label_Error"), "Code 502");
    // The new caption is read back without a frame in between, so it has to reach the label at
    // once.
    popUp->SetButton_Text_OK("Retry");
    EXPECT_EQ(ui.plainText(kButtons + "Button_OK/Label_OK"), "Retry");
    // Comparing the addresses shows that the pointer returned by MakePopUp and the object found by
    // path are one and the same dialog.
    EXPECT_EQ(&ui.find(kPopUp).transform(), &popUp->transform());
    EXPECT_EQ(ui.localPosition(kPopUp), Vec3(0, 0, -2));
}

TEST_F(DialogsTest, ButtonsPlayTheirSoundRunTheirCallbackAfterTheCountDropsAndDestroyTheDialog) {
    // -1 can never be a real count, so it would still stand here if the callback had not run.
    int seen = -1;
    UI_PopUp::MakePopUp()->showPopUp_OK_MID_CANCEL(
        "T", "M", [&] { ran.push_back("ok"); }, [&] { seen = UI_PopUp::iPopUpCnt; },
        [&] { ran.push_back("cancel"); });
    ui.tap(kButtons + "Button_MID");
    EXPECT_EQ(seen, 0) << "the callback sees the count without its own dialog";
    // ran stays empty because only MID was tapped, and its callback writes to seen instead.
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(popUpsShown(), 0) << "destroyed at the end of the frame";
    // The whole list is compared, so a second sound for the same tap would fail as well.
    EXPECT_EQ(ui.platform().soundsPlayed(),
              std::vector<std::string>{sound(QVManagerSound::SOUND_ID::SOUND_BUTTON_1)});

    // showPopUp_OK_CANCEL with OK and no CANCEL callback: CANCEL only closes.
    UI_PopUp::MakePopUp()->showPopUp_OK_CANCEL("T", "M", record("ok"), nullptr);
    ui.tap(kButtons + "Button_CANCEL");
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
    EXPECT_EQ(ui.platform().soundsPlayed().back(), sound(QVManagerSound::SOUND_ID::SOUND_UI_CANCEL));
}

TEST_F(DialogsTest, TwoDialogsAtOnceCloseOneByOneAndTheBackKeyWaitsForBoth) {
    UI_PopUp::MakePopUp_OK("First", "1", record("first"));
    UI_PopUp::MakePopUp_OK("Second", "2", record("second"));
    ui.frames(1);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 2);
    EXPECT_EQ(popUpsShown(), 2);

    // Both dialogs lie at the same place, so one lift could reach either. Only the newer may take
    // it, and the count falls from 2 to 1.
    press(kButtons + "Button_OK");
    EXPECT_EQ(ran, std::vector<std::string>{"second"}) << "the newer dialog lies on top";
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 1);
    ui.back();
    EXPECT_EQ(popUpsShown(), 1) << "no exit dialog while one is open";

    // The same point now reaches the older dialog, since the newer one is gone.
    press(kButtons + "Button_OK");
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
    // With the count back at 0 the back key works again and opens the exit question.
    ui.back();
    EXPECT_EQ(ui.plainText(std::string(kPopUp) + "/Label_Title"), td.GAME_EXIT);
}

TEST_F(DialogsTest, AnOkCallbackThatOpensAnotherDialogLeavesTheCountAtOne) {
    // The count goes from 1 to 0 before the callback runs, and the dialog opened inside it brings
    // it back to 1. Dropping the count after the callback would let the new dialog see the old one
    // still counted.
    UI_PopUp::MakePopUp_OK("Saved", "Done", [] { UI_PopUp::MakePopUp_OK("Next", "Also done"); });
    ui.tap(kButtons + "Button_OK");
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 1);
    EXPECT_EQ(popUpsShown(), 1);
    EXPECT_EQ(ui.plainText(std::string(kPopUp) + "/Label_Title"), "Next");
}

TEST_F(DialogsTest, ADialogTakesOnePressEvenWhenTwoFingersLiftOnTwoButtonsInOneFrame) {
    UI_PopUp::MakePopUp_OK_CANCEL("T", "M", "OK", record("ok"), "Cancel", record("cancel"));
    auto& input = ui.scene().system<InputSystem>();
    // pushTouch takes screen coordinates while ui.position gives those of the UI, hence the
    // conversion. Both points are taken before any touch, while the dialog surely exists.
    const Vec2 ok = input.uiToScreen(ui.position(kButtons + "Button_OK"));
    const Vec2 cancel = input.uiToScreen(ui.position(kButtons + "Button_CANCEL"));
    input.pushTouch({0, TouchPhase::Began, ok});
    input.pushTouch({1, TouchPhase::Began, cancel});
    ui.frames(1);
    // Both lifts are queued before a single frame runs, so the second is handled while the dialog
    // from the first may not yet be removed.
    input.pushTouch({0, TouchPhase::Ended, ok});
    input.pushTouch({1, TouchPhase::Ended, cancel});
    ui.frames(1);
    // The lift on OK was queued first and wins. The ignored one must not lower the count again,
    // which would leave it at -1.
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
}

TEST_F(DialogsTest, ADialogThatGoesWithoutAPressLeavesTheCount) {
    UI_PopUp::MakePopUp_OK("T", "M");
    // No button is pressed here, so the count has to drop through the destruction itself. If it
    // stayed at 1, the back key would go on waiting for a dialog that no longer exists.
    ui.scene().Destroy(&ui.find(kPopUp));
    ui.frames(1);
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
    ui.back();
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 1) << "the back key works again";
}

// ---- Scene message dialog ------------------------------------------------------------

TEST_F(DialogsTest, EachSceneDialogTypeShowsItsButtonsAndCaptions) {
    struct Case {
        Type type;
        std::vector<std::string> buttons;
        std::vector<std::string> captions;
    } cases[] = {
        {Type::OK, {"Button_Ok"}, {td.OK}},
        {Type::OK_CANCLE, {"Button_Ok", "Obj_ButtonCancle"}, {td.OK, td.CANCEL}},
        {Type::OK_CANCLE_NEWGAME,
         {"Button_Ok", "Obj_ButtonNewGame", "Obj_ButtonCancle"},
         {td.CONTINUE, td.NEW_GAME, td.CANCEL}},
    };
    // The label paths do not follow from the button names, so they are listed. The OK caption lies
    // one level deeper, in a grid it shares with the item icon.
    const std::map<std::string, std::string> captionOf = {{"Button_Ok", "Grid_OkButtonGrid/Label_PopupOk"},
                                                          {"Obj_ButtonNewGame", "Label_PopUp_NewGame"},
                                                          {"Obj_ButtonCancle", "Label_PopupCancle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The cases follow one another without closing the dialog, so each call must also undo the
        // buttons and captions of the one before.
        SC_PopupMessage::Ins->ShowPopup("Title", "Message", c.type, nullptr);
        ui.frames(1);
        EXPECT_EQ(ui.plainText(std::string(kScene) + "/Label_PopupTitle"), "Title");
        EXPECT_EQ(ui.plainText(std::string(kScene) + "/Label_PopupMessage"), "Message");
        EXPECT_EQ(shownButtons(std::string(kScene) + "/Grid_PopupButtonGrid"), c.buttons);
        for (size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_EQ(ui.plainText(kSceneButtons + c.buttons[i] + "/" + captionOf.at(c.buttons[i])),
                      c.captions[i]);
        // No item was passed, so the icon beside the OK caption must stay hidden.
        EXPECT_FALSE(ui.activeSelf(kSceneButtons + "Button_Ok/Grid_OkButtonGrid/Sprite_Ok_ConsumeItem"));
    }
}

TEST_F(DialogsTest, SceneDialogButtonsHideItAndRunTheirCallbackAndCancelForgetsTheCallbacks) {
    SC_PopupMessage& dialog = *SC_PopupMessage::Ins;
    // With OK_CANCLE_NEWGAME the callbacks are given in the order new game, then OK; with
    // OK_CANCLE below, the first is OK and the second is cancel.
    dialog.ShowPopup("Continue?", "A run is saved.", Type::OK_CANCLE_NEWGAME, record("new game"),
                     record("continue"), nullptr);
    ui.tap(kSceneButtons + "Obj_ButtonNewGame");
    EXPECT_EQ(ran, std::vector<std::string>{"new game"});
    EXPECT_FALSE(ui.activeSelf(kScene));

    // A second show replaces the first's texts and callbacks.
    dialog.ShowPopup("Hard-core", "Sure?", Type::OK_CANCLE, record("first ok"), record("first cancel"));
    dialog.ShowPopup("Revive", "Use a kit?", Type::OK_CANCLE, record("revive"), record("decline"));
    EXPECT_EQ(ui.plainText(std::string(kScene) + "/Label_PopupTitle"), "Revive");
    ui.tap(kSceneButtons + "Button_Ok");
    EXPECT_EQ(ran.back(), "revive");

    // The dialog is shown again with both callbacks, since the OK tap closed it and the next check
    // needs both set before the cancel.
    dialog.ShowPopup("Revive", "Use a kit?", Type::OK_CANCLE, record("revive"), record("decline"));
    ui.tap(kSceneButtons + "Obj_ButtonCancle");
    EXPECT_EQ(ran.back(), "decline");
    // Cancel runs its own callback and then leaves both empty, so neither can run again from a
    // later tap.
    EXPECT_FALSE(static_cast<bool>(dialog.oKMethod));
    EXPECT_FALSE(static_cast<bool>(dialog.cancleMethod));
    EXPECT_FALSE(ui.activeSelf(kScene));
    // Three taps leave three entries, which also shows that the replaced "first ok" and "first
    // cancel" never ran.
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(DialogsTest, AConsumeItemShowsItsIconAndAnAmountCaptionUnlessTheTypeCaptionsContinue) {
    // The catalogue is loaded before a dialog is given an item, and dropped at the end for the
    // sake of later tests.
    ASSERT_TRUE(catalogue::LoadCatalogue());
    const std::string icon = kSceneButtons + "Button_Ok/Grid_OkButtonGrid/Sprite_Ok_ConsumeItem";
    const std::string caption = kSceneButtons + "Button_Ok/Grid_OkButtonGrid/Label_PopupOk";
    // The order of the cases matters: the last one expects the icon already on the button to stay,
    // so it has to follow a case that shows the gem.
    struct Case {
        int32_t code;
        Type type;
        std::string sprite, okCaption;
    } cases[] = {
        {DB_Item::ITEM_TYPE_GEM, Type::OK_CANCLE, "item_etc_gem", "x300"},
        {DB_Item::ITEM_TYPE_COIN, Type::OK, "item_etc_coin", "x300"},
        {DB_Item::ITEM_TYPE_GOLD_KEY, Type::OK_CANCLE, "item_etc_gold_key", "x300"},
        {DB_Item::ITEM_TYPE_GEM, Type::OK_CANCLE_NEWGAME, "item_etc_gem", td.CONTINUE},
        {DB_Item::ITEM_TYPE_GEM_PIECE, Type::OK_CANCLE, "item_etc_gem", "x300"},  // the icon is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The amount 300 turns the OK caption into "x300". The form with a new-game button keeps
        // its "continue" caption and shows only the icon.
        SC_PopupMessage::Ins->ShowPopup("Buy", "Sure?", c.type, nullptr, nullptr,
                                        AcheiveItem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, c.code, 300), nullptr);
        EXPECT_TRUE(ui.active(icon));
        EXPECT_EQ(ui.spriteName(icon), c.sprite);
        EXPECT_EQ(ui.plainText(caption), c.okCaption);
    }
    catalogue_testing::ForgetCatalogue();
}

// ---- Fading message ------------------------------------------------------------------

TEST_F(DialogsTest, TheFadingMessageIsOpaqueUntilItsLastSecondThenFadesAndHides) {
    // The reference is taken once and kept, so the opacity can be read through both messages, even
    // after the first has hidden the panel.
    const auto& panel = ui.get<UIPanel>("UI Root/SC_ErrorMessage");
    SC_ErrorMessage::Ins().Show(td.NETWORK_ERROR_RETRY, 3);
    EXPECT_EQ(ui.plainText("UI Root/SC_ErrorMessage/Label_ErroMessage"), td.NETWORK_ERROR_RETRY);
    // 1.95 of the 3 seconds are over and 1.05 remain, so the fade has not begun.
    ui.seconds(1.95);
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    // At 2.5 seconds, 0.5 remain, and in the last second the opacity equals the time left.
    ui.seconds(0.55);
    EXPECT_NEAR(panel.alpha, 0.5f, 0.02f);
    // At 2.95 seconds the message is nearly transparent but still active; the 0.1 after that
    // carries it past 3 and hides it.
    ui.seconds(0.45);
    EXPECT_TRUE(ui.active("UI Root/SC_ErrorMessage"));
    ui.seconds(0.1);
    EXPECT_FALSE(ui.active("UI Root/SC_ErrorMessage")) << "hidden after 3 s";

    // A message shorter than the fade starts at 1 and drops to its remaining time, about 0.5, on
    // the next frame.
    SC_ErrorMessage::Ins().Show("Not enough gems", 0.5f);
    EXPECT_FLOAT_EQ(panel.alpha, 1) << "full opacity at once";
    ui.frames(1);
    EXPECT_NEAR(panel.alpha, 0.5f, 0.02f) << "then the remaining time";
}

}  // namespace
