#pragma once
#include "engine/Component.h"

// The resource-memory tool: a diagnostic component that works only when the
// scene carries it; code never creates it. Only the audio-clip log that the
// sound players ask for around a release exists so far.
class QVManagerMemory : public engine::Component {
  public:
    // The tool the scene carries; null when it carries none (nothing is created).
    static QVManagerMemory* ins();

    bool bLog_AudioClip = true;  // enables the audio-clip log

    // Under the LOG switch: how many audio clips are loaded (the count minus one,
    // as the tool has always reported it).
    void logAudioClipMemory();
};
