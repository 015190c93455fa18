#include "platform/QVManagerBGM.h"

#include "engine/Singleton.h"

QVManagerBGM& QVManagerBGM::Ins() {
    return engine::FindOrCreateSingleton<QVManagerBGM>("QVManagerBGM");
}

void QVManagerBGM::PlayBGM(int32_t SOUND_ID) {
    PLAY_BGM_ID = SOUND_ID;
}
