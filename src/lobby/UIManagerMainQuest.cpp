#include "lobby/UIManagerMainQuest.h"

#include "engine/Singleton.h"

UIManagerMainQuest* UIManagerMainQuest::Ins() {
    return engine::FindSingleton<UIManagerMainQuest>();
}

void UIManagerMainQuest::Init() {
    ++initCount;
}
