#pragma once
// The chapter progress bar of the battle HUD and its four boss-room markers,
// filled as the room behind the hero reaches 0, 9, 19 and 29.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UIGrid;
class UIProgressBar;
}  // namespace engine

class SC_MiniMap : public engine::Component {
  public:
    engine::Ref<engine::UIProgressBar> progressbarMinimap;
    std::vector<engine::Ref<engine::UIProgressBar>> progressbarBossRoom;  // at least 4 markers
    engine::Ref<engine::UIGrid> gridBossRoom;
    float beforeMiniMapValue = 0;
    float miniMapValue = 0;

    // Empties the bar and every marker; the markers' grid takes cells of 350 / 3.
    void Init();
    // Fills the marker of clearStage 0, 9, 19 or 29, then shows clearStage / finalStage.
    void SetMiniMap(float clearStage, float finalStage);
};
