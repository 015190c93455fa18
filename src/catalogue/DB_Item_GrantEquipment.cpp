/*
 * Forwards a kind, grade and item code to the player profile, with the other arguments fixed at 0,
 * 1 and true.
 */
#include "catalogue/DB_Item_GrantEquipment.h"

#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"

namespace grant_equipment {

std::shared_ptr<SC_EquipmentItem> Known(int32_t kind, int32_t grade, int32_t itemCode) {
    return DB_PlayerGameData::Ins().AddEquipmentItemFromGetting(0, kind, grade, itemCode, 1, true);
}

std::shared_ptr<SC_EquipmentItem> Drawn(int32_t) {
    return nullptr;
}

}  // namespace grant_equipment
