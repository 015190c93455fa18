#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "platform/OS_Support.h"

// Box openings and equipment codes turned into new owned items.

namespace {

constexpr int32_t NORMAL_ROW = 0;
constexpr int32_t PREMIUM_ROW = 1;
constexpr int32_t EPIC_GRADE = 4;  // 1-based

bool IsNormalBox(int32_t code) {
    return code == DB_Item::ITEM_TYPE_NORMAL_GACHA_FREE || code == DB_Item::ITEM_TYPE_NORMAL_GACHA_KEY ||
           code == DB_Item::ITEM_TYPE_NORMAL_GACHA_GEM || code == DB_Item::ITEM_TYPE_RE_OPEN_NORMAL_GACHA_GEM;
}

bool IsPremiumBox(int32_t code) {
    return code == DB_Item::ITEM_TYPE_PRIMIUM_GACHA_FREE || code == DB_Item::ITEM_TYPE_PRIMIUM_GACHA_KEY ||
           code == DB_Item::ITEM_TYPE_PRIMIUM_GACHA_GEM ||
           code == DB_Item::ITEM_TYPE_RE_OPEN_PRIMIUM_GACHA_GEM ||
           code == DB_Item::ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM ||
           code == DB_Item::ITEM_TYPE_PRIMIUM_10_GACHA_GEM ||
           code == DB_Item::ITEM_TYPE_RE_PRIMIUM_10_GACHA_GEM;
}

// Whether an equipment code names catalogue items: a slot digit 0-7, an index
// digit 0 or within the kind's items, a grade digit 0-5 or 9 (drawn). Any other
// code would make an item the inventory cannot load again.
bool NamesItems(int32_t code) {
    const int32_t slot = code % 10;
    const int32_t index = (code / 10) % 10;
    const int32_t grade = (code / 100) % 10;
    if (slot > DB_Item::ITEM_EQUIPMENT_KIND_COUNT) return false;
    if (slot != 0 && index > DB_Item::EquipmentCountOfSlot(slot)) return false;
    if (slot == 0 && index > DB_Item::ITEM_EQUIPMENT_ARMOR_TYPE_COUNT)
        return false;  // any kind has 4 or more
    return grade <= DB_Item::ITEM_TYPE_EQUIPMENT_GRADE_MAX || grade == 9;
}

}  // namespace

std::shared_ptr<SC_EquipmentItem> OS_Support::GetEquipmentItem(int32_t _itemType, int32_t _itemGrade,
                                                               int32_t _itemCode, bool isAddInventory) {
    return DB_PlayerGameData::Ins().AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, _itemType, _itemGrade,
                                                                _itemCode, 1, isAddInventory);
}

std::shared_ptr<SC_EquipmentItem> OS_Support::GetGachaItem(int32_t _gachaType, bool isAddInventory) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The open count, the stream's count and the new item become durable together,
    // so a crash never leaves a box counted without its item or the other way round.
    DB_PlayerGameData::SaveScope oneSave;
    int32_t G = 0;  // 1-based grade, 0 while unset
    int32_t N = 0;  // slot number 1-7
    int32_t I = 0;  // 1-based code within the kind

    if (IsNormalBox(_gachaType)) {
        const int32_t r = profile.RandomSeed_Normal(1, DB_Item::MAXIUM_ITEM_PROBABILITY());
        const DB_Item::GachaCell cell = DB_Item::GachaWalk(NORMAL_ROW, r);
        G = cell.column + 1;
        N = DB_Item::BasicItemSlot(cell.item);
        I = DB_Item::BasicItemCode(cell.item);
    } else if (IsPremiumBox(_gachaType)) {
        const int32_t opened = profile.GACHA_PREMIUM_OPEN_COUNT() + 1;
        profile.GACHA_PREMIUM_OPEN_COUNT(opened);
        if (opened % QVConfig::GACHA_PREMIUM_GET_EPIC_COUNT == 0) G = EPIC_GRADE;
        const int32_t r = profile.RandomSeed_Premium(1, DB_Item::MAXIUM_ITEM_PROBABILITY());
        const DB_Item::GachaCell cell = DB_Item::GachaWalk(PREMIUM_ROW, r);
        if (G == 0) G = cell.column + 1;
        N = DB_Item::BasicItemSlot(cell.item);
        I = DB_Item::BasicItemCode(cell.item);
    } else if (_gachaType >= 20000 && _gachaType <= 20999) {
        if (!NamesItems(_gachaType)) return nullptr;
        const int32_t digits = _gachaType - 20000;
        N = digits % 10;
        if (N == 0) N = profile.RandomSeed_Premium(1, 8);
        I = (digits % 100) / 10;
        if (I == 0 && N >= 1 && N <= 7) I = profile.RandomSeed_Premium(1, N == 1 ? 7 : 5);
        G = ((_gachaType - 19900) % 1000) / 100;
        if (G == 0) G = profile.RandomSeed_Premium(1, 7);
    } else {
        return nullptr;
    }
    return profile.AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, 99999 + N, G, I, 1, isAddInventory);
}
