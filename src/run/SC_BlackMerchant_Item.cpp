#include "run/SC_BlackMerchant_Item.h"

#include <vector>

#include "catalogue/ItemBase.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

using Profile = DB_PlayerGameData;

// The plus setter of each good a stack offer can carry; null for any other.
void (Profile::*PlusOf(int32_t code))(int32_t) {
    switch (code) {
        case DB_Item::ITEM_TYPE_RESURRECTION_KIT:
            return &Profile::plusResurectionKit;
        case DB_Item::ITEM_TYPE_SCROLL_WEAPON:
            return &Profile::plusUser_Scroll_Weapon;
        case DB_Item::ITEM_TYPE_SCROLL_ARMOR:
            return &Profile::plusUser_Scroll_Armor;
        case DB_Item::ITEM_TYPE_SCROLL_RING:
            return &Profile::plusUser_Scroll_Ring;
        case DB_Item::ITEM_TYPE_SCROLL_HELMET:
            return &Profile::plusUser_Scroll_Helmet;
        case DB_Item::ITEM_TYPE_SCROLL_BRACELET:
            return &Profile::plusUser_Scroll_Bracelet;
        case DB_Item::ITEM_TYPE_SCROLL_NECKLACE:
            return &Profile::plusUser_Scroll_Necklace;
        case DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON:
            return &Profile::plusUser_Scroll_Sub_Weapon;
        default:
            return nullptr;
    }
}

}  // namespace

bool SC_BlackMerchant_Item::IsEquipmentOffer() const {
    return equipmentItem && equipmentItem->iItemType != 0;
}

bool SC_BlackMerchant_Item::IsEtcOffer() const {
    return etcItem && etcItem->itemID != 0;
}

void SC_BlackMerchant_Item::Purchased() {
    if (isPurchased) return;
    isPurchased = true;

    Profile& profile = Profile::Ins();
    std::vector<AcheiveItem> items;
    std::vector<std::shared_ptr<SC_EquipmentItem>> equipment;
    if (IsEquipmentOffer()) {
        profile.AddEquipmentItemFromGetting(*equipmentItem);
        equipment.push_back(equipmentItem);
    } else if (IsEtcOffer()) {
        if (auto plus = PlusOf(etcItem->itemID)) {
            (profile.*plus)(etcItemCount);
            items.emplace_back(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, etcItem->itemID, etcItemCount);
        }
    }

    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    if (PopUpAcheiveItem* acquired = character ? character->popUpAcheiveItemList.get() : nullptr)
        acquired->ShowPopUp(items, equipment, true, false, false);
    profile.SavePlayingData(true);
}
