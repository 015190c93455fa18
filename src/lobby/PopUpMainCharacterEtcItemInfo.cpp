#include "lobby/PopUpMainCharacterEtcItemInfo.h"

#include "catalogue/ItemBase.h"
#include "engine/GameObject.h"

void PopUpMainCharacterEtcItemInfo::ShowPopUp(std::shared_ptr<ItemSystem::ItemBase> _itemEtc,
                                              int32_t _itemCount) {
    itemEtc = std::move(_itemEtc);
    itemCount = _itemCount;
    if (!itemEtc) return;
    gameObject().SetActive(true);
}
