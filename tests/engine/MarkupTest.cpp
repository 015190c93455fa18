/*
 * Checks how parseMarkup splits a text with bracketed tags into runs that carry colour, weight and
 * script position. Each case pairs an input with the full list of runs expected, built by the
 * small helpers below, and one parameterised test compares them whole. Tags that are understood
 * vanish from the text; other brackets stay in it.
 */
#include "engine/ui/Markup.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::parseMarkup;
using engine::TextRun;

namespace {

using engine::kWhite;
constexpr Color kRed{1, 0, 0, 1};
Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

TextRun run(std::string text, Color c = kWhite, bool bold = false, int script = 0) {
    TextRun r;
    r.text = std::move(text);
    r.color = c;
    r.bold = bold;
    r.script = script;
    return r;
}

struct Case {
    const char* text;
    std::vector<TextRun> runs;
};

// GoogleTest finds this by its name and prints a failing case as its text instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class MarkupCases : public ::testing::TestWithParam<Case> {};

TEST_P(MarkupCases, TextSplitsIntoRunsOfColourAndStyle) {
    EXPECT_EQ(parseMarkup(GetParam().text), GetParam().runs) << GetParam().text;
}

// Colours nest: in "[ff0000]a[00ff00]b[-]c[-]d" the first [-] returns from green to red for c, and
// the second to white for d. Eight hex digits add an alpha, so 80 gives 128/255.
INSTANTIATE_TEST_SUITE_P(
    Markup, MarkupCases,
    ::testing::Values(Case{"plain", {run("plain")}},
                      Case{"[ff0000]red[ffffff] white", {run("red", kRed), run(" white")}},
                      Case{"[267AE6]upper-case hex", {run("upper-case hex", rgb(0x26, 0x7a, 0xe6))}},
                      Case{"[ff000080]half", {run("half", {1, 0, 0, 128 / 255.0f})}},
                      Case{"[b]MISS", {run("MISS", kWhite, true)}},
                      Case{"[B]x12", {run("x12", kWhite, true)}},
                      Case{"a[b]b[/b]c", {run("a"), run("b", kWhite, true), run("c")}},
                      Case{"[ff0000]a[00ff00]b[-]c[-]d",
                           {run("a", kRed), run("b", {0, 1, 0, 1}), run("c", kRed), run("d")}},
                      Case{"H[sub]2[/sub]O", {run("H"), run("2", kWhite, false, -1), run("O")}},
                      // Bracketed text that is no markup stays as it is.
                      Case{"[武器] sword [1]", {run("[武器] sword [1]")}},
                      Case{"[ff00zz]x", {run("[ff00zz]x")}}, Case{"open [b", {run("open [b")}},
                      Case{"[b][ff5555]FPS[-][/b]", {run("FPS", rgb(0xff, 0x55, 0x55), true)}}));

TEST(Markup, EncodingOffKeepsTheTagsAsText) {
    EXPECT_EQ(parseMarkup("[b]x", false), std::vector<TextRun>{run("[b]x")});
}

}  // namespace
