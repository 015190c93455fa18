#pragma once
// The fusion panel of the character screen: three identical pieces make one of
// the next grade. So far: the cells' presses reach it.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_Equipment;
namespace engine {
class UIGrid;
}

class PopUpMainCharacterEquipmentMix : public engine::Component {
  public:
    // A candidate or material cell was pressed; counted until the panel chooses.
    void SelectEquipemntItem(SC_Equipment* _scEquipment);
    engine::Ref<SC_Equipment> lastSelected;
    int32_t selections = 0;
    // The candidate grid, inside the scroll panel the lobby puts back to the top;
    // assigned in the scene, may be absent.
    engine::Ref<engine::UIGrid> Grid_EquipmentMixInventory;
};
