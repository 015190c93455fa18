/*
 * Builds the fixed tables that pair reply keys with preference names, together with the name
 * builders those tables use. Literal rows cover the one-off settings, while prices, battle-pass
 * rewards and experience grades are generated from smaller tables, so a new tier or currency there
 * adds its rows by itself. Each table is a function-local static filled on its first call and
 * read-only afterwards, and callers share it by reference. The price and grade tables hold
 * addresses of variables in TD and DB_Enemy, not their values. Nothing here reads a reply or
 * stores a preference.
 */
#include "server/GameSettingsFormat.h"

#include <cstdio>

#include "chapters/DB_Enemy.h"
#include "chapters/DropItem.h"
#include "core/QVConfig.h"
#include "core/TD.h"

namespace game_settings {

namespace {

// Pads with zeros on the left. The width is a minimum: Digits(7, 3) is "007", but Digits(1234, 3)
// stays "1234", so a number too wide lengthens the name instead of losing digits. At the widths of
// 2 to 4 used here even the longest int, 11 characters with its sign, fits the buffer.
std::string Digits(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// The currency is the outer loop, so the rows run through every tier of one currency before the
// next begins. Tier 4 with the letter k gives the reply key "pt004k", the preference
// "PRICE_TIER_004_KOR" and the markup "[b]" before and "원[/b]" after the price text.
void AddPrices(std::vector<GlobalSetting>& rows) {
    for (const PriceCurrency& currency : PriceCurrencies())
        for (const PriceTier& tier : PriceTiers())
            rows.push_back({"pt" + Digits(tier.tier, 3) + currency.letter, Conversion::Text,
                            PricePreference(tier.tier, currency), currency.before, currency.after});
}

// Reward i, from 0, comes from the reply key numbered i + 1.
void AddRewards(std::vector<GlobalSetting>& rows, const char* replyPrefix, std::string_view preference) {
    // The two numberings must stay one apart: i = 0 pairs "bp_nr01" with a preference ending in
    // "_00", and i = 29 pairs "bp_nr30" with one ending in "_29". No markup is given, so the text
    // is stored unwrapped.
    for (int i = 0; i < BATTLE_PASS_REWARD_COUNT; ++i)
        rows.push_back(
            {replyPrefix + Digits(i + 1, 2), Conversion::Text, std::string(preference) + "_" + Digits(i, 2)});
}

// Takes only the size of ExpGrades(), not its pointers. Grades count from 1 here, so the last row,
// grade 10, pairs "eg10" with "EXP_GRADE_10".
void AddExpGrades(std::vector<GlobalSetting>& rows) {
    for (int grade = 1; grade <= static_cast<int>(ExpGrades().size()); ++grade)
        rows.push_back({"eg" + Digits(grade, 2), Conversion::Integer, ExpGradePreference(grade)});
}

}  // namespace

// The reference stays valid until the program ends its statics, and the initialisation of a local
// static is thread-safe, so callers may keep it. Calling the function again costs no rebuilding.
const std::vector<GlobalSetting>& GlobalSettings() {
    using C = Conversion;
    // A lambda builds the list because generated families stand between literal rows. It lets the
    // vector grow step by step and still end up const.
    static const std::vector<GlobalSetting> rows = [] {
        // clang-format off
        std::vector<GlobalSetting> r = {
            // reply key  read as                 preference
            {"tpn",    C::Integer,             "TUTORIAL_RECORD_PHASE"},
            {"tcs",    C::Integer,             "TUTORIAL_RECORD_STAGE_CLEAR"},
            {"fct",    C::FirstControllerType, "FIRST_CONTROLLER_TYPE"},
            {"rrpc",   C::Integer,             "REQUEST_REVIEW_PLAY_COUNT"},
            {"rrsc",   C::Integer,             "REQUEST_REVIEW_STAGE_CLEAR"},
            {"asavec", C::Integer,             "AUTO_SAVE_COUNT"},
            {"bmr",    C::Float,               "BLACK_MERCHANT_RATE"},
            {"aprs",   C::Long,                "USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER"},
            {"cnap",   C::Integer,             "PLAY_CHAPTER_CONSUMER_ACTIONPOINT"},
            {"csar",   C::Float,               "STATS_CHARACTER_SMASH_AREA_RADIUS"},
            {"cmsp",   C::Float,               "STATS_CHARACTER_MOVING_SPEED"},
            {"sdcb",   C::Float,               "STATS_DASH_BASE_COOLTIME"},
            {"sdcs",   C::Float,               "STATS_DASH_REDUCE_COOLTIME_SKILL"},
            {"sdct",   C::Float,               "CONTROL_DOUBLE_CLICK_TO_DASH"},
        };
        // Appended at this point, not at the end, because the position in the vector is the order
        // of storing. Moving this call would move all 36 price rows.
        AddPrices(r);  // pt001u .. pt060j
        // The row with RewardCount has to be recognised by its conversion, since it has no key to
        // look up. It stands directly before the rewards it counts.
        r.insert(r.end(), {
            {"bp_sn",  C::Integer,             "BATTLE_PASS_CURRENT_SEASON_NO"},
            {"bp_pt",  C::Integer,             "BATTLE_PASS_CURRENT_PRICE_TIER"},
            {"bp_et",  C::Text,                "BATTLE_PASS_CURRENT_SEASON_END_TIME"},
            {"bp_dt",  C::Integer,             "BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_TYPE"},
            {"bp_nd",  C::Integer,             "BATTLE_PASS_CURRENT_SEASON_NEED_DETROY_CNT"},
            {"",       C::RewardCount,         std::string(QVConfig::BATTLE_PASS_REWARD_LENGTH)},
        });
        // Both reward lists take their length from BATTLE_PASS_REWARD_COUNT, so they stay equally
        // long and add 60 rows together. The normal rewards are all placed before the paid ones.
        AddRewards(r, "bp_nr", QVConfig::BATTLE_PASS_NORMAL_REWARD);  // bp_nr01 .. bp_nr30
        AddRewards(r, "bp_pr", QVConfig::BATTLE_PASS_PAID_REWARD);    // bp_pr01 .. bp_pr30
        r.insert(r.end(), {
            {"npdi",   C::Integer,             "NEED_PIECE_DIAMOND"},
            {"npsc",   C::Integer,             "NEED_PIECE_SCROLL"},
            {"npks",   C::Integer,             "NEED_PIECE_KEY_SILVER"},
            {"npkg",   C::Integer,             "NEED_PIECE_KEY_GOLD"},
            {"adfp",   C::Integer,             "SHOP_AD_FREE_PRICE_TIER"},
        });
        // Comes after the price tier of the shop and before the enemy rates; like the other
        // families it keeps its place in the storing order.
        AddExpGrades(r);  // eg01 .. eg10
        r.insert(r.end(), {
            {"eprp",   C::Integer,             "ENEMY_POWER_REDUCE_PER_CHATER"},
            {"gars",   C::Float,               "GRADE_ATTACK_RATE_BY_STAGE"},
            {"ghrs",   C::Float,               "STAGE_PER_HP_MONSTER"},
            {"ghbs",   C::Float,               "STAGE_PER_HP_BLOCK"},
            {"gare",   C::Float,               "GRADE_ATTACK_RATE_ENEMY"},
            {"ghrb",   C::Float,               "GRADE_HP_RATE_BLOCK"},
            {"ghre",   C::Float,               "GRADE_HP_RATE_ENEMY"},
            {"lbid",   C::Float,               "LAST_STAGE_EQUIPMENT_ITEM_RATE"},
            {"fsdr",   C::Float,               "SMASH_DAMAGE_RATE"},
            {"sifn",   C::Float,               "ICE_EFFECT_FREEZING_TIME"},
            {"sifb",   C::Float,               "ICE_EFFECT_FREEZING_TIME_BOSS"},
            {"sifs",   C::Float,               "ICE_EFFECT_FREEZING_TIME_SUB"},
            {"sfdc",   C::Float,               "FIRE_EFFECT_DOT_DAMAGE_COOLTIME"},
            {"spdc",   C::Float,               "POISON_EFFECT_DOT_DAMAGE_COOLTIME"},
        });
        // clang-format on
        return r;
    }();
    // In total 145 rows: 14 literal, 36 prices, 6 battle-pass values, 60 rewards, 5 literal, 10
    // grades and 14 literal.
    return rows;
}

// Tier numbers have gaps, so an index is not a tier: index 2 holds tier 4. Look a tier up by its
// `tier` field. The pointers lead to TD's own strings, so a text written through them changes TD,
// and a later change in TD is seen here without rebuilding the table. A new tier also needs the
// array size raised in the header.
const std::array<PriceTier, 12>& PriceTiers() {
    // clang-format off
    static const std::array<PriceTier, 12> tiers = {{
        {1,  &TD::PRICE_1_USA,  &TD::PRICE_1_KOR,  &TD::PRICE_1_JPN},
        {2,  &TD::PRICE_2_USA,  &TD::PRICE_2_KOR,  &TD::PRICE_2_JPN},
        {4,  &TD::PRICE_4_USA,  &TD::PRICE_4_KOR,  &TD::PRICE_4_JPN},
        {5,  &TD::PRICE_5_USA,  &TD::PRICE_5_KOR,  &TD::PRICE_5_JPN},
        {7,  &TD::PRICE_7_USA,  &TD::PRICE_7_KOR,  &TD::PRICE_7_JPN},
        {10, &TD::PRICE_10_USA, &TD::PRICE_10_KOR, &TD::PRICE_10_JPN},
        {15, &TD::PRICE_15_USA, &TD::PRICE_15_KOR, &TD::PRICE_15_JPN},
        {19, &TD::PRICE_19_USA, &TD::PRICE_19_KOR, &TD::PRICE_19_JPN},
        {20, &TD::PRICE_20_USA, &TD::PRICE_20_KOR, &TD::PRICE_20_JPN},
        {32, &TD::PRICE_32_USA, &TD::PRICE_32_KOR, &TD::PRICE_32_JPN},
        {50, &TD::PRICE_50_USA, &TD::PRICE_50_KOR, &TD::PRICE_50_JPN},
        {60, &TD::PRICE_60_USA, &TD::PRICE_60_KOR, &TD::PRICE_60_JPN},
    }};
    // clang-format on
    return tiers;
}

// `field` is a pointer to a member of PriceTier, which lets one loop serve all currencies:
// tier.*currency.field picks the string pointer. For tier 4 and the letter k that is
// &TD::PRICE_4_KOR.
const std::array<PriceCurrency, 3>& PriceCurrencies() {
    // The order of these entries is also the order in which AddPrices lays out its blocks. The
    // dollar sign goes before the amount, the other two signs after it, which is why both halves
    // of the markup are kept per currency.
    static const std::array<PriceCurrency, 3> currencies = {{
        {'u', "USA", "[b]$ ", "[/b]", &PriceTier::usa},
        {'k', "KOR", "[b]", "원[/b]", &PriceTier::kor},
        {'j', "JPN", "[b]", "円[/b]", &PriceTier::jpn},
    }};
    return currencies;
}

// AddPrices names its rows through this function, so code that reads a price back with the same
// tier and currency arrives at the same name. It takes the tier number, not the index: tier 32 in
// yen gives "PRICE_TIER_032_JPN".
std::string PricePreference(int tier, const PriceCurrency& currency) {
    return "PRICE_TIER_" + Digits(tier, 3) + "_" + currency.name;
}

// Grade g stands at index g - 1, so grade 3 is at index 2. The array is const but the ints are
// not: a write through a pointer changes DB_Enemy itself.
const std::array<int*, 10>& ExpGrades() {
    using E = DB_Enemy;
    // The length of this array also decides how many "eg" rows AddExpGrades makes, and its order
    // ties each grade number to its variable.
    static const std::array<int*, 10> grades = {
        &E::EXP_GRADE_01, &E::EXP_GRADE_02, &E::EXP_GRADE_03, &E::EXP_GRADE_04, &E::EXP_GRADE_05,
        &E::EXP_GRADE_06, &E::EXP_GRADE_07, &E::EXP_GRADE_08, &E::EXP_GRADE_09, &E::EXP_GRADE_10,
    };
    return grades;
}

// Takes the grade counted from 1 and does not check it: 11 would give "EXP_GRADE_11", a name for
// which GlobalSettings() has no row.
std::string ExpGradePreference(int grade) {
    return "EXP_GRADE_" + Digits(grade, 2);
}

// The names are prefixes, so one table serves every chapter; for chapter 12 the state's preference
// is "CHAPTER_STATE_" with "0012" after it. Rows without a drop entry leave `position` at -1, so
// check the target before using it as an index. Several rows may feed one entry: "cdeb" sets the
// rate and "cdebm" the maximum of EQUIPMENT_BOSS. Keep each GoldMin row directly before the
// GoldMax row of the same entry, and give a new drop target its position.
const std::vector<ChapterSetting>& ChapterSettings() {
    using C = Conversion;
    using T = ChapterTarget;
    using D = DropItem;
    // clang-format off
    static const std::vector<ChapterSetting> rows = {
        // reply prefix read as  preference prefix                              read back into
        {"cst",    C::Integer, "CHAPTER_STATE_",                               T::Status},
        {"cpr",    C::Float,   "CHAPTER_ENEMY_POWER_RATE_",                    T::EnemyPowerUp},
        {"cbd",    C::Integer, "CHAPTER_BALL_CRASH_DAMAGE_",                   T::None},
        {"cbg",    C::Float,   "CHAPTER_GOOD_BLESSING_RATE_",                  T::BlessingRate},
        {"csr",    C::Float,   "CHAPTER_GOOD_SKILL_RATE_",                     T::SkillRate},
        {"cad",    C::Integer, "CHAPTER_AUTO_BLOCK_DESTROY_",                  T::None},
        {"cebs",   C::Float,   "CHAPTER_ENEMY_BULLET_SPEED_",                  T::None},
        {"cbm",    C::Float,   "CHAPTER_BLACK_MERCHANT_CHANCE_",               T::MerchantChance},
        {"cdr",    C::Integer, "CHAPTER_DIFFICULTY_STAGE_REDUCE_",             T::DifficultyReduce},
        {"cbs",    C::Float,   "CHAPTER_BALL_SPEED_",                          T::None},
        {"cbsf",   C::Float,   "CHAPTER_BALL_SPEED_FIRST_",                    T::None},
        {"cbsr",   C::Float,   "CHAPTER_BALL_SPEED_REDUCE_",                   T::None},
        {"cbgs",   C::Integer, "CHAPTER_BALL_GUIDE_SERVE_",                    T::None},
        {"cbgp",   C::Float,   "CHAPTER_BALL_GUIDE_SERVE_SPD_",                T::None},
        {"cbgl",   C::Integer, "CHAPTER_BALL_GUIDE_DOWN_MAX_",                 T::None},
        {"cden",   C::Float,   "CHAPTER_DROP_RATE_EQUIPMENT_NORMAL_",          T::DropRate, D::EQUIPMENT_MONSTER},
        {"cdeb",   C::Float,   "CHAPTER_DROP_RATE_EQUIPMENT_BOSS_",            T::DropRate, D::EQUIPMENT_BOSS},
        {"cdebm",  C::Integer, "CHAPTER_DROP_RATE_EQUIPMENT_BOSS_MAX_",        T::DropMax,  D::EQUIPMENT_BOSS},
        {"cdsn",   C::Float,   "CHAPTER_DROP_RATE_SCROLL_NORMAL_",             T::DropRate, D::SCROLL_MONSTER},
        {"cdsb",   C::Float,   "CHAPTER_DROP_RATE_SCROLL_BOSS_",               T::DropRate, D::SCROLL_BOSS},
        {"cdsbm",  C::Integer, "CHAPTER_DROP_RATE_SCROLL_BOSS_MAX_",           T::DropMax,  D::SCROLL_BOSS},
        {"cdpdn",  C::Float,   "CHAPTER_DROP_RATE_PIECE_DIAMOND_NORMAL_",      T::DropRate, D::PIECE_DIA_MONSTER},
        {"cdpdb",  C::Float,   "CHAPTER_DROP_RATE_PIECE_DIAMOND_BOSS_",        T::DropRate, D::PIECE_DIA_BOSS},
        {"cdpdbm", C::Integer, "CHAPTER_DROP_RATE_PIECE_DIAMOND_BOSS_MAX_",    T::DropMax,  D::PIECE_DIA_BOSS},
        {"cdpsn",  C::Float,   "CHAPTER_DROP_RATE_PIECE_SCROLL_NORMAL_",       T::DropRate, D::PIECE_SCROLL_MONSTER},
        {"cdpsb",  C::Float,   "CHAPTER_DROP_RATE_PIECE_SCROLL_BOSS_",         T::DropRate, D::PIECE_SCROLL_BOSS},
        {"cdpsbm", C::Integer, "CHAPTER_DROP_RATE_PIECE_SCROLL_BOSS_MAX_",     T::DropMax,  D::PIECE_SCROLL_BOSS},
        {"cdpkn",  C::Float,   "CHAPTER_DROP_RATE_PIECE_KEY_SILVER_NORMAL_",   T::DropRate, D::PIECE_SILVER_KEY_MONSTER},
        {"cdpkb",  C::Float,   "CHAPTER_DROP_RATE_PIECE_KEY_SILVER_BOSS_",     T::DropRate, D::PIECE_SILVER_KEY_BOSS},
        {"cdpkbm", C::Integer, "CHAPTER_DROP_RATE_PIECE_KEY_SILVER_BOSS_MAX_", T::DropMax,  D::PIECE_SILVER_KEY_BOSS},
        {"cdprn",  C::Float,   "CHAPTER_DROP_RATE_PIECE_KEY_GOLD_NORMAL_",     T::DropRate, D::PIECE_GOLD_KEY_MONSTER},
        {"cdprb",  C::Float,   "CHAPTER_DROP_RATE_PIECE_KEY_GOLD_BOSS_",       T::DropRate, D::PIECE_GOLD_KEY_BOSS},
        {"cdprbm", C::Integer, "CHAPTER_DROP_RATE_PIECE_KEY_GOLD_BOSS_MAX_",   T::DropMax,  D::PIECE_GOLD_KEY_BOSS},
        {"cgbn",   C::Integer, "CHAPTER_DROP_GOLD_BLOCK_MIN_",                 T::None},
        {"cgbx",   C::Integer, "CHAPTER_DROP_GOLD_BLOCK_MAX_",                 T::None},
        {"cgen",   C::Integer, "CHAPTER_DROP_GOLD_ENEMY_MIN_",                 T::GoldMin,  D::GOLD_MONSTER},
        {"cgex",   C::Integer, "CHAPTER_DROP_GOLD_ENEMY_MAX_",                 T::GoldMax,  D::GOLD_MONSTER},
        {"cgsn",   C::Integer, "CHAPTER_DROP_GOLD_BOSS_MIN_",                  T::GoldMin,  D::GOLD_BOSS},
        {"cgsx",   C::Integer, "CHAPTER_DROP_GOLD_BOSS_MAX_",                  T::GoldMax,  D::GOLD_BOSS},
        {"cdhn",   C::Float,   "CHAPTER_DROP_RATE_HEAL_NORMAL_",               T::DropRate, D::RECOVERY_KIT_MONSTER},
        {"cdhb",   C::Float,   "CHAPTER_DROP_RATE_HEAL_BOSS_",                 T::DropRate, D::RECOVERY_KIT_BOSS},
    };
    // clang-format on
    return rows;
}

// Chapter 12 becomes "0012". There is no range check: 9999 is the last number that fits four
// digits, and 10000 would come out five digits long, so callers have to keep to
// LAST_CHAPTER_NUMBER.
std::string ChapterSuffix(int32_t chapter) {
    return Digits(chapter, 4);
}

}  // namespace game_settings
