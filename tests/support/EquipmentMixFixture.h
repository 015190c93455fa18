#pragma once
// The character tab's fusion panel in the game's scene: the paths of its
// parts, the candidate cells in the grid's order and the cell of an owned
// item, and the fusion run up to a point of its sequence.
#include <memory>
#include <string>
#include <vector>

#include "catalogue/SC_EquipmentItem.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "lobby/PopUpMainCharacterEquipmentMix.h"
#include "lobby/SC_Equipment.h"
#include "support/CharacterTabFixture.h"

namespace testing_support {

inline const std::string kMixPanel = kLobby + "/Panel_Main_Character_EquipementMix";
inline const std::string kMixTitle = kMixPanel + "/EquipmentMixObjs/Label_Item_Mix";
inline const std::string kMixScroll = kMixPanel + "/EquipmentMixObjs/Part_List/Scroll_EquipmentMix";
inline const std::string kMixGrid = kMixScroll + "/Grid_EquipmentMixInventory";
inline const std::string kMixBottom = kMixPanel + "/EqupmentMixBotUnderUI";
inline const std::string kMixButton = kMixBottom + "/Obj_EquipmentItemButton";
inline const std::string kMixResult = kMixPanel + "/targetEquipmentsResultObject";
inline const std::string kTopBar = kLobby + "/Panel_Top_UI";
inline const std::string kDialog = "UI Root/SC_PopupMessage";
inline const std::string kDialogOk = kDialog + "/Grid_PopupButtonGrid/Button_Ok";

inline std::string MaterialSlot(int i) {
    return kMixBottom + "/materialEquipments/Material_" + std::to_string(i);
}

class EquipmentMixTest : public CharacterTabTest {
  protected:
    PopUpMainCharacterEquipmentMix& mix() const { return *tab().popupEquipmentMix; }

    // The fusion button of the inventory, as a player opens the panel.
    void OpenMix() {
        ui.tap(kInventoryPart + "/Button_EquipmentMix");
        ui.frames(1);
    }
    std::vector<SC_Equipment*> Candidates() const {
        std::vector<SC_Equipment*> cells;
        for (engine::GameObject* cell : mix().Grid_EquipmentMixInventory->GetChildList())
            cells.push_back(cell->GetComponent<SC_Equipment>());
        return cells;
    }
    // The candidate cell that shows a copy of the owned item.
    SC_Equipment* CandidateOf(const std::shared_ptr<SC_EquipmentItem>& owned) const {
        for (SC_Equipment* cell : Candidates())
            if (cell->equipmentItem && cell->equipmentItem->getIdentifier() == owned->getIdentifier())
                return cell;
        return nullptr;
    }
    // Presses the candidate of each owned item, as the list's cells do.
    void Choose(const std::vector<std::shared_ptr<SC_EquipmentItem>>& owned) {
        for (const auto& item : owned) CandidateOf(item)->PressMixEquipmentItem();
    }
    // Opens the panel, chooses the three items and presses the fusion button.
    void Fuse(const std::vector<std::shared_ptr<SC_EquipmentItem>>& owned) {
        OpenMix();
        Choose(owned);
        ui.tap(kMixButton);
    }
    bool Owned(const std::shared_ptr<SC_EquipmentItem>& item) const {
        for (const auto& entry : profile().listEquipment)
            if (entry.item == item) return true;
        return false;
    }
};

}  // namespace testing_support
