#pragma once
// The generic dialog: a fresh copy of the template "Prefabs/UI/UI_POPUP" for
// every message, under the UI root, with a title, a message, an optional error
// line and up to three buttons (OK, MID, CANCEL), each with an optional
// callback. A button press closes it for good (the copy is destroyed).
//
//   UI_PopUp::MakePopUp_OK_CANCEL(td.GAME_EXIT, td.GAME_EXIT_QUESTION, [] { ... });
//   UI_PopUp* popUp = UI_PopUp::MakePopUp();             // two steps: make, then fill
//   popUp->showPopUp_OK_MID_CANCEL(title, message, onOK, onMID);
//
// A button shows whenever it has a caption, with or without a callback; the
// one-call and two-step forms give OK, MID and CANCEL their captions from TD
// unless the caller passes its own. iPopUpCnt counts the dialogs on screen:
// several may be open at once, and the back key does nothing while any is.
#include <cstdint>
#include <optional>
#include <string>

#include "core/UNIT.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
}  // namespace engine

class UI_PopUp : public engine::Component {
  public:
    using DELE_ACTION = UNIT::DELE_ACTION;
    // A caption, or none: a button with neither caption nor callback is hidden.
    using Caption = std::optional<std::string>;

    static constexpr std::string_view TEMPLATE_NAME = "UI_POPUP";  // after UNIT::PATH_PREFABS_UI
    static constexpr engine::Vec3 POPUP_LOCAL_POSITION{0, 0, -2};
    // The grid's cell width when OK has a callback, and when MID has one.
    static constexpr float CELL_WIDTH_OK = 250;
    static constexpr float CELL_WIDTH_MID = 197;
    // The touch area every shown button gets.
    static constexpr engine::Vec2 BUTTON_TOUCH_SIZE{197, 90};

    // Generic dialogs created and not yet closed.
    inline static int32_t iPopUpCnt = 0;

    DELE_ACTION del_ok, del_mid, del_cancel;
    engine::Ref<engine::UILabel> Label_Title, Label_Message;
    engine::Ref<engine::UILabel> Label_Error;
    engine::Ref<engine::GameObject> Error_Message;  // the error line, shown only with a text
    engine::Ref<engine::UIGrid> gridButtons;
    engine::Ref<engine::GameObject> Button_OK, Button_MID, Button_CANCEL;
    engine::Ref<engine::UILabel> Label_OK, Label_MID, Label_CANCEL;

    // ---- One call: make and fill -------------------------------------------------------
    static void MakePopUp_OK(const std::string& TITLE, const std::string& MESSAGE);
    static void MakePopUp_OK(const std::string& TITLE, const std::string& MESSAGE, DELE_ACTION delegate_OK);
    static void MakePopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE);
    // CANCEL only closes.
    static void MakePopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                    DELE_ACTION delegate_OK);
    static void MakePopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                    const std::string& BUTTON_OK, DELE_ACTION delegate_OK,
                                    const std::string& BUTTON_CANCEL);
    static void MakePopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                    const std::string& BUTTON_OK, DELE_ACTION delegate_OK,
                                    const std::string& BUTTON_CANCEL, DELE_ACTION delegate_CANCEL);
    // The same as MakePopUp_OK(TITLE, MESSAGE).
    static void MakePopUp_ERROR(const std::string& TITLE, const std::string& MESSAGE);

    // ---- Two steps ---------------------------------------------------------------------
    // A new dialog from the template under the UI root (without a parent when
    // there is no UI service object), counted at once; null, and nothing
    // counted, when the template is missing.
    static UI_PopUp* MakePopUp();

    void showPopUp_OK(const std::string& TITLE, const std::string& MESSAGE);
    void showPopUp_OK(const std::string& TITLE, const std::string& MESSAGE, DELE_ACTION delegate_OK);
    void showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE);
    void showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE, DELE_ACTION delegate_OK);
    void showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                             const std::string& BUTTON_OK, DELE_ACTION delegate_OK,
                             const std::string& BUTTON_CANCEL);
    void showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE, DELE_ACTION delegate_OK,
                             DELE_ACTION delegate_CANCEL);
    void showPopUp_OK_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                             const std::string& BUTTON_OK, DELE_ACTION delegate_OK,
                             const std::string& BUTTON_CANCEL, DELE_ACTION delegate_CANCEL);
    void showPopUp_OK_MID_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                 DELE_ACTION delegate_OK);
    void showPopUp_OK_MID_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                 DELE_ACTION delegate_OK, DELE_ACTION delegate_MID);
    void showPopUp_OK_MID_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                 DELE_ACTION delegate_OK, DELE_ACTION delegate_MID,
                                 DELE_ACTION delegate_CANCEL);
    void showPopUp_OK_MID_CANCEL(const std::string& TITLE, const std::string& MESSAGE,
                                 const std::string& BTN_OK, const std::string& BTN_MID,
                                 DELE_ACTION delegate_OK, DELE_ACTION delegate_MID);

    // Fills the dialog. An empty ERROR hides the error line. A button keeps
    // showing with a caption or a callback. The grid's cells are CELL_WIDTH_MID
    // wide when MID has a callback, CELL_WIDTH_OK when only OK has one, and as
    // the template has them otherwise. Every shown button gets a new touch area
    // of BUTTON_TOUCH_SIZE; a hidden one has none.
    void showPopUp(const std::string& TITLE, const std::string& MESSAGE, const std::string& ERROR,
                   const Caption& BTN_OK, const Caption& BTN_MID, const Caption& BTN_CANCEL,
                   DELE_ACTION DEL_OK, DELE_ACTION DEL_MID, DELE_ACTION DEL_CANCEL);

    void SetButton_Text_OK(const std::string& TEXT);
    void SetButton_Text_MID(const std::string& TEXT);
    void SetButton_Text_CANCEL(const std::string& TEXT);

    // ---- The buttons -------------------------------------------------------------------
    // Each plays its sound, lowers the counter, runs its callback and destroys the
    // dialog, so a callback sees the counter without its own dialog and a dialog
    // it opens counts again. A dialog takes one press only.
    void CLICK_OK();
    void CLICK_MID();
    void CLICK_CANCEL();

    // A dialog that goes without a press (its screen went) leaves the count too.
    void OnDestroy() override;

  private:
    void Close(bool isCancel, DELE_ACTION& callback);

    bool isCounted_ = false;  // made by MakePopUp and not yet counted down
    bool isClosed_ = false;   // a button was pressed
};
