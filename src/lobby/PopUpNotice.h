#pragma once

#include <string>

#include "engine/Component.h"

// The lobby's notice popup: the server's notice, shown by the server client.
// Only its filling and opening exist so far.
class PopUpNotice : public engine::Component {
  public:
    // Label texts.
    std::string Label_Title;
    std::string Label_Text;
    std::string Label_Button_OK;
    std::string Label_Button_Goto_Cafe;

    // Fills the labels in the current language; an empty TEXT shows the
    // standard early-access notice.
    void Init(const std::string& TEXT);
    // Opens the popup.
    void Show();
};
