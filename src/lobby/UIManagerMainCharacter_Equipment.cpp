// The eight equipment slots: equipping, the release the fusion uses, and the
// upgrade marks.
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;
using Profile = DB_PlayerGameData;

// The scrolls that pay each slot's level-up, in the slots' order (both ring
// slots read the ring scrolls).
constexpr int32_t (Profile::*kSlotScrolls[8])() = {
    &Profile::getUser_Scroll_Weapon,   &Profile::getUser_Scroll_Armor,      &Profile::getUser_Scroll_Ring,
    &Profile::getUser_Scroll_Ring,     &Profile::getUser_Scroll_Helmet,     &Profile::getUser_Scroll_Bracelet,
    &Profile::getUser_Scroll_Necklace, &Profile::getUser_Scroll_Sub_Weapon,
};

// An item whose grade has no entry in the table counts as not upgradable. The negative test has to
// come before the cast to size_t, which would turn -1 into a huge index. An item standing exactly
// at its grade's maximum level is no longer below it.
bool BelowGradeMaximum(const SC_EquipmentItem& item) {
    const auto& maximum = DB_Item::GRADE_MAX_LEVEL;
    if (item.iItemGrade < 0 || item.iItemGrade >= static_cast<int32_t>(maximum.size())) return false;
    return item.iItemLevel < maximum[static_cast<size_t>(item.iItemGrade)];
}

}  // namespace

// The order is fixed: index i here, in upgradeMarks() and in kSlotScrolls means the same slot.
// IsEquipmentItemUpgrade walks the three side by side, so a slot moved in one must move in all.
// The pointers lead to the screen's own fields, which may still be empty.
std::array<engine::Ref<SC_Equipment>*, 8> UIManagerMainCharacter::slots() {
    return {&Equip_Weapon, &Equip_Armor,    &Equip_Ring_1,   &Equip_Ring_2,
            &Equip_Helmet, &Equip_Bracelet, &Equip_Necklace, &Equip_SubWeapon};
}

std::array<engine::Ref<engine::GameObject>*, 8> UIManagerMainCharacter::upgradeMarks() {
    return {&Obj_Euipqment_Weapon_Upgrade_Mark,   &Obj_Euipqment_Armor_Upgrade_Mark,
            &Obj_Euipqment_Ring_0_Upgrade_Mark,   &Obj_Euipqment_Ring_1_Upgrade_Mark,
            &Obj_Euipqment_Helmet_Upgrade_Mark,   &Obj_Euipqment_Bracelet_Upgrade_Mark,
            &Obj_Euipqment_Necklace_Upgrade_Mark, &Obj_Euipqment_Sub_Weapon_Upgrade_Mark};
}

// Gives the one slot a kind belongs to, or null. Rings have two slots, so a kind alone cannot pick
// one; callers settle rings themselves and read null as no slot.
engine::Ref<SC_Equipment>* UIManagerMainCharacter::slotOfKind(int32_t kind) {
    switch (static_cast<Kind>(kind)) {
        case Kind::WEAPON:
            return &Equip_Weapon;
        case Kind::ARMOR:
            return &Equip_Armor;
        case Kind::HELMET:
            return &Equip_Helmet;
        case Kind::BRACELET:
            return &Equip_Bracelet;
        case Kind::NECKLACE:
            return &Equip_Necklace;
        case Kind::SUB_WEAPON:
            return &Equip_SubWeapon;
        case Kind::RING:
            break;
    }
    return nullptr;
}

// Collects only slots that have a cell, so the result holds up to two cells for rings, up to one
// for other kinds, and none for an unknown kind.
std::vector<SC_Equipment*> UIManagerMainCharacter::SlotCellsOfKind(int32_t kind) {
    std::vector<SC_Equipment*> cells;
    const auto add = [&cells](const engine::Ref<SC_Equipment>& slot) {
        if (slot) cells.push_back(slot.get());
    };
    if (kind == static_cast<int32_t>(Kind::RING)) {
        add(Equip_Ring_1);
        add(Equip_Ring_2);
    } else if (engine::Ref<SC_Equipment>* slot = slotOfKind(kind)) {
        add(*slot);
    }
    return cells;
}

void UIManagerMainCharacter::EquipmentItemEquip(std::shared_ptr<SC_EquipmentItem> _equipmentItem,
                                                int32_t equipType) {
    if (!_equipmentItem) return;
    engine::Ref<SC_Equipment>* slot = slotOfKind(_equipmentItem->iItemType);
    // Other kinds are worn with the plain EQUIPED state; a ring's state also records its side.
    int32_t state = DB_Item::EQUIPED;
    // For a ring, equipType picks the slot and becomes the state: EQUIPED_LEFT leads to
    // Equip_Ring_1. With neither side given, slot stays null and the call ends without changing
    // anything.
    if (_equipmentItem->iItemType == static_cast<int32_t>(Kind::RING)) {
        if (equipType == DB_Item::EQUIPED_LEFT) slot = &Equip_Ring_1;
        if (equipType == DB_Item::EQUIPED_RIGHT) slot = &Equip_Ring_2;
        state = equipType;
    }
    // Two different cases end here: no slot fits the item, or the slot's field holds no cell. Past
    // this point the previous item is released before the new one goes in.
    if (!slot || !*slot) return;
    (*slot)->UnEquip();
    (*slot)->Equip(std::move(_equipmentItem), state);
}

void UIManagerMainCharacter::EquipmentItemUnEquip(const std::shared_ptr<SC_EquipmentItem>& _equipmentItem) {
    if (!_equipmentItem) return;
    engine::Ref<SC_Equipment>* slot = slotOfKind(_equipmentItem->iItemType);
    // Both ring slots hold the same kind, so the identifier of the ring on the left decides which
    // side is released.
    if (_equipmentItem->iItemType == static_cast<int32_t>(Kind::RING)) {
        const SC_EquipmentItem* left = Equip_Ring_1 ? Equip_Ring_1->equipmentItem.get() : nullptr;
        const bool onLeft = left && left->getIdentifier() == _equipmentItem->getIdentifier();
        slot = onLeft ? &Equip_Ring_1 : &Equip_Ring_2;
    }
    if (slot && *slot) (*slot)->UnEquip();
}

bool UIManagerMainCharacter::IsEquipmentItemUpgrade() {
    // All marks go dark first, because the loop below leaves a slot with continue and only ever
    // lights marks.
    const auto marks = upgradeMarks();
    for (engine::Ref<engine::GameObject>* mark : marks)
        if (*mark) (*mark)->SetActive(false);
    bool shown = false;
    const auto cells = slots();
    for (size_t i = 0; i < cells.size(); ++i) {
        const SC_Equipment* cell = cells[i]->get();
        const SC_EquipmentItem* item = cell ? cell->equipmentItem.get() : nullptr;
        if (!item || !BelowGradeMaximum(*item)) continue;
        // The index picks the slot's getter, and the outer brackets are needed because a call
        // binds tighter than the member pointer operator. Holding exactly the needed number of
        // scrolls is enough; coins are not looked at.
        if ((dbPlayer().*kSlotScrolls[i])() < DB_Item::NEED_UPGRADE_RESOUCES_SCROLL(item->iItemLevel))
            continue;
        if (*marks[i]) (*marks[i])->SetActive(true);
        // Counts even when the slot has no mark object, so the result tells whether an upgrade is
        // possible, not whether a mark was lit.
        shown = true;
    }
    return shown;
}
