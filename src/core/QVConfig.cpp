/*
 * Loads the settings a server can change from the preferences store into QVConfig's static fields.
 * One table, RemoteRows, pairs each stored key with its field, its built-in value and a bound;
 * reading back and restoring both walk it, so a new row is covered by both. For each row, Read
 * fetches the value by the field's type and Bounded repairs it before the field is written. The
 * cross-marketing list has no row and goes through its own parser and a random pick.
 */
#include "core/QVConfig.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>

#include "core/DB_PlayerGameData.h"
#include "engine/PreferencesStore.h"
#include "engine/RandomSource.h"
#include "lobby/UI_Controller.h"

namespace {

// How a remote value is bounded before use.
enum class Bound {
    Any,          // taken as stored
    Positive,     // a period or divisor: zero or less keeps the built-in value
    NonNegative,  // a price: below zero keeps the built-in value (payers refuse negative amounts)
    Rate,         // a fraction: clamped to [0, 1]
};

// One remote setting. The key and the field's name can differ, as REQUEST_REVIEW_PLAY_COUNT fills
// SHOW_RATE_PANEL_TARGET_PLAY_CNT, so search for both before changing either. builtIn repeats the
// field's initializer in the header; keep the two equal, or a restore would give another value
// than a fresh start.
template <typename T>
struct Row {
    const char* key;  // device-wide entry
    T* field;
    T builtIn;
    Bound bound;
    std::optional<T> absentDefault;  // unset: an absent key keeps the current value
};

using AnyRow = std::variant<Row<int32_t>, Row<int64_t>, Row<float>>;

// The remote rows in the order the server client reads them back.
const std::vector<AnyRow>& RemoteRows() {
    using Q = QVConfig;
    // Built once, on first use. The variant lets rows of three value types share one ordered list,
    // and a row's type must match its field, since it also decides how the store is read.
    static const std::vector<AnyRow> rows = {
        Row<int32_t>{"TUTORIAL_RECORD_PHASE", &Q::TUTORIAL_RECORD_PHASE, 1, Bound::Any, {}},
        Row<int32_t>{"TUTORIAL_RECORD_STAGE_CLEAR", &Q::TUTORIAL_RECORD_STAGE_CLEAR, 1, Bound::Any, {}},
        Row<int32_t>{"REQUEST_REVIEW_PLAY_COUNT", &Q::SHOW_RATE_PANEL_TARGET_PLAY_CNT, 3, Bound::Any, {}},
        Row<int32_t>{"REQUEST_REVIEW_STAGE_CLEAR", &Q::SHOW_RATE_PANEL_TARGET_STAGE, 15, Bound::Any, {}},
        Row<int32_t>{"AUTO_SAVE_COUNT", &Q::AUTO_SAVE_COUNT, 30, Bound::Any, {}},
        // The lobby's refill task catches up one period at a time: a zero period never ends.
        Row<int64_t>{"USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER",
                     &Q::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER,
                     720,
                     Bound::Positive,
                     {}},
        Row<int32_t>{"PLAY_CHAPTER_CONSUMER_ACTIONPOINT",
                     &Q::PLAY_CHAPTER_CONSUMER_ACTIONPOINT,
                     5,
                     Bound::NonNegative,
                     {}},
        Row<float>{"STATS_CHARACTER_SMASH_AREA_RADIUS",
                   &Q::STATS_CHARACTER_SMASH_AREA_RADIUS,
                   76.99f,
                   Bound::Any,
                   {}},
        Row<int32_t>{"BATTLE_PASS_CURRENT_SEASON_NO", &Q::BATTLE_PASS_SEASON_INIT, 1, Bound::Any, 0},
        Row<int32_t>{"BATTLE_PASS_CURRENT_PRICE_TIER", &Q::BATTLE_PASS_DISCOUNT_PRICE, 5, Bound::Any, 5},
        Row<int32_t>{"BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE",
                     &Q::BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE,
                     3,
                     Bound::Any,
                     {}},
        Row<int32_t>{"BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_CNT",
                     &Q::BATTLE_PASS_LEVEL_UP_MAX_EXP,
                     300,
                     Bound::Positive,
                     {}},
        Row<int32_t>{
            "NEED_PIECE_DIAMOND", &Q::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_COUNT, 100, Bound::Positive, {}},
        Row<int32_t>{"NEED_PIECE_SCROLL",
                     &Q::CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_COUNT,
                     100,
                     Bound::Positive,
                     {}},
        Row<int32_t>{"NEED_PIECE_KEY_SILVER",
                     &Q::CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_COUNT,
                     200,
                     Bound::Positive,
                     {}},
        Row<int32_t>{
            "NEED_PIECE_KEY_GOLD", &Q::CHAPTER_SHOP_EXCHANGE_GOLD_KEY_PIECE_COUNT, 200, Bound::Positive, {}},
        Row<int32_t>{"SHOP_AD_FREE_PRICE_TIER", &Q::SHOP_AD_FREE_PRICE_TIER, 20, Bound::Any, {}},
        Row<float>{"GRADE_ATTACK_RATE_BY_STAGE", &Q::STAGE_PER_ATTACK_MONSTER, 2, Bound::Any, {}},
        Row<float>{"STAGE_PER_HP_MONSTER", &Q::STAGE_PER_HP_MONSTER, 25, Bound::Any, {}},
        Row<float>{"STAGE_PER_HP_BLOCK", &Q::STAGE_PER_HP_BLOCK, 10, Bound::Any, {}},
        Row<float>{"GRADE_ATTACK_RATE_ENEMY", &Q::GRADE_ATTACK_RATE_ENEMY, 0.2f, Bound::Any, {}},
        Row<float>{"GRADE_HP_RATE_BLOCK", &Q::GRADE_HP_RATE_BLOCK, 0.5f, Bound::Any, {}},
        Row<float>{"GRADE_HP_RATE_ENEMY", &Q::GRADE_HP_RATE_ENEMY, 0.5f, Bound::Any, {}},
        Row<float>{"LAST_STAGE_EQUIPMENT_ITEM_RATE", &Q::LAST_STAGE_EQUIPMENT_ITEM_RATE, 1, Bound::Rate, {}},
        Row<float>{"ICE_EFFECT_FREEZING_TIME", &Q::ICE_EFFECT_FREEZING_TIME, 0.15f, Bound::Any, {}},
        Row<float>{
            "ICE_EFFECT_FREEZING_TIME_BOSS", &Q::ICE_EFFECT_FREEZING_TIME_BOSS, 0.075f, Bound::Any, {}},
        Row<float>{"ICE_EFFECT_FREEZING_TIME_SUB", &Q::ICE_EFFECT_FREEZING_TIME_SUB, 0.1f, Bound::Any, {}},
        Row<float>{
            "FIRE_EFFECT_DOT_DAMAGE_COOLTIME", &Q::FIRE_EFFECT_DOT_DAMAGE_COOLTIME, 2, Bound::Positive, {}},
        Row<float>{"POISON_EFFECT_DOT_DAMAGE_COOLTIME",
                   &Q::POISON_EFFECT_DOT_DAMAGE_COOLTIME,
                   4,
                   Bound::Positive,
                   {}},
    };
    return rows;
}

// The store returns `current` when the key is absent, which is how an unset setting keeps its
// value.
template <typename T>
T Read(const engine::PreferencesStore& prefs, const char* key, T current) {
    if constexpr (std::is_same_v<T, int32_t>) {
        return prefs.getInt(key, current);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return prefs.getLong(key, current);
    } else {
        return prefs.getFloat(key, current);
    }
}

// A refused value falls back to the built-in one, not to the field's present one: a Positive row
// built in as 720 turns both 0 and -5 into 720, even if the field held 600. NaN in a Positive row
// also falls back, since its comparison is false.
template <typename T>
T Bounded(const Row<T>& row, T value) {
    switch (row.bound) {
        case Bound::Any:
            return value;
        case Bound::Positive:
            return value > 0 ? value : row.builtIn;
        case Bound::NonNegative:
            return value >= 0 ? value : row.builtIn;
        case Bound::Rate:
            // Also catches NaN, which compares false both ways.
            if (!(value >= 0)) return 0;
            // 1.7 becomes 1. The type is spelled out because 1 is an int and deduction would fail
            // for a float row.
            return std::min<T>(value, 1);
    }
    // Reached only by a value that names no enumerator, as each case above returns.
    return value;
}

}  // namespace

void QVConfig::ReadBackRemoteSettings(const engine::PreferencesStore& prefs) {
    ReadBackRemoteConstants(prefs);
    ReadBackCrossMarketing(prefs);
}

void QVConfig::ReadBackRemoteConstants(const engine::PreferencesStore& prefs) {
    for (const AnyRow& any : RemoteRows()) {
        std::visit(
            [&](const auto& row) {
                // With a season of 4 read earlier, an absent season key gives 0, while an absent
                // AUTO_SAVE_COUNT leaves an earlier 50 in place.
                auto current = row.absentDefault.value_or(*row.field);
                *row.field = Bounded(row, Read(prefs, row.key, current));
            },
            any);
    }
}

void QVConfig::ReadBackCrossMarketing(const engine::PreferencesStore& prefs) {
    // The default "0" parses to {0}, so an absent key clears a list read earlier.
    CROSS_MARKETING_INDEX = ParseCrossMarketingIndex(prefs.getString("CROSS_MARKETING_INDEX", "0"));

    const auto count = static_cast<int32_t>(CROSS_MARKETING_INDEX.size());
    // The parser returns at least one element, so count - 1 is never negative and the clamp range
    // is valid. The clamp keeps the index inside the list whatever the random source returns.
    const int32_t pick = std::clamp(engine::GeneralRandom().nextInt(0, count), 0, count - 1);
    if (UI_Controller* ui = UI_Controller::Ins()) ui->InitCrossMarketing(CROSS_MARKETING_INDEX[pick]);
}

void QVConfig::RestoreBuiltInRemoteSettings() {
    for (const AnyRow& any : RemoteRows()) {
        std::visit([](const auto& row) { *row.field = row.builtIn; }, any);
    }
    CROSS_MARKETING_INDEX = {0};
}

std::vector<int32_t> QVConfig::ParseCrossMarketingIndex(const std::string& text) {
    std::vector<int32_t> result;
    size_t start = 0;
    // The <= lets the loop run once more for an empty last piece: "" still gives one element and
    // "3/" gives {3, 0}. A piece without a following slash ends at the text's size, which puts
    // start past it and stops the loop.
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        int32_t value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        // from_chars skips no spaces and takes no plus sign, so " 3" and "+3" read as 0, while
        // "-3" is kept as -3. "3x" stops early, which ptr != last catches, and a number too large
        // for 32 bits sets ec.
        auto [ptr, ec] = std::from_chars(first, last, value);
        // A piece that is not an integer reads as the index of an absent setting.
        const bool integer = ec == std::errc() && ptr == last && first != last;
        result.push_back(integer ? value : 0);
        start = end + 1;
    }
    return result;
}

void QVConfig::Awake() {
    SETTING_VIBRATION_ON = DB_PlayerGameData::ProfileStore().getBool(USER_GAME_SETTING_VIBRATION, true);
}
