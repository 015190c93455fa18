#include "platform/QVManagerMemory.h"

#include <string>

#include "engine/DiagnosticLog.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioDevice.h"
#include "platform/OS_Support.h"

QVManagerMemory* QVManagerMemory::ins() {
    return engine::FindSingleton<QVManagerMemory>();
}

void QVManagerMemory::logAudioClipMemory() {
    if (!bLog_AudioClip || !OS_Support::LOG) return;
    const auto found = static_cast<int64_t>(engine::audio().loadedClipCount());
    engine::DiagnosticLog::error("AudioClip Inspect COUNT : " + std::to_string(found - 1));
}
