#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

// The lobby's notice popup: the server's notice, which the server client fills
// and shows when the server sends a new notice number.
class PopUpNotice : public engine::Component {
  public:
    // Labels (any may be absent).
    engine::Ref<engine::UILabel> Label_Title;
    engine::Ref<engine::UILabel> Label_Text;
    engine::Ref<engine::UILabel> Label_Button_OK;
    engine::Ref<engine::UILabel> Label_Button_Goto_Cafe;  // the community-page button's caption

    // Fills the labels in the current language; an empty TEXT shows the
    // standard early-access notice.
    void Init(const std::string& TEXT);
    // Opens the popup.
    void Show();
    // The OK button: closes the popup.
    void Exit();
    // The community-page button: opens the page in the browser, then closes.
    void PressButton();
};
