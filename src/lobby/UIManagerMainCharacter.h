#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_Talent_Slot;
namespace engine {
class GameObject;
class UIGrid;
}  // namespace engine
class PopUpADFree;
class PopUpAcheiveItem;
class PopUpMainActionPoint;
class PopUpMainCharacterEquipmentInfo;
class PopUpMainCharacterEquipmentMix;
class PopUpMainCharacterEtcItemInfo;
class PopupBattlePass;
class PopupSupplyTimerReward;
class SC_Equipment;
class SC_EquipmentItem;

// The lobby's character screen: equipment slots, inventory grid, talents and the
// goods cells. So far: the goods-cell rebuilds, which the profile's goods setters
// call, and the equipment slots and grid the inventory fills.
class UIManagerMainCharacter : public engine::Component {
  public:
    static constexpr std::string_view OBJECT_NAME = "UIManager (Main Character)";

    // The screen on its scene object, or null while the scene has none.
    static UIManagerMainCharacter* Ins();

    // Rebuild the goods cells from the profile: the seven scroll kinds; the
    // silver and gold keys; the resurrection kits; the silver-key, random-scroll
    // and gem pieces.
    void EtcItem_Scroll();
    void EtcItem_Key();
    void EtcItem_ResurrectionKit();
    void EtcPiece();

    // ---- Talent panel ----------------------------------------------------------------
    // The ten talent cells in talent-kind order, assigned in the scene.
    std::vector<engine::Ref<SC_Talent_Slot>> talentSlot;
    int32_t needUpgradeCoin = 0;   // price of the next talent, or one of DB_Talent's markers
    bool isTalentUpgrade = false;  // set by the upgrade button while an upgrade runs
    // The upgrade button: with no upgrade under way and the coins for the price, it
    // sets isTalentUpgrade and learns the next talent, from the fifth on only once
    // the server's talent check has accepted it.
    void PressTalentUpgrade();
    // The lobby's idle supply popup and the supply button's reward mark, assigned in
    // the scene; either may be absent.
    engine::Ref<PopupSupplyTimerReward> popupSupplyTimerReward;
    engine::Ref<engine::GameObject> Obj_Talent_Supply_Time_Reward_Mark;
    // Refreshes the talent panel: for now only the price of the next talent, from the
    // profile's talent total and account level.
    void Init_Talent();
    int32_t initTalentCount = 0;  // how often the panel was refreshed

    // The popups the screen holds, assigned in the scene; each may be absent.
    engine::Ref<PopUpMainCharacterEquipmentInfo> popUpMainCharacterEquipmentInfo;  // equipment info
    engine::Ref<PopUpMainCharacterEtcItemInfo> popUpMainCharacterEtcItemInfo;      // goods info
    engine::Ref<PopUpAcheiveItem> popUpAcheiveItemList;                            // the acquired-items popup
    engine::Ref<PopUpMainActionPoint> popUpMainActionPoint;         // the action-point purchase popup
    engine::Ref<PopUpMainCharacterEquipmentMix> popupEquipmentMix;  // the fusion panel
    engine::Ref<PopupBattlePass> popupBattlePass;
    engine::Ref<PopUpADFree> popupADFree;
    engine::Ref<engine::GameObject> Obj_ADFree_Mark;  // the left column's ad-free new-mark

    // Refreshes the left-hand button column, whose first-purchase and attendance
    // buttons depend on the server clock; counted until the column exists.
    void InitLeftButton();
    int32_t leftButtonRefreshes = 0;

    // How often each group of cells was rebuilt, until the cells themselves exist.
    int32_t etcItemScrollRebuilds = 0;
    int32_t etcItemKeyRebuilds = 0;
    int32_t etcItemResurrectionKitRebuilds = 0;
    int32_t etcPieceRebuilds = 0;

    // ---- Equipment --------------------------------------------------------------
    // The inventory grid and the eight slot cells, assigned in the scene; each may
    // be absent.
    engine::Ref<engine::UIGrid> Grid_Character_Inventory;
    engine::Ref<SC_Equipment> Equip_Weapon;
    engine::Ref<SC_Equipment> Equip_Armor;
    engine::Ref<SC_Equipment> Equip_Ring_1;
    engine::Ref<SC_Equipment> Equip_Ring_2;
    engine::Ref<SC_Equipment> Equip_Helmet;
    engine::Ref<SC_Equipment> Equip_Bracelet;
    engine::Ref<SC_Equipment> Equip_Necklace;
    engine::Ref<SC_Equipment> Equip_SubWeapon;

    // Puts the item into the slot of its kind with the state EQUIPED; a ring into
    // Equip_Ring_1 for EQUIPED_LEFT and Equip_Ring_2 for EQUIPED_RIGHT, and into no
    // slot for any other state. The slot is emptied first.
    void EquipmentItemEquip(std::shared_ptr<SC_EquipmentItem> _equipmentItem, int32_t equipType);
    // Refreshes the eight slots' upgrade marks and tells whether one is shown; every
    // equipment cell asks when it shows. Until the marks exist none is shown (false),
    // and the passes are counted.
    bool IsEquipmentItemUpgrade();
    int32_t upgradeMarkPasses = 0;
    // The grid's order and marks, and the item texts in the current language;
    // counted until the screen draws them.
    void ViewInventoryEquipmentItemEuqip();
    void UIManagerMainCharacterItem_LC();
    int32_t inventoryViewRebuilds = 0;
    int32_t itemTextRefreshes = 0;

    // ---- Skin view ----------------------------------------------------------------
    enum class Panel_Character_State : int32_t {
        NON = -1,
        PANEL_CHARACTER_EQUIPMENT = 0,
        PANEL_CHARACTER_SKIN = 1
    };
    Panel_Character_State panelState = Panel_Character_State::PANEL_CHARACTER_EQUIPMENT;
    Panel_Character_State beforePanelState = Panel_Character_State::NON;
    // The tab's equipment view and skin view, assigned in the scene; either may be absent.
    engine::Ref<engine::GameObject> Obj_Character;
    engine::Ref<engine::GameObject> Obj_Skin;
    // Back from the skin view to the equipment view: the lobby's tab bar returns in
    // place of the skin bar. The views switch at once until their slide exists.
    void UIManagerSkinBack();
    // Sets the tab's hero figure to the idle animation of the equipped weapon;
    // counted until the figure exists.
    void SetInventoryIdleAnimation();
    int32_t idleAnimationRefreshes = 0;

    // Opens the daily attendance popup. Until the popup exists the request is only
    // counted.
    void Show_Daily_Attendance_Check();
    int32_t attendanceChecks = 0;
};
