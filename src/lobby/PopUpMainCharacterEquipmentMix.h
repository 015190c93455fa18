#pragma once
// The fusion panel of the character screen: three identical pieces make one of
// the next grade. So far: the cells' presses reach it.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_Equipment;

class PopUpMainCharacterEquipmentMix : public engine::Component {
  public:
    // A candidate or material cell was pressed; counted until the panel chooses.
    void SelectEquipemntItem(SC_Equipment* _scEquipment);
    engine::Ref<SC_Equipment> lastSelected;
    int32_t selections = 0;
};
