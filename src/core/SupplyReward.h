#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"

class DB_PlayerGameData;

// What the idle supply has piled up by a moment: the minutes that count, the gold
// and the scrolls of each kind. The supply popup's preview and the claim both take
// it from here, so that the preview shows, kind by kind, what a claim with times 1
// grants.
//
// The scrolls come from the profile's two supply streams, replayed from their
// stored used counts: one draw in [0, 1000) per minute from the supply stream, and
// for each draw below the level's threshold one kind in [0, 7) from the scroll
// stream. Computing stores nothing, so every preview starts from the same counts
// and the claim draws the same kinds; only the claim stores supplyCount and
// scrollCount, after which the next preview and claim continue past these draws.
struct SupplyReward {
    static constexpr int64_t MAX_MINUTES = 4320;  // 72 hours
    static constexpr int64_t MINUTE_SECONDS = 60;
    static constexpr int32_t SUPPLY_DRAW_MAX = 1000;

    // The scroll kinds in the order the scroll draw indexes them.
    static constexpr std::array<int32_t, 7> SCROLL_KINDS = {
        DB_Item::ITEM_TYPE_SCROLL_WEAPON,     DB_Item::ITEM_TYPE_SCROLL_ARMOR,
        DB_Item::ITEM_TYPE_SCROLL_RING,       DB_Item::ITEM_TYPE_SCROLL_HELMET,
        DB_Item::ITEM_TYPE_SCROLL_BRACELET,   DB_Item::ITEM_TYPE_SCROLL_NECKLACE,
        DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON,
    };

    int64_t minutes = 0;
    int32_t gold = 0;
    std::array<int32_t, SCROLL_KINDS.size()> scrolls{};  // by SCROLL_KINDS index
    // The used counts of the supply and scroll streams after these draws.
    int32_t supplyCount = 0;
    int32_t scrollCount = 0;

    // The whole minutes from supplyTimer to now, truncated toward zero and held to
    // [0, MAX_MINUTES]: a timer in the future counts 0, one older than 72 hours 4320.
    static int64_t Minutes(int64_t now, int64_t supplyTimer);
    // Gold of `minutes` at a supply level; levels past the table use its last row.
    static int32_t Gold(int32_t supplyLevel, int64_t minutes);
    // The chance of a scroll per minute in thousandths: the level's rate times 1000
    // in single precision, truncated (5 for level 0, 50 for level 9).
    static int32_t ScrollThreshold(int32_t supplyLevel);

    // The supply of the profile at `now` (seconds on the server-corrected clock),
    // at its supply talent level. Leaves the profile's working counters
    // rndSupplyCnt / rndSupplyScrollCnt after the draws; stores nothing.
    static SupplyReward At(DB_PlayerGameData& profile, int64_t now);

    // The goods to grant for a multiplier (1, or 1.5 after a rewarded video): gold
    // first and always, even 0, then one record per scroll kind won, in kind order.
    // Each amount is floor(times x amount), formed in single precision.
    std::vector<AcheiveItem> RewardList(float times) const;
};
