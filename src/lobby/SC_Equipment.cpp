#include "lobby/SC_Equipment.h"

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"

void SC_Equipment::Init(std::shared_ptr<SC_EquipmentItem> _equipmentItem, bool isEffect) {
    equipmentItem = std::move(_equipmentItem);
    isNewEffect = isEffect;
}

void SC_Equipment::Equip(std::shared_ptr<SC_EquipmentItem> _equipmentItem, int32_t EQUIPED) {
    if (_equipmentItem) _equipmentItem->iItemEquiped = EQUIPED;
    Init(std::move(_equipmentItem), false);
}

void SC_Equipment::UnEquip() {
    if (!equipmentItem) return;
    equipmentItem->iItemEquiped = DB_Item::UNEQUIPED;
    equipmentItem.reset();
    isNewEffect = false;
}
