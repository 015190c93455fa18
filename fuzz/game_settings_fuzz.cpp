// Fuzzes the remote game settings as a successful start check takes them: the
// input is the plain text of the start-check reply, which is enciphered and
// read by the client's reply reader, and its root goes to
// InitGameSettingVersion on a device that never stored settings.
//
// What the settings promise: a version of 1 or more is new to such a device,
// so every value is stored, each number as stated (a whole number outside its
// range reads as 0 and is reported); then, stored or not, the values read
// back are bounded before use: divisors and periods stay positive, chances
// lie in [0, 1], no minimum passes its maximum and the chapter tables keep
// their rows.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzGame.h"
#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "server/GameSettingsFormat.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"

namespace {

using fuzzing::Check;
using fuzzing::Json;
using namespace game_settings;

bool Chance(float v) {
    return v >= 0 && v <= 1;  // false for NaN
}

// One stored number: read as stated, and reported (under `name`) when outside its range.
void CheckStored(const fuzzing::Game& game, const engine::PreferencesStore& prefs,
                 const std::string& preference, Conversion conversion, const std::string& text,
                 std::string_view name) {
    switch (conversion) {
        case Conversion::Integer:
            Check(prefs.getInt(preference, -1) == QVReply::AsInt(text));
            if (fuzzing::WholeNumberOutside(text, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()))
                Check(game.Logged({name, text, "outside the 32-bit range"}));
            break;
        case Conversion::Long:
            Check(prefs.getLong(preference, -1) == QVReply::AsLong(text));
            if (fuzzing::WholeNumberOutside(text, std::numeric_limits<int64_t>::min(),
                                            std::numeric_limits<int64_t>::max()))
                Check(game.Logged({name, text, "outside the 64-bit range"}));
            break;
        case Conversion::Float: {
            const float stored = prefs.getFloat(preference, -1);
            Check(stored == QVReply::AsFloat(text) && std::isfinite(stored));
            break;
        }
        default:
            break;
    }
}

void CheckStoredSet(const fuzzing::Game& game, const Json& result) {
    const engine::PreferencesStore& prefs = game.profile;
    for (const GlobalSetting& s : GlobalSettings())
        if (!s.replyKey.empty())
            CheckStored(game, prefs, s.preference, s.conversion, QVReply::Text(result, s.replyKey),
                        s.preference);
    const std::string countText = QVReply::Text(result, "normalChapterCnt");
    CheckStored(game, prefs, "NORMAL_CHAPTER_COUNT", Conversion::Integer, countText, "normalChapterCnt");
    const int32_t count = std::min(QVReply::AsInt(countText), LAST_CHAPTER_NUMBER);
    for (int32_t n = 1; n <= count; ++n) {
        const std::string suffix = ChapterSuffix(n);
        for (const ChapterSetting& s : ChapterSettings()) {
            const std::string preference = s.preferencePrefix + suffix;
            CheckStored(game, prefs, preference, s.conversion, QVReply::Text(result, s.replyPrefix + suffix),
                        preference);
        }
    }
    Check(!prefs.hasPendingChanges());
}

void CheckBounded(const DB_Chapter& compiled, const DB_Chapter& tables) {
    using Q = QVConfig;
    Check(Q::USER_ACCOUNT_ACTIONPOINT_RECOVERY_TIMER > 0);
    Check(Q::PLAY_CHAPTER_CONSUMER_ACTIONPOINT >= 0);
    Check(Q::BATTLE_PASS_LEVEL_UP_MAX_EXP > 0);
    Check(Q::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_COUNT > 0 &&
          Q::CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_COUNT > 0 &&
          Q::CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_COUNT > 0 &&
          Q::CHAPTER_SHOP_EXCHANGE_GOLD_KEY_PIECE_COUNT > 0);
    Check(Q::FIRE_EFFECT_DOT_DAMAGE_COOLTIME > 0 && Q::POISON_EFFECT_DOT_DAMAGE_COOLTIME > 0);
    Check(Chance(Q::LAST_STAGE_EQUIPMENT_ITEM_RATE));
    Check(!Q::CROSS_MARKETING_INDEX.empty());

    Check(tables.CHAPTER.size() == compiled.CHAPTER.size());
    Check(tables.CHAPTER_DROP_ITEM_LIST.size() == compiled.CHAPTER_DROP_ITEM_LIST.size());
    for (const Chapter& row : tables.CHAPTER) {
        Check(std::isfinite(row.stageEnemyPowerUp) && row.stageEnemyPowerUp >= 0);
        Check(Chance(row.goodBlessingRate) && Chance(row.goodSkillRate) && Chance(row.blackMerchantChance));
    }
    for (size_t list = 0; list < tables.CHAPTER_DROP_ITEM_LIST.size(); ++list) {
        const auto& entries = tables.CHAPTER_DROP_ITEM_LIST[list];
        const auto& before = compiled.CHAPTER_DROP_ITEM_LIST[list];
        Check(entries.size() == before.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            if (Chance(before[i].itemDropRate)) Check(Chance(entries[i].itemDropRate));
            if (before[i].itemMinValue <= before[i].itemMaxValue)
                Check(entries[i].itemMinValue <= entries[i].itemMaxValue);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::LoadShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Game game;
    // The start check waits for the chapter tables; a second set, never written,
    // holds the compiled rows to compare with.
    DB_Chapter& tables = DB_Chapter::Ins();
    Check(tables.isInit);
    DB_Chapter compiled;
    compiled.Chapter_Init();

    const Json root = fuzzing::ReplyRoot(fuzzing::Text(data, size));
    QVServerAction::Ins().InitGameSettingVersion(true, root);

    const Json* found = QVReply::LastChild(root);
    const Json result = found && found->is_object() ? *found : Json::object();
    const int32_t version = QVReply::AsInt(QVReply::Text(result, "gsv"));
    if (version >= 1) {
        Check(game.profile.getInt("GAME_SETTING_VERSION", 0) == version);
        CheckStoredSet(game, result);
    } else {
        Check(!game.profile.hasKey("GAME_SETTING_VERSION"));
    }
    CheckBounded(compiled, tables);
    return 0;
}
