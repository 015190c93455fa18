#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Component.h"

// The fixed numbers of the account talents: how far each can be learned, the
// order they are learned in, what a level is worth, the price of the next one and
// the supply talent's rates. The levels themselves belong to the profile.
class DB_Talent : public engine::Component {
  public:
    // Also the order of every per-talent table and of the talent cells.
    enum class TALENT_TYPE : int32_t {
        USER_TALENT_HP = 0,
        USER_TALENT_POWER = 1,
        USER_TALENT_RECOVERY = 2,
        USER_TALENT_EVASION = 3,
        USER_TALENT_BOOSTER = 4,
        USER_TALENT_ENERGE = 5,
        USER_TALENT_REPAIR = 6,
        USER_TALENT_SUPPLY = 7,
        USER_TALENT_ATTACK_SPEED = 8,
        USER_TALENT_BLESSING = 9,
    };

    static constexpr int32_t TALENT_SLOT_MAX_COUNT = 10;
    static constexpr std::array<int32_t, TALENT_SLOT_MAX_COUNT> TALENTS_MAX_LEVEL = {10, 10, 10, 10, 10,
                                                                                     10, 10, 10, 10, 1};
    // The sum of the maxima: the number of talents that can be learned.
    static constexpr int32_t TALENTS_ALL_UPGRADE_COMPLETE = 91;

    static constexpr std::array<std::string_view, TALENT_SLOT_MAX_COUNT> arSpriteIconOrderTalents = {
        "main_icon_skill_health", "main_icon_skill_strength", "main_icon_skill_recovery",
        "main_icon_evation",      "main_icon_skill_speed",    "main_icon_skill_vitalspot",
        "main_icon_tool_stat",    "main_icon_hour_reward",    "main_icon_bless",
        "main_icon_bless"};

    // Worth of one level.
    static constexpr int32_t USER_TALENT_BASE_HP = 100;            // maximum HP
    static constexpr int32_t USER_TALENT_BASE_DAMAGE = 50;         // damage
    static constexpr int32_t USER_TALENT_BASE_RECOVERY_KIT = 100;  // recovery
    static constexpr float USER_TALENT_BASE_AVOID = 0.005f;        // evasion rate
    static constexpr float USER_TALENT_BASE_MOVE_SPEED = 0.01f;    // move speed (booster)
    static constexpr int32_t USER_TALENT_BASE_LEVEL_UP_HP_RECOVERY = 100;
    static constexpr int32_t USER_TALENT_BASE_LEVEL_UP_HP_PLUS = 50;
    static constexpr float USER_TALENT_BASE_EQUIPMENT_STAT_UP = 0.03f;  // equipment stats (repair)
    static constexpr float USER_TALENT_BASE_ATTACK_SPEED_UP = 0.01f;
    static constexpr int32_t TALENT_BLESSING_BASE = 1;

    // Supply per minute, by supply level 0 to 9. The talent reaches level 10, which
    // reads level 9's entry: use the two functions below, not the tables.
    static constexpr std::array<int32_t, 10> USER_TALENT_SUPPLY_REWARD_MINUTE_GOLD = {4,  5,  6,  8,  10,
                                                                                      12, 14, 17, 20, 23};
    static constexpr std::array<float, 10> USER_TALENT_SUPPLY_REWARD_MINUTE_SCROLL_RATE = {
        0.005f, 0.01f, 0.015f, 0.02f, 0.025f, 0.03f, 0.035f, 0.04f, 0.045f, 0.05f};
    static int32_t SupplyRewardMinuteGold(int32_t supplyLevel);
    static float SupplyRewardMinuteScrollRate(int32_t supplyLevel);

    // Price markers in place of a coin price.
    static constexpr int32_t TALENT_NOT_ENOUGH_UPGRADE_LEVEL = 99999998;  // the account level is too low
    static constexpr int32_t TALENT_ALL_UPGRADES_COMPLETE = 99999999;     // every talent is learned

    // The n-th talent learned is entry n - 1: kinds 0 to 8 ten times each, the
    // blessing once and first.
    static constexpr std::array<TALENT_TYPE, TALENTS_ALL_UPGRADE_COMPLETE> TALENT_LEARNING_ORDER = [] {
        constexpr int32_t order[TALENTS_ALL_UPGRADE_COMPLETE] = {
            9, 0, 2, 1, 3, 0, 8, 1, 3, 6, 4, 5, 8, 2, 4, 7, 6, 3, 5, 1, 0, 8, 2, 3, 6, 1, 0, 2, 4, 0, 1,
            7, 3, 8, 4, 5, 6, 0, 6, 5, 7, 1, 8, 2, 5, 4, 7, 0, 1, 8, 3, 4, 5, 6, 7, 2, 4, 7, 5, 5, 8, 2,
            6, 7, 3, 0, 4, 6, 7, 2, 1, 5, 8, 6, 7, 0, 1, 2, 3, 4, 0, 1, 8, 2, 3, 4, 5, 6, 7, 8, 3};
        std::array<TALENT_TYPE, TALENTS_ALL_UPGRADE_COMPLETE> types{};
        for (int32_t i = 0; i < TALENTS_ALL_UPGRADE_COMPLETE; ++i)
            types[i] = static_cast<TALENT_TYPE>(order[i]);
        return types;
    }();

    // The maximum level of a kind; 0 for a value outside the enumeration.
    static int32_t MaxLevel(TALENT_TYPE talentType);

    // The shown value of a talent at a level (HP points, percent, ...); 0 for the
    // supply talent and for a value outside the enumeration.
    static float GetTalentStat(TALENT_TYPE talentType, int32_t talentLevel);

    // Coin price of learning talent number talentLevel (the total it reaches) at
    // account level userLevel, or one of the two markers. The first ten need no
    // account level; after that the account level must reach the talent number.
    static int32_t TALENT_UPGRADE_PRICE(int32_t talentLevel, int32_t userLevel);
};
