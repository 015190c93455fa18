#pragma once
// The scene message dialog: one dialog object of the scene, shown and hidden.
// It offers OK, OK + CANCEL, or CONTINUE + NEW GAME + CANCEL, and an optional
// price icon with an "x<amount>" caption on the OK button. SCGlobal publishes
// the scene's dialog as Ins from its scene reference; callers reach it there.
//
// A second show while it is up replaces its texts, buttons and callbacks. It
// is not a generic dialog: the back key still opens the exit dialog over it.
#include <cstdint>
#include <optional>
#include <string>

#include "core/AcheiveItem.h"
#include "core/UNIT.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class SC_PopupMessage : public engine::Component {
  public:
    inline static engine::Ref<SC_PopupMessage> Ins;

    enum class PopupMessageType : int32_t {
        OK = 0,                 // OK
        OK_CANCLE = 1,          // OK and CANCEL
        OK_CANCLE_NEWGAME = 2,  // CONTINUE (the OK button), NEW GAME and CANCEL
    };
    using DELE_ACTION = UNIT::DELE_ACTION;

    engine::Ref<engine::UILabel> Label_PopupTitle, Label_PopupMessage;
    engine::Ref<engine::UIGrid> Grid_PopupButtonGrid;  // the buttons
    engine::Ref<engine::UIGrid> Grid_OkButtonGrid;     // the OK button's icon and caption
    engine::Ref<engine::GameObject> Obj_ButtonNewGame, Obj_ButtonCancle;
    engine::Ref<engine::UISprite> Sprite_Ok_ConsumeItem;  // the price icon
    engine::Ref<engine::UILabel> Label_PopUp_NewGame, Label_PopupOk, Label_PopupCancle;
    DELE_ACTION newGameMethod, oKMethod, cancleMethod;

    // What the dialog shows now, also without its widgets.
    bool isShown = false;
    std::string title;
    std::string message;
    PopupMessageType popupMessageType = PopupMessageType::OK;

    void ShowPopup(std::string title, std::string message, PopupMessageType popupMessageType,
                   DELE_ACTION delegate_OK);
    void ShowPopup(std::string title, std::string message, PopupMessageType popupMessageType,
                   DELE_ACTION delegate_OK, DELE_ACTION delegate_cancle);
    void ShowPopup(std::string title, std::string message, PopupMessageType popupMessageType,
                   DELE_ACTION delegate_NewGame, DELE_ACTION delegate_OK, DELE_ACTION delegate_cancle);
    // The full form. A consume item shows the price icon (the item's catalogue
    // icon for a silver key, gold key, coin or gem) and makes the OK caption
    // "x<amount>"; the type OK_CANCLE_NEWGAME then still captions it CONTINUE.
    void ShowPopup(std::string title, std::string message, PopupMessageType popupMessageType,
                   DELE_ACTION delegate_OK, DELE_ACTION delegate_cancle,
                   std::optional<AcheiveItem> consumeItem, DELE_ACTION delegate_NewGame);

    // The buttons; a hidden dialog ignores them. OK and NEW GAME hide the dialog
    // and then run their callback, so it may show the dialog again. CANCEL runs
    // its callback, forgets the OK and cancel callbacks and hides the dialog.
    void Press_Ok();
    void PressNewaGame();
    void Press_Cancle();

  private:
    void Hide();
};
