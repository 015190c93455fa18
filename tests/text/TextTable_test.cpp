/*
 * Checks text tables in two ways: the embedded files are loaded and compared with the keys TD
 * lists, and small tables made from strings are applied to TD. A table merges its own file with an
 * optional fallback, gathers its problems while it is built, and changes TD only when applied. The
 * fixture tests work on the TD singleton, so several of them write marker values first to tell
 * what a run replaced and what it left.
 */
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/TD.h"
#include "support/TextSingletonFixture.h"
#include "text/EmbeddedTexts.h"
#include "text/TD_POR.h"

namespace {

using TextTableTest = TextSingletonTest;

// Builds a table from strings instead of embedded files. Passing no fallback differs from passing
// an empty one: without a fallback the table has to set every key itself. Keys in leftUnset are
// ones the table must not set.
TextTable FromText(std::string_view own, std::optional<std::string_view> fallback = std::nullopt,
                   std::span<const std::string_view> leftUnset = {}) {
    std::optional<TextTableFile> fb;
    if (fallback) fb = TextTableFile::Parse("FALLBACK.txt", *fallback);
    return TextTable(TextTableFile::Parse("OWN.txt", own), std::move(fb), leftUnset);
}

// Takes the expected keys from TD's own list, so a key added there for the tables is at once
// required of each shipped file.
std::set<std::string> TableKeys() {
    std::set<std::string> keys;
    for (const TD::KeyInfo& k : TD::Keys())
        if (k.owner == TD::KeyOwner::TABLE) keys.emplace(k.name);
    return keys;
}

// ---- The shipped files -----------------------------------------------------------

TEST(ShippedTexts, EveryFileLoadsAsItsTableWithoutProblems) {
    const std::set<std::string> live = {"ENG", "KOR", "JPN", "CHN", "TWN"};
    const std::set<std::string> unselected = {"POR", "RUS", "SPA", "THA"};
    std::set<std::string> shipped;
    for (const EmbeddedText& t : EmbeddedTexts()) {
        ASSERT_TRUE(t.name.ends_with(".txt")) << t.name;
        // Cuts the four characters of ".txt", so "ENG.txt" gives "ENG". The check above must come
        // first, as a shorter name would make the subtraction wrap around.
        const std::string code(t.name.substr(0, t.name.size() - 4));
        shipped.insert(code);
        ASSERT_TRUE(live.count(code) || unselected.count(code)) << t.name << " belongs to no table";
        const bool isLive = live.count(code) > 0;
        // An unselected table is told which keys it leaves out; otherwise their absence would show
        // up among its problems.
        const TextTable table(
            code, isLive ? std::span<const std::string_view>()
                         : std::span<const std::string_view>(TextTable::KEYS_OF_SELECTED_TABLES_ONLY));
        for (const TextTableError& e : table.problems()) ADD_FAILURE() << e.ToString();

        const std::vector<std::string> keys = table.keys();
        const std::set<std::string> set(keys.begin(), keys.end());
        // A set drops duplicates, so equal sizes mean that no key is listed twice.
        EXPECT_EQ(set.size(), keys.size()) << code;
        std::set<std::string> expected = TableKeys();
        if (!isLive)
            for (std::string_view k : TextTable::KEYS_OF_SELECTED_TABLES_ONLY) expected.erase(std::string(k));
        EXPECT_EQ(set, expected) << code;
        // The fixed totals also catch a key lost from TD's list and the files together, which the
        // comparison above would miss. The gap of six is the keys that only selected tables set.
        EXPECT_EQ(set.size(), isLive ? 606u : 600u) << code;
    }
    std::set<std::string> all = live;
    all.insert(unselected.begin(), unselected.end());
    // The loop only sees files that exist; this comparison finds a missing one.
    EXPECT_EQ(shipped, all);
}

TEST_F(TextTableTest, EachTableNamesItsLanguage) {
    const std::pair<TD::LANGUAGE_TYPE, const char*> live[] = {
        {TD::LANGUAGE_TYPE::KOR, "한국어"},   {TD::LANGUAGE_TYPE::JPN, "日本語"},
        {TD::LANGUAGE_TYPE::CHN, "中文简体"}, {TD::LANGUAGE_TYPE::TWN, "中文繁体"},
        {TD::LANGUAGE_TYPE::ENG, "English"},
    };
    TD& td = TD::Ins();
    for (const auto& [language, name] : live) {
        // The languages run one after another on the same TD, so a text left over from the
        // previous one would fail the checks below.
        td.ResetLanguage(language, false);
        EXPECT_EQ(td.CURRENT_LANGUAGE, name);
        EXPECT_EQ(td.APP_NAME, language == TD::LANGUAGE_TYPE::KOR ? "Bramblekeep" : "Vellmoor");
        // No table touches the grade colours, so every grade name starts with its own.
        EXPECT_EQ(td.GRADE_COLOR[3], "[a840ff]");
        EXPECT_TRUE(td.ITEM_GRADE[3].starts_with("[a840ff]"));
    }
}

TEST_F(TextTableTest, UnselectedTableLeavesTheKeysOfTheSelectedOnesAlone) {
    TD& td = TD::Ins();
    // The first two keys belong to the selected tables and must survive the run. COIN gets a stale
    // value to show that Init really wrote the others.
    td.BATTLE_SKILL_SHILED = "kept";
    td.START_HARDCORE_MODE = "kept";
    td.COIN = "stale";
    TD_POR().Init();
    EXPECT_EQ(td.CURRENT_LANGUAGE, "Português");
    EXPECT_EQ(td.BATTLE_SKILL_SHILED, "kept");
    EXPECT_EQ(td.START_HARDCORE_MODE, "kept");
    EXPECT_EQ(td.COIN, "Moeda");
}

// ---- Running a table -------------------------------------------------------------

TEST_F(TextTableTest, ArraysAreReplacedWholeWithTheTablesLength) {
    TD& td = TD::Ins();
    const TextTable table = FromText("CHAPTER_PLANETS[0] = \"a\"\nCHAPTER_PLANETS[1] = \"b\"\n");
    table.Apply(td);
    // Comparing the whole vector shows that no entry of a longer earlier array remains behind the
    // two new ones.
    EXPECT_EQ(td.CHAPTER_PLANETS, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextTableTest, AJoinedTextEmbedsTheTextsOfTheSameRun) {
    TD& td = TD::Ins();
    // If a join read TD's current values instead of the table's own texts, STALE would show up in
    // the results.
    td.SHOP = "STALE";
    td.GEM_PIECE = "STALE";
    // The own file joins keys it leaves to the fallback, in any order.
    const TextTable table = FromText(
        "GEM_PIECE_INFOMATION = \"x(\" + SHOP + \")\"\n"
        "USER_GEM_PIECE_NOT_ENOUGH = GEM_PIECE + \" 부족\"\n",
        "SHOP = \"MARKET\"\n"
        "GEM_PIECE_INFOMATION = \"en(\" + SHOP + \")\"\n"
        "GEM_PIECE = \"[ff5555]piece[ffffff]\"\n");
    for (const TextTableError& e : table.problems())
        if (e.message != "key is never set") ADD_FAILURE() << e.ToString();  // a partial table is fine here
    table.Apply(td);
    // The own file's wording wins over the fallback's "en(", while SHOP comes from the fallback:
    // "x(" + "MARKET" + ")".
    EXPECT_EQ(td.GEM_PIECE_INFOMATION, "x(MARKET)");
    EXPECT_EQ(td.USER_GEM_PIECE_NOT_ENOUGH, "[ff5555]piece[ffffff] 부족");
}

TEST_F(TextTableTest, BackToEnglishNoKoreanGradeNameRemains) {
    TD& td = TD::Ins();
    // Copied before the Korean texts overwrite it, to compare with after the return to English.
    const std::string english = td.GACHA_EPIC_GET;
    FromText(
        "ITEM_GRADE[0] = GRADE_COLOR[0] + \"일반[ffffff]\"\n"
        "ITEM_GRADE[1] = GRADE_COLOR[1] + \"고급[ffffff]\"\n"
        "ITEM_GRADE[2] = GRADE_COLOR[2] + \"희귀[ffffff]\"\n"
        "ITEM_GRADE[3] = GRADE_COLOR[3] + \"에픽[ffffff]\"\n"
        "GACHA_EPIC_GET = ITEM_GRADE[3] + \" 장비 획득\"\n")
        .Apply(td);
    EXPECT_EQ(td.GACHA_EPIC_GET, "[a840ff]에픽[ffffff] 장비 획득");
    // The Korean table here sets four grades, so the array shrinks to four; the English run below
    // must bring it back to six.
    EXPECT_EQ(td.ITEM_GRADE.size(), 4u);
    TextTable("ENG").Apply(td);
    EXPECT_EQ(td.GACHA_EPIC_GET, english);
    // The literal text also guards against a wrong starting value, which the comparison with the
    // saved copy would let through.
    EXPECT_EQ(td.GACHA_EPIC_GET, "[b]Get an[a840ff]Epic[ffffff]equipment");
    EXPECT_EQ(td.ITEM_GRADE.size(), 6u);
}

TEST_F(TextTableTest, ProblemsOfAWholeTable) {
    const std::string_view unset[] = {"SHOP"};
    // The table sets a key it was told to leave unset, and that problem must come first in the
    // list.
    const TextTable leftUnset = FromText("SHOP = \"x\"\n", "", unset);
    ASSERT_FALSE(leftUnset.problems().empty());
    EXPECT_EQ(leftUnset.problems().front().key, "SHOP");
    EXPECT_NE(leftUnset.problems().front().message.find("leaves the key unset"), std::string::npos);

    // Own and fallback texts that join each other.
    const TextTable circle = FromText("SHOP = COIN\n", "COIN = SHOP\nSHOP = \"s\"\n");
    // SHOP joins COIN, which comes from the fallback and joins SHOP again. The own SHOP hides the
    // fallback's plain "s", so the chain never ends in a text. Other problems may be listed too,
    // hence the search through all of them.
    const auto& p = circle.problems();
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const TextTableError& e) {
        return e.message.find("circle") != std::string::npos;
    }));

    const TextTable missing("XXX");
    EXPECT_EQ(missing.problems().front().file, "XXX.txt");
    EXPECT_NE(missing.problems().front().message.find("no such text file"), std::string::npos);

    // A table without fallback must set every key itself.
    const TextTable incomplete = FromText("SHOP = \"x\"\n");
    // Each key never set is one problem: 606 keys less SHOP leaves 605.
    EXPECT_EQ(incomplete.problems().size(), 605u);
}

TEST_F(TextTableTest, ProblemsGoToTheErrorLogEvenWithLogsOff) {
    // Creates the singleton before the log is cleared, so that anything logged on creation isn't
    // taken for output of the run.
    TD::Ins();
    device().log.clear();
    TextTable::Run("XXX");
    ASSERT_FALSE(device().log.empty());
    EXPECT_EQ(device().log.front().first, TD::LogLevel::ERROR);
    EXPECT_NE(device().log.front().second.find("XXX.txt"), std::string::npos);
}

}  // namespace
