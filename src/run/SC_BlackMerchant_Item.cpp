#include "run/SC_BlackMerchant_Item.h"

#include <vector>

#include "catalogue/ItemBase.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

// The goods a stack offer can carry: resurrection kits and the seven upgrade scrolls.
bool IsStockedGood(int32_t code) {
    return code == DB_Item::ITEM_TYPE_RESURRECTION_KIT ||
           (code >= DB_Item::ITEM_TYPE_SCROLL_WEAPON && code <= DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON);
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

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    std::vector<AcheiveItem> items;
    std::vector<std::shared_ptr<SC_EquipmentItem>> equipment;
    if (IsEquipmentOffer()) {
        profile.AddEquipmentItemFromGetting(*equipmentItem);
        equipment.push_back(equipmentItem);
    } else if (IsEtcOffer() && IsStockedGood(etcItem->itemID)) {
        items.emplace_back(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, etcItem->itemID, etcItemCount);
        // The catalogue's grant adds the count; the popup below shows it.
        DB_Item::Acheive_Completed(items, false, false, false);
    }

    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    if (PopUpAcheiveItem* acquired = character ? character->popUpAcheiveItemList.get() : nullptr)
        acquired->ShowPopUp(items, equipment, true, false, false);
    profile.SavePlayingData(true);
}
