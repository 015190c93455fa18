#include "platform/QVADs.h"

#include "engine/Singleton.h"

QVADs& QVADs::Ins() {
    return engine::FindOrCreateSingleton<QVADs>("QVADs");
}

void QVADs::Init() {
    ++initCount;
}
