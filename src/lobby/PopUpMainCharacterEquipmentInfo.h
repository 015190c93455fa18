#pragma once
// The equipment info popup of the character screen: one owned item in full,
// with equip, unequip and upgrade. So far: opening it for a cell.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_Equipment;
class SC_EquipmentItem;

class PopUpMainCharacterEquipmentInfo : public engine::Component {
  public:
    engine::Ref<SC_Equipment> scEquipmentThis;              // the cell it was opened from
    std::shared_ptr<SC_EquipmentItem> scEquipmentItemThis;  // the record shown

    // Takes the cell and its record and shows the popup; a missing or empty cell
    // changes nothing.
    void ShowPopUp(SC_Equipment* cell);
};
