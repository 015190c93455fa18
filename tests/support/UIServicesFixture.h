#pragma once
// The UI services without their widgets, for tests of code that asks them for
// spinners and touch blocks: a UI_Controller with its three spinners, toast and
// touch blocker as hidden children, as the scene wires them.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_Progressbar.h"
#include "lobby/UI_Toast.h"
#include "lobby/UI_TouchBlock.h"

namespace testing_support {

inline UI_Controller* MakeUIServices(engine::Scene& scene) {
    engine::GameObject* host = scene.CreateGameObject("UI_Controller");
    auto* ui = host->AddComponent<UI_Controller>();
    auto part = [&](const char* name) {
        engine::GameObject* o = scene.CreateGameObject(name, host);
        o->SetActive(false);
        return o;
    };
    ui->UI_ROOT = host;
    ui->uiProgressbar_Normal = part("uiProgressbar_Normal")->AddComponent<UI_Progressbar>();
    ui->uiProgressbar_Server = part("uiProgressbar_Server")->AddComponent<UI_Progressbar>();
    ui->uiProgressbar_Payload = part("uiProgressbar_Payload")->AddComponent<UI_Progressbar>();
    ui->uiToast = part("uiToast")->AddComponent<UI_Toast>();
    ui->uiTouchBlock = part("uiTouchBlock")->AddComponent<UI_TouchBlock>();
    return ui;
}

// The normal spinner's limit while it shows; 0 when it is hidden.
inline float NormalSpinnerLimit(const UI_Controller& ui) {
    const UI_Progressbar* spinner = ui.uiProgressbar_Normal.get();
    return spinner && spinner->gameObject().activeSelf() ? spinner->fDelayLimitProgressBar : 0;
}

}  // namespace testing_support
