/*
 * Turns a random number into a basic equipment item and a column of its weights. GachaWalk adds up
 * one row item by item until the running total reaches the number, so heavier cells are hit more
 * often. Both weight tables are built on first use and split the items by the same heavy test.
 */
#include "catalogue/DB_Item.h"

// The drop and gacha weight tables and their walk.

namespace {

// First basic item index of each slot number 1-7 (and the end).
constexpr std::array<int32_t, 8> FIRST_ITEM_OF_SLOT = {0, 6, 10, 14, 18, 22, 26, 30};

// Weapons, armors and helmets weigh more than the other kinds.
bool IsHeavyItem(int32_t item) {
    return item < 10 || (item >= 14 && item < 18);
}

}  // namespace

// Picks the first slot whose end lies above the item: item 7 gives slot 2, and BasicItemCode then
// gives 7 - 6 + 1 = 2. An index past the last slot gives 0 in both.
int32_t DB_Item::BasicItemSlot(int32_t item) {
    for (int32_t slot = 1; slot <= ITEM_EQUIPMENT_KIND_COUNT; ++slot)
        if (item < FIRST_ITEM_OF_SLOT[static_cast<size_t>(slot)]) return slot;
    return 0;
}

int32_t DB_Item::BasicItemCode(int32_t item) {
    const int32_t slot = BasicItemSlot(item);
    return slot == 0 ? 0 : item - FIRST_ITEM_OF_SLOT[static_cast<size_t>(slot - 1)] + 1;
}

const std::array<int32_t, 30>& DB_Item::GET_DROP_ITEM_PROBABILITY() {
    static const std::array<int32_t, 30> _DROP_ITEM_PROBABILITY = [] {
        std::array<int32_t, 30> weights{};
        for (int32_t i = 0; i < BASIC_EQUIPMENT_ITEM_COUNT; ++i)
            weights[static_cast<size_t>(i)] = IsHeavyItem(i) ? 4560 : 2260;
        return weights;
    }();
    return _DROP_ITEM_PROBABILITY;
}

const std::array<DB_Item::GachaWeights, 30>& DB_Item::GACHA_EEQUIPMENT_PROBABILITY() {
    static const std::array<GachaWeights, 30> _GACHA_EEQUIPMENT_PROBABILITY = [] {
        //                              normal box                  premium box
        constexpr GachaWeights heavy = {{{3640, 920, 0, 0, 0, 0}, {0, 1830, 2330, 400, 0, 0}}};
        // In either box the weights add up to the item's drop weight: 1810 + 450 and 920 + 1130 +
        // 210 are both 2260.
        constexpr GachaWeights light = {{{1810, 450, 0, 0, 0, 0}, {0, 920, 1130, 210, 0, 0}}};
        std::array<GachaWeights, 30> table{};
        for (int32_t i = 0; i < BASIC_EQUIPMENT_ITEM_COUNT; ++i)
            table[static_cast<size_t>(i)] = IsHeavyItem(i) ? heavy : light;
        return table;
    }();
    return _GACHA_EEQUIPMENT_PROBABILITY;
}

// r counts from 1: in row 0, 3640 gives item 0, column 0, and 3641 gives column 1. An r above the
// row's total gives {0, 0}, which in row 0 is also a real hit.
DB_Item::GachaCell DB_Item::GachaWalk(int32_t row, int32_t r) {
    if (row < 0 || row > 1) return {0, 0};
    const auto& table = GACHA_EEQUIPMENT_PROBABILITY();
    int64_t total = 0;
    for (int32_t item = 0; item < BASIC_EQUIPMENT_ITEM_COUNT; ++item) {
        const auto& weights = table[static_cast<size_t>(item)][static_cast<size_t>(row)];
        for (int32_t column = 0; column < 6; ++column) {
            const int32_t weight = weights[static_cast<size_t>(column)];
            if (weight == 0) continue;  // an empty cell never stops the walk
            total += weight;
            if (total >= r) return {item, column};
        }
    }
    return {0, 0};
}
