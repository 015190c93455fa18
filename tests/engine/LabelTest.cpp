/*
 * Checks how text is measured, wrapped and given a font, both through the label and directly
 * through the shared fonts() service. A label's text, size and overflow mode are set as plain
 * fields, and the next call of printedSize, ProcessText or finalFontSize must reflect them. The
 * expected widths come from SDL_ttf fonts opened apart from the service, or from bounds that hold
 * for the face in use. The current language is state of the service, so the tests that depend on
 * it set it themselves. Tests that need a CJK font are skipped where it is absent.
 */
#include "engine/ui/UILabel.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"

using namespace engine;

namespace {

class Label : public ViewTest {
  protected:
    UILabel* label(const std::string& text, int size = 24) {
        auto* l = make("Label")->AddComponent<UILabel>();
        l->text = text;
        l->fontSize = size;
        return l;
    }
};

TEST_F(Label, SizeComesFromTheFontsMetrics) {
    ASSERT_TRUE(fonts().available()) << "the Latin font is not installed";
    UILabel* l = label("Hello");
    Vec2 small = l->printedSize();
    // Five letters at size 24 must be wider than one em, 24, and narrower than five, 120.
    EXPECT_GT(small.x, 24);
    EXPECT_LT(small.x, 5 * 24);
    EXPECT_EQ(l->width, static_cast<int>(std::ceil(small.x)));

    l->text = "Hello Hello";
    // More than double, because the space between the words adds its own width.
    EXPECT_GT(l->printedSize().x, 2 * small.x);
    l->text = "[b]Hello[/b]";  // markup takes no room, bold a little more
    EXPECT_GE(l->printedSize().x, small.x);
    EXPECT_LT(l->printedSize().x, small.x * 1.3f);
    l->text = "Hello\nHello";
    EXPECT_FLOAT_EQ(l->printedSize().y, 2 * small.y);
}

// One open font serves every size of its face: whatever size was used last,
// each size measures and draws as a font opened at that size alone would.
TEST_F(Label, EverySizeOfASharedFaceMeasuresAsAFontOfItsOwn) {
    ASSERT_TRUE(fonts().available()) << "the Latin font is not installed";
    const std::string face = fonts().facePath(FontLanguage::Latin, false);
    // A face path ends in '#' and the index of the face within the file. Cutting at the last '#'
    // leaves the plain file name that TTF_OpenFont takes.
    const std::string path = face.substr(0, face.rfind('#'));
    const std::string text = "Wave 12: Sword";
    // The sizes go down, up and back again, so a size left over from the previous round would give
    // a wrong measure.
    for (int size : {48, 12, 24, 12, 48}) {
        SCOPED_TRACE(size);
        TTF_Font* own = TTF_OpenFont(path.c_str(), size);
        ASSERT_NE(own, nullptr);
        int w = 0, h = 0;
        TTF_SizeUTF8(own, text.c_str(), &w, &h);
        EXPECT_FLOAT_EQ(fonts().measure(text, size, false), static_cast<float>(w));
        EXPECT_FLOAT_EQ(fonts().lineHeight(size), static_cast<float>(TTF_FontLineSkip(own)));
        TTF_Font* shared = fonts().spans(text, size, false).front().font;
        fonts().measure(text, size * 2, false);  // the face moves on to another size
        // The font pointer is shared between sizes, so sized() has to set it back to this size
        // after the measure at double size moved it away.
        EXPECT_EQ(TTF_FontAscent(fonts().sized(shared, size)), TTF_FontAscent(own));
        TTF_CloseFont(own);
    }
}

// Shaped texts are kept by text: a kept width follows whatever else decides
// it, the language's face and the weight, each measured afresh by a font of
// its own.
TEST_F(Label, AKeptWidthFollowsTheLanguageAndTheWeight) {
    ASSERT_TRUE(fonts().available()) << "the Latin font is not installed";
    if (fonts().facePath(FontLanguage::Japanese, false).empty())
        GTEST_SKIP() << "the CJK font is not installed";
    auto fresh = [](const std::string& text, bool bold) {
        const std::string face = fonts().facePath(fonts().language(), bold);
        const size_t hash = face.rfind('#');
        TTF_Font* own = TTF_OpenFontIndex(face.substr(0, hash).c_str(), 24, std::stol(face.substr(hash + 1)));
        int w = 0, h = 0;
        if (own) TTF_SizeUTF8(own, text.c_str(), &w, &h);
        if (own) TTF_CloseFont(own);
        return static_cast<float>(w);
    };
    const std::string text = "Sword 12";
    std::vector<float> widths;
    // Each language adds two widths, regular then bold: 0 and 1 are Latin, 2 and 3 Japanese, 4 and
    // 5 Latin again. Coming back to Latin shows that a width kept for one language isn't handed
    // out for another.
    for (FontLanguage language : {FontLanguage::Latin, FontLanguage::Japanese, FontLanguage::Latin}) {
        fonts().setLanguage(language);
        for (bool bold : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(language)) + (bold ? " bold" : " regular"));
            widths.push_back(fonts().measure(text, 24, bold));
            EXPECT_FLOAT_EQ(widths.back(), fresh(text, bold));
            EXPECT_FLOAT_EQ(fonts().measure(text, 24, bold), widths.back()) << "asked again";
            EXPECT_FLOAT_EQ(fonts().spans(text, 24, bold).front().width, widths.back());
        }
    }
    fonts().setLanguage(FontLanguage::Latin);
    EXPECT_FLOAT_EQ(widths[0], widths[4]);
    // Both languages may resolve to the same face, and then equal widths are right.
    if (fonts().facePath(FontLanguage::Japanese, false) != fonts().facePath(FontLanguage::Latin, false)) {
        EXPECT_NE(widths[0], widths[2]) << "another face measures otherwise";
    }
}

TEST_F(Label, ResizeHeightWrapsAtTheWidthAndShrinkFitsTheBox) {
    UILabel* l = label("one two three four five six seven eight");
    l->overflow = UILabel::Overflow::ResizeHeight;
    l->width = 150;
    l->ProcessText();
    EXPECT_GE(l->ProcessText().lines, 3);
    EXPECT_LE(l->printedSize().x, 150);

    // The width is still 150 from above. Text that needed three lines or more at size 24 can't
    // stand in a height of 30, so the font size has to drop.
    l->overflow = UILabel::Overflow::ShrinkContent;
    l->height = 30;
    EXPECT_LT(l->finalFontSize(), 24);
    EXPECT_LE(l->printedSize().y, 30);
}

TEST_F(Label, EastAsianTextUsesTheLanguagesFontAndBreaksBetweenCharacters) {
    fonts().setLanguage(FontLanguage::Korean);
    if (!fonts().provides(U'한')) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    EXPECT_TRUE(fonts().provides(U'語'));
    EXPECT_NE(fonts().facePath(FontLanguage::Korean, false), fonts().facePath(FontLanguage::Latin, false));

    // Fourteen syllables without a space: lines can break only between characters.
    UILabel* l = label("가나다라마바사아자차카타파하");
    l->overflow = UILabel::Overflow::ResizeHeight;
    l->width = 100;
    EXPECT_GE(l->ProcessText().lines, 3);

    // In the Latin language a Korean word still finds its glyphs in the other face.
    fonts().setLanguage(FontLanguage::Latin);
    EXPECT_FALSE(fonts().provides(U'한'));
    auto spans = fonts().spans("Lang: 한국어", 24, false);
    // The text splits where the face changes. The space after the colon stays with the Latin span,
    // so the second one holds the Korean word alone.
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[1].text, "한국어");
    EXPECT_NE(spans[0].font, spans[1].font);
}

}  // namespace
