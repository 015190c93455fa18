/*
 * Feeds small in-memory files to TextTableFile::Parse and checks the parsed pieces and the
 * reported errors. Parse gives back one object that holds both the assignments and the errors, so
 * a bad line doesn't stop the rest of the file from being read. The first test fixes the accepted
 * syntax, the second runs one bad line per case, and the third covers errors that depend on
 * earlier lines.
 */
#include "text/TextTableFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextTableFile, ReadsTextsArraysJoinsAndSettings) {
    // The text starts with a byte order mark, mixes CRLF and LF line ends, indents a key, and has
    // no line end after its last line. Parsing must accept all of this without an error.
    const std::string content =
        "\xEF\xBB\xBF# comment\r\n"
        "\r\n"
        "SHOP = \"SHOP\"\r\n"
        "  ITEM_GRADE[0] = GRADE_COLOR[0]+\"Normal[ffffff]\"\n"
        "ITEM_GRADE[1] = \"a \\\"quoted\\\" \\\\ back\\nslash\"\n"
        "GEM_PIECE_INFOMATION = \"x(\" + SHOP + \") \"\n"
        "MESSAGE_SERVER_DB_CONNECTION_FAIL = \"mail \" + @SUPPORT_MAIL\n"
        "SEASON = \"100% {0} {x} {{ }\"";
    const TextTableFile file = TextTableFile::Parse("T.txt", content);
    ASSERT_TRUE(file.errors().empty()) << file.errors().front().ToString();
    // Six lines assign something, but the two ITEM_GRADE lines are entries of one assignment,
    // which leaves five.
    ASSERT_EQ(file.assignments().size(), 5u);

    const TextAssignment* grade = file.Find("ITEM_GRADE");
    ASSERT_NE(grade, nullptr);
    EXPECT_TRUE(grade->isArray);
    EXPECT_EQ(grade->line, 4);
    ASSERT_EQ(grade->entries.size(), 2u);
    ASSERT_EQ(grade->entries[0].size(), 2u);
    EXPECT_EQ(grade->entries[0][0].kind, TextPiece::Kind::ARRAY_ENTRY);
    EXPECT_EQ(grade->entries[0][0].value, "GRADE_COLOR");
    // Brackets inside quotes are plain text, unlike the index of GRADE_COLOR[0] before the join.
    EXPECT_EQ(grade->entries[0][1].value, "Normal[ffffff]");
    EXPECT_EQ(grade->entries[1][0].value, "a \"quoted\" \\ back\nslash");

    const TextAssignment* info = file.Find("GEM_PIECE_INFOMATION");
    ASSERT_EQ(info->entries[0].size(), 3u);
    EXPECT_EQ(info->entries[0][1].kind, TextPiece::Kind::TEXT_KEY);
    EXPECT_EQ(file.Find("MESSAGE_SERVER_DB_CONNECTION_FAIL")->entries[0][1].kind, TextPiece::Kind::SETTING);
    // Percent signs and braces, even unbalanced ones, come through parsing unchanged.
    EXPECT_EQ(file.Find("SEASON")->entries[0][0].value, "100% {0} {x} {{ }");
}

TEST(TextTableFile, MalformedLinesNameFileLineAndKey) {
    struct Case {
        const char* line;
        const char* key;
        const char* message;  // a part of the message
    };
    const Case cases[] = {
        {"NO_SUCH_KEY = \"x\"", "NO_SUCH_KEY", "unknown key"},
        {"SHOP \"x\"", "SHOP", "expected '='"},
        {"SHOP = \"x", "SHOP", "no closing quote"},
        {"SHOP = \"a\\tb\"", "SHOP", "unknown escape"},
        {"SHOP = \"a\" \"b\"", "SHOP", "join pieces with +"},
        {"SHOP = \"a\" +", "SHOP", "expected a \"text\""},
        {"SHOP = ", "SHOP", "expected a \"text\""},
        {"SHOP[0] = \"x\"", "SHOP", "takes no index"},
        {"ITEM_GRADE = \"x\"", "ITEM_GRADE", "needs an index"},
        {"ITEM_GRADE[x] = \"x\"", "ITEM_GRADE", "malformed index"},
        {"ITEM_GRADE[1] = \"x\"", "ITEM_GRADE", "out of order"},
        {"GRADE_COLOR[0] = \"x\"", "GRADE_COLOR", "not set by language tables"},
        {"SPECIAL_OPTION_FIRE_REFLECTION = \"x\"", "SPECIAL_OPTION_FIRE_REFLECTION",
         "not set by language tables"},
        {"SHOP = NO_SUCH_KEY", "SHOP", "unknown key NO_SUCH_KEY"},
        {"SHOP = ITEM_GRADE", "SHOP", "is an array"},
        {"SHOP = COIN[0]", "SHOP", "is a text"},
        {"SHOP = @NO_SUCH_SETTING", "SHOP", "unknown setting"},
        {"SHOP = GRADE_COLOR[6]", "SHOP", "past the end"},
        {"SHOP = COIN", "SHOP", "before the file sets it"},
        {"SHOP = SHOP", "SHOP", "before the file sets it"},
        {"= \"x\"", "", "expected KEY = value"},
        {"SHOP = \"\xC3\x28\"", "", "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line is line 3, between two good ones.
        const std::string content = "# head\nGEM = \"Gem\"\n" + std::string(c.line) + "\nCOIN = \"Coin\"\n";
        const TextTableFile file = TextTableFile::Parse("BAD.txt", content);
        // One mistake must give exactly one error, with no follow-up errors on the good lines.
        ASSERT_EQ(file.errors().size(), 1u);
        const TextTableError& e = file.errors().front();
        EXPECT_EQ(e.file, "BAD.txt");
        EXPECT_EQ(e.line, 3);
        EXPECT_EQ(e.key, c.key);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
        EXPECT_NE(e.ToString().find("BAD.txt:3: "), std::string::npos);
        // The good lines around it still count.
        EXPECT_NE(file.Find("GEM"), nullptr);
        // COIN comes after the bad line, so finding it shows that parsing went on.
        EXPECT_NE(file.Find("COIN"), nullptr);
    }
}

TEST(TextTableFile, KeySetTwiceAndArraysBrokenUpAreErrors) {
    const TextTableFile twice = TextTableFile::Parse("T.txt", "SHOP = \"a\"\nSHOP = \"b\"\n");
    ASSERT_EQ(twice.errors().size(), 1u);
    EXPECT_EQ(twice.errors()[0].line, 2);
    EXPECT_NE(twice.errors()[0].message.find("set twice (first on line 1)"), std::string::npos);
    // The first value stays when a key is set again.
    EXPECT_EQ(twice.Find("SHOP")->entries[0][0].value, "a");

    const TextTableFile broken = TextTableFile::Parse(
        "T.txt", "GAME_TIPS[0] = \"a\"\nSHOP = \"s\"\nGAME_TIPS[1] = \"b\"\nGAME_TIPS[0] = \"c\"\n");
    ASSERT_EQ(broken.errors().size(), 2u);
    EXPECT_EQ(broken.errors()[0].line, 3);
    EXPECT_NE(broken.errors()[0].message.find("expected [0]"), std::string::npos);
    EXPECT_EQ(broken.errors()[1].line, 4);
    EXPECT_NE(broken.errors()[1].message.find("set twice"), std::string::npos);
}

}  // namespace
