/*
 * Works out what the idle supply has earned. At turns the stored timer into counted minutes and
 * gold, then replays one draw per minute and a kind draw for each hit. RewardList scales the
 * totals into goods. At sets each working counter from its used count before drawing from that
 * stream.
 */
#include "core/SupplyReward.h"

#include <cmath>

#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"

int64_t SupplyReward::Minutes(int64_t now, int64_t supplyTimer) {
    // Compared before subtracting, so a stored timer far from now cannot overflow.
    if (supplyTimer >= now) return 0;
    // The limit lies 4320 * 60 = 259200 seconds before now.
    if (supplyTimer <= now - MAX_MINUTES * MINUTE_SECONDS) return MAX_MINUTES;
    // Started minutes are dropped: 119 seconds count as 1.
    return (now - supplyTimer) / MINUTE_SECONDS;
}

int32_t SupplyReward::Gold(int32_t supplyLevel, int64_t minutes) {
    return static_cast<int32_t>(DB_Talent::SupplyRewardMinuteGold(supplyLevel) * minutes);
}

int32_t SupplyReward::ScrollThreshold(int32_t supplyLevel) {
    const float thousandths = DB_Talent::SupplyRewardMinuteScrollRate(supplyLevel) * 1000.0f;
    return static_cast<int32_t>(thousandths);
}

SupplyReward SupplyReward::At(DB_PlayerGameData& profile, int64_t now) {
    SupplyReward r;
    const int32_t level = profile.getUserTalentSupply();
    r.minutes = Minutes(now, profile.getSupplyTimer());
    r.gold = Gold(level, r.minutes);

    const int32_t threshold = ScrollThreshold(level);
    constexpr auto kinds = static_cast<int32_t>(SCROLL_KINDS.size());
    profile.rndSupplyCnt = profile.GACHA_RANDOM_USING_COUNT_SUPPLY();
    const std::vector<int32_t> draws =
        profile.RandomSeed_Supply(0, SUPPLY_DRAW_MAX, static_cast<int32_t>(r.minutes));
    profile.rndSupplyScrollCnt = profile.GACHA_RANDOM_USING_COUNT_SCROLL();
    for (const int32_t draw : draws) {
        // With a threshold of 5 the draws 0 to 4 win and 5 does not, which makes 5 chances in
        // 1000.
        if (draw >= threshold) continue;
        const int32_t k = profile.RandomSeed_SupplyScroll(0, kinds);
        if (k >= 0 && k < kinds) ++r.scrolls[static_cast<size_t>(k)];
    }
    r.supplyCount = profile.rndSupplyCnt;
    r.scrollCount = profile.rndSupplyScrollCnt;
    return r;
}

std::vector<AcheiveItem> SupplyReward::RewardList(float times) const {
    const auto multiplied = [times](int32_t amount) {
        // For example, 1.5 times 3 scrolls is 4.5, granted as 4.
        const float product = times * static_cast<float>(amount);
        return static_cast<int32_t>(std::floor(product));
    };
    std::vector<AcheiveItem> list;
    list.emplace_back(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, DB_Item::ITEM_TYPE_COIN, multiplied(gold));
    for (size_t k = 0; k < SCROLL_KINDS.size(); ++k) {
        if (scrolls[k] >= 1)
            list.emplace_back(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, SCROLL_KINDS[k], multiplied(scrolls[k]));
    }
    return list;
}
