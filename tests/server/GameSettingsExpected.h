/*
 * Lists pair a key of the server's reply with a preference name and, where the game reads the
 * value back, with a pointer or a small reader function for the live game data. The global and
 * chapter tables are built once and shared by reference, while prices, rewards and experience
 * fields are put together anew on each call. A test turns a reply text into the expected
 * preference with StoredValue, and reads what the game ended up with through TargetValue or a
 * chapter reader. Nothing here writes to the game's fields, so a value read through these lists is
 * the one the game holds at that moment.
 */
#pragma once
// The remote-settings format written out as the server expects it, key by
// key, apart from the client's own tables: which reply key lands under which
// preference, stored as which type, and what reads it back. Tests compare the
// client against it, so a misspelt name or a wrong conversion on either side
// shows up.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "chapters/DB_Chapter.h"
#include "chapters/DB_Enemy.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/PreferencesStore.h"

namespace settings_expected {

// The type a value has in the preferences, which need not be the type of the field it is read back
// into. Int and Long differ in width: StoredValue makes an int32_t of one and an int64_t of the
// other.
enum class Stored { Int, Long, Float, Bool, Text };

// A global target: none, or the field it is read back into.
using Target = std::variant<std::monostate, int32_t*, int64_t*, float*>;

// An empty target marks a key that is stored but has no plain field to compare;
// GameSettingsTest::snapshot() skips it by its variant index, 0. The type of the field picks the
// pointer alternative, so a field of a type outside Target does not compile until one is added. A
// pointer given here must not be null, since TargetValue reads through it unchecked.
struct GlobalKey {
    const char* reply;
    const char* preference;
    Stored stored;
    Target target;
};

// Every global key that is not one of the families below.
inline const std::vector<GlobalKey>& GlobalKeys() {
    using Q = QVConfig;
    using S = Stored;
    // clang-format off
    static const std::vector<GlobalKey> keys = {
        {"gsv",              "GAME_SETTING_VERSION",                        S::Int,   {}},
        {"noticeOrder",      "NOTICE_ORDER",                                S::Int,   {}},
        {"tpn",              "TUTORIAL_RECORD_PHASE",                       S::Int,   &Q::TUTORIAL_RECORD_PHASE},
        {"tcs",              "TUTORIAL_RECORD_STAGE_CLEAR",                 S::Int,   &Q::TUTORIAL_RECORD_STAGE_CLEAR},
        {"fct",              "FIRST_CONTROLLER_TYPE",                       S::Bool,  {}},
        {"rrpc",             "REQUEST_REVIEW_PLAY_COUNT",                   S::Int,   &Q::SHOW_RATE_PANEL_TARGET_PLAY_CNT},
        {"rrsc",             "REQUEST_REVIEW_STAGE_CLEAR",                  S::Int,   &Q::SHOW_RATE_PANEL_TARGET_STAGE},
        {"asavec",           "AUTO_SAVE_COUNT",                             S::Int,   &Q::AUTO_SAVE_COUNT},
        {"bmr",              "BLACK_MERCHANT_RATE",                         S::Float, {}},
        {"aprs",             "USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER",     S::Long,  &Q::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER},
        {"cnap",             "PLAY_CHAPTER_CONSUMER_ACTIONPOINT",           S::Int,   &Q::PLAY_CHAPTER_CONSUMER_ACTIONPOINT},
        {"csar",             "STATS_CHARACTER_SMASH_AREA_RADIUS",           S::Float, &Q::STATS_CHARACTER_SMASH_AREA_RADIUS},
        {"cmsp",             "STATS_CHARACTER_MOVING_SPEED",                S::Float, {}},
        {"sdcb",             "STATS_DASH_BASE_COOLTIME",                    S::Float, {}},
        {"sdcs",             "STATS_DASH_REDUCE_COOLTIME_SKILL",            S::Float, {}},
        {"sdct",             "CONTROL_DOUBLE_CLICK_TO_DASH",                S::Float, {}},
        {"bp_sn",            "BATTLE_PASS_CURRENT_SEASON_NO",               S::Int,   &Q::BATTLE_PASS_SEASON_INIT},
        {"bp_pt",            "BATTLE_PASS_CURRENT_PRICE_TIER",              S::Int,   &Q::BATTLE_PASS_DISCOUNT_PRICE},
        {"bp_et",            "BATTLE_PASS_CURRENT_SEASON_END_TIME",         S::Text,  {}},
        {"bp_dt",            "BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE", S::Int,   &Q::BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE},
        {"bp_nd",            "BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_CNT",  S::Int,   &Q::BATTLE_PASS_LEVEL_UP_MAX_EXP},
        {"npdi",             "NEED_PIECE_DIAMOND",                          S::Int,   &Q::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_COUNT},
        {"npsc",             "NEED_PIECE_SCROLL",                           S::Int,   &Q::CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_COUNT},
        {"npks",             "NEED_PIECE_KEY_SILVER",                       S::Int,   &Q::CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_COUNT},
        {"npkg",             "NEED_PIECE_KEY_GOLD",                         S::Int,   &Q::CHAPTER_SHOP_EXCHANGE_GOLD_KEY_PIECE_COUNT},
        {"adfp",             "SHOP_AD_FREE_PRICE_TIER",                     S::Int,   &Q::SHOP_AD_FREE_PRICE_TIER},
        {"eprp",             "ENEMY_POWER_REDUCE_PER_CHATER",               S::Int,   {}},
        {"gars",             "GRADE_ATTACK_RATE_BY_STAGE",                  S::Float, &Q::STAGE_PER_ATTACK_MONSTER},
        {"ghrs",             "STAGE_PER_HP_MONSTER",                        S::Float, &Q::STAGE_PER_HP_MONSTER},
        {"ghbs",             "STAGE_PER_HP_BLOCK",                          S::Float, &Q::STAGE_PER_HP_BLOCK},
        {"gare",             "GRADE_ATTACK_RATE_ENEMY",                     S::Float, &Q::GRADE_ATTACK_RATE_ENEMY},
        {"ghrb",             "GRADE_HP_RATE_BLOCK",                         S::Float, &Q::GRADE_HP_RATE_BLOCK},
        {"ghre",             "GRADE_HP_RATE_ENEMY",                         S::Float, &Q::GRADE_HP_RATE_ENEMY},
        {"lbid",             "LAST_STAGE_EQUIPMENT_ITEM_RATE",              S::Float, &Q::LAST_STAGE_EQUIPMENT_ITEM_RATE},
        {"fsdr",             "SMASH_DAMAGE_RATE",                           S::Float, {}},
        {"sifn",             "ICE_EFFECT_FREEZING_TIME",                    S::Float, &Q::ICE_EFFECT_FREEZING_TIME},
        {"sifb",             "ICE_EFFECT_FREEZING_TIME_BOSS",               S::Float, &Q::ICE_EFFECT_FREEZING_TIME_BOSS},
        {"sifs",             "ICE_EFFECT_FREEZING_TIME_SUB",                S::Float, &Q::ICE_EFFECT_FREEZING_TIME_SUB},
        {"sfdc",             "FIRE_EFFECT_DOT_DAMAGE_COOLTIME",             S::Float, &Q::FIRE_EFFECT_DOT_DAMAGE_COOLTIME},
        {"spdc",             "POISON_EFFECT_DOT_DAMAGE_COOLTIME",           S::Float, &Q::POISON_EFFECT_DOT_DAMAGE_COOLTIME},
        {"normalChapterCnt", "NORMAL_CHAPTER_COUNT",                        S::Int,   {}},
        {"cro",              "CROSS_MARKETING_INDEX",                       S::Text,  {}},
    };
    // clang-format on
    return keys;
}

// Pads with zeros on the left, so Digits(7, 3) gives "007". The width is a minimum: Digits(1234,
// 3) keeps all four digits. The buffer holds 15 characters and the terminator, enough for any
// 32-bit int, but a width above 15 would be cut.
inline std::string Digits(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// ---- Prices -----------------------------------------------------------------

struct Price {
    // The strings before and after are the bold tags and currency sign that stand around the
    // amount.
    std::string reply, preference, before, after;
    int tier;
    // Points at a static text of TD and is not owned, so copies of a Price all refer to the same
    // live text.
    std::string* field;
};

// The twelve remote tiers; their fields come from the text singleton's own list.
inline std::vector<Price> Prices() {
    struct Fields {
        std::string *usa, *kor, *jpn;
    };
    std::map<int, Fields> fields;
// Pastes the tier number into the member names, so tier 4 takes the address of TD::PRICE_4_USA and
// its two siblings. The three text arguments are not used; they are there because the list passes
// them.
#define PRICE_FIELDS(T, USA, KOR, JPN) \
    fields[T] = {&TD::PRICE_##T##_USA, &TD::PRICE_##T##_KOR, &TD::PRICE_##T##_JPN};
    // Expands the macro once for each tier in TD's list, which fills the map before the loop below
    // looks tiers up in it.
    TD_PRICE_TIERS(PRICE_FIELDS)
#undef PRICE_FIELDS
    std::vector<Price> prices;
    // Written out by hand rather than taken from the map, so that the set of remote tiers stays an
    // expectation of its own. Three currencies for each of the 12 tiers give 36 entries.
    for (const int tier : {1, 2, 4, 5, 7, 10, 15, 19, 20, 32, 50, 60}) {
        // Both names carry the tier in three digits: tier 5 gives the reply key "pt005u" and the
        // preference "PRICE_TIER_005_USA".
        const std::string three = Digits(tier, 3);
        // A tier that TD does not list makes at() throw, where operator[] would add an entry with
        // null pointers.
        const Fields& f = fields.at(tier);
        // The dollar sign and a space come before the amount, while the won and yen signs below
        // follow it, inside the bold tags.
        prices.push_back({"pt" + three + "u", "PRICE_TIER_" + three + "_USA", "[b]$ ", "[/b]", tier, f.usa});
        prices.push_back({"pt" + three + "k", "PRICE_TIER_" + three + "_KOR", "[b]", "원[/b]", tier, f.kor});
        prices.push_back({"pt" + three + "j", "PRICE_TIER_" + three + "_JPN", "[b]", "円[/b]", tier, f.jpn});
    }
    // The pointers stay valid after the local map is gone, as they refer to TD's statics and not
    // to the map.
    return prices;
}

// ---- Battle-pass rewards and experience grades -------------------------------

struct Named {
    std::string reply, preference;
};

// Gives 60 pairs, with the normal and the paid reward of a level next to each other.
inline std::vector<Named> Rewards() {
    std::vector<Named> rewards;
    for (int i = 0; i < 30; ++i) {
        // The reply counts from 1 and the preference from 0: "bp_nr01" lands under
        // "BATTLE_PASS_NORMAL_REWARD_00", and the last one, "bp_nr30", under
        // "BATTLE_PASS_NORMAL_REWARD_29".
        rewards.push_back({"bp_nr" + Digits(i + 1, 2), "BATTLE_PASS_NORMAL_REWARD_" + Digits(i, 2)});
        rewards.push_back({"bp_pr" + Digits(i + 1, 2), "BATTLE_PASS_PAID_REWARD_" + Digits(i, 2)});
    }
    return rewards;
}

// The position carries the meaning: grade g is at index g - 1, and snapshot() indexes grades 1 to
// 10 this way. A field out of order would be compared under another grade's name.
inline std::vector<int*> ExpGradeFields() {
    using E = DB_Enemy;
    return {&E::EXP_GRADE_01, &E::EXP_GRADE_02, &E::EXP_GRADE_03, &E::EXP_GRADE_04, &E::EXP_GRADE_05,
            &E::EXP_GRADE_06, &E::EXP_GRADE_07, &E::EXP_GRADE_08, &E::EXP_GRADE_09, &E::EXP_GRADE_10};
}

// ---- Chapters ---------------------------------------------------------------

// The value a chapter key is read back into, as a number; none when it is not read.
using ChapterTarget = double (*)(const DB_Chapter&, int row);

// The preference is only the front part of a name. snapshot() appends the row number, counted from
// 1 in four digits, so row 0 of "cst" becomes "CHAPTER_STATE_0001". The target is null for a key
// that is not read back and has to be tested before it is called.
struct ChapterKey {
    const char* reply;
    const char* preference;
    Stored stored;
    ChapterTarget target;
};

// With the member as a template argument, each instance is an ordinary function that fits
// ChapterTarget, with no captured state. The row counts from 0 and is not checked here, in this
// reader or the ones below; the caller keeps it inside the table.
template <float Chapter::*F>
double RowValue(const DB_Chapter& d, int row) {
    return d.CHAPTER[row].*F;
}
// The integer twin of RowValue, needed because a pointer to an int member does not match a float
// member parameter.
template <int Chapter::*F>
double RowCount(const DB_Chapter& d, int row) {
    return d.CHAPTER[row].*F;
}
// As the format writes it: 1 open, 2 in development.
inline double RowState(const DB_Chapter& d, int row) {
    // Every status other than OPENABLE reads as 2, so a further status would not be told apart
    // from one in development.
    return d.CHAPTER[row].chapterStatus == ChapterStatus::OPENABLE ? 1 : 2;
}
// P is a DropItem constant and picks the entry within the chapter's drop list. Rate, Min and Max
// can read the same entry: "cdeb" and "cdebm" check the rate and the upper bound of
// EQUIPMENT_BOSS.
template <int P>
double Rate(const DB_Chapter& d, int row) {
    return d.CHAPTER_DROP_ITEM_LIST[row][P].itemDropRate;
}
// Used only for the gold drops, whose lower bound also comes from the server.
template <int P>
double Min(const DB_Chapter& d, int row) {
    return d.CHAPTER_DROP_ITEM_LIST[row][P].itemMinValue;
}
template <int P>
double Max(const DB_Chapter& d, int row) {
    return d.CHAPTER_DROP_ITEM_LIST[row][P].itemMaxValue;
}

// Rates are stored as Float and amount bounds as Int, whatever the reader returns, since each
// reader widens to double. A wrong DropItem constant in a row still compiles, so a new row needs
// its key, name and constant checked together.
inline const std::vector<ChapterKey>& ChapterKeys() {
    using S = Stored;
    using D = DropItem;
    using C = Chapter;
    // clang-format off
    static const std::vector<ChapterKey> keys = {
        {"cst",    "CHAPTER_STATE_",                               S::Int,   RowState},
        {"cpr",    "CHAPTER_ENEMY_POWER_RATE_",                    S::Float, RowValue<&C::stageEnemyPowerUp>},
        {"cbd",    "CHAPTER_BALL_CRASH_DAMAGE_",                   S::Int,   nullptr},
        {"cbg",    "CHAPTER_GOOD_BLESSING_RATE_",                  S::Float, RowValue<&C::goodBlessingRate>},
        {"csr",    "CHAPTER_GOOD_SKILL_RATE_",                     S::Float, RowValue<&C::goodSkillRate>},
        {"cad",    "CHAPTER_AUTO_BLOCK_DESTROY_",                  S::Int,   nullptr},
        {"cebs",   "CHAPTER_ENEMY_BULLET_SPEED_",                  S::Float, nullptr},
        {"cbm",    "CHAPTER_BLACK_MERCHANT_CHANCE_",               S::Float, RowValue<&C::blackMerchantChance>},
        {"cdr",    "CHAPTER_DIFFICULTY_STAGE_REDUCE_",             S::Int,   RowCount<&C::difficultyStageReduce>},
        {"cbs",    "CHAPTER_BALL_SPEED_",                          S::Float, nullptr},
        {"cbsf",   "CHAPTER_BALL_SPEED_FIRST_",                    S::Float, nullptr},
        {"cbsr",   "CHAPTER_BALL_SPEED_REDUCE_",                   S::Float, nullptr},
        {"cbgs",   "CHAPTER_BALL_GUIDE_SERVE_",                    S::Int,   nullptr},
        {"cbgp",   "CHAPTER_BALL_GUIDE_SERVE_SPD_",                S::Float, nullptr},
        {"cbgl",   "CHAPTER_BALL_GUIDE_DOWN_MAX_",                 S::Int,   nullptr},
        {"cden",   "CHAPTER_DROP_RATE_EQUIPMENT_NORMAL_",          S::Float, Rate<D::EQUIPMENT_MONSTER>},
        {"cdeb",   "CHAPTER_DROP_RATE_EQUIPMENT_BOSS_",            S::Float, Rate<D::EQUIPMENT_BOSS>},
        {"cdebm",  "CHAPTER_DROP_RATE_EQUIPMENT_BOSS_MAX_",        S::Int,   Max<D::EQUIPMENT_BOSS>},
        {"cdsn",   "CHAPTER_DROP_RATE_SCROLL_NORMAL_",             S::Float, Rate<D::SCROLL_MONSTER>},
        {"cdsb",   "CHAPTER_DROP_RATE_SCROLL_BOSS_",               S::Float, Rate<D::SCROLL_BOSS>},
        {"cdsbm",  "CHAPTER_DROP_RATE_SCROLL_BOSS_MAX_",           S::Int,   Max<D::SCROLL_BOSS>},
        {"cdpdn",  "CHAPTER_DROP_RATE_PIECE_DIAMOND_NORMAL_",      S::Float, Rate<D::PIECE_DIA_MONSTER>},
        {"cdpdb",  "CHAPTER_DROP_RATE_PIECE_DIAMOND_BOSS_",        S::Float, Rate<D::PIECE_DIA_BOSS>},
        {"cdpdbm", "CHAPTER_DROP_RATE_PIECE_DIAMOND_BOSS_MAX_",    S::Int,   Max<D::PIECE_DIA_BOSS>},
        {"cdpsn",  "CHAPTER_DROP_RATE_PIECE_SCROLL_NORMAL_",       S::Float, Rate<D::PIECE_SCROLL_MONSTER>},
        {"cdpsb",  "CHAPTER_DROP_RATE_PIECE_SCROLL_BOSS_",         S::Float, Rate<D::PIECE_SCROLL_BOSS>},
        {"cdpsbm", "CHAPTER_DROP_RATE_PIECE_SCROLL_BOSS_MAX_",     S::Int,   Max<D::PIECE_SCROLL_BOSS>},
        {"cdpkn",  "CHAPTER_DROP_RATE_PIECE_KEY_SILVER_NORMAL_",   S::Float, Rate<D::PIECE_SILVER_KEY_MONSTER>},
        {"cdpkb",  "CHAPTER_DROP_RATE_PIECE_KEY_SILVER_BOSS_",     S::Float, Rate<D::PIECE_SILVER_KEY_BOSS>},
        {"cdpkbm", "CHAPTER_DROP_RATE_PIECE_KEY_SILVER_BOSS_MAX_", S::Int,   Max<D::PIECE_SILVER_KEY_BOSS>},
        {"cdprn",  "CHAPTER_DROP_RATE_PIECE_KEY_GOLD_NORMAL_",     S::Float, Rate<D::PIECE_GOLD_KEY_MONSTER>},
        {"cdprb",  "CHAPTER_DROP_RATE_PIECE_KEY_GOLD_BOSS_",       S::Float, Rate<D::PIECE_GOLD_KEY_BOSS>},
        {"cdprbm", "CHAPTER_DROP_RATE_PIECE_KEY_GOLD_BOSS_MAX_",   S::Int,   Max<D::PIECE_GOLD_KEY_BOSS>},
        {"cgbn",   "CHAPTER_DROP_GOLD_BLOCK_MIN_",                 S::Int,   nullptr},
        {"cgbx",   "CHAPTER_DROP_GOLD_BLOCK_MAX_",                 S::Int,   nullptr},
        {"cgen",   "CHAPTER_DROP_GOLD_ENEMY_MIN_",                 S::Int,   Min<D::GOLD_MONSTER>},
        {"cgex",   "CHAPTER_DROP_GOLD_ENEMY_MAX_",                 S::Int,   Max<D::GOLD_MONSTER>},
        {"cgsn",   "CHAPTER_DROP_GOLD_BOSS_MIN_",                  S::Int,   Min<D::GOLD_BOSS>},
        {"cgsx",   "CHAPTER_DROP_GOLD_BOSS_MAX_",                  S::Int,   Max<D::GOLD_BOSS>},
        {"cdhn",   "CHAPTER_DROP_RATE_HEAL_NORMAL_",               S::Float, Rate<D::RECOVERY_KIT_MONSTER>},
        {"cdhb",   "CHAPTER_DROP_RATE_HEAL_BOSS_",                 S::Float, Rate<D::RECOVERY_KIT_BOSS>},
    };
    // clang-format on
    return keys;
}

// ---- Values -----------------------------------------------------------------

// The preference a well-formed reply text gives when stored as `stored`.
inline engine::PreferenceValue StoredValue(Stored stored, const std::string& text) {
    switch (stored) {
        case Stored::Int:
            // Base 10 keeps leading zeros harmless: "010" gives 10 and not an octal 8. Parsing
            // stops at the first character that does not fit and gives 0 if there is no number at
            // all, hence the need for a well-formed text. The cast picks the 32-bit preference
            // type.
            return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
        case Stored::Long:
            // Parsed with strtoll because long has only 32 bits on some platforms; "3000000000"
            // fits here but not in an Int.
            return static_cast<int64_t>(std::strtoll(text.c_str(), nullptr, 10));
        case Stored::Float:
            // Rounds straight to float, as the fixture's Number does for Float keys, so both sides
            // of a comparison round alike. The decimal point follows the C locale.
            return std::strtof(text.c_str(), nullptr);
        case Stored::Bool:
            return true;
        case Stored::Text:
            return text;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return text;
}

// The value of a global target, as a number.
inline double TargetValue(const Target& target) {
    return std::visit(
        [](const auto& field) -> double {
            // The test has to be made at compile time: monostate has no dereference, so the other
            // branch would not compile for it. The decay strips the const reference that the
            // lambda's parameter adds.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::monostate>) {
                // A missing target cannot be told from a field that holds 0, so callers look at
                // the variant's index first.
                return 0;
            } else {
                // Reads the field at the time of the call. An int32_t or float fits a double
                // exactly; an int64_t does so for certain only up to 2^53.
                return static_cast<double>(*field);
            }
        },
        target);
}

}  // namespace settings_expected
