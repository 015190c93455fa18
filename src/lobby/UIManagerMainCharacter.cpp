#include "lobby/UIManagerMainCharacter.h"

#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/PopUpMainActionPoint.h"
#include "lobby/PopUpMainCharacterEquipmentInfo.h"
#include "lobby/PopUpMainCharacterEquipmentMix.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMain.h"
#include "platform/PopUpADFree.h"
#include "shop/PopupBattlePass.h"

namespace {

using Screen = UIManagerMainCharacter;

const auto kScreenData =
    engine::data::ComponentClass<Screen>("UIManagerMainCharacter")
        .field("popUpMainCharacterEquipmentInfo", &Screen::popUpMainCharacterEquipmentInfo)
        .field("popUpMainCharacterEtcItemInfo", &Screen::popUpMainCharacterEtcItemInfo)
        .field("popUpAcheiveItemList", &Screen::popUpAcheiveItemList)
        .field("popUpMainActionPoint", &Screen::popUpMainActionPoint)
        .field("popupEquipmentMix", &Screen::popupEquipmentMix)
        .field("popupBattlePass", &Screen::popupBattlePass)
        .field("popupADFree", &Screen::popupADFree)
        .field("Obj_ADFree_Mark", &Screen::Obj_ADFree_Mark)
        .field("Grid_Character_Inventory", &Screen::Grid_Character_Inventory)
        .field("Equip_Weapon", &Screen::Equip_Weapon)
        .field("Equip_Armor", &Screen::Equip_Armor)
        .field("Equip_Ring_1", &Screen::Equip_Ring_1)
        .field("Equip_Ring_2", &Screen::Equip_Ring_2)
        .field("Equip_Helmet", &Screen::Equip_Helmet)
        .field("Equip_Bracelet", &Screen::Equip_Bracelet)
        .field("Equip_Necklace", &Screen::Equip_Necklace)
        .field("Equip_SubWeapon", &Screen::Equip_SubWeapon)
        .field("Obj_Character", &Screen::Obj_Character)
        .field("Obj_Skin", &Screen::Obj_Skin)
        .handler("UIManagerSkinBack", &Screen::UIManagerSkinBack);

}  // namespace

UIManagerMainCharacter* UIManagerMainCharacter::Ins() {
    engine::GameObject* host = engine::Scene::current().FindByPath(OBJECT_NAME);
    return host ? host->GetComponent<UIManagerMainCharacter>() : nullptr;
}

void UIManagerMainCharacter::UIManagerSkinBack() {
    if (UIManagerMain* lobby = UIManagerMain::Ins()) {
        if (lobby->Panel_Bot_UI) lobby->Panel_Bot_UI->SetActive(true);
        if (lobby->Panel_SkinBot_UI) lobby->Panel_SkinBot_UI->SetActive(false);
    }
    beforePanelState = Panel_Character_State::PANEL_CHARACTER_SKIN;
    panelState = Panel_Character_State::PANEL_CHARACTER_EQUIPMENT;
    if (Obj_Character) Obj_Character->SetActive(true);
    if (Obj_Skin) Obj_Skin->SetActive(false);
}

void UIManagerMainCharacter::SetInventoryIdleAnimation() {
    ++idleAnimationRefreshes;
}

void UIManagerMainCharacter::Show_Daily_Attendance_Check() {
    ++attendanceChecks;
}

void UIManagerMainCharacter::EtcItem_Scroll() {
    ++etcItemScrollRebuilds;
}

void UIManagerMainCharacter::EtcItem_Key() {
    ++etcItemKeyRebuilds;
}

void UIManagerMainCharacter::EtcItem_ResurrectionKit() {
    ++etcItemResurrectionKitRebuilds;
}

void UIManagerMainCharacter::EtcPiece() {
    ++etcPieceRebuilds;
}

void UIManagerMainCharacter::Init_Talent() {
    ++initTalentCount;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    needUpgradeCoin =
        DB_Talent::TALENT_UPGRADE_PRICE(profile.getUserTalentNextTotalLevel(), profile.getUserLevel());
}
