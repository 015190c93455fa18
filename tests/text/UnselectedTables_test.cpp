// The tables that no language value selects (Portuguese, Russian, Spanish and
// Thai) mix languages key by key: their own language, Korean texts shared with
// the Korean table or worded their own way, a few English ones and a Japanese
// one. These checks hold each table to its list; LanguageTables_test.cpp
// checks what the tables keep of the English rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TD.h"
#include "support/LanguageTableChecks.h"
#include "support/TextKeysKoreanInUnselectedTables.h"
#include "support/TextSingletonFixture.h"
#include "text/TD_POR.h"
#include "text/TD_RUS.h"
#include "text/TD_SPA.h"
#include "text/TD_THA.h"
#include "text/TextTable.h"
#include "text/TextTableFile.h"

namespace {

using text_checks::Listed;
using text_checks::ParsedFile;
using text_checks::Script;
using text_checks::WrittenIn;
using LT = TD::LANGUAGE_TYPE;
using Keys = std::span<const std::string_view>;

struct UnselectedTable {
    std::string_view code;          // names its text file
    void (*run)();                  // creates the table and runs its Init
    std::string_view name;          // its CURRENT_LANGUAGE
    Script script;                  // of its own-language texts
    size_t assignedAsKorean;        // how many keys it assigns exactly as the Korean table does
    Keys englishNotKorean = {};     // keys of the Korean list that hold English here
    Keys koreanTablesWording = {};  // keys of the own Korean wording that take the Korean table's here
    Keys englishTables = {};        // the English table's texts
    Keys englishOwn = {};           // English wordings of the table's own
    Keys sharedWithEnglish = {};    // own-language texts that are also the English ones
    Keys signs = {};                // written in no script
    Keys namingKorvane = {};        // the texts that call the game Korvane
};

constexpr std::string_view kJapanese[] = {"THANK_YOU"};
constexpr std::string_view kPieceDescriptions[] = {
    "GEM_PIECE_INFOMATION", "ITEM_RANDOM_SCROLL_PIECE_INFOMATION", "SILVER_KEY_PIECE_INFOMATION"};
constexpr std::string_view kEnglishNotice[] = {"EARLY_ACCESS_NOTICE"};
constexpr std::string_view kExpAsInKorean[] = {"BATTLE_ADD_EXP"};
constexpr std::string_view kTouchToStart[] = {"BUTTON_TOUCH_TO_START"};
constexpr std::string_view kNamedKorvane[] = {"EARLY_ACCESS_NOTICE", "PLEASE_RATING_FOR_ME_P1", "GOTO_CAFE",
                                              "EARLY_ACCESS_TEXT"};

constexpr std::string_view kPortugueseEnglishTables[] = {"EARLY_ACCESS", "BUTTON_TOUCH_TO_START"};
constexpr std::string_view kPortugueseEnglishOwn[] = {"RANDOM", "GAME_UPGRADE_SKILL_DASH_CHARGING_SPEED_UP"};
constexpr std::string_view kPortugueseShared[] = {
    "APP_NAME",     "DAY",          "HOUR",
    "MINUTE",       "SECOND",       "COMBO",
    "GOOGLE",       "POWER_NORMAL", "MAIN_SETTING_GRAPHIC_NORMAL",
    "RANKING_ORDER"};

constexpr std::string_view kRussianEnglishOwn[] = {"TUTORIAL_REWARD_TITLE"};
constexpr std::string_view kRussianShared[] = {"APP_NAME", "GOOGLE"};
constexpr std::string_view kRussianSigns[] = {"RANKING_ORDER"};

constexpr std::string_view kSpanishEnglish[] = {"NEW_TUTORIAL_STORY_START_TITLE",
                                                "NEW_TUTORIAL_STORY_START_SUB_TITLE"};
constexpr std::string_view kSpanishEnglishTables[] = {"GAME_DARK_MERCHANT_TALK", "PURCHASE_COMPLETED",
                                                      "BUTTON_TOUCH_TO_START"};
constexpr std::string_view kSpanishEnglishOwn[] = {"GAME_RESURRECTION", "GAME_DARK_MERCHANT_TITLE",
                                                   "NEW_TUTORIAL_STORY_START_TITLE",
                                                   "NEW_TUTORIAL_STORY_START_SUB_TITLE"};
constexpr std::string_view kSpanishShared[] = {"APP_NAME",     "DAY",          "HOUR",
                                               "MINUTE",       "SECOND",       "ERROR",
                                               "GOOGLE",       "POWER_NORMAL", "MAIN_SETTING_GRAPHIC_NORMAL",
                                               "RANKING_ORDER"};

constexpr std::string_view kThaiEnglishTables[] = {
    "APP_NAME", "DAY", "HOUR", "MINUTE", "SECOND", "ACTIONPOINT", "BUTTON_TOUCH_TO_START"};
constexpr std::string_view kThaiEnglishOwn[] = {"TUTORIAL_STAGE_STEP_01"};

const UnselectedTable kTables[] = {
    {.code = "POR",
     .run = [] { TD_POR().Init(); },
     .name = "Português",
     .script = Script::LATIN,
     .assignedAsKorean = 153,
     .englishTables = kPortugueseEnglishTables,
     .englishOwn = kPortugueseEnglishOwn,
     .sharedWithEnglish = kPortugueseShared,
     .namingKorvane = kEnglishNotice},
    {.code = "RUS",
     .run = [] { TD_RUS().Init(); },
     .name = "Русский",
     .script = Script::CYRILLIC,
     .assignedAsKorean = 154,
     .koreanTablesWording = kExpAsInKorean,
     .englishTables = kTouchToStart,
     .englishOwn = kRussianEnglishOwn,
     .sharedWithEnglish = kRussianShared,
     .signs = kRussianSigns,
     .namingKorvane = kNamedKorvane},
    {.code = "SPA",
     .run = [] { TD_SPA().Init(); },
     .name = "Español",
     .script = Script::LATIN,
     .assignedAsKorean = 152,
     .englishNotKorean = kSpanishEnglish,
     .koreanTablesWording = kExpAsInKorean,
     .englishTables = kSpanishEnglishTables,
     .englishOwn = kSpanishEnglishOwn,
     .sharedWithEnglish = kSpanishShared,
     .namingKorvane = kNamedKorvane},
    {.code = "THA",
     .run = [] { TD_THA().Init(); },
     .name = "ภาษาอังกฤษ",
     .script = Script::THAI,
     .assignedAsKorean = 154,
     .koreanTablesWording = kExpAsInKorean,
     .englishTables = kThaiEnglishTables,
     .englishOwn = kThaiEnglishOwn,
     .namingKorvane = kEnglishNotice},
};

// An assignment as the file writes it, pieces and all.
std::string Written(const TextAssignment& a) {
    std::string out;
    for (const TextExpression& entry : a.entries) {
        out += "|";
        for (const TextPiece& piece : entry)
            out += std::to_string(static_cast<int>(piece.kind)) + ":" + piece.value + ":" +
                   std::to_string(piece.index) + " ";
    }
    return out;
}

class UnselectedTableTest : public TextSingletonTest, public ::testing::WithParamInterface<UnselectedTable> {
  protected:
    const UnselectedTable& table() const { return GetParam(); }

    // The Korean keys of this table, and those of them it words its own way.
    bool HoldsKorean(std::string_view key) const {
        return Listed(kKoreanInUnselectedTables, key) && !Listed(table().englishNotKorean, key);
    }
    bool OwnKorean(std::string_view key) const {
        return Listed(kOwnKoreanInUnselectedTables, key) && !Listed(table().koreanTablesWording, key);
    }
    bool English(std::string_view key) const {
        return Listed(table().englishTables, key) || Listed(table().englishOwn, key);
    }

    // The table's texts after the English table, keyed as TD names them.
    text_checks::TableTexts Run() {
        TD::Ins();
        table().run();
        text_checks::TableTexts texts = text_checks::TextsOf(TD::Ins());
        for (std::string_view key : TextTable::KEYS_OF_SELECTED_TABLES_ONLY) texts.erase(std::string(key));
        return texts;
    }
};

void PrintTo(const UnselectedTable& table, std::ostream* out) {
    *out << table.code;
}

std::string TableName(const ::testing::TestParamInfo<UnselectedTable>& info) {
    return std::string(info.param.code);
}

INSTANTIATE_TEST_SUITE_P(Tables, UnselectedTableTest, ::testing::ValuesIn(kTables), TableName);

TEST_P(UnselectedTableTest, EveryKeyHoldsTheLanguageItIsListedIn) {
    const text_checks::TableTexts texts = Run();
    EXPECT_EQ(texts.size(), 600u);
    EXPECT_EQ(texts.at("CURRENT_LANGUAGE").front(), table().name);
    size_t korean = 0;
    for (const auto& [key, entries] : texts) {
        korean += HoldsKorean(key) ? 1 : 0;
        for (const std::string& t : entries) {
            SCOPED_TRACE(key + ": " + t);
            EXPECT_EQ(WrittenIn(t, Script::HANGUL), HoldsKorean(key));
            EXPECT_EQ(WrittenIn(t, Script::KANA_OR_KANJI), Listed(kJapanese, key));
            if (HoldsKorean(key) || Listed(kJapanese, key)) continue;
            if (Listed(table().signs, key)) {
                EXPECT_FALSE(WrittenIn(t, Script::LATIN) || WrittenIn(t, table().script));
            } else if (English(key)) {
                EXPECT_TRUE(WrittenIn(t, Script::LATIN));
                if (table().script != Script::LATIN) {
                    EXPECT_FALSE(WrittenIn(t, table().script));
                }
            } else if (!Listed(table().sharedWithEnglish, key)) {
                EXPECT_TRUE(WrittenIn(t, table().script));
            }
        }
    }
    EXPECT_EQ(korean, std::size(kKoreanInUnselectedTables) - table().englishNotKorean.size());
}

// The texts a player would read as English are exactly those the table shares
// with the English one; its own English wordings differ from the English rows.
TEST_P(UnselectedTableTest, OnlyTheListedKeysHoldTheEnglishTablesText) {
    const text_checks::TableTexts english = text_checks::TextsOf(TD::Ins());
    const text_checks::TableTexts texts = Run();
    std::set<std::string> same, expected;
    for (const auto& [key, entries] : texts)
        if (entries == english.at(key)) same.insert(key);
    for (Keys keys : {table().englishTables, table().sharedWithEnglish})
        for (std::string_view key : keys) expected.emplace(key);
    EXPECT_EQ(same, expected);
    for (std::string_view key : table().englishOwn) EXPECT_FALSE(same.count(std::string(key))) << key;
}

// A copy of the Korean table is the same assignment, composition included: a
// piece description joins the same Korean text around this table's SHOP.
TEST_P(UnselectedTableTest, KoreanCopiesAreAssignedAsInTheKoreanTable) {
    TD& td = TD::Ins();
    td.ResetLanguage(LT::KOR, false);
    const text_checks::TableTexts koreanTable = text_checks::TextsOf(td);
    const text_checks::TableTexts texts = Run();
    const TextTableFile own = ParsedFile(table().code);
    const TextTableFile korean = ParsedFile("KOR");
    size_t copies = 0;
    for (const auto& [key, entries] : texts) {
        if (!HoldsKorean(key)) continue;
        SCOPED_TRACE(key);
        const TextAssignment* mine = own.Find(key);
        const TextAssignment* theirs = korean.Find(key);
        ASSERT_TRUE(mine && theirs);
        if (OwnKorean(key)) {
            EXPECT_NE(entries, koreanTable.at(key));
            continue;
        }
        ++copies;
        EXPECT_EQ(Written(*mine), Written(*theirs));
        if (Listed(kPieceDescriptions, key)) {
            const std::string& inKorean = koreanTable.at(key).front();
            EXPECT_EQ(entries.front(),
                      inKorean.substr(0, inKorean.find('(') + 1) + texts.at("SHOP").front() + ")");
        } else {
            EXPECT_EQ(entries, koreanTable.at(key));
        }
    }
    EXPECT_EQ(copies, table().assignedAsKorean);
}

TEST_P(UnselectedTableTest, ItNamesTheGameAsListed) {
    const text_checks::TableTexts texts = Run();
    std::set<std::string> korvane, expected;
    for (const auto& [key, entries] : texts)
        for (const std::string& t : entries) {
            if (t.find("Korvane") != std::string::npos) korvane.insert(key);
            EXPECT_EQ(t.find("Bramblekeep"), std::string::npos) << key;
        }
    for (std::string_view key : table().namingKorvane) expected.emplace(key);
    EXPECT_EQ(korvane, expected);
    EXPECT_EQ(texts.at("APP_NAME").front(), "Vellmoor");
}

// The six keys only the selected tables set keep what the table before left:
// English, Korean, or on a singleton no table has run on, nothing.
TEST_P(UnselectedTableTest, TheSixKeysOfTheSelectedTablesKeepWhatWasThere) {
    TD& td = TD::Ins();
    for (LT before : {LT::ENG, LT::KOR}) {
        SCOPED_TRACE(static_cast<int>(before));
        td.ResetLanguage(before, false);
        const text_checks::TableTexts previous = text_checks::TextsOf(td);
        table().run();
        EXPECT_EQ(td.CURRENT_LANGUAGE, table().name);
        const text_checks::TableTexts after = text_checks::TextsOf(td);
        for (std::string_view key : TextTable::KEYS_OF_SELECTED_TABLES_ONLY)
            EXPECT_EQ(after.at(std::string(key)), previous.at(std::string(key))) << key;
    }
    TD fresh;
    const TextTable run(table().code, TextTable::KEYS_OF_SELECTED_TABLES_ONLY);
    EXPECT_TRUE(run.problems().empty());
    run.Apply(fresh);
    EXPECT_EQ(fresh.CURRENT_LANGUAGE, table().name);
    const text_checks::TableTexts after = text_checks::TextsOf(fresh);
    for (std::string_view key : TextTable::KEYS_OF_SELECTED_TABLES_ONLY)
        EXPECT_EQ(after.at(std::string(key)), std::vector<std::string>{""}) << key;
}

using UnselectedTablesTest = TextSingletonTest;

// Every language value runs a selected table or the English one, never these.
TEST_F(UnselectedTablesTest, NoLanguageValueRunsThem) {
    TD& td = TD::Ins();
    device().logOn = true;
    std::vector<int> values = {99};
    for (int value = -1; value <= 20; ++value) values.push_back(value);
    for (int value : values) {
        SCOPED_TRACE(value);
        td.ResetLanguage(value == static_cast<int>(LT::KOR) ? LT::ENG : LT::KOR, false);
        device().log.clear();
        td.ResetLanguage(static_cast<LT>(value), false);
        ASSERT_FALSE(device().log.empty());
        for (const auto& [level, line] : device().log)
            for (const UnselectedTable& t : kTables) EXPECT_FALSE(line.ends_with(t.code)) << line;
        for (const UnselectedTable& t : kTables) EXPECT_NE(td.CURRENT_LANGUAGE, t.name);
    }
}

}  // namespace
