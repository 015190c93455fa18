/*
 * Gives each eligible child a cell by counting along and across the lines, then moves all of them
 * by one common offset that brings the block's pivot to the grid's origin. Update does this only
 * on request through repositionNow, while Start and direct callers do it at once. The callbacks
 * run last, when the positions are final.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void UIGrid::Update() {
    if (repositionNow) {
        // Cleared first, so a callback that sets it again gets another layout at the next update.
        repositionNow = false;
        Reposition();
    }
}

std::vector<GameObject*> UIGrid::GetChildList() const {
    std::vector<GameObject*> list;
    for (auto& c : gameObject().children())
        if (!c->isDestroyed() && (!hideInactive || c->activeSelf())) list.push_back(c.get());
    // Children of equal name keep their child order. Names compare character by character:
    // "item10" comes before "item2".
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(list.begin(), list.end(),
                         [](const GameObject* a, const GameObject* b) { return a->name() < b->name(); });
    return list;
}

void UIGrid::Reposition() {
    std::vector<GameObject*> list = GetChildList();
    // x counts along a line and y counts lines in both arrangements; Vertical only swaps their
    // axes. With maxPerLine 3 the fifth child has x 1, y 1.
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<Vec2> cells;
    for (size_t i = 0; i < list.size(); ++i) {
        float px = arrangement == Arrangement::Horizontal ? cellWidth * x : cellWidth * y;
        float py = arrangement == Arrangement::Horizontal ? -cellHeight * y : -cellHeight * x;
        cells.push_back({px, py});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // Shift the block so the pivot of its extent sits at the origin.
    Vec2 po = pivotOffset(pivot);
    float cols = static_cast<float>(arrangement == Arrangement::Horizontal ? maxX : maxY);
    float rows = static_cast<float>(arrangement == Arrangement::Horizontal ? maxY : maxX);
    // The extent runs between cell origins: three columns of 200 span 400, not 600.
    float fx = cols * cellWidth * po.x;
    float fy = -rows * cellHeight * (1 - po.y);
    for (size_t i = 0; i < list.size(); ++i) {
        Vec3 p = list[i]->transform().localPosition();
        list[i]->transform().setLocalPosition({cells[i].x - fx, cells[i].y - fy, p.z});
    }
    // A callback may add another; those added now wait for the next layout.
    const size_t callbacks = onReposition.size();
    for (size_t i = 0; i < callbacks; ++i)
        if (onReposition[i]) onReposition[i]();
}

}  // namespace engine
