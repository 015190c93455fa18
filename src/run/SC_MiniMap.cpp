/*
 * Drives the chapter progress bar and the boss-room markers. Init empties them all, and SetMiniMap
 * then fills at most one marker per call, so the markers filled by earlier calls stay filled until
 * the next Init.
 */
#include "run/SC_MiniMap.h"

#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"

static const auto kMiniMapData = engine::data::ComponentClass<SC_MiniMap>("SC_MiniMap")
                                     .field("progressbarMinimap", &SC_MiniMap::progressbarMinimap)
                                     .field("progressbarBossRoom", &SC_MiniMap::progressbarBossRoom)
                                     .field("gridBossRoom", &SC_MiniMap::gridBossRoom);

namespace {

constexpr float BOSS_ROOM_CELL_WIDTH = 116.666664f;  // 350 / 3

void Fill(engine::UIProgressBar* bar, float value) {
    if (bar) bar->setValue(value);
}

}  // namespace

void SC_MiniMap::Init() {
    if (gridBossRoom) {
        gridBossRoom->cellWidth = BOSS_ROOM_CELL_WIDTH;
        gridBossRoom->setEnabled(true);
    }
    beforeMiniMapValue = 0;
    miniMapValue = 0;
    Fill(progressbarMinimap.get(), 0);
    for (const auto& bar : progressbarBossRoom) Fill(bar.get(), 0);
}

void SC_MiniMap::SetMiniMap(float clearStage, float finalStage) {
    int marker = -1;
    // The stages are matched exactly: a call with 10 changes no marker, and a jump from 8 to 10
    // leaves marker 1 empty.
    if (clearStage == 0)
        marker = 0;
    else if (clearStage == 9)
        marker = 1;
    else if (clearStage == 19)
        marker = 2;
    else if (clearStage == 29)
        marker = 3;
    if (marker >= 0 && static_cast<size_t>(marker) < progressbarBossRoom.size())
        Fill(progressbarBossRoom[marker].get(), 1);
    // Stage 9 of 30 shows 0.3. finalStage must not be 0.
    miniMapValue = clearStage / finalStage;
    Fill(progressbarMinimap.get(), miniMapValue);
}
