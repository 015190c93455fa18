#include "platform/QVManagerBGM.h"

#include "engine/Singleton.h"

QVManagerBGM& QVManagerBGM::Ins() {
    return engine::FindOrCreateSingleton<QVManagerBGM>("QV_Manager_BGM");
}
