#include "lobby/PopUpMainCharacterEquipmentInfo.h"

#include "engine/GameObject.h"
#include "lobby/SC_Equipment.h"

void PopUpMainCharacterEquipmentInfo::ShowPopUp(SC_Equipment* cell) {
    if (!cell || !cell->getEquipmentItem()) return;
    scEquipmentThis = cell;
    scEquipmentItemThis = cell->getEquipmentItem();
    gameObject().SetActive(true);
}
