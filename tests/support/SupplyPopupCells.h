#pragma once
// What the supply popup's preview shows: its reward cells in grid order, the
// coin cell first, as the records a claim grants (item code and amount).
#include <vector>

#include "catalogue/ItemBase.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "lobby/SC_EtcItem.h"
#include "shop/PopupSupplyTimerReward.h"
#include "support/SupplyDraws.h"

namespace testing_support {

inline std::vector<SupplyRecord> SupplyPreview(const PopupSupplyTimerReward& popup) {
    std::vector<SupplyRecord> shown;
    if (!popup.Grid_AcheivementItemList) return shown;
    for (const auto& child : popup.Grid_AcheivementItemList->gameObject().children()) {
        if (child->isDestroyed() || !child->activeSelf()) continue;
        if (const SC_EtcItem* cell = child->GetComponent<SC_EtcItem>())
            shown.push_back({cell->itemEtc ? cell->itemEtc->itemID : -1, cell->itemCount});
    }
    return shown;
}

}  // namespace testing_support
