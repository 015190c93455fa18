/*
 * Crosses the names over: the item code lands in the mirror's acheiveItemType.
 */
#include "core/AcheiveItem.h"

AcheiveItem_Json AcheiveItem::ToJson() const {
    AcheiveItem_Json mirror;
    mirror.ItemType = acheiveItemType;
    mirror.acheiveItemType = acheiveItemSubType;
    mirror.value = value;
    return mirror;
}
