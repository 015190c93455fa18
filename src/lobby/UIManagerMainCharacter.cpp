/*
 * Registers the character tab with the engine's component data, finds its instance in the current
 * scene and sets up its first hooks. Ins looks the screen up by object name and caches it for the
 * frequent callers. Awake ties the divider's placement to the inventory grid's layout passes and
 * removes the design-time object. Init_Talent takes the profile through dbPlayer and keeps the
 * next talent's price in needUpgradeCoin.
 */
#include "lobby/UIManagerMainCharacter.h"

#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/PopUpMainActionPoint.h"
#include "lobby/PopUpMainCharacterEquipmentInfo.h"
#include "lobby/PopUpMainCharacterEquipmentMix.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_EtcItem.h"
#include "platform/PopUpADFree.h"
#include "shop/PopupBattlePass.h"
#include "shop/PopupDailyAttendance.h"
#include "shop/PopupSupplyTimerReward.h"

namespace {

using Screen = UIManagerMainCharacter;

// Built by static initialisation, with no explicit call. Passing Ins as the scene instance lets
// handlers reach the screen without a reference to it. The keys are strings and keep spellings
// such as "Obj_Euipqment" whatever the members are called, so a change to a key has to be matched
// wherever that key is used.
const auto kScreenData =
    engine::data::ComponentClass<Screen>("UIManagerMainCharacter")
        .sceneInstance(&Screen::Ins)
        // Popups
        .field("popUpMainCharacterEquipmentInfo", &Screen::popUpMainCharacterEquipmentInfo)
        .field("popUpMainCharacterEtcItemInfo", &Screen::popUpMainCharacterEtcItemInfo)
        .field("popUpAcheiveItemList", &Screen::popUpAcheiveItemList)
        .field("popUpMainActionPoint", &Screen::popUpMainActionPoint)
        .field("popupEquipmentMix", &Screen::popupEquipmentMix)
        .field("popupDailyAttendance", &Screen::popupDailyAttendance)
        .field("popupBattlePass", &Screen::popupBattlePass)
        .field("popupADFree", &Screen::popupADFree)
        .field("popupSupplyTimerReward", &Screen::popupSupplyTimerReward)
        .field("Obj_CreateItem", &Screen::Obj_CreateItem)
        .field("Obj_Talent_Supply_Time_Reward_Mark", &Screen::Obj_Talent_Supply_Time_Reward_Mark)
        // Slots and their marks
        .field("Equip_Weapon", &Screen::Equip_Weapon)
        .field("Equip_Armor", &Screen::Equip_Armor)
        .field("Equip_Ring_1", &Screen::Equip_Ring_1)
        .field("Equip_Ring_2", &Screen::Equip_Ring_2)
        .field("Equip_Helmet", &Screen::Equip_Helmet)
        .field("Equip_Bracelet", &Screen::Equip_Bracelet)
        .field("Equip_Necklace", &Screen::Equip_Necklace)
        .field("Equip_SubWeapon", &Screen::Equip_SubWeapon)
        .field("Obj_Euipqment_Weapon_Upgrade_Mark", &Screen::Obj_Euipqment_Weapon_Upgrade_Mark)
        .field("Obj_Euipqment_Armor_Upgrade_Mark", &Screen::Obj_Euipqment_Armor_Upgrade_Mark)
        .field("Obj_Euipqment_Ring_0_Upgrade_Mark", &Screen::Obj_Euipqment_Ring_0_Upgrade_Mark)
        .field("Obj_Euipqment_Ring_1_Upgrade_Mark", &Screen::Obj_Euipqment_Ring_1_Upgrade_Mark)
        .field("Obj_Euipqment_Helmet_Upgrade_Mark", &Screen::Obj_Euipqment_Helmet_Upgrade_Mark)
        .field("Obj_Euipqment_Bracelet_Upgrade_Mark", &Screen::Obj_Euipqment_Bracelet_Upgrade_Mark)
        .field("Obj_Euipqment_Necklace_Upgrade_Mark", &Screen::Obj_Euipqment_Necklace_Upgrade_Mark)
        .field("Obj_Euipqment_Sub_Weapon_Upgrade_Mark", &Screen::Obj_Euipqment_Sub_Weapon_Upgrade_Mark)
        // Inventory, stats and goods
        .field("Grid_Character_Inventory", &Screen::Grid_Character_Inventory)
        .field("Obj_Character_Inventory_SplitLine", &Screen::Obj_Character_Inventory_SplitLine)
        .field("mixAbleQuestionMark", &Screen::mixAbleQuestionMark)
        .field("Label_User_Item_Sort", &Screen::Label_User_Item_Sort)
        .field("Label_User_MainCharacter_Stat_Attack", &Screen::Label_User_MainCharacter_Stat_Attack)
        .field("Label_User_MainCharacter_Stat_HP", &Screen::Label_User_MainCharacter_Stat_HP)
        .field("Grid_Character_Scroll", &Screen::Grid_Character_Scroll)
        // Left button column
        .field("Grid_LeftButton", &Screen::Grid_LeftButton)
        .field("Obj_FirstBuyReward", &Screen::Obj_FirstBuyReward)
        .field("Obj_FirstBuyReward_Mark", &Screen::Obj_FirstBuyReward_Mark)
        .field("Obj_PopupFirstBuyReward", &Screen::Obj_PopupFirstBuyReward)
        .field("Obj_Daily_Attendance_Check_Btn", &Screen::Obj_Daily_Attendance_Check_Btn)
        .field("Obj_Daily_Attendance_Check_Btn_Mark", &Screen::Obj_Daily_Attendance_Check_Btn_Mark)
        .field("Obj_PopUpADFree_Btn", &Screen::Obj_PopUpADFree_Btn)
        .field("Obj_ADFree_Mark", &Screen::Obj_ADFree_Mark)
        .field("Obj_NewCharacterSkinMark", &Screen::Obj_NewCharacterSkinMark)
        .field("Obj_Shot_Mark", &Screen::Obj_Shot_Mark)
        .field("Obj_Character_Mark", &Screen::Obj_Character_Mark)
        // Views, slide and hero figure
        .field("Obj_Character", &Screen::Obj_Character)
        .field("Obj_Skin", &Screen::Obj_Skin)
        .field("Trs_Character", &Screen::Trs_Character)
        .field("Trs_Character_UI", &Screen::Trs_Character_UI)
        .field("Trs_Skin_UI", &Screen::Trs_Skin_UI)
        .field("characterSkinPos", &Screen::characterSkinPos)
        .field("targetMovePos", &Screen::targetMovePos)
        .field("skeletonAnimInventoryCharacter", &Screen::skeletonAnimInventoryCharacter)
        .handler("Press_Item_Sort_Change", &Screen::Press_Item_Sort_Change)
        .handler("Show_Daily_Attendance_Check", &Screen::Show_Daily_Attendance_Check)
        .handler("Show_FirstBuyReward", &Screen::Show_FirstBuyReward)
        .handler("UIManagerSkin", &Screen::UIManagerSkin)
        .handler("UIManagerSkinBack", &Screen::UIManagerSkinBack);

}  // namespace

// Returns null when the scene has no object of that name or the object lacks this component, so
// callers must test the result.
UIManagerMainCharacter* UIManagerMainCharacter::Ins() {
    // Every inventory cell asks on each showing, so the answer is kept while its
    // object lives; a new scene finds its own.
    static engine::Ref<UIManagerMainCharacter> cached;
    // Both tests are needed: a reference can still yield an object that is already marked
    // destroyed, and handing that out would leave callers working on the old scene's screen.
    if (UIManagerMainCharacter* screen = cached.get(); screen && !screen->isDestroyed()) return screen;
    // The lookup goes by OBJECT_NAME, so the scene object's name and that constant have to change
    // together.
    engine::GameObject* host = engine::Scene::current().FindByPath(OBJECT_NAME);
    // A failed search stores null, which the test above never accepts, so the next call searches
    // again. A call made before the screen exists therefore does not block later ones.
    cached = host ? host->GetComponent<UIManagerMainCharacter>() : nullptr;
    return cached.get();
}

// Fetches the profile on the first use and keeps it for later calls. It returns a reference, so
// there is no null for callers to test.
DB_PlayerGameData& UIManagerMainCharacter::dbPlayer() {
    if (!dbPlayer_) dbPlayer_ = &DB_PlayerGameData::Ins();
    return *dbPlayer_;
}

// Appends a callback without looking for an earlier one, so it relies on running once per screen;
// a second run would place the divider twice per layout.
void UIManagerMainCharacter::Awake() {
    // The callback captures a reference object and not a bare this, because the grid holds it and
    // may outlive the screen.
    if (Grid_Character_Inventory)
        Grid_Character_Inventory->onReposition.push_back([self = engine::Ref<UIManagerMainCharacter>(this)] {
            // Tested at every call: once the screen is gone, a layout of the grid does nothing
            // here. While it lives, the divider follows each layout, so code that refills the grid
            // need not move it separately.
            if (UIManagerMainCharacter* screen = self.get()) screen->RepositionGridUnderSplit();
        });
    // The reference may be empty, in which case there is nothing to remove.
    if (Obj_CreateItem) scene().Destroy(Obj_CreateItem.get());
}

// needUpgradeCoin is a snapshot of the profile's talent total and account level at this moment.
// After either changes, this must run again or the old price stays in place.
void UIManagerMainCharacter::Init_Talent() {
    // Counts every call, whether or not the price comes out different.
    ++initTalentCount;
    DB_PlayerGameData& profile = dbPlayer();
    // The result can be one of DB_Talent's markers instead of an amount, so check for those before
    // comparing it with the player's coins.
    needUpgradeCoin =
        DB_Talent::TALENT_UPGRADE_PRICE(profile.getUserTalentNextTotalLevel(), profile.getUserLevel());
}
