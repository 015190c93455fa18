#include "lobby/PopUpMainCharacterEquipmentMix.h"

#include "lobby/SC_Equipment.h"

void PopUpMainCharacterEquipmentMix::SelectEquipemntItem(SC_Equipment* _scEquipment) {
    lastSelected = _scEquipment;
    ++selections;
}
