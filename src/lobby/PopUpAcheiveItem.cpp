#include "lobby/PopUpAcheiveItem.h"

#include <algorithm>

#include "catalogue/DB_Item.h"
#include "core/TD.h"
#include "engine/GameObject.h"

bool PopUpAcheiveItem::HasGoodsCell(int32_t itemCode) {
    switch (itemCode) {
        case DB_Item::ITEM_TYPE_COIN:
        case DB_Item::ITEM_TYPE_GEM:
        case DB_Item::ITEM_TYPE_GEM_PIECE:
        case DB_Item::ITEM_TYPE_RESURRECTION_KIT:
        case DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE:
        case DB_Item::ITEM_TYPE_ACTIONPOINT:
        case DB_Item::ITEM_TYPE_SILVER_KEY:
        case DB_Item::ITEM_TYPE_SILVER_KEY_PIECE:
        case DB_Item::ITEM_TYPE_GOLD_KEY:
        case DB_Item::ITEM_TYPE_TARGET_RANDOM_SCROLL:
            return true;
        default:
            return itemCode >= DB_Item::ITEM_TYPE_SCROLL_WEAPON &&
                   itemCode <= DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON;
    }
}

void PopUpAcheiveItem::ShowPopUp(
    const std::vector<AcheiveItem>& acheiveItemList,
    const std::vector<std::shared_ptr<SC_EquipmentItem>>& acheiveEquipmentItemList, bool popUpActive,
    bool isTouch, bool isCashItem) {
    thankYouShown = false;
    thankYouLabel = TD::Ins().THANK_YOU;
    if (acheiveItemList.empty() && acheiveEquipmentItemList.empty()) return;

    gameObject().SetActive(popUpActive);
    title = TD::Ins().GAIN;
    const int32_t n = static_cast<int32_t>(acheiveItemList.size());
    backgroundWidth = static_cast<float>(std::clamp(160 * n + 160, 320, 1000));
    backgroundHeight = static_cast<float>(std::clamp(((n - 1) / 6) * 160 + 320, 320, 640));
    cellsTouchable = isTouch;

    cells.clear();
    for (const AcheiveItem& item : acheiveItemList) {
        if (item.acheiveItemSubType == DB_Item::ITEM_TYPE_ALL_SCROLL) {
            for (int32_t scroll = DB_Item::ITEM_TYPE_SCROLL_WEAPON;
                 scroll <= DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON; ++scroll)
                cells.push_back(Cell{scroll, item.value, nullptr, isCashItem});
        } else if (HasGoodsCell(item.acheiveItemSubType)) {
            cells.push_back(Cell{item.acheiveItemSubType, item.value, nullptr, isCashItem});
        }
    }
    for (const std::shared_ptr<SC_EquipmentItem>& equipment : acheiveEquipmentItemList)
        cells.push_back(Cell{0, 0, equipment, false});
    ++layouts;
}
