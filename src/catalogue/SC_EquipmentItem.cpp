/*
 * Builds an equipment item from its 1-based grade and code and attaches a clone of the matching
 * catalogue entry. Copy maps the item's kind to that clone, and the identifier, atlas and icon are
 * read through it. The clone must therefore exist before an identifier can be stored. Without one,
 * reads give 0, null or empty text.
 */
#include "catalogue/SC_EquipmentItem.h"

#include <string>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/TextFormat.h"
#include "engine/ui/UISprite.h"
#include "platform/OS_Support.h"

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

// Turns a kind into the plain number iItemType holds; constexpr lets it serve as a case label.
constexpr int32_t K(Kind kind) {
    return static_cast<int32_t>(kind);
}

// The first entry of the list with the ID, cloned; null when none has it.
template <typename T, typename CloneFn>
std::shared_ptr<T> FirstWithId(const std::vector<std::shared_ptr<T>>& list, int32_t id, CloneFn clone) {
    // Null entries are skipped, and of several entries with the same ID the earliest wins.
    for (const auto& entry : list)
        if (entry && entry->itemID == id) return ((*entry).*clone)();
    return nullptr;
}

// A failed lookup keeps the copy the field already had instead of clearing it.
template <typename T>
void KeepOrReplace(std::shared_ptr<T>& field, std::shared_ptr<T> found) {
    if (found) field = std::move(found);
}

}  // namespace

// Builds the item with identifier 0 first, then overwrites that with a fresh one. The number is
// drawn from the profile even when no catalogue copy exists to store it.
SC_EquipmentItem::SC_EquipmentItem(int32_t EQUIPED, int32_t ITEM_TYPE, int32_t ITEM_GRADE, int32_t ITEM_CODE,
                                   int32_t ITEM_LEVEL)
    : SC_EquipmentItem(EQUIPED, ITEM_TYPE, ITEM_GRADE, ITEM_CODE, ITEM_LEVEL, 0) {
    setIdentifier(DB_PlayerGameData::Ins().IdentifierCreate());
}

SC_EquipmentItem::SC_EquipmentItem(int32_t EQUIPED, int32_t ITEM_TYPE, int32_t ITEM_GRADE, int32_t ITEM_CODE,
                                   int32_t ITEM_LEVEL, int32_t ITEM_IDENTIFIER)
    : iItemEquiped(EQUIPED),
      iItemType(ITEM_TYPE),
      iItemCode(ITEM_CODE - 1),
      iItemGrade(ITEM_GRADE - 1),
      iItemLevel(ITEM_LEVEL) {
    // A grade outside the table has no highest level to lower to; the inventory
    // load skips such records before they get here.
    if (iItemGrade >= 0 && iItemGrade < static_cast<int32_t>(DB_Item::GRADE_MAX_LEVEL.size()) &&
        DB_Item::GRADE_MAX_LEVEL[iItemGrade] < iItemLevel)
        iItemLevel = DB_Item::GRADE_MAX_LEVEL[iItemGrade];
    // Has to run before setIdentifier, because it creates the copy the identifier is written into.
    EqupmentSetting();
    setIdentifier(ITEM_IDENTIFIER);
}

std::shared_ptr<SC_EquipmentItem> SC_EquipmentItem::Clone() const {
    // Adds back the 1 that the constructor subtracts from grade and code. The clone looks its
    // entry up in the catalogue again, so changes made to this item's own copy are not carried
    // over.
    return std::make_shared<SC_EquipmentItem>(iItemEquiped, iItemType, iItemGrade + 1, iItemCode + 1,
                                              iItemLevel);
}

void SC_EquipmentItem::EqupmentSetting() {
    using namespace ItemSystem;
    // Weapon IDs come in blocks of six per grade: code 2 at grade 3 gives 2 + 18 + 1 = 21.
    const int32_t weaponId = iItemCode + iItemGrade * 6 + 1;
    // The other kinds use blocks of four: code 2 at grade 3 gives 2 + 12 + 1 = 15. A code has to
    // stay below 4, since code 4 at grade 0 gives 5, the ID of code 0 at grade 1.
    const int32_t otherId = iItemCode + iItemGrade * 4 + 1;
    switch (iItemType) {
        case K(Kind::WEAPON):
            KeepOrReplace(_equipmentWeapon,
                          FirstWithId(DB_Item::itemWeapons(), weaponId, &ItemWeapon::ItemWeaponClone));
            break;
        case K(Kind::ARMOR):
            KeepOrReplace(_equipmentArmor,
                          FirstWithId(DB_Item::itemArmors(), otherId, &ItemArmor::ItemArmorClone));
            break;
        case K(Kind::RING):
            KeepOrReplace(_equipmentRing,
                          FirstWithId(DB_Item::itemRings(), otherId, &ItemRing::ItemRingClone));
            break;
        case K(Kind::HELMET):
            KeepOrReplace(_equipmentHelmet,
                          FirstWithId(DB_Item::itemHelmet(), otherId, &ItemHelmet::ItemHelmetClone));
            break;
        case K(Kind::BRACELET):
            KeepOrReplace(_equipmentBracelet,
                          FirstWithId(DB_Item::itemBracelets(), otherId, &ItemBracelet::ItemBraceletClone));
            break;
        case K(Kind::NECKLACE):
            KeepOrReplace(_equipmentNecklace,
                          FirstWithId(DB_Item::itemNecklaces(), otherId, &ItemNecklace::ItemNecklaceClone));
            break;
        case K(Kind::SUB_WEAPON):
            KeepOrReplace(_equipmentSubWeapon, FirstWithId(DB_Item::itemSubWeapons(), otherId,
                                                           &ItemSubWeapon::ItemSubWeaponClone));
            break;
        default:
            break;
    }
}

// The pointer is borrowed: it is good only until the item is destroyed or the kind's copy is
// replaced by a setter or by EqupmentSetting.
const ItemSystem::ItemBase* SC_EquipmentItem::Copy() const {
    switch (iItemType) {
        case K(Kind::WEAPON):
            return _equipmentWeapon.get();
        case K(Kind::ARMOR):
            return _equipmentArmor.get();
        case K(Kind::RING):
            return _equipmentRing.get();
        case K(Kind::HELMET):
            return _equipmentHelmet.get();
        case K(Kind::BRACELET):
            return _equipmentBracelet.get();
        case K(Kind::NECKLACE):
            return _equipmentNecklace.get();
        case K(Kind::SUB_WEAPON):
            return _equipmentSubWeapon.get();
        default:
            return nullptr;
    }
}

int32_t SC_EquipmentItem::getIdentifier() const {
    const ItemSystem::ItemBase* copy = Copy();
    return copy ? copy->identifaier : 0;
}

void SC_EquipmentItem::setIdentifier(int32_t value) {
    // Copy returns a const view, but the record is owned through a pointer to non-const, so the
    // cast may write to it. Without a copy the value is dropped silently.
    if (auto* copy = const_cast<ItemSystem::ItemBase*>(Copy())) copy->identifaier = value;
}

// The result is typed as the base class but still points to a record of the kind's class, so a
// caller can cast it back.
std::shared_ptr<ItemSystem::ItemBase> SC_EquipmentItem::GetItemType() const {
    switch (iItemType) {
        case K(Kind::WEAPON):
            return _equipmentWeapon ? _equipmentWeapon->ItemWeaponClone() : nullptr;
        case K(Kind::ARMOR):
            return _equipmentArmor ? _equipmentArmor->ItemArmorClone() : nullptr;
        case K(Kind::RING):
            return _equipmentRing ? _equipmentRing->ItemRingClone() : nullptr;
        case K(Kind::HELMET):
            return _equipmentHelmet ? _equipmentHelmet->ItemHelmetClone() : nullptr;
        case K(Kind::BRACELET):
            return _equipmentBracelet ? _equipmentBracelet->ItemBraceletClone() : nullptr;
        case K(Kind::NECKLACE):
            return _equipmentNecklace ? _equipmentNecklace->ItemNecklaceClone() : nullptr;
        case K(Kind::SUB_WEAPON):
            return _equipmentSubWeapon ? _equipmentSubWeapon->ItemSubWeaponClone() : nullptr;
        default:
            return nullptr;
    }
}

std::string SC_EquipmentItem::GetAtlas() const {
    const ItemSystem::ItemBase* copy = Copy();
    return copy ? copy->itemAtlas : std::string();
}

std::string SC_EquipmentItem::GetSpriteName() const {
    const ItemSystem::ItemBase* copy = Copy();
    return copy ? copy->itemIcon : std::string();
}

void SC_EquipmentItem::SetUISprite(engine::UISprite* sprite) const {
    const std::string atlas = GetAtlas();
    // An empty atlas name leaves the sprite showing what it had before.
    if (!sprite || atlas.empty()) return;
    sprite->atlas = atlas;
    sprite->spriteName = GetSpriteName();
}

// Fetches the TD instance on first use and keeps the reference; one that tests empty later is
// fetched again even though isTD is set.
TD& SC_EquipmentItem::td() {
    if (!isTD || !_td) {
        _td = engine::Ref<TD>(&TD::Ins());
        isTD = true;
    }
    return *_td;
}
