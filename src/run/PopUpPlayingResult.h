#pragma once
// The result of a run. So far only its opening with what the run hands it:
// the bars, the loot cells, the grant and the way back come with the popup itself.
#include <cstdint>
#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"

class PopUpPlayingResult : public engine::Component {
  public:
    // Opens the result with the run's loot (kept by the battle, read here, not
    // copied), the account experience to grant and whether the run was won.
    void ShowPopUp(const std::vector<AcheiveItem>& acheiveItemList, int32_t addExp, bool isAllClear);

    const std::vector<AcheiveItem>* shownLoot = nullptr;
    int32_t shownExp = 0;
    bool shownAllClear = false;
    int32_t shownCount = 0;  // openings since the scene began
};
