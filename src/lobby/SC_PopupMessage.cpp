#include "lobby/SC_PopupMessage.h"

#include <utility>

#include "engine/GameObject.h"

void SC_PopupMessage::ShowPopup(std::string _title, std::string _message, PopupMessageType _popupMessageType,
                                DELE_ACTION delegate_OK) {
    title = std::move(_title);
    message = std::move(_message);
    popupMessageType = _popupMessageType;
    delegate_OK_ = std::move(delegate_OK);
    isShown = true;
    gameObject().SetActive(true);
}

void SC_PopupMessage::PressOK() {
    if (!isShown) return;
    DELE_ACTION action = std::move(delegate_OK_);
    delegate_OK_ = nullptr;
    PressCancel();
    if (action) action();
}

void SC_PopupMessage::PressCancel() {
    if (!isShown) return;
    isShown = false;
    delegate_OK_ = nullptr;
    gameObject().SetActive(false);
}
