#pragma once

#include <cstdint>

#include "engine/Component.h"

// The lobby's Dungeon tab: the chapter panel, the chapter select and the
// battle-pass summary. Only its rebuild exists so far; the lobby's Dungeon tab
// and chapter-select button call it.
class UIManagerMainChapter : public engine::Component {
  public:
    // The tab of the scene, or null while there is none.
    static UIManagerMainChapter* Ins();

    // Rebuilds the tab from the profile's selected chapter.
    void Init();

    // How often the tab was rebuilt, until the tab itself exists.
    int32_t initCount = 0;
};
