#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

// The scene's message dialog. SCGlobal publishes the scene's dialog here when it
// starts; callers reach it through Ins.
class SC_PopupMessage : public engine::Component {
  public:
    inline static engine::Ref<SC_PopupMessage> Ins;

    enum class PopupMessageType : int32_t {
        OK = 0,         // one OK button
        OK_CANCLE = 1,  // OK and Cancel
    };
    using DELE_ACTION = std::function<void()>;

    // What the dialog now shows.
    bool isShown = false;
    std::string title;
    std::string message;
    PopupMessageType popupMessageType = PopupMessageType::OK;

    // Shows the dialog; a dialog already open is replaced, its OK action dropped.
    // Without an OK action the OK button only closes the dialog.
    void ShowPopup(std::string title, std::string message, PopupMessageType popupMessageType,
                   DELE_ACTION delegate_OK);

    // The buttons. OK closes the dialog and then runs its action once, so the
    // action may open the next dialog; a closed dialog ignores both buttons.
    void PressOK();
    void PressCancel();

  private:
    DELE_ACTION delegate_OK_;
};
