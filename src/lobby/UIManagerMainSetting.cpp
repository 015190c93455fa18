#include "lobby/UIManagerMainSetting.h"

#include "engine/Singleton.h"

UIManagerMainSetting* UIManagerMainSetting::Ins() {
    return engine::FindSingleton<UIManagerMainSetting>();
}

void UIManagerMainSetting::Init() {
    ++initCount;
}
