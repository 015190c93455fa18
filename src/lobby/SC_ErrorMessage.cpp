#include "lobby/SC_ErrorMessage.h"

#include <algorithm>

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"

SC_ErrorMessage& SC_ErrorMessage::Ins() {
    return engine::FindOrCreateSingleton<SC_ErrorMessage>("SC_ErrorMessage");
}

void SC_ErrorMessage::Show(std::string_view text, float showTIme) {
    gameObject().SetActive(true);
    errorMessage = std::string(text);
    if (engine::UILabel* shown = label.get()) shown->text = errorMessage;
    timer = showTIme;
    alpha = 1;
    if (engine::UIPanel* shownPanel = panel.get()) shownPanel->setAlpha(alpha);
}

void SC_ErrorMessage::Update() {
    // Real time, so a paused battle still clears its messages.
    timer -= GControl::deltaTime_UI();
    alpha = std::clamp(timer, 0.0f, 1.0f);
    if (engine::UIPanel* shownPanel = panel.get()) shownPanel->setAlpha(alpha);
    if (timer < 0) gameObject().SetActive(false);
}
