#pragma once
// What the acquired-items popup shows: its grid's cells in the order they were
// added, each a good (its code and count) or an equipment piece.
#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/ItemBase.h"
#include "engine/GameObject.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_EtcItem.h"

namespace testing_support {

struct ShownCell {
    int32_t goodsCode = -1;  // -1: an equipment cell, or a good without a catalogue entry
    int32_t count = 0;
    std::shared_ptr<SC_EquipmentItem> equipment;
    engine::GameObject* object = nullptr;
};

inline std::vector<ShownCell> ShownCells(const PopUpAcheiveItem& popup) {
    std::vector<ShownCell> cells;
    if (!popup.Obj_AcheiveItemGrid) return cells;
    for (const auto& child : popup.Obj_AcheiveItemGrid->children()) {
        if (child->isDestroyed()) continue;
        ShownCell cell;
        cell.object = child.get();
        if (const SC_EtcItem* goods = child->GetComponent<SC_EtcItem>()) {
            if (goods->itemEtc) cell.goodsCode = goods->itemEtc->itemID;
            cell.count = goods->itemCount;
        } else if (const SC_Equipment* equipment = child->GetComponent<SC_Equipment>()) {
            cell.equipment = equipment->getEquipmentItem();
        }
        cells.push_back(cell);
    }
    return cells;
}

// The goods codes shown, in order (equipment cells left out).
inline std::vector<int32_t> ShownGoodsCodes(const PopUpAcheiveItem& popup) {
    std::vector<int32_t> codes;
    for (const ShownCell& cell : ShownCells(popup))
        if (!cell.equipment) codes.push_back(cell.goodsCode);
    return codes;
}

}  // namespace testing_support
