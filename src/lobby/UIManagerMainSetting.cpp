#include "lobby/UIManagerMainSetting.h"

#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "platform/PopUpSoundController.h"

static const auto kMainSettingData =
    engine::data::ComponentClass<UIManagerMainSetting>("UIManagerMainSetting")
        .field("popupSoundController", &UIManagerMainSetting::popupSoundController)
        .handler("BGM_Setting", &UIManagerMainSetting::BGM_Setting);

UIManagerMainSetting* UIManagerMainSetting::Ins() {
    return engine::FindSingleton<UIManagerMainSetting>();
}

void UIManagerMainSetting::Init() {
    ++initCount;
}

void UIManagerMainSetting::BGM_Setting() {
    if (PopUpSoundController* popup = popupSoundController.get()) popup->Show();
    Init();
}
