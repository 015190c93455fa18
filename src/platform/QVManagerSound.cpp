#include "platform/QVManagerSound.h"

#include "engine/Singleton.h"

QVManagerSound& QVManagerSound::Ins() {
    return engine::FindOrCreateSingleton<QVManagerSound>("QV_Manager_Sound");
}
