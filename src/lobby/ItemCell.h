#pragma once
// What the two item cells (SC_Equipment, SC_EtcItem) draw alike: the picture
// fitted to its longer side, and the highlight of a newly gained or bought
// item, a particle effect under a holder that gets a drawing panel of its own,
// both sorted just above the list the cell sits in, so the effect shows over
// the neighbouring cells.
#include <cstdint>
#include <string>

#include "engine/Object.h"

namespace engine {
class GameObject;
class UIPanel;
class UISprite;
}  // namespace engine

namespace item_cell {

// Native size with no aspect lock, then the longer side set to `size` with the
// aspect kept by a lock on that side (a square keeps its width and height equal).
void FitLongerSide(engine::UISprite& picture, int size);

// The grade's background and foreground frames (DB_Item::getItemGradeColor)
// into the two sprites, each where given; a grade without a frame changes neither.
void SetGradeFrames(int32_t grade, engine::UISprite* background, engine::UISprite* foreground);

// The nearest drawing panel at or above the object, shown or not; null when none.
engine::UIPanel* NearestPanel(const engine::GameObject& cell);

// Shows the effect with its particle renderers at sorting order D + 1, and gives
// the holder a panel (remembered in `panel`) with explicit sorting, depth and
// sorting order D + 2, D being the depth of `listPanel` (0 without one). With a
// sorting layer, the particles and a newly added panel are put on it.
void Raise(engine::GameObject* effect, engine::GameObject* holder, engine::Ref<engine::UIPanel>& panel,
           const engine::UIPanel* listPanel, const std::string* sortingLayer);

// The holder's panel, while the highlight is still due; null otherwise.
engine::UIPanel* PendingPanel(const engine::GameObject* holder);

}  // namespace item_cell
