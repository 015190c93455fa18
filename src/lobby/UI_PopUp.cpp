/*
 * Builds message dialogs from the template, fills them and closes them on a button press. The
 * static MakePopUp_ forms go through MakePopUp and then a showPopUp_ form, and those end in
 * showPopUp, which sets the texts, the buttons and the grid. The CLICK_ handlers meet in Close,
 * which runs the stored callback and destroys the copy. The shared counter iPopUpCnt goes up in
 * MakePopUp and comes down once per counted dialog, in Close or in OnDestroy, whichever comes
 * first.
 */
#include "lobby/UI_PopUp.h"

#include <string>
#include <utility>

#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/UI_Controller.h"
#include "platform/QVManagerSound.h"

namespace {
// Ties the names used in data to the members. The names are plain strings, so renaming a member
// here without its data, or the other way round, is not caught by the compiler.
const auto kUI_PopUpData = engine::data::ComponentClass<UI_PopUp>("UI_PopUp")
                               .required("Label_Title", &UI_PopUp::Label_Title)
                               .required("Label_Message", &UI_PopUp::Label_Message)
                               .required("Label_Error", &UI_PopUp::Label_Error)
                               .required("Error_Message", &UI_PopUp::Error_Message)
                               .required("gridButtons", &UI_PopUp::gridButtons)
                               .required("Button_OK", &UI_PopUp::Button_OK)
                               .required("Button_MID", &UI_PopUp::Button_MID)
                               .required("Button_CANCEL", &UI_PopUp::Button_CANCEL)
                               .required("Label_OK", &UI_PopUp::Label_OK)
                               .required("Label_MID", &UI_PopUp::Label_MID)
                               .required("Label_CANCEL", &UI_PopUp::Label_CANCEL)
                               .handler("CLICK_OK", &UI_PopUp::CLICK_OK)
                               .handler("CLICK_MID", &UI_PopUp::CLICK_MID)
                               .handler("CLICK_CANCEL", &UI_PopUp::CLICK_CANCEL);

// A label that is not there is skipped, so the rest of the dialog still gets filled.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.get()) l->text = text;
}

// The button keeps showing when it has a callback or a caption.
void KeepOrHide(const engine::Ref<engine::GameObject>& button, bool hasCallback,
                const UI_PopUp::Caption& caption) {
    // This can hide a button but not bring one back: a button hidden by one fill stays hidden in
    // the next. The caption is tested for presence, not for content, so an empty string still
    // counts as a caption.
    if (engine::GameObject* b = button.get(); b && !hasCallback && !caption) b->SetActive(false);
}

// Looks at the button's own active flag, so it must run after KeepOrHide has settled which buttons
// show. An area that is already there is resized instead of joined by a second one, which keeps a
// repeated fill harmless.
void GiveTouchArea(const engine::Ref<engine::GameObject>& button) {
    engine::GameObject* b = button.get();
    if (!b || !b->activeSelf()) return;
    engine::TouchArea* area = b->GetComponent<engine::TouchArea>();
    if (!area) area = b->AddComponent<engine::TouchArea>();
    area->center = {0, 0};
    area->size = UI_PopUp::BUTTON_TOUCH_SIZE;
}

}  // namespace

// ---- One call ------------------------------------------------------------------------

void UI_PopUp::MakePopUp_OK(const std::string& TITLE, const std::string& MESSAGE) {
    // Without a dialog the message is dropped silently; the forms below behave the same, and a
    // callback passed to them then does not run.
    if (UI_PopUp* popUp = MakePopUp()) popUp->showPopUp_OK(TITLE, MESSAGE);
}

void UI_PopUp::MakePopUp_OK(const std::string& TITLE, const std::string& MESSAGE, DELE_ACTION delegate_OK) {
    if (UI_PopUp* popUp = MakePopUp()) popUp->showPopUp_OK(TITLE, MESSAGE, std::move(delegate_OK));
}

void UI_PopUp::MakePopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE) {
    if (UI_PopUp* popUp = MakePopUp()) popUp->showPopUp_OK_CANCEL(TITLE, MESSAGE);
}

void UI_PopUp::MakePopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                   DELE_ACTION delegate_OK) {
    if (UI_PopUp* popUp = MakePopUp()) popUp->showPopUp_OK_CANCEL(TITLE, MESSAGE, std::move(delegate_OK));
}

void UI_PopUp::MakePopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                   const std::string& BUTTON_OK, DELE_ACTION delegate_OK,
                                   const std::string& BUTTON_CANCEL) {
    if (UI_PopUp* popUp = MakePopUp())
        popUp->showPopUp_OK_CANCEL(TITLE, MESSAGE, BUTTON_OK, std::move(delegate_OK), BUTTON_CANCEL);
}

void UI_PopUp::MakePopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                   const std::string& BUTTON_OK, DELE_ACTION delegate_OK,
                                   const std::string& BUTTON_CANCEL, DELE_ACTION delegate_CANCEL) {
    if (UI_PopUp* popUp = MakePopUp())
        popUp->showPopUp_OK_CANCEL(TITLE, MESSAGE, BUTTON_OK, std::move(delegate_OK), BUTTON_CANCEL,
                                   std::move(delegate_CANCEL));
}

void UI_PopUp::MakePopUp_ERROR(const std::string& TITLE, const std::string& MESSAGE) {
    // The text goes into the ordinary message label. The separate error line stays hidden, because
    // showPopUp_OK passes an empty ERROR.
    MakePopUp_OK(TITLE, MESSAGE);
}

// ---- Two steps -----------------------------------------------------------------------

UI_PopUp* UI_PopUp::MakePopUp() {
    engine::GameObject* parent = nullptr;
    if (UI_Controller* ui = UI_Controller::Ins()) parent = ui->GetUI_Root();
    const std::string path = std::string(UNIT::PATH_PREFABS_UI) + std::string(TEMPLATE_NAME);
    engine::GameObject* made = engine::Scene::current().Instantiate(path, parent);
    if (!made) return nullptr;
    made->setName(std::string(TEMPLATE_NAME));
    // Position and scale are local, so they are set after the copy has its parent; the scale
    // becomes 1 whatever the template holds.
    made->transform().setLocalPosition(POPUP_LOCAL_POSITION);
    made->transform().setLocalScale({1, 1, 1});
    UI_PopUp* popUp = made->GetComponent<UI_PopUp>();
    // A copy without this component could not be filled or closed, so it is removed before
    // anything is counted.
    if (!popUp) {
        engine::Scene::current().Destroy(made);
        return nullptr;
    }
    // The flag and the counter change together. The flag lets Close and OnDestroy each take the
    // dialog off the count without doing it twice, and a dialog placed in a scene by other means
    // stays uncounted.
    popUp->isCounted_ = true;
    ++iPopUpCnt;
    return popUp;
}

void UI_PopUp::showPopUp_OK(const std::string& TITLE, const std::string& MESSAGE) {
    // MID and CANCEL have neither caption nor callback here, so both get hidden; OK stays for its
    // caption and merely closes the dialog.
    showPopUp(TITLE, MESSAGE, "", TD::Ins().POPUP_OK, std::nullopt, std::nullopt, nullptr, nullptr, nullptr);
}

void UI_PopUp::showPopUp_OK(const std::string& TITLE, const std::string& MESSAGE, DELE_ACTION delegate_OK) {
    showPopUp(TITLE, MESSAGE, "", TD::Ins().POPUP_OK, std::nullopt, std::nullopt, std::move(delegate_OK),
              nullptr, nullptr);
}

void UI_PopUp::showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE) {
    const TD& td = TD::Ins();
    showPopUp(TITLE, MESSAGE, "", td.POPUP_OK, std::nullopt, td.POPUP_CANCEL, nullptr, nullptr, nullptr);
}

void UI_PopUp::showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                   DELE_ACTION delegate_OK) {
    const TD& td = TD::Ins();
    showPopUp(TITLE, MESSAGE, "", td.POPUP_OK, std::nullopt, td.POPUP_CANCEL, std::move(delegate_OK), nullptr,
              nullptr);
}

void UI_PopUp::showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                   const std::string& BUTTON_OK, DELE_ACTION delegate_OK,
                                   const std::string& BUTTON_CANCEL) {
    // The two strings turn into present captions, so both buttons show even when a string is
    // empty.
    showPopUp(TITLE, MESSAGE, "", BUTTON_OK, std::nullopt, BUTTON_CANCEL, std::move(delegate_OK), nullptr,
              nullptr);
}

void UI_PopUp::showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                   DELE_ACTION delegate_OK, DELE_ACTION delegate_CANCEL) {
    const TD& td = TD::Ins();
    // The callbacks go in the order OK, MID, CANCEL; the nullptr in between stands for the hidden
    // MID button.
    showPopUp(TITLE, MESSAGE, "", td.POPUP_OK, std::nullopt, td.POPUP_CANCEL, std::move(delegate_OK), nullptr,
              std::move(delegate_CANCEL));
}

void UI_PopUp::showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                   const std::string& BUTTON_OK, DELE_ACTION delegate_OK,
                                   const std::string& BUTTON_CANCEL, DELE_ACTION delegate_CANCEL) {
    showPopUp(TITLE, MESSAGE, "", BUTTON_OK, std::nullopt, BUTTON_CANCEL, std::move(delegate_OK), nullptr,
              std::move(delegate_CANCEL));
}

void UI_PopUp::showPopUp_OK_MID_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                       DELE_ACTION delegate_OK) {
    const TD& td = TD::Ins();
    // MID shows because of its caption although it has no callback; pressing it only closes the
    // dialog.
    showPopUp(TITLE, MESSAGE, "", td.POPUP_OK, td.POPUP_MID, td.POPUP_CANCEL, std::move(delegate_OK), nullptr,
              nullptr);
}

void UI_PopUp::showPopUp_OK_MID_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                       DELE_ACTION delegate_OK, DELE_ACTION delegate_MID) {
    const TD& td = TD::Ins();
    showPopUp(TITLE, MESSAGE, "", td.POPUP_OK, td.POPUP_MID, td.POPUP_CANCEL, std::move(delegate_OK),
              std::move(delegate_MID), nullptr);
}

void UI_PopUp::showPopUp_OK_MID_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                       DELE_ACTION delegate_OK, DELE_ACTION delegate_MID,
                                       DELE_ACTION delegate_CANCEL) {
    const TD& td = TD::Ins();
    showPopUp(TITLE, MESSAGE, "", td.POPUP_OK, td.POPUP_MID, td.POPUP_CANCEL, std::move(delegate_OK),
              std::move(delegate_MID), std::move(delegate_CANCEL));
}

void UI_PopUp::showPopUp_OK_MID_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                       const std::string& BTN_OK, const std::string& BTN_MID,
                                       DELE_ACTION delegate_OK, DELE_ACTION delegate_MID) {
    // Only OK and MID take the caller's captions; CANCEL keeps the one from TD and just closes.
    showPopUp(TITLE, MESSAGE, "", BTN_OK, BTN_MID, TD::Ins().POPUP_CANCEL, std::move(delegate_OK),
              std::move(delegate_MID), nullptr);
}

void UI_PopUp::showPopUp(const std::string& TITLE, const std::string& MESSAGE, const std::string& ERROR,
                         const Caption& BTN_OK, const Caption& BTN_MID, const Caption& BTN_CANCEL,
                         DELE_ACTION DEL_OK, DELE_ACTION DEL_MID, DELE_ACTION DEL_CANCEL) {
    SetText(Label_Title, TITLE);
    SetText(Label_Message, MESSAGE);
    // Unlike the buttons, the error line is switched both ways, so a second fill with an error
    // text can show it again.
    if (engine::GameObject* line = Error_Message.get()) line->SetActive(!ERROR.empty());
    if (!ERROR.empty()) SetText(Label_Error, ERROR);

    // A missing caption blanks the label, so a button kept only for its callback shows without the
    // template's own text.
    SetText(Label_OK, BTN_OK.value_or(""));
    SetText(Label_MID, BTN_MID.value_or(""));
    SetText(Label_CANCEL, BTN_CANCEL.value_or(""));

    engine::UIGrid* grid = gridButtons.get();
    // Asked before the moves below, since a callback that has been moved from can no longer tell
    // whether it was given.
    const bool hasOK = static_cast<bool>(DEL_OK), hasMID = static_cast<bool>(DEL_MID);
    if (hasOK) {
        del_ok = std::move(DEL_OK);
        if (grid) grid->cellWidth = CELL_WIDTH_OK;
    }
    KeepOrHide(Button_OK, hasOK, BTN_OK);
    // Must come after the OK block: both write the same cellWidth and the later one wins. With
    // callbacks on OK and MID the width goes to 250 and then to 197; with OK alone it stays at
    // 250. A CANCEL callback does not touch it.
    if (hasMID) {
        del_mid = std::move(DEL_MID);
        if (grid) grid->cellWidth = CELL_WIDTH_MID;
    }
    KeepOrHide(Button_MID, hasMID, BTN_MID);
    const bool hasCANCEL = static_cast<bool>(DEL_CANCEL);
    if (hasCANCEL) del_cancel = std::move(DEL_CANCEL);
    KeepOrHide(Button_CANCEL, hasCANCEL, BTN_CANCEL);

    // Laid out only now, when the cell width and the set of visible buttons are final.
    if (grid) grid->Reposition();
    GiveTouchArea(Button_OK);
    GiveTouchArea(Button_MID);
    GiveTouchArea(Button_CANCEL);
}

// Changes the caption alone and does not show a hidden button. Call it after a showPopUp form,
// which would otherwise overwrite the text.
void UI_PopUp::SetButton_Text_OK(const std::string& TEXT) {
    SetText(Label_OK, TEXT);
}

void UI_PopUp::SetButton_Text_MID(const std::string& TEXT) {
    SetText(Label_MID, TEXT);
}

void UI_PopUp::SetButton_Text_CANCEL(const std::string& TEXT) {
    SetText(Label_CANCEL, TEXT);
}

// ---- The buttons ---------------------------------------------------------------------

void UI_PopUp::CLICK_OK() {
    // The member itself is handed over by reference, so that Close can empty it.
    Close(false, del_ok);
}

void UI_PopUp::CLICK_MID() {
    Close(false, del_mid);
}

// The true selects the cancel sound; everything else runs as for the other two buttons.
void UI_PopUp::CLICK_CANCEL() {
    Close(true, del_cancel);
}

// The single way out for a press. The order matters: lock against a second press, lower the count,
// run the callback, then destroy the object.
void UI_PopUp::Close(bool isCancel, DELE_ACTION& callback) {
    // Two fingers may lift on two buttons in one frame, before the copy goes.
    if (isClosed_) return;
    // Set before the callback runs, so a click that reaches this dialog from inside the callback
    // returns at once.
    isClosed_ = true;
    using SOUND_ID = QVManagerSound::SOUND_ID;
    QVManagerSound::Ins().PlaySound(isCancel ? SOUND_ID::SOUND_UI_CANCEL : SOUND_ID::SOUND_BUTTON_1);
    // Lowered before the callback: with one dialog open the count goes from 1 to 0, and a dialog
    // opened by the callback brings it back to 1.
    if (isCounted_) {
        isCounted_ = false;
        --iPopUpCnt;
    }
    // Taken out of the dialog: a closed dialog needs it no more, and the
    // callback may fill this dialog's callbacks again while it runs.
    const DELE_ACTION run = std::move(callback);
    // A button without a callback leaves this empty, and calling an empty one must be avoided. The
    // object is destroyed only afterwards, so the callback still finds the dialog in place.
    if (run) run();
    engine::Scene::current().Destroy(&gameObject());
}

// After a press the flag is already false and nothing happens here; without this method a dialog
// removed along with its parent would leave the count too high for good.
void UI_PopUp::OnDestroy() {
    if (isCounted_) {
        isCounted_ = false;
        --iPopUpCnt;
    }
}
