#pragma once

#include <cstdint>

#include "engine/Component.h"

// The lobby's chapter-stage quest panel. Only its rebuild exists so far; the
// profile's stage progress calls it.
class UIManagerMainQuest : public engine::Component {
  public:
    // The panel of the scene, or null while there is none.
    static UIManagerMainQuest* Ins();

    // Builds the panel from the profile's progress.
    void Init();

    // How often the panel was built, until the panel itself exists.
    int32_t initCount = 0;
};
