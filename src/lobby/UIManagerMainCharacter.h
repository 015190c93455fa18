#pragma once
// The lobby's character tab: the hero's eight equipment slots with their
// upgrade marks, the inventory grid of owned equipment that is not worn (its
// order, fusion mark and the divider under its last row), the goods cells, the
// two summary stats; the left button column of the lobby (first purchase,
// attendance, ad-free offer); the slide between the equipment view and the
// skin view, and the idle clip of the tab's hero figure. It also holds the
// lobby popups other screens open, and the talent panel.
//
// The component sits on a root of the scene of its own and names its objects
// by path; its buttons reach it from anywhere (the class's scene instance).
// The owned items belong to the profile (DB_PlayerGameData::listEquipment):
// the slot cells show the same records as the inventory cells.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class DB_PlayerGameData;
class SC_Talent_Slot;
namespace engine {
class GameObject;
class SkeletonAnimation;
class UIGrid;
class UILabel;
}  // namespace engine
class PopUpADFree;
class PopUpAcheiveItem;
class PopUpMainActionPoint;
class PopUpMainCharacterEquipmentInfo;
class PopUpMainCharacterEquipmentMix;
class PopUpMainCharacterEtcItemInfo;
class PopupBattlePass;
class PopupDailyAttendance;
class PopupSupplyTimerReward;
class SC_Equipment;
class SC_EquipmentItem;
class SC_EtcItem;

class UIManagerMainCharacter : public engine::Component {
  public:
    static constexpr std::string_view OBJECT_NAME = "UIManager (Main Character)";

    // The screen on its scene object, or null while the scene has none.
    static UIManagerMainCharacter* Ins();
    DB_PlayerGameData& dbPlayer();

    // Hooks the divider to the inventory grid's layouts and drops the design-time tool.
    void Awake() override;

    // ---- Lobby popups other screens open (each may be absent) ---------------------
    engine::Ref<PopUpMainCharacterEquipmentInfo> popUpMainCharacterEquipmentInfo;  // equipment info
    engine::Ref<PopUpMainCharacterEtcItemInfo> popUpMainCharacterEtcItemInfo;      // goods info
    engine::Ref<PopUpAcheiveItem> popUpAcheiveItemList;                            // the acquired-items popup
    engine::Ref<PopUpMainActionPoint> popUpMainActionPoint;         // the action-point purchase popup
    engine::Ref<PopUpMainCharacterEquipmentMix> popupEquipmentMix;  // the fusion panel
    engine::Ref<PopupDailyAttendance> popupDailyAttendance;
    engine::Ref<PopupBattlePass> popupBattlePass;
    engine::Ref<PopUpADFree> popupADFree;
    engine::Ref<PopupSupplyTimerReward> popupSupplyTimerReward;  // the idle supply popup
    engine::Ref<engine::GameObject> Obj_CreateItem;              // a design-time tool, gone at once

    // ---- Talent panel ----------------------------------------------------------------
    // The ten talent cells in talent-kind order, assigned in the scene.
    std::vector<engine::Ref<SC_Talent_Slot>> talentSlot;
    int32_t needUpgradeCoin = 0;   // price of the next talent, or one of DB_Talent's markers
    bool isTalentUpgrade = false;  // set by the upgrade button while an upgrade runs
    // The upgrade button: with no upgrade under way and the coins for the price, it
    // sets isTalentUpgrade and learns the next talent, from the fifth on only once
    // the server's talent check has accepted it.
    void PressTalentUpgrade();
    // The supply button's reward mark, assigned in the scene; may be absent.
    engine::Ref<engine::GameObject> Obj_Talent_Supply_Time_Reward_Mark;
    // Refreshes the talent panel: for now only the price of the next talent, from the
    // profile's talent total and account level.
    void Init_Talent();
    int32_t initTalentCount = 0;  // how often the panel was refreshed

    // ---- Equipment slots -----------------------------------------------------------
    // The eight slot cells: Equip_Ring_1 is the left ring, Equip_Ring_2 the right.
    engine::Ref<SC_Equipment> Equip_Weapon;
    engine::Ref<SC_Equipment> Equip_Armor;
    engine::Ref<SC_Equipment> Equip_Ring_1;
    engine::Ref<SC_Equipment> Equip_Ring_2;
    engine::Ref<SC_Equipment> Equip_Helmet;
    engine::Ref<SC_Equipment> Equip_Bracelet;
    engine::Ref<SC_Equipment> Equip_Necklace;
    engine::Ref<SC_Equipment> Equip_SubWeapon;
    // Each slot's upgrade mark, in the slots' order (Ring_0 is the left ring's).
    engine::Ref<engine::GameObject> Obj_Euipqment_Weapon_Upgrade_Mark;
    engine::Ref<engine::GameObject> Obj_Euipqment_Armor_Upgrade_Mark;
    engine::Ref<engine::GameObject> Obj_Euipqment_Ring_0_Upgrade_Mark;
    engine::Ref<engine::GameObject> Obj_Euipqment_Ring_1_Upgrade_Mark;
    engine::Ref<engine::GameObject> Obj_Euipqment_Helmet_Upgrade_Mark;
    engine::Ref<engine::GameObject> Obj_Euipqment_Bracelet_Upgrade_Mark;
    engine::Ref<engine::GameObject> Obj_Euipqment_Necklace_Upgrade_Mark;
    engine::Ref<engine::GameObject> Obj_Euipqment_Sub_Weapon_Upgrade_Mark;

    // Puts the item into the slot of its kind with the state EQUIPED, a ring into
    // Equip_Ring_1 for EQUIPED_LEFT and Equip_Ring_2 for EQUIPED_RIGHT and into no
    // slot for any other value; the slot first releases what it shows (back to the
    // inventory). Another kind or a missing slot changes nothing. The caller saves.
    void EquipmentItemEquip(std::shared_ptr<SC_EquipmentItem> _equipmentItem, int32_t equipType);
    // Empties the slot that shows the item (for a ring the left slot when it holds
    // this very item, else the right one).
    void EquipmentItemUnEquip(const std::shared_ptr<SC_EquipmentItem>& _equipmentItem);
    // The eight marks: a slot shows its mark when its item is below the grade's
    // highest level and the scrolls of its kind pay the next level (gold is not
    // asked). True when one is shown. Every equipment cell asks when it shows.
    bool IsEquipmentItemUpgrade();
    // The slot cells the scene has for a kind: both ring slots for a ring.
    std::vector<SC_Equipment*> SlotCellsOfKind(int32_t kind);

    // ---- Inventory -----------------------------------------------------------------
    engine::Ref<engine::UIGrid> Grid_Character_Inventory;  // six to a row, ordered by name
    engine::Ref<engine::GameObject> Obj_Character_Inventory_SplitLine;
    int32_t iTotalCntInInventory = 0;  // unworn items shown in the grid
    engine::Ref<engine::GameObject> mixAbleQuestionMark;
    bool isMix = false;  // three copies of one item are owned: the fusion mark shows
    engine::Ref<engine::UILabel> Label_User_Item_Sort;
    engine::Ref<engine::UILabel> Label_User_MainCharacter_Stat_Attack;
    engine::Ref<engine::UILabel> Label_User_MainCharacter_Stat_HP;
    std::string sb;  // scratch text

    // Counts copies (for the fusion mark), names every cell by the sort's key,
    // shows the unworn ones only (each showing refills it), then lays the grid out.
    void ViewInventoryEquipmentItemEuqip();
    // Puts the divider under the last row of six (rows are 100 apart).
    void RepositionGridUnderSplit();
    // The sort button: by slot <-> by rarity, stored in the profile.
    void Press_Item_Sort_Change();
    // The sort's name and the hero's attack and maximum HP (truncated).
    void UIManagerMainCharacterItem_LC();

    // The sort keys, as cell names: the grid orders its children by name.
    static std::string SortKey(int32_t sortType, int32_t kind, int32_t grade, int32_t code, int32_t level);
    // The count table's column of an item: its catalogue number within the kind.
    static int32_t CatalogueColumn(int32_t kind, int32_t grade, int32_t code);

    // ---- Goods ---------------------------------------------------------------------
    engine::Ref<engine::UIGrid> Grid_Character_Scroll;
    engine::Ref<SC_EtcItem> EtcItem_Scroll_Weapon, EtcItem_Scroll_Armor, EtcItem_Scroll_Ring,
        EtcItem_Scroll_Helmet, EtcItem_Scroll_Bracelet, EtcItem_Scroll_Necklace, EtcItem_Scroll_Sub_Weapon;
    engine::Ref<SC_EtcItem> EtcItem_ResurrctionKit;
    engine::Ref<SC_EtcItem> EtcItem_SilverKey, EtcItem_GoldKey;
    engine::Ref<SC_EtcItem> EtcItem_Scroll_Piece, EtcItem_SilverKeyPiece, EtcItem_GemPiece;
    // The profile's count setters call these: every good of the group whose count is
    // above 0 gets its cell (made at the first need, under Grid_Character_Scroll)
    // filled with the count. A count back at 0 leaves its cell as it was.
    void EtcItem_Scroll();
    void EtcItem_Key();
    void EtcItem_ResurrectionKit();
    void EtcPiece();

    // ---- Left button column ----------------------------------------------------------
    engine::Ref<engine::UIGrid> Grid_LeftButton;
    engine::Ref<engine::GameObject> Obj_FirstBuyReward, Obj_FirstBuyReward_Mark;
    engine::Ref<engine::GameObject> Obj_PopupFirstBuyReward;
    engine::Ref<engine::GameObject> Obj_Daily_Attendance_Check_Btn, Obj_Daily_Attendance_Check_Btn_Mark;
    engine::Ref<engine::GameObject> Obj_PopUpADFree_Btn, Obj_ADFree_Mark;
    engine::Ref<engine::GameObject> Obj_NewCharacterSkinMark;           // always hidden
    engine::Ref<engine::GameObject> Obj_Shot_Mark, Obj_Character_Mark;  // no code switches them

    // With the server clock connected: the first-purchase button until its reward
    // is taken (marked once a cash purchase was made), the attendance button until
    // the seventh claim (marked when nothing was claimed or a day has passed since
    // the last claim), the ad-free button until it is bought (marked until its
    // popup was seen), and the Dungeon panel rebuilt. Otherwise the first-purchase
    // and attendance buttons are hidden and the ad-free button stays as it was.
    // Then the upgrade marks and the column's layout.
    void InitLeftButton();
    // The attendance popup, or NETWORK_ERROR_RETRY for 3 s while disconnected.
    void Show_Daily_Attendance_Check();
    // Opens or closes the first-purchase popup.
    void Show_FirstBuyReward();

    // ---- Skin view and hero figure ----------------------------------------------------
    enum class Panel_Character_State : int32_t {
        NON = -1,
        PANEL_CHARACTER_EQUIPMENT = 0,
        PANEL_CHARACTER_SKIN = 1
    };
    Panel_Character_State panelState = Panel_Character_State::PANEL_CHARACTER_EQUIPMENT;
    Panel_Character_State beforePanelState = Panel_Character_State::NON;
    engine::Ref<engine::GameObject> Obj_Character;  // the equipment view
    engine::Ref<engine::GameObject> Obj_Skin;       // the skin view
    engine::Ref<engine::GameObject> Trs_Character;  // the hero figure
    // The sliding parts of each view (at most four): the i-th leaves toward
    // targetMovePos[i] and comes in from there.
    std::vector<engine::Ref<engine::GameObject>> Trs_Character_UI;
    std::vector<engine::Ref<engine::GameObject>> Trs_Skin_UI;
    engine::Vec3 characterSkinPos{-155, 0, 0};  // the figure's place in the skin view
    std::vector<engine::Vec3> targetMovePos{{-720, 0, 0}, {720, 0, 0}, {0, 2000, 0}, {0, -2000, 0}};
    engine::Ref<engine::SkeletonAnimation> skeletonAnimInventoryCharacter;

    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr std::string_view IDLE_WITHOUT_WEAPON = "gauntlet_idle";

    // The skin button: the skin bar in place of the tab bar, then the slide.
    void UIManagerSkin();
    // Back to the equipment view: the tab bar in place of the skin bar, then the slide.
    void UIManagerSkinBack();
    // The slide of 0.3 s behind a touch block that the first incoming part to
    // arrive releases; the outgoing view goes off when its part has left.
    void UICharacterState();
    // The hero figure's looping idle clip for the weapon slot's weapon kind.
    void SetInventoryIdleAnimation();
    static std::string_view IdleAnimationOf(int32_t weaponType);

  private:
    engine::Ref<DB_PlayerGameData> dbPlayer_;
    // Slot cells and marks in the order weapon, armor, left ring, right ring,
    // helmet, bracelet, necklace, sub-weapon.
    std::array<engine::Ref<SC_Equipment>*, 8> slots();
    std::array<engine::Ref<engine::GameObject>*, 8> upgradeMarks();
    // The one slot of a kind other than the ring; null for a ring or another kind.
    engine::Ref<SC_Equipment>* slotOfKind(int32_t kind);
};
