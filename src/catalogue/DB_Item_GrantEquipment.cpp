#include "catalogue/DB_Item_GrantEquipment.h"

namespace grant_equipment {

std::shared_ptr<SC_EquipmentItem> Known(int32_t, int32_t, int32_t) {
    return nullptr;
}

std::shared_ptr<SC_EquipmentItem> Drawn(int32_t) {
    return nullptr;
}

}  // namespace grant_equipment
