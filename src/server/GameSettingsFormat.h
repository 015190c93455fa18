#pragma once

// The remote game settings as the start-check reply carries them and as the
// device keeps them: which reply key goes to which device-wide preference,
// converted how, and which chapter value each per-chapter key feeds. The
// server depends on these names, so they are never corrected.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game_settings {

// How a reply value becomes a stored preference.
enum class Conversion {
    Integer,              // 32-bit integer
    Long,                 // 64-bit integer
    Float,                // 32-bit float
    Text,                 // the text, wrapped in `before` and `after`
    FirstControllerType,  // a flag set once, with the move-button layout it selects
    RewardCount,          // no reply key: the battle-pass length, always 30
};

// A global setting, in the order the client stores them.
struct GlobalSetting {
    std::string replyKey;
    Conversion conversion;
    std::string preference;
    std::string before{}, after{};  // Text: the markup around the value
};

// From tpn to spdc; the version, the notice, the chapter count, the chapters
// and the cross-marketing index are stored around them.
const std::vector<GlobalSetting>& GlobalSettings();

// ---- Families --------------------------------------------------------------

// The remote price tiers and the fields of their three currencies.
struct PriceTier {
    int tier;
    std::string* usa;
    std::string* kor;
    std::string* jpn;
};
const std::array<PriceTier, 12>& PriceTiers();

// A currency of the prices: reply key letter, preference suffix, markup, field.
struct PriceCurrency {
    char letter;
    const char* name;
    const char* before;
    const char* after;
    std::string* PriceTier::*field;
};
const std::array<PriceCurrency, 3>& PriceCurrencies();
// "PRICE_TIER_001_USA"
std::string PricePreference(int tier, const PriceCurrency& currency);

// DB_Enemy's experience per grade, grade 1 first.
const std::array<int*, 10>& ExpGrades();
// "EXP_GRADE_01"
std::string ExpGradePreference(int grade);

inline constexpr int BATTLE_PASS_REWARD_COUNT = 30;

// ---- Chapters --------------------------------------------------------------

// Where a per-chapter value goes when it is read back.
enum class ChapterTarget {
    None,  // stored, never read
    Status,
    EnemyPowerUp,
    BlessingRate,
    SkillRate,
    MerchantChance,
    DifficultyReduce,
    DropRate,  // itemDropRate of the drop entry at `position`
    DropMax,   // itemMaxValue of a boss entry
    GoldMin,   // itemMinValue of a gold entry; its maximum follows
    GoldMax,
};

struct ChapterSetting {
    const char* replyPrefix;
    Conversion conversion;  // Integer or Float
    const char* preferencePrefix;
    ChapterTarget target;
    int position = -1;  // drop targets: the entry in the chapter's drop list
};

// The 41 keys of a chapter, in the order they are stored and read back.
const std::vector<ChapterSetting>& ChapterSettings();

// The format numbers chapters with four digits.
inline constexpr int32_t LAST_CHAPTER_NUMBER = 9999;
// "0001"
std::string ChapterSuffix(int32_t chapter);

}  // namespace game_settings
