#pragma once
// Lays its active children out in cells, row by row (Horizontal) or column by
// column (Vertical), maxPerLine to a line (0: one line). The children are taken
// in the order of their names unless sorting is None (child order). The pivot
// places the whole block: TopLeft puts the first cell at the grid's origin.
// After each layout the grid calls its onReposition callbacks, in the order
// they were added (a divider that follows the last row).
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class GameObject;

class UIGrid : public Component {
  public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::Alphabetic;
    Pivot pivot = Pivot::TopLeft;
    float cellWidth = 200, cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;
    bool repositionNow = false;  // lay out at the next update
    std::vector<std::function<void()>> onReposition;

    void Start() override { Reposition(); }
    void Update() override;
    void Reposition();
    // The children in layout order.
    std::vector<GameObject*> GetChildList() const;
};

}  // namespace engine
