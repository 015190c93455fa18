#include "platform/QVManagerBGM.h"

#include "engine/Singleton.h"

QVManagerBGM& QVManagerBGM::Ins() {
    return engine::FindOrCreateSingleton<QVManagerBGM>("QV_Manager_BGM");
}

void QVManagerBGM::PlayBGM(int32_t SOUND_ID) {
    BEFORE_BGM_ID = PLAY_BGM_ID;
    PLAY_BGM_ID = SOUND_ID;
}
