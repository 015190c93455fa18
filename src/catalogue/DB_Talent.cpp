/*
 * Answers questions about the account talents from the constant tables: supply rates, maximum
 * levels, shown values and upgrade prices. Nothing here keeps state or reads the profile, so
 * callers pass in the levels. Out-of-range input gets a clamped entry, a zero or a price marker
 * instead of a read past a table.
 */
#include "catalogue/DB_Talent.h"

#include <algorithm>

namespace {

// Clamps to the table's ends: level 10 of a ten-entry table reads index 9, and a negative level
// reads index 0.
template <typename T, std::size_t N>
T SupplyEntry(const std::array<T, N>& table, int32_t supplyLevel) {
    return table[static_cast<std::size_t>(std::clamp<int32_t>(supplyLevel, 0, static_cast<int32_t>(N) - 1))];
}

}  // namespace

int32_t DB_Talent::SupplyRewardMinuteGold(int32_t supplyLevel) {
    return SupplyEntry(USER_TALENT_SUPPLY_REWARD_MINUTE_GOLD, supplyLevel);
}

float DB_Talent::SupplyRewardMinuteScrollRate(int32_t supplyLevel) {
    return SupplyEntry(USER_TALENT_SUPPLY_REWARD_MINUTE_SCROLL_RATE, supplyLevel);
}

int32_t DB_Talent::MaxLevel(TALENT_TYPE talentType) {
    const auto index = static_cast<int32_t>(talentType);
    // An enum with a fixed underlying type can hold any int32_t through a cast, so the index is
    // checked before the table is read.
    if (index < 0 || index >= TALENT_SLOT_MAX_COUNT) return 0;
    return TALENTS_MAX_LEVEL[static_cast<std::size_t>(index)];
}

float DB_Talent::GetTalentStat(TALENT_TYPE talentType, int32_t talentLevel) {
    // Step by step in float, so the shown values keep their float rounding
    // (evasion at level 10 is 4.9999995).
    const auto L = static_cast<float>(talentLevel);
    switch (talentType) {
        case TALENT_TYPE::USER_TALENT_HP:
            return L * static_cast<float>(USER_TALENT_BASE_HP);
        case TALENT_TYPE::USER_TALENT_POWER:
            return L * static_cast<float>(USER_TALENT_BASE_DAMAGE);
        case TALENT_TYPE::USER_TALENT_RECOVERY:
            return L * static_cast<float>(USER_TALENT_BASE_RECOVERY_KIT);
        case TALENT_TYPE::USER_TALENT_EVASION: {
            const float rate = USER_TALENT_BASE_AVOID * L;
            return rate * 100.0f;
        }
        case TALENT_TYPE::USER_TALENT_BOOSTER:
            return USER_TALENT_BASE_MOVE_SPEED * L;
        case TALENT_TYPE::USER_TALENT_ENERGE: {
            // A flat amount plus a per-level one: level 1 gives 50 - 1 + 100 = 149, level 10 gives
            // 599.
            const float plus = L * static_cast<float>(USER_TALENT_BASE_LEVEL_UP_HP_PLUS) - 1.0f;
            return plus + static_cast<float>(USER_TALENT_BASE_LEVEL_UP_HP_RECOVERY);
        }
        case TALENT_TYPE::USER_TALENT_REPAIR: {
            const float rate = USER_TALENT_BASE_EQUIPMENT_STAT_UP * L;
            return rate * 100.0f;
        }
        case TALENT_TYPE::USER_TALENT_SUPPLY:
            return 0.0f;
        case TALENT_TYPE::USER_TALENT_ATTACK_SPEED: {
            const float rate = USER_TALENT_BASE_ATTACK_SPEED_UP * L;
            return rate * 100.0f;
        }
        case TALENT_TYPE::USER_TALENT_BLESSING:
            return L * static_cast<float>(TALENT_BLESSING_BASE);
    }
    // Reached only by values outside the enumeration. The switch has no default, so a compiler can
    // warn when a new kind lacks a case.
    return 0.0f;
}

int32_t DB_Talent::TALENT_UPGRADE_PRICE(int32_t talentLevel, int32_t userLevel) {
    const int32_t L = talentLevel;
    if (L <= 10) return 200 * L;
    // Tested before the account level, so number 92 reports completion even to a low-level
    // account.
    if (L > TALENTS_ALL_UPGRADE_COMPLETE) return TALENT_ALL_UPGRADES_COMPLETE;
    if (userLevel < L) return TALENT_NOT_ENOUGH_UPGRADE_LEVEL;
    // The step per talent doubles every ten talents; each band continues the last.
    struct Band {
        int32_t last, perTalent, offset;
    };
    // Each offset is the previous one plus the previous last times the previous perTalent, which
    // joins the bands without a jump: 2000 + 20 * 400 = 10000. Number 20 costs 400 * 20 - 2000 =
    // 6000 and number 21 costs 800 * 21 - 10000 = 6800, one new step more. Changing one band means
    // recomputing all offsets after it.
    static constexpr Band bands[] = {
        {20, 400, 2000},      {30, 800, 10000},     {40, 1600, 34000},
        {50, 3200, 98000},    {60, 6400, 258000},   {70, 12800, 642000},
        {80, 25600, 1538000}, {90, 51200, 3586000}, {100, 102400, 8194000},
    };
    // The bands must stay in ascending order, as the first whose last reaches L is used. L is 11
    // to 91 here, so a band is always found.
    for (const Band& band : bands) {
        if (L <= band.last) return band.perTalent * L - band.offset;
    }
    return TALENT_NOT_ENOUGH_UPGRADE_LEVEL;
}
