#pragma once

#include <cstdint>

#include "engine/Component.h"

// The rewarded-video and banner ads. Only the set-up call exists so far; the
// profile start-up makes it.
class QVADs : public engine::Component {
  public:
    // The instance on the scene object "QVADs", created when there is none.
    static QVADs& Ins();

    // Initialises the ad network and asks for the first rewarded video. Until the ad
    // network exists the call is only counted.
    void Init();
    int32_t initCount = 0;
};
