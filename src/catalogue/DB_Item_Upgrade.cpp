// Equipment upgrade curves and the gold and scroll costs of one upgrade step.
#include <algorithm>
#include <limits>

#include "catalogue/DB_Item.h"

namespace {

using Slopes = std::array<int32_t, 6>;
constexpr Slopes kWeapon = {8, 45, 50, 60, 70, 80};
constexpr Slopes kArmor = {25, 30, 35, 40, 50, 65};
constexpr Slopes kRing = {2, 2, 2, 3, 3, 4};
constexpr Slopes kHelmet = {15, 18, 20, 25, 30, 40};
constexpr Slopes kBracelet = {3, 4, 5, 5, 5, 5};
constexpr Slopes kNecklace = {3, 4, 5, 5, 5, 5};
constexpr Slopes kSubWeapon = {3, 3, 4, 5, 5, 5};

// Callers pass grades 0 to 5; any other grade reads as grade 0 rather than
// past the tables.
int32_t Row(int32_t grade) {
    return grade >= 0 && grade <= DB_Item::ITEM_TYPE_EQUIPMENT_GRADE_MAX ? grade : 0;
}

// The level capped at the grade's highest level (no lower bound).
int32_t CappedLevel(int32_t grade, int32_t level) {
    return std::min(level, DB_Item::GRADE_MAX_LEVEL[static_cast<std::size_t>(Row(grade))]);
}

int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// (L - 1) x k; saturated so that absurd negative levels cannot overflow.
int32_t Steps(const Slopes& slopes, int32_t grade, int32_t level) {
    return Saturated((int64_t{CappedLevel(grade, level)} - 1) * slopes[static_cast<std::size_t>(Row(grade))]);
}

int32_t Add(int32_t base, int32_t steps) {
    return Saturated(int64_t{base} + steps);
}

// Scrolls for one step from level L, entry L - 1 (L from 1 to 100).
constexpr std::array<int32_t, 100> kScrolls = [] {
    std::array<int32_t, 100> table{};
    constexpr int32_t firstFive[] = {1, 2, 4, 6, 8};
    struct Band {
        int32_t from, amount;
    };
    constexpr Band bands[] = {{6, 10},  {10, 15}, {15, 20},  {20, 25},  {25, 30},  {30, 40},
                              {35, 50}, {40, 70}, {45, 100}, {50, 150}, {55, 200}, {60, 1000}};
    for (int32_t level = 1; level <= 100; ++level) {
        int32_t amount = level <= 5 ? firstFive[level - 1] : 0;
        for (const Band& band : bands)
            if (level >= band.from) amount = band.amount;
        table[static_cast<std::size_t>(level - 1)] = amount;
    }
    return table;
}();

}  // namespace

int32_t DB_Item::WEAPON_GRADE_UPGRADE_DAMAGE(int32_t _itemGrade, int32_t _itemLevel,
                                             int32_t weaponBaseDamage) {
    // The growth passes through single precision before the base is added.
    const float growth = static_cast<float>(Steps(kWeapon, _itemGrade, _itemLevel));
    return Add(weaponBaseDamage, static_cast<int32_t>(growth));
}

int32_t DB_Item::ARMOR_GRADE_UPGRADE_MAX_HP(int32_t _itemGrade, int32_t _itemLevel, int32_t maxHP) {
    return Add(maxHP, Steps(kArmor, _itemGrade, _itemLevel));
}

int32_t DB_Item::RING_GRADE_UPGRADE_DAMAGE(int32_t _itemGrade, int32_t _itemLevel, int32_t ringBaseDamage) {
    // Single precision throughout, truncated toward zero.
    const float value =
        static_cast<float>(ringBaseDamage) + static_cast<float>(Steps(kRing, _itemGrade, _itemLevel));
    return static_cast<int32_t>(value);
}

int32_t DB_Item::HELMET_GRADE_UPGRADE_MAX_HP(int32_t _itemGrade, int32_t _itemLevel, int32_t maxHP) {
    return Add(maxHP, Steps(kHelmet, _itemGrade, _itemLevel));
}

int32_t DB_Item::BRACELET_GRADE_UPGRADE_DAMAGE(int32_t _itemGrade, int32_t _itemLevel, int32_t damage) {
    return Add(damage, Steps(kBracelet, _itemGrade, _itemLevel));
}

int32_t DB_Item::NECKLACE_GRADE_UPGRADE_MAX_HP(int32_t _itemGrade, int32_t _itemLevel, int32_t maxHP) {
    return Add(maxHP, Steps(kNecklace, _itemGrade, _itemLevel));
}

int32_t DB_Item::SUB_WEAPON_GRADE_UPGRADE_DAMAGE(int32_t _itemGrade, int32_t _itemLevel, int32_t damage) {
    return Add(damage, Steps(kSubWeapon, _itemGrade, _itemLevel));
}

int32_t DB_Item::NEED_UPGRADE_RESOUCES_GOLD(int32_t _itemLevel) {
    // The bands join without a drop: 5000 at 25, 5500 at 26, ... 65000 at 60.
    const int64_t L = _itemLevel;
    if (L <= 25) return Saturated(200 * L);
    if (L <= 35) return Saturated(500 * L - 7500);
    if (L <= 45) return Saturated(1000 * L - 25000);
    if (L <= 55) return Saturated(2000 * L - 70000);
    return Saturated(5000 * L - 235000);
}

int32_t DB_Item::NEED_UPGRADE_RESOUCES_SCROLL(int32_t _itemLevel) {
    // Level 0 costs what level 1 does; so does a negative level, which has no row.
    const int32_t L = std::clamp(_itemLevel, 1, 100);
    return kScrolls[static_cast<std::size_t>(L - 1)];
}
