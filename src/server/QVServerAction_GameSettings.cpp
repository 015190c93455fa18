// The remote game settings. The start-check reply carries the server's balance
// and shop values under short keys with a settings version; a version new to
// the device is stored in device-wide preferences, and every start check that
// reached the server reads the stored values back into the constants, the
// prices, the enemy experience and the chapter tables.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "chapters/ChapterSettingsWriter.h"
#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/PreferencesStore.h"
#include "lobby/PopUpNotice.h"
#include "lobby/UIManagerMain.h"
#include "platform/OS_Support.h"
#include "server/GameSettingsFormat.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

namespace {

using namespace game_settings;
using Json = nlohmann::ordered_json;

constexpr const char* kVersion = "GAME_SETTING_VERSION";
constexpr const char* kChapterCount = "NORMAL_CHAPTER_COUNT";
constexpr const char* kSeasonEnd = "BATTLE_PASS_CURRENT_SEASON_END_TIME";
constexpr const char* kSeasonEndAbsent = "1970-01-01 00:00:00";

std::string Line(const std::string& details) {
    return engine::DiagnosticLog::line("QVServerAction", "InitGameSettingVersion", details);
}

void SettingsLog(const std::string& details) {
    if (OS_Support::LOG_SERVER_SETTING) engine::DiagnosticLog::error(Line(details));
}

// A value that cannot be used as sent is reported whatever the switches say, so a
// bad settings version can be found.
void ReportBadValue(const std::string& details) {
    engine::DiagnosticLog::error(Line(details));
}

// ---- Store --------------------------------------------------------------------------

// A 32-bit or 64-bit value of the reply; a whole number outside that range,
// however long, reads as 0, and is reported rather than taken silently.
int32_t ReceivedInt(const std::string& name, const std::string& text) {
    const int32_t value = QVReply::AsInt(text);
    if (value == 0 && QVReply::IsNonZeroWholeNumber(text))
        ReportBadValue(name + " " + text + " is outside the 32-bit range; read as 0");
    return value;
}

int64_t ReceivedLong(const std::string& name, const std::string& text) {
    const int64_t value = QVReply::AsLong(text);
    if (value == 0 && QVReply::IsNonZeroWholeNumber(text))
        ReportBadValue(name + " " + text + " is outside the 64-bit range; read as 0");
    return value;
}

// Integer, long and float conversions of a reply text.
void StoreNumber(engine::PreferencesStore& prefs, const std::string& preference, Conversion conversion,
                 const std::string& text) {
    switch (conversion) {
        case Conversion::Integer:
            prefs.setInt(preference, ReceivedInt(preference, text));
            break;
        case Conversion::Long:
            prefs.setLong(preference, ReceivedLong(preference, text));
            break;
        case Conversion::Float:
            prefs.setFloat(preference, QVReply::AsFloat(text));
            break;
        default:
            break;
    }
}

// A notice number is shown once per device, and only with a new settings version.
void StoreNotice(const Json& result, engine::PreferencesStore& prefs) {
    const int32_t order = QVReply::AsInt(QVReply::Text(result, "noticeOrder"));
    if (order == 0 || order == prefs.getInt("NOTICE_ORDER", 0)) return;
    prefs.setInt("NOTICE_ORDER", order);
    UIManagerMain* lobby = UIManagerMain::Ins();
    PopUpNotice* popup = lobby ? lobby->popUpNotice.get() : nullptr;
    if (popup == nullptr) {
        SettingsLog("notice " + std::to_string(order) + " has no popup to show it");
        return;
    }
    popup->Init(QVReply::Text(result, "notice"));
    popup->Show();
}

// The server picks the first move-button layout once; later versions leave the
// player's choice alone.
void StoreFirstControllerType(engine::PreferencesStore& prefs, const std::string& preference,
                              const std::string& text) {
    if (prefs.getBool(preference, false)) return;
    prefs.setBool(preference, true);
    const int32_t type = QVReply::AsInt(text);
    if (type >= 1 && type <= 3) DB_PlayerGameData::Ins().setUserMoveButtonType(type - 1);
}

void StoreGlobal(const GlobalSetting& s, const Json& result, engine::PreferencesStore& prefs) {
    const std::string text = s.replyKey.empty() ? std::string() : QVReply::Text(result, s.replyKey);
    switch (s.conversion) {
        case Conversion::Text:
            prefs.setString(s.preference, s.before + text + s.after);
            break;
        case Conversion::FirstControllerType:
            StoreFirstControllerType(prefs, s.preference, text);
            break;
        case Conversion::RewardCount:
            prefs.setInt(s.preference, BATTLE_PASS_REWARD_COUNT);
            break;
        default:
            StoreNumber(prefs, s.preference, s.conversion, text);
    }
}

void StoreChapters(const Json& result, engine::PreferencesStore& prefs) {
    const int32_t count = ReceivedInt("normalChapterCnt", QVReply::Text(result, "normalChapterCnt"));
    prefs.setInt(kChapterCount, count);
    // Chapters past the four-digit numbers cannot be written in the format; a
    // count up there would otherwise write billions of keys.
    for (int32_t n = 1; n <= std::min(count, LAST_CHAPTER_NUMBER); ++n) {
        const std::string suffix = ChapterSuffix(n);
        for (const ChapterSetting& s : ChapterSettings())
            StoreNumber(prefs, s.preferencePrefix + suffix, s.conversion,
                        QVReply::Text(result, s.replyPrefix + suffix));
    }
    if (count > LAST_CHAPTER_NUMBER)
        ReportBadValue("normalChapterCnt " + std::to_string(count) + ": chapters stored up to " +
                       std::to_string(LAST_CHAPTER_NUMBER));
}

// One save for the whole set, the version in it: a launch that ends part-way
// keeps the old version, so the next start check stores the set again.
void StoreGameSettings(const Json& result, int32_t version, engine::PreferencesStore& prefs) {
    {
        DB_PlayerGameData::SaveScope oneSave;
        StoreNotice(result, prefs);
        for (const GlobalSetting& s : GlobalSettings()) StoreGlobal(s, result, prefs);
        StoreChapters(result, prefs);
        prefs.setString("CROSS_MARKETING_INDEX", QVReply::Text(result, "cro"));
        prefs.setInt(kVersion, version);
    }
    // Inside a caller's own save scope the caller's save commits the set.
    if (!DB_PlayerGameData::InSaveScope() && prefs.hasPendingChanges()) prefs.save();
    SettingsLog("stored version " + std::to_string(version));
}

// ---- Read back ----------------------------------------------------------------------

// An absent price takes the text shown now for its tier, so all three currency
// fields then hold the current currency's text.
void ReadBackPrices(const engine::PreferencesStore& prefs) {
    for (const PriceTier& tier : PriceTiers()) {
        const std::string shown = TD::GetPriceString(tier.tier);
        for (const PriceCurrency& currency : PriceCurrencies())
            *(tier.*currency.field) = prefs.getString(PricePreference(tier.tier, currency), shown);
    }
    TD::InitPrice();
}

// An end that is not a date and time reads as the absent one, long past.
void ReadBackSeasonEnd(const engine::PreferencesStore& prefs) {
    const std::string text = prefs.getString(kSeasonEnd, kSeasonEndAbsent);
    std::optional<int64_t> end = QVServerAction::ParseServerDateTime(text);
    if (!end) {
        ReportBadValue(std::string(kSeasonEnd) + " \"" + text + "\" is not a date and time; read as " +
                       kSeasonEndAbsent);
        end = QVServerAction::ORIGIN_DATETIME;
    }
    DB_PlayerGameData::Ins().setBattlePassTimeRemaining(*end - QVServerAction::ORIGIN_DATETIME);
}

void ReadBackExpGrades(const engine::PreferencesStore& prefs) {
    for (int grade = 1; grade <= static_cast<int>(ExpGrades().size()); ++grade) {
        int* field = ExpGrades()[grade - 1];
        *field = prefs.getInt(ExpGradePreference(grade), *field);
    }
}

// The six row values of a chapter; each absent one keeps the row's value.
ChapterSettingsWriter::RowValues ReadRow(const engine::PreferencesStore& prefs, const std::string& suffix,
                                         const Chapter& row) {
    ChapterSettingsWriter::RowValues v{static_cast<int>(row.chapterStatus),
                                       row.stageEnemyPowerUp,
                                       row.goodBlessingRate,
                                       row.goodSkillRate,
                                       row.blackMerchantChance,
                                       row.difficultyStageReduce};
    for (const ChapterSetting& s : ChapterSettings()) {
        const std::string key = s.preferencePrefix + suffix;
        switch (s.target) {
            case ChapterTarget::Status: {
                const bool open = row.chapterStatus == ChapterStatus::OPENABLE;
                const bool storedOpen = prefs.getInt(key, open ? 1 : 2) == 1;
                v.chapterStatus =
                    static_cast<int>(storedOpen ? ChapterStatus::OPENABLE : ChapterStatus::DEVELOPING);
                break;
            }
            case ChapterTarget::EnemyPowerUp:
                v.stageEnemyPowerUp = prefs.getFloat(key, v.stageEnemyPowerUp);
                break;
            case ChapterTarget::BlessingRate:
                v.goodBlessingRate = prefs.getFloat(key, v.goodBlessingRate);
                break;
            case ChapterTarget::SkillRate:
                v.goodSkillRate = prefs.getFloat(key, v.goodSkillRate);
                break;
            case ChapterTarget::MerchantChance:
                v.blackMerchantChance = prefs.getFloat(key, v.blackMerchantChance);
                break;
            case ChapterTarget::DifficultyReduce:
                v.difficultyStageReduce = prefs.getInt(key, v.difficultyStageReduce);
                break;
            default:
                break;
        }
    }
    return v;
}

// The drop values of a chapter through the bounded writer; each absent one keeps
// the entry's value.
void ReadDrops(const engine::PreferencesStore& prefs, const std::string& suffix, int row,
               const std::vector<DropItem>& list, ChapterSettingsWriter& writer) {
    int goldMin = 0;
    for (const ChapterSetting& s : ChapterSettings()) {
        if (s.position < 0 || s.position >= static_cast<int>(list.size())) continue;
        const std::string key = s.preferencePrefix + suffix;
        const DropItem& entry = list[s.position];
        switch (s.target) {
            case ChapterTarget::DropRate:
                writer.SetDropRate(row, s.position, prefs.getFloat(key, entry.itemDropRate));
                break;
            case ChapterTarget::DropMax:
                writer.SetDropMaxValue(row, s.position, prefs.getInt(key, entry.itemMaxValue));
                break;
            case ChapterTarget::GoldMin:
                goldMin = prefs.getInt(key, entry.itemMinValue);
                break;
            case ChapterTarget::GoldMax:
                writer.SetDropAmounts(row, s.position, goldMin, prefs.getInt(key, entry.itemMaxValue));
                break;
            default:
                break;
        }
    }
}

// Only the chapters that have rows; the stored keys of any further chapter stay unread.
void ReadBackChapters(const engine::PreferencesStore& prefs, DB_Chapter& tables) {
    const auto rows = static_cast<int32_t>(tables.CHAPTER.size());
    const int32_t count = std::min(prefs.getInt(kChapterCount, rows), rows);
    ChapterSettingsWriter writer(tables);
    for (int32_t n = 1; n <= count; ++n) {
        const std::string suffix = ChapterSuffix(n);
        const int row = n - 1;
        writer.SetRow(row, ReadRow(prefs, suffix, tables.CHAPTER[row]));
        if (row < static_cast<int>(tables.CHAPTER_DROP_ITEM_LIST.size()))
            ReadDrops(prefs, suffix, row, tables.CHAPTER_DROP_ITEM_LIST[row], writer);
    }
}

void ReadBackGameSettings(const engine::PreferencesStore& prefs) {
    QVConfig::ReadBackRemoteConstants(prefs);
    ReadBackPrices(prefs);
    ReadBackSeasonEnd(prefs);
    ReadBackExpGrades(prefs);
    if (DB_Chapter& tables = DB_Chapter::Ins(); tables.isInit) ReadBackChapters(prefs, tables);
    QVConfig::ReadBackCrossMarketing(prefs);
}

}  // namespace

void QVServerAction::InitGameSettingVersion(bool FROM_SERVER, const nlohmann::ordered_json& root) {
    ServerLog(std::string("[ QVServerAction ] InitGameSettingVersion : FROM_SERVER ") +
              (FROM_SERVER ? "true" : "false"));
    engine::PreferencesStore& prefs = DB_PlayerGameData::ProfileStore();
    if (FROM_SERVER) {
        static const Json kNoResult = Json::object();
        const Json* found = QVReply::LastChild(root);
        const Json& result = found ? *found : kNoResult;
        const int32_t version = ReceivedInt("gsv", QVReply::Text(result, "gsv"));
        const int32_t stored = prefs.getInt(kVersion, 0);
        if (version >= 1 && version != stored) {
            StoreGameSettings(result, version, prefs);
        } else {
            SettingsLog("version " + std::to_string(version) + " stores nothing");
        }
    }
    ReadBackGameSettings(prefs);
}
