#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"

void UIManagerMainCharacter::EquipmentItemEquip(std::shared_ptr<SC_EquipmentItem> _equipmentItem,
                                                int32_t equipType) {
    if (!_equipmentItem) return;
    using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;
    engine::Ref<SC_Equipment>* slot = nullptr;
    int32_t state = DB_Item::EQUIPED;
    switch (static_cast<Kind>(_equipmentItem->iItemType)) {
        case Kind::WEAPON:
            slot = &Equip_Weapon;
            break;
        case Kind::ARMOR:
            slot = &Equip_Armor;
            break;
        case Kind::HELMET:
            slot = &Equip_Helmet;
            break;
        case Kind::BRACELET:
            slot = &Equip_Bracelet;
            break;
        case Kind::NECKLACE:
            slot = &Equip_Necklace;
            break;
        case Kind::SUB_WEAPON:
            slot = &Equip_SubWeapon;
            break;
        case Kind::RING:
            if (equipType == DB_Item::EQUIPED_LEFT) slot = &Equip_Ring_1;
            if (equipType == DB_Item::EQUIPED_RIGHT) slot = &Equip_Ring_2;
            state = equipType;
            break;
    }
    if (!slot || !*slot) return;
    (*slot)->UnEquip();
    (*slot)->Equip(std::move(_equipmentItem), state);
}

bool UIManagerMainCharacter::IsEquipmentItemUpgrade() {
    ++upgradeMarkPasses;
    return false;
}

void UIManagerMainCharacter::ViewInventoryEquipmentItemEuqip() {
    ++inventoryViewRebuilds;
}

void UIManagerMainCharacter::UIManagerMainCharacterItem_LC() {
    ++itemTextRefreshes;
}
