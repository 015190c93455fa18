#include "platform/PopUpSoundController.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "lobby/UIManagerMainSetting.h"

static const auto kSoundControllerData =
    engine::data::ComponentClass<PopUpSoundController>("PopUpSoundController")
        .handler("Exit", &PopUpSoundController::Exit);

void PopUpSoundController::Show() {
    gameObject().SetActive(true);
}

void PopUpSoundController::Exit() {
    if (UIManagerMainSetting* settings = UIManagerMainSetting::Ins()) settings->Init();
    gameObject().SetActive(false);
}
