#include "lobby/SC_ErrorMessage.h"

#include <algorithm>

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"

namespace {
const auto kSC_ErrorMessageData = engine::data::ComponentClass<SC_ErrorMessage>("SC_ErrorMessage")
                                      .required("Panel_ErroMessage", &SC_ErrorMessage::Panel_ErroMessage)
                                      .required("Label_ErroMessage", &SC_ErrorMessage::Label_ErroMessage);

void SetPanelAlpha(const engine::Ref<engine::UIPanel>& panel, float alpha) {
    if (engine::UIPanel* p = panel.get()) p->setAlpha(alpha);
}
}  // namespace

SC_ErrorMessage& SC_ErrorMessage::Ins() {
    return engine::FindOrCreateSingleton<SC_ErrorMessage>("SC_ErrorMessage");
}

void SC_ErrorMessage::Show(std::string_view text, float _showTIme) {
    gameObject().SetActive(true);
    showTImer = _showTIme;
    errorMessage = std::string(text);
    if (engine::UILabel* label = Label_ErroMessage.get()) label->text = errorMessage;
    alpha = 1;
    SetPanelAlpha(Panel_ErroMessage, alpha);
}

void SC_ErrorMessage::Update() {
    // Real time, so a paused battle still clears its messages.
    showTImer -= GControl::deltaTime_UI();
    alpha = std::clamp(showTImer, 0.0f, 1.0f);
    SetPanelAlpha(Panel_ErroMessage, alpha);
    if (showTImer < 0) gameObject().SetActive(false);
}
