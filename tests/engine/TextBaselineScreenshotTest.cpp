// Renders East Asian texts with Latin digits off-screen and reads the picture:
// glyphs drawn from the two fonts must stand on one baseline, so "等级12" does
// not show its digits raised like an exponent.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "ViewFixture.h"
#include "engine/device/FrameDriver.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "support/PngImage.h"

using namespace engine;

namespace {

constexpr int kSize = 48;

struct Case {
    const char* eastAsian;
    const char* digits;
};
const Case kCases[] = {{"等级", "12"}, {"レベル", "20"}, {"레벨", "12"}};

class TextBaselineScreenshot : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        GameObject* cam = scene().CreateGameObject("Camera");
        cam->transform().setPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = {0.05f, 0.05f, 0.08f, 1};
    }
};

// The lowest bright row in the columns [x0, x1) between rows [y0, y1), or -1.
int bottomRow(const testing_support::PngImage& img, int x0, int x1, int y0, int y1) {
    for (int y = std::min(y1, img.height()) - 1; y >= std::max(0, y0); --y)
        for (int x = std::max(0, x0); x < std::min(x1, img.width()); ++x)
            if (testing_support::PngImage::brightness(img.at(x, y)) > 128) return y;
    return -1;
}

// How far the font's lowest glyph of `utf8` reaches below its baseline, in pixels.
int inkBelowBaseline(TTF_Font* font, const std::string& utf8) {
    int below = 0;
    for (size_t i = 0; i < utf8.size();) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(decodeUtf8(utf8, i)), &minX, &maxX, &minY, &maxY,
                               &advance) == 0)
            below = std::max(below, -minY);
    }
    return below;
}

TEST_F(TextBaselineScreenshot, DigitsStandOnTheBaselineOfEastAsianGlyphs) {
    // The Latin face draws the digits and the CJK face the rest, as in every language
    // whose font lacks a script it shows.
    if (fonts().spans("等级12", kSize, false).size() != 2)
        GTEST_SKIP() << "fonts-dejavu and fonts-noto-cjk are needed";
    std::vector<UILabel*> labels;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        auto* l = make("Label" + std::to_string(i), {-300, 200.0f - 150 * static_cast<float>(i), 0})
                      ->AddComponent<UILabel>();
        l->text = std::string(kCases[i].eastAsian) + kCases[i].digits;
        l->fontSize = kSize;
        l->pivot = Pivot::Left;
        l->alignment = TextAlignment::Left;
        labels.push_back(l);
    }
    std::string file = std::string(VELLMOOR_BINARY_DIR) + "/screenshot_text_baseline.png";
    std::remove(file.c_str());
    RunOptions opt;
    opt.headless = true;
    opt.frames = 1;
    opt.screenshot = file;
    ASSERT_EQ(runFrames(scene(), opt), 0);

    testing_support::PngImage img(file);
    ASSERT_TRUE(img.loaded()) << "no picture at " << file;
    const float scale = std::min(img.width() / UIRoot::kWidth, img.height() / UIRoot::kHeight);
    ASSERT_EQ(scale, 1.0f) << "the pixel places below assume the UI's own size";
    const int cx = img.width() / 2, cy = img.height() / 2;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        Vec3 p = labels[i]->transform().localPosition();
        Vec2 size = labels[i]->printedSize();
        const float split = fonts().measure(c.eastAsian, kSize, false);
        const int x0 = cx + static_cast<int>(p.x), xSplit = x0 + static_cast<int>(split);
        const int x1 = x0 + static_cast<int>(size.x);
        // Glyphs may reach past the line box; a generous band still holds only this label.
        const int y0 = cy - static_cast<int>(p.y + size.y), y1 = cy - static_cast<int>(p.y - size.y);
        const int hanBottom = bottomRow(img, x0, xSplit - 2, y0, y1);
        const int digitBottom = bottomRow(img, xSplit + 2, x1, y0, y1);
        ASSERT_GE(hanBottom, 0) << "no glyphs for " << c.eastAsian;
        ASSERT_GE(digitBottom, 0) << "no glyphs for " << c.digits;
        // The digits end on the baseline; the East Asian glyphs reach a little below it.
        TTF_Font* cjk = fonts().sized(fonts().spans(c.eastAsian, kSize, false).front().font, kSize);
        const int hanBaseline = hanBottom - inkBelowBaseline(cjk, c.eastAsian);
        EXPECT_NEAR(digitBottom, hanBaseline, 2)
            << "\"" << c.digits << "\" in \"" << c.eastAsian << c.digits << "\" ends "
            << hanBaseline - digitBottom << " px above the baseline of the glyphs before it";
    }
}

}  // namespace
