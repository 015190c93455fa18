/*
 * Prices one dark merchant offer as a pair: the currency's item code first, the amount second. A
 * nonzero item type is priced from the equipment gem table and etcItem is ignored; type 0 means
 * the offer is described by etcItem instead. Anything without a listed price comes back as zero
 * gems.
 */
#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"

namespace {

// Field order matters: the table rows fill it by position, and both fields are int32_t, so
// swapping them would still compile.
struct ScrollPrice {
    int32_t gems;
    int32_t gold;
};

// By scroll code 100..106.
constexpr std::array<ScrollPrice, 7> kScrollPrices = {{
    {DB_Item::DARK_MERCHANT_ITEM_SCROLL_WEAPON_GEM_PRICE,
     DB_Item::DARK_MERCHANT_ITEM_SCROLL_WEAPON_GOLD_PRICE},
    {DB_Item::DARK_MERCHANT_ITEM_SCROLL_ARMOR_GEM_PRICE, DB_Item::DARK_MERCHANT_ITEM_SCROLL_ARMOR_GOLD_PRICE},
    {DB_Item::DARK_MERCHANT_ITEM_SCROLL_ACCESSORY_GEM_PRICE,
     DB_Item::DARK_MERCHANT_ITEM_SCROLL_ACCESSORY_GOLD_PRICE},
    {DB_Item::DARK_MERCHANT_ITEM_SCROLL_HELMET_GEM_PRICE,
     DB_Item::DARK_MERCHANT_ITEM_SCROLL_HELMET_GOLD_PRICE},
    {DB_Item::DARK_MERCHANT_ITEM_SCROLL_BRACELET_GEM_PRICE,
     DB_Item::DARK_MERCHANT_ITEM_SCROLL_BRACELET_GOLD_PRICE},
    {DB_Item::DARK_MERCHANT_ITEM_SCROLL_NECKLACE_GEM_PRICE,
     DB_Item::DARK_MERCHANT_ITEM_SCROLL_NECKLACE_GOLD_PRICE},
    {DB_Item::DARK_MERCHANT_ITEM_SCROLL_SUB_WEAPON_GEM_PRICE,
     DB_Item::DARK_MERCHANT_ITEM_SCROLL_SUB_WEAPON__GOLD_PRICE},
}};

}  // namespace

std::array<int32_t, 2> DB_Item::DarkMerchantPurchasePrice(int32_t iItemType, int32_t iItemGrade,
                                                          const ItemSystem::ItemBase* etcItem) {
    if (iItemType != 0) {
        // Slots count from 1: type 100002 gives slot 3, which reads row 2.
        const int32_t slot = iItemType - 99999;
        // Both bounds must hold before the table is indexed below; the top grade is included.
        const bool listed = slot >= 1 && slot <= ITEM_EQUIPMENT_KIND_COUNT && iItemGrade >= 0 &&
                            iItemGrade <= ITEM_TYPE_EQUIPMENT_GRADE_MAX;
        return {ITEM_TYPE_GEM, listed ? DARK_MERCHANT_ITEM_EQUIPMENT_GEM_PRICE[slot - 1][iItemGrade] : 0};
    }
    if (!etcItem) return {ITEM_TYPE_GEM, 0};
    const int32_t id = etcItem->itemID;
    if (id == ITEM_TYPE_RESURRECTION_KIT) return {ITEM_TYPE_GEM, ITEM_RESURRECTION_KIT_GEM_PRICE};
    if (id >= ITEM_TYPE_SCROLL_WEAPON && id <= ITEM_TYPE_SCROLL_SUB_WEAPON) {
        // The range check above keeps the index inside the table, so rows must stay in code order:
        // 103 reads row 3, helmet.
        const ScrollPrice& price = kScrollPrices[id - ITEM_TYPE_SCROLL_WEAPON];
        // The currency is drawn on each call, so pricing the same scroll twice can give different
        // pairs.
        if (DB_PlayerGameData::Ins().RandomSeedPlay(0, 2) == 1) return {ITEM_TYPE_COIN, price.gold};
        return {ITEM_TYPE_GEM, price.gems};
    }
    return {ITEM_TYPE_GEM, 0};
}

std::array<int32_t, 2> DB_Item::DarkMerchantPurchasePrice(const SC_EquipmentItem& equipmentItem,
                                                          const ItemSystem::ItemBase* etcItem) {
    return DarkMerchantPurchasePrice(equipmentItem.iItemType, equipmentItem.iItemGrade, etcItem);
}
