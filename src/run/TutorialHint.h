#pragma once
// What the hints of the tutorial rooms share. Each hint shows on its room's
// first frame and hides itself after 10 game seconds, so a pause holds it.
// Rooms live in world space, where widgets do not draw: a hint's template is a
// UI tree of its own (its own root on the UI layer), drawn by the UI camera.
#include <cstdint>

#include "engine/Task.h"

namespace engine {
class GameObject;
}

namespace tutorial_hint {

inline constexpr float SHOWN_SECONDS = 10;  // game seconds

// Layouts 0 and 1 move by buttons (a dash is a double tap), 2 by dragging.
inline bool TapsToDash(int32_t layout) {
    return layout == 0 || layout == 1;
}

engine::Task HideAfterShown(engine::GameObject& hint);

}  // namespace tutorial_hint
