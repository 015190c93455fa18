#pragma once
// One equipment cell of the character screen: an inventory cell under the
// inventory grid, or one of the eight slot cells. It shows one owned item or
// none. Drawing the icon, frame and marks is the screen's; the cell keeps what
// it shows.
#include <cstdint>
#include <memory>

#include "engine/Component.h"

class SC_EquipmentItem;

class SC_Equipment : public engine::Component {
  public:
    std::shared_ptr<SC_EquipmentItem> equipmentItem;  // null: an empty cell
    bool isNewEffect = false;                         // the new-item effect is shown

    // Shows the item; isEffect also shows the new-item effect.
    void Init(std::shared_ptr<SC_EquipmentItem> _equipmentItem, bool isEffect);
    // Writes the state into the item, then shows it without the effect.
    void Equip(std::shared_ptr<SC_EquipmentItem> _equipmentItem, int32_t EQUIPED);
    // An empty cell stays as it is; otherwise the item becomes unequipped and
    // the cell empty.
    void UnEquip();
};
