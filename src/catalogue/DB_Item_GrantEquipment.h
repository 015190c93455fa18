#pragma once
// The three ways the reward grant makes equipment, each adding the item to the
// inventory: null when nothing was made.
#include <cstdint>
#include <memory>

class SC_EquipmentItem;

namespace grant_equipment {

// An item of a known kind, 1-based grade and 1-based item code.
std::shared_ptr<SC_EquipmentItem> Known(int32_t kind, int32_t grade, int32_t itemCode);
// One box or one equipment code resolved by the gacha draws.
std::shared_ptr<SC_EquipmentItem> Drawn(int32_t code);

}  // namespace grant_equipment
