// What every translated language table must keep of the English one, checked
// key by key: one line in kLanguages per table, with the keys its own rules
// let differ. The tables that no language value selects are run directly;
// UnselectedTables_test.cpp checks the languages they mix.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TD.h"
#include "engine/ui/Fonts.h"
#include "support/LanguageTableChecks.h"
#include "support/TextKeysNoScreenReads.h"
#include "support/TextSingletonFixture.h"
#include "text/EmbeddedTexts.h"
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
using LT = TD::LANGUAGE_TYPE;
using Keys = std::span<const std::string_view>;

// Where a table may differ from the English row, key by key.
struct LanguageRules {
    Keys leftUnset = {};              // keys the table does not set
    Keys latinKeys = {};              // written wholly in Latin letters
    Keys lineBreakKeys = {};          // read keys with other line breaks than the English row
    Keys emphasisKeys = {};           // read keys with other bold or subscript tags
    Keys openColourKeys = {};         // keys that leave a colour span open, or begin with "[ffffff]"
    bool comparesColourTags = false;  // read keys use the English row's set of tags, colours included
    Keys colourTagKeys = {};          // read keys exempt from that
    bool statesEnglishNumbers = false;
    Keys numberKeys = {};                                  // keys exempt from the numbers rule
    std::map<std::string_view, size_t> arrayLengths = {};  // where the English length does not hold
};

struct Language {
    std::string_view code;  // names its text file
    LT value;
    void (*runDirectly)();         // a table no language value selects: how to run it, else null
    std::string_view fontFamily;   // what TD::FontName gives for it; empty when never shown
    engine::FontLanguage font;     // the face the UI then draws with
    std::optional<Script> script;  // of every text; none for a table of several languages
    const LanguageRules* rules;
};

constexpr std::string_view kKoreanLatin[] = {"APP_NAME", "TITLE_ERROR", "OPTION_LANGUAGE",
                                             "BUTTON_TOUCH_TO_START", "NEW_ENG"};
constexpr std::string_view kKoreanLineBreaks[] = {"GEM_CONSUME_PURCHASE"};
constexpr std::string_view kBoxNames[] = {"MENU_SHOP_TREASURE_BOX_BASIC_NAME",
                                          "MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME",
                                          "MENU_SHOP_TREASURE_BOX_EFIC_NAME"};
constexpr std::string_view kKoreanNumbers[] = {"CHAPTER_PLANETS_INFOMATION",
                                               "GAME_UPGRADE_SKILL_EVASION_UP_INFOMATION"};
const LanguageRules kKorean = {
    .latinKeys = kKoreanLatin,
    .lineBreakKeys = kKoreanLineBreaks,
    .openColourKeys = kBoxNames,
    .statesEnglishNumbers = true,
    .numberKeys = kKoreanNumbers,
    .arrayLengths = {{"CHAPTER_PLANETS", 19}, {"CHAPTER_PLANETS_INFOMATION", 19}},
};

constexpr std::string_view kJapaneseLatin[] = {
    "APP_NAME", "TITLE_ERROR",           "POPUP_OK", "OK", "ON", "OFF", "OPTION_LANGUAGE", "OPTION_BGM",
    "NICKNAME", "BUTTON_TOUCH_TO_START", "GOOGLE"};
constexpr std::string_view kJapaneseLineBreaks[] = {"MESSAGE_HOST_ERROR", "GEM_CONSUME_PURCHASE"};
constexpr std::string_view kJapaneseEmphasis[] = {"ITEM_MIX"};
constexpr std::string_view kJapaneseOpenColour[] = {
    "ITEM_BRACELET_OPTION", "MENU_SHOP_TREASURE_BOX_BASIC_NAME", "MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME",
    "MENU_SHOP_TREASURE_BOX_EFIC_NAME"};
const LanguageRules kJapanese = {
    .latinKeys = kJapaneseLatin,
    .lineBreakKeys = kJapaneseLineBreaks,
    .emphasisKeys = kJapaneseEmphasis,
    .openColourKeys = kJapaneseOpenColour,
    .arrayLengths = {{"CHAPTER_PLANETS", 19}, {"CHAPTER_PLANETS_INFOMATION", 19}},
};

constexpr std::string_view kSimplifiedChineseLatin[] = {"APP_NAME", "TITLE_ERROR", "BUTTON_TOUCH_TO_START"};
constexpr std::string_view kSimplifiedChineseLineBreaks[] = {
    "MESSAGE_SERVER_CONNECTION_FAIL", "BATTLE_PASS_BUY_BUTTON", "GEM_CONSUME_PURCHASE"};
constexpr std::string_view kChineseEmphasis[] = {"ITEM_MIX"};
constexpr std::string_view kChineseNumbers[] = {"CHAPTER_PLANETS_INFOMATION"};
const LanguageRules kSimplifiedChinese = {
    .latinKeys = kSimplifiedChineseLatin,
    .lineBreakKeys = kSimplifiedChineseLineBreaks,
    .emphasisKeys = kChineseEmphasis,
    .openColourKeys = kBoxNames,
    .statesEnglishNumbers = true,
    .numberKeys = kChineseNumbers,
    .arrayLengths = {{"CHAPTER_PLANETS", 19}, {"CHAPTER_PLANETS_INFOMATION", 19}},
};

// "Google" stays the brand's own spelling, as Taiwan writes it.
constexpr std::string_view kTraditionalChineseLatin[] = {"APP_NAME", "TITLE_ERROR", "OPTION_LANGUAGE",
                                                         "LEVEL",    "GOOGLE",      "BUTTON_TOUCH_TO_START"};
constexpr std::string_view kTraditionalChineseLineBreaks[] = {"BATTLE_PASS_BUY_BUTTON",
                                                              "GEM_CONSUME_PURCHASE"};
const LanguageRules kTraditionalChinese = {
    .latinKeys = kTraditionalChineseLatin,
    .lineBreakKeys = kTraditionalChineseLineBreaks,
    .emphasisKeys = kChineseEmphasis,
    .openColourKeys = kBoxNames,
    .statesEnglishNumbers = true,
    .numberKeys = kChineseNumbers,
    .arrayLengths = {{"CHAPTER_PLANETS", 19}, {"CHAPTER_PLANETS_INFOMATION", 19}},
};

// The four tables that no language value selects share these: the Korean
// purchase prompt's line break, ten chapter names without numbers, and Korean
// helmet options and ad-free title whose spans differ from the English rows.
constexpr std::string_view kUnselectedLineBreaks[] = {"GEM_CONSUME_PURCHASE"};
constexpr std::string_view kUnselectedNumbers[] = {"CHAPTER_PLANETS"};
const std::map<std::string_view, size_t> kUnselectedArrayLengths = {{"CHAPTER_PLANETS", 10},
                                                                    {"CHAPTER_PLANETS_INFOMATION", 10}};

// The Portuguese, Russian and Thai shortage messages close their colour.
constexpr std::string_view kClosedShortagesColourTags[] = {
    "ITEM_HELMET_OPTION", "AD_FREE_ITEM_ACTIONPOINT_TITLE", "USER_GEM_NOT_ENOUGH", "USER_GOLD_NOT_ENOUGH",
    "USER_ACTIONPOINT_NOT_ENOUGH"};
const LanguageRules kPortugueseOrRussian = {
    .leftUnset = TextTable::KEYS_OF_SELECTED_TABLES_ONLY,
    .lineBreakKeys = kUnselectedLineBreaks,
    .openColourKeys = kBoxNames,
    .comparesColourTags = true,
    .colourTagKeys = kClosedShortagesColourTags,
    .statesEnglishNumbers = true,
    .numberKeys = kUnselectedNumbers,
    .arrayLengths = kUnselectedArrayLengths,
};

// The Spanish shortage messages leave their colour open as the English rows
// do; the single opening is worded "una vez".
constexpr std::string_view kSpanishOpenColour[] = {"MENU_SHOP_TREASURE_BOX_BASIC_NAME",
                                                   "MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME",
                                                   "MENU_SHOP_TREASURE_BOX_EFIC_NAME",
                                                   "USER_GEM_NOT_ENOUGH",
                                                   "USER_GOLD_NOT_ENOUGH",
                                                   "USER_ACTIONPOINT_NOT_ENOUGH"};
constexpr std::string_view kCopiedColourTags[] = {"ITEM_HELMET_OPTION", "AD_FREE_ITEM_ACTIONPOINT_TITLE"};
constexpr std::string_view kSpanishNumbers[] = {"CHAPTER_PLANETS", "MENU_SHOP_TREASURE_BOX_ONE_OPEN"};
const LanguageRules kSpanish = {
    .leftUnset = TextTable::KEYS_OF_SELECTED_TABLES_ONLY,
    .lineBreakKeys = kUnselectedLineBreaks,
    .openColourKeys = kSpanishOpenColour,
    .comparesColourTags = true,
    .colourTagKeys = kCopiedColourTags,
    .statesEnglishNumbers = true,
    .numberKeys = kSpanishNumbers,
    .arrayLengths = kUnselectedArrayLengths,
};

// The given Thai description of the basic chest begins in white and leaves
// its last colour open, as the English row does.
constexpr std::string_view kThaiOpenColour[] = {
    "MENU_SHOP_TREASURE_BOX_BASIC_NAME", "MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME",
    "MENU_SHOP_TREASURE_BOX_EFIC_NAME", "MENU_SHOP_TREASURE_BOX_BASIC_INFO"};
const LanguageRules kThai = {
    .leftUnset = TextTable::KEYS_OF_SELECTED_TABLES_ONLY,
    .lineBreakKeys = kUnselectedLineBreaks,
    .openColourKeys = kThaiOpenColour,
    .comparesColourTags = true,
    .colourTagKeys = kClosedShortagesColourTags,
    .statesEnglishNumbers = true,
    .numberKeys = kUnselectedNumbers,
    .arrayLengths = kUnselectedArrayLengths,
};

const Language kLanguages[] = {
    {"KOR", LT::KOR, nullptr, "Noto Sans CJK KR", engine::FontLanguage::Korean, Script::HANGUL, &kKorean},
    {"JPN", LT::JPN, nullptr, "Noto Sans CJK JP", engine::FontLanguage::Japanese, Script::KANA_OR_KANJI,
     &kJapanese},
    {"CHN", LT::CHN, nullptr, "Noto Sans CJK SC", engine::FontLanguage::ChineseSimplified, Script::HAN,
     &kSimplifiedChinese},
    {"TWN", LT::TWN, nullptr, "Noto Sans CJK TC", engine::FontLanguage::ChineseTraditional, Script::HAN,
     &kTraditionalChinese},
    {"POR", LT::POR, [] { TD_POR().Init(); }, "", engine::FontLanguage::Latin, std::nullopt,
     &kPortugueseOrRussian},
    {"RUS", LT::RUS, [] { TD_RUS().Init(); }, "", engine::FontLanguage::Latin, std::nullopt,
     &kPortugueseOrRussian},
    {"SPA", LT::SPA, [] { TD_SPA().Init(); }, "", engine::FontLanguage::Latin, std::nullopt, &kSpanish},
    {"THA", LT::THA, [] { TD_THA().Init(); }, "", engine::FontLanguage::Latin, std::nullopt, &kThai},
};

bool ReadByAScreen(std::string_view key) {
    return !Listed(kKeysNoScreenReads, key);
}

class LanguageTableTest : public TextSingletonTest, public ::testing::WithParamInterface<Language> {
  protected:
    // The English texts, then the language's, both from a fresh singleton;
    // the keys the table leaves unset are not its texts.
    void SetUp() override {
        TextSingletonTest::SetUp();
        english_ = text_checks::TextsOf(TD::Ins());
        if (GetParam().runDirectly) {
            GetParam().runDirectly();
        } else {
            TD::Ins().ResetLanguage(GetParam().value, false);
        }
        own_ = text_checks::TextsOf(TD::Ins());
        for (std::string_view key : rules().leftUnset) own_.erase(std::string(key));
    }

    const LanguageRules& rules() const { return *GetParam().rules; }

    // Calls check(key, index, english, own) for every entry both tables have.
    template <typename Check>
    void ForEachEntry(Check check) const {
        for (const auto& [key, texts] : own_) {
            const std::vector<std::string>& english = english_.at(key);
            for (size_t i = 0; i < texts.size() && i < english.size(); ++i) {
                SCOPED_TRACE(key + (texts.size() > 1 ? "[" + std::to_string(i) + "]" : ""));
                check(key, english[i], texts[i]);
            }
        }
    }

    text_checks::TableTexts english_, own_;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
    return std::string(info.param.code);
}

INSTANTIATE_TEST_SUITE_P(Tables, LanguageTableTest, ::testing::ValuesIn(kLanguages), LanguageName);

TEST_P(LanguageTableTest, ItsFileSetsEveryKeyItselfInTheEnglishOrder) {
    const TextTableFile own = ParsedFile(GetParam().code);
    const TextTableFile english = ParsedFile("ENG");
    EXPECT_TRUE(own.errors().empty());
    for (const TextTableError& e : own.errors()) ADD_FAILURE() << e.ToString();
    std::vector<std::string> ownKeys, englishKeys;
    for (const TextAssignment& a : own.assignments()) ownKeys.push_back(a.key);
    for (const TextAssignment& a : english.assignments())
        if (!Listed(rules().leftUnset, a.key)) englishKeys.push_back(a.key);
    EXPECT_EQ(ownKeys, englishKeys);
    EXPECT_EQ(ownKeys.size(), rules().leftUnset.empty() ? 606u : 600u);
}

TEST_P(LanguageTableTest, NoTextIsEmptyAndArraysHaveTheirLengths) {
    ASSERT_EQ(own_.size() + rules().leftUnset.size(), english_.size());
    for (const auto& [key, texts] : own_) {
        SCOPED_TRACE(key);
        const auto length = rules().arrayLengths.find(key);
        EXPECT_EQ(texts.size(),
                  length != rules().arrayLengths.end() ? length->second : english_.at(key).size());
        for (const std::string& t : texts) EXPECT_FALSE(t.empty());
    }
    // The chapter screens and the daily notification index both chapter arrays
    // with 0 to 12; a table no language value selects is never shown.
    if (GetParam().runDirectly) return;
    EXPECT_GE(own_.at("CHAPTER_PLANETS").size(), 13u);
    EXPECT_GE(own_.at("CHAPTER_PLANETS_INFOMATION").size(), 13u);
}

TEST_P(LanguageTableTest, ReadTextsKeepThePlaceholdersTagsAndLineBreaksOfTheirEnglishRows) {
    ForEachEntry([&](const std::string& key, const std::string& english, const std::string& own) {
        if (!ReadByAScreen(key)) return;
        EXPECT_EQ(text_checks::Placeholders(own), text_checks::Placeholders(english)) << own;
        if (!Listed(rules().emphasisKeys, key)) {
            EXPECT_EQ(text_checks::EmphasisTags(own), text_checks::EmphasisTags(english)) << own;
        }
        if (!Listed(rules().lineBreakKeys, key)) {
            EXPECT_EQ(text_checks::LineBreaks(own), text_checks::LineBreaks(english)) << own;
        }
        if (rules().comparesColourTags && !Listed(rules().colourTagKeys, key)) {
            EXPECT_EQ(text_checks::MarkupTagSet(own), text_checks::MarkupTagSet(english)) << own;
        }
    });
    // The listed exceptions do differ, so no stale entry hides a fault.
    for (std::string_view key : rules().lineBreakKeys)
        EXPECT_NE(text_checks::LineBreaks(own_.at(std::string(key))[0]),
                  text_checks::LineBreaks(english_.at(std::string(key))[0]))
            << key;
}

TEST_P(LanguageTableTest, EveryColourSpanIsClosedButWhereTheTableLeavesItOpen) {
    for (const auto& [key, texts] : own_) {
        const bool mayStayOpen = Listed(rules().openColourKeys, key);
        for (const std::string& t : texts) {
            const std::string fault = text_checks::ColourSpanFault(t);
            if (mayStayOpen) {
                EXPECT_NE(fault, "") << key << ": " << t;
            } else {
                EXPECT_EQ(fault, "") << key << ": " << t;
            }
        }
    }
}

TEST_P(LanguageTableTest, EveryTextIsWrittenInTheLanguagesScript) {
    if (!GetParam().script) GTEST_SKIP() << "a table of several languages";
    for (const auto& [key, texts] : own_) {
        const bool latin = Listed(rules().latinKeys, key);
        for (const std::string& t : texts)
            EXPECT_EQ(text_checks::WrittenIn(t, *GetParam().script), !latin) << key << ": " << t;
    }
}

TEST_P(LanguageTableTest, TextsStateTheNumbersOfTheirEnglishRows) {
    if (!rules().statesEnglishNumbers) GTEST_SKIP() << "this table words its numbers freely";
    ForEachEntry([&](const std::string& key, const std::string& english, const std::string& own) {
        if (Listed(rules().numberKeys, key)) return;
        EXPECT_EQ(text_checks::NumbersFault(english, own), "") << own << "\n" << english;
    });
}

TEST_P(LanguageTableTest, ItsFontHasAGlyphForEveryCharacter) {
    if (GetParam().fontFamily.empty()) GTEST_SKIP() << "no language value shows this table";
    EXPECT_EQ(TD::UiFontName(), GetParam().fontFamily);
    engine::Fonts& fonts = engine::fonts();
    const engine::FontLanguage before = fonts.language();
    fonts.setLanguage(GetParam().font);
    if (!fonts.available() || fonts.facePath(GetParam().font, false).empty()) {
        fonts.setLanguage(before);
        GTEST_SKIP() << "fonts-noto-cjk is not installed";
    }
    std::set<char32_t> missing;
    for (const auto& [key, texts] : own_)
        for (const std::string& t : texts)
            for (char32_t c : text_checks::CodePoints(t))
                if (c != U'\n' && (!fonts.provides(c, false) || !fonts.provides(c, true))) {
                    if (missing.insert(c).second)
                        ADD_FAILURE() << key << ": U+" << std::hex << int(c) << " in " << t;
                }
    fonts.setLanguage(before);
}

TEST_P(LanguageTableTest, ChoosingItAgainRunsNoTable) {
    if (GetParam().runDirectly) GTEST_SKIP() << "no language value selects this table";
    TD& td = TD::Ins();
    device().logOn = true;
    device().log.clear();
    td.COIN = "kept";
    td.ResetLanguage(GetParam().value, false);
    EXPECT_EQ(td.COIN, "kept");
    for (const auto& [level, line] : device().log) EXPECT_EQ(line.find("Init()"), std::string::npos) << line;
}

using LanguageSwitchTest = TextSingletonTest;

// Every ordered pair of the selected tables (English and every row above): a
// switch from one to the other leaves exactly the texts that a fresh start in
// the second has, composed ones included, so no key keeps the first's text.
TEST_F(LanguageSwitchTest, EverySwitchBetweenTwoTablesLeavesNoStaleKey) {
    std::vector<LT> selected = {LT::ENG};
    for (const Language& l : kLanguages)
        if (!l.runDirectly) selected.push_back(l.value);
    std::map<LT, std::vector<std::string>> fresh;
    for (LT language : selected) {
        TD::Release();
        device().stored = static_cast<int>(language);
        fresh[language] = Snapshot(TD::Ins());
    }
    int pairs = 0;
    for (LT from : selected) {
        for (LT to : selected) {
            if (from == to) continue;
            TD::Release();
            device().stored = static_cast<int>(from);
            TD& td = TD::Ins();
            td.ResetLanguage(to, false);
            EXPECT_EQ(Snapshot(td), fresh[to]) << static_cast<int>(from) << " -> " << static_cast<int>(to);
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 20);
}

// The keys that the checks above skip as unread are exactly the ones the
// English file sets for completeness, so the two lists cannot drift apart.
TEST(LanguageTableChecks, UnreadKeysAreTheEnglishFilesCompletenessBlocks) {
    const std::string_view english = FindEmbeddedText("ENG.txt").value_or("");
    std::vector<std::string> inBlocks;
    bool inBlock = false;
    size_t start = 0;
    while (start < english.size()) {
        size_t end = english.find('\n', start);
        if (end == std::string_view::npos) end = english.size();
        const std::string_view line = english.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("# Set for completeness"))
            inBlock = true;
        else if (line.starts_with("# ----"))
            inBlock = false;
        else if (inBlock && !line.empty() && line[0] != '#') {
            const std::string key(line.substr(0, line.find_first_of(" [")));
            if (inBlocks.empty() || inBlocks.back() != key) inBlocks.push_back(key);
        }
    }
    EXPECT_EQ(inBlocks,
              std::vector<std::string>(std::begin(kKeysNoScreenReads), std::end(kKeysNoScreenReads)));
}

}  // namespace
