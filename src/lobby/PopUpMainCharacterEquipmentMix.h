#pragma once
// The fusion panel of the character tab: three identical pieces (same kind,
// grade and code) make one piece of the next grade. It lists every owned piece
// below the top grade, lets the player fill three material slots, and plays a
// 4.6 s result before the inventory changes.
//
// The panel object carries the component: showing it builds the candidate
// list, hiding it tears the list down and stops a running fusion, which then
// changes nothing unless it has already reached its inventory step. The
// candidates are copies of the owned pieces with the same identifiers, so the
// list never changes the inventory's records; the fusion finds the owned
// pieces again by their identifiers.
//
// The inventory step pays first: it checks that all three materials are still
// owned, then takes off the worn ones, removes the three, adds the new piece
// (worn in the freed place when a material was worn) and saves once. When
// anything is missing, nothing changes and the equipment error dialog shows;
// its OK gives a fresh, usable panel.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

class DB_PlayerGameData;
class SC_Equipment;
class SC_EquipmentItem;
class TD;
class UIManagerMainCharacter;
namespace engine {
class GameObject;
class UIGrid;
class UILabel;
}  // namespace engine

class PopUpMainCharacterEquipmentMix : public engine::Component {
  public:
    static constexpr std::string_view URL_EQUIPMENT_MIX_SLOT = "Prefabs/UI/Prefab_EquipmentMix_Slot";
    static constexpr size_t MATERIAL_COUNT = 3;
    static constexpr size_t COUNT_ROWS = 10, COUNT_COLUMNS = 100;
    using CountTable = std::array<std::array<int32_t, COUNT_COLUMNS>, COUNT_ROWS>;
    // The new cap and the new option value stand out in this colour.
    static constexpr std::string_view RISE_COLOUR = "[55ff55]";
    // The finishing sequence, scaled seconds: the start sound, the completion
    // sound, the inventory step.
    static constexpr float START_SOUND_DELAY = 0.2f, COMPLETE_SOUND_DELAY = 2.3f, APPLY_DELAY = 2.0f,
                           TAKE_OFF_DELAY = 0.1f, EXIT_POLL = 0.01f;

    // ---- Links, fetched on first use -----------------------------------------------
    engine::Ref<UIManagerMainCharacter> _uiMainCharacter;
    engine::Ref<DB_PlayerGameData> _dbPlayGameData;
    engine::Ref<TD> _td;
    UIManagerMainCharacter* uiMainCharacter();  // null while the scene has no character tab
    DB_PlayerGameData& dbPlayGameData();
    TD& td();

    // ---- Selection view ---------------------------------------------------------------
    std::vector<engine::Ref<engine::GameObject>> EquipmentMixObjs;  // its parts
    // Its bottom area (material slots and fusion button); while it is active the
    // selection view is live.
    engine::Ref<engine::GameObject> EqupmentMixBotUnderUI;
    std::vector<engine::Ref<SC_Equipment>> materialEquipments;  // the three slots, filled in order
    engine::Ref<engine::UIGrid> Grid_EquipmentMixInventory;     // the candidates, ordered by name
    engine::Ref<engine::GameObject> Obj_EquipmentItemButton;    // shown with three materials only
    // Candidates per kind index (kind - 100000) and catalogue number.
    CountTable sameItemCount{};
    std::vector<engine::Ref<SC_Equipment>> listEquipmentMix;  // the candidate cells, in inventory order
    engine::Ref<engine::UILabel> Label_Item_Mix, Label_Button_Item_Mix;

    // ---- Result view --------------------------------------------------------------------
    engine::Ref<engine::GameObject> targetEquipmentsResultObject;
    // The three materials and, in the fourth cell, the first material again.
    std::vector<engine::Ref<SC_Equipment>> targetEquipments;
    std::vector<engine::Ref<SC_Equipment>> targetEquipmentsResult;  // every cell of the new piece
    engine::Ref<engine::UILabel> Label_EquipmentItemMix_Success;
    engine::Ref<engine::UILabel> Label_EquipmentItem_Name, Label_EquipmentItem_Grade;
    engine::Ref<engine::UILabel> Label_MaxLevel, Label_BeforeMaxLevel, Label_NowMaxLevel;
    engine::Ref<engine::UILabel> Label_Option, Label_BeforeOption, Label_NowOption;
    engine::Ref<engine::UILabel> Label_Tap_Exit;
    std::string sb;  // scratch text

    // The material slots start empty.
    void Awake() override;
    // Activation builds the selection view, deactivation tears it down.
    void OnEnable() override;
    void OnDisable() override;

    // A candidate or material cell was pressed (SC_Equipment::PressMixEquipmentItem).
    void SelectEquipemntItem(SC_Equipment* _scEquipment);
    // The fusion button.
    void EquipmentItemMix();
    // Leaves the result view: tear-down, then a fresh selection view.
    void EquipmentItemMixExit();
    // Empties the three material slots.
    void EquipmentReset();
    // The title and the button caption in the current language.
    void PopUpMainCharacterEquipmentMix_LC();

    // A candidate cell's name, by which the grid orders: "0" in front marks a
    // fusable group; then kind + 5 and 999999 - grade x k - code, so kinds come in
    // order and, within a kind, the highest grade and code first.
    static std::string CandidateName(int32_t kind, int32_t grade, int32_t code, bool fusable);
    // The material in slot i; null when the slot is empty or missing.
    const std::shared_ptr<SC_EquipmentItem>& material(size_t i) const;
    // Whether a fusion's result is on screen.
    bool isResultShown() const;

  private:
    void Build();
    void TearDown();
    // Starting the fusion: the result view's cells and texts, then the finishing
    // task. False when the result cannot be prepared (nothing has changed then).
    bool StartFusion();
    engine::Task FinishFusion(std::vector<std::shared_ptr<SC_EquipmentItem>> materials,
                              std::shared_ptr<SC_EquipmentItem> fused);
    // The inventory step, all or nothing, in one save.
    bool ApplyFusion(const std::vector<std::shared_ptr<SC_EquipmentItem>>& materials,
                     const SC_EquipmentItem& fused);
    // The equipment error dialog, whose OK gives a fresh selection view.
    void ShowFusionError();
    // The checks and locks of every candidate after a change of the materials.
    void MarkCandidates();
    void SetLobbyBars(bool shown);

    engine::TaskHandle finishing_;
};
