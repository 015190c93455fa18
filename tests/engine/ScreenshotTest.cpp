// Renders a small scene to PNG, off-screen and (with a display, as under
// xvfb-run) through the desktop window, and checks the picture: not blank,
// and glyph pixels where each language's label stands.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ViewFixture.h"
#include "engine/device/FrameDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "support/PngImage.h"

using namespace engine;

namespace {

// Both tests render the scene built in SetUp and differ in their RunOptions. check works out where
// each label stands from its position and pivot, so a change to the layout here must still fit the
// arithmetic there.
class Screenshot : public ViewTest {
  protected:
    // Near black, so bright pixels inside a label's box can be put down to its glyphs.
    const Color background{0.05f, 0.05f, 0.08f, 1};
    std::vector<UILabel*> labels;

    void SetUp() override {
        ViewTest::SetUp();
        // One language setting serves all four labels, so the Korean and Simplified Chinese texts
        // are drawn under a language that is not their own.
        fonts().setLanguage(FontLanguage::Japanese);
        GameObject* cam = scene().CreateGameObject("Camera");
        cam->transform().setPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = background;
        const char* texts[] = {"[b]Vellmoor[/b] English", "한국어 모험", "日本語の冒険", "简体中文冒险"};
        for (int i = 0; i < 4; ++i) {
            // The labels stand at y = 200, 110, 20 and -70; steps of 90 keep lines of size 48
            // apart, so that one label's glyphs are not counted for its neighbour.
            auto* l = make("Label" + std::to_string(i), {-300, 200.0f - 90 * i, 0})->AddComponent<UILabel>();
            l->text = texts[i];
            l->fontSize = 48;
            l->pivot = Pivot::Left;
            l->alignment = TextAlignment::Left;
            l->depth = 5;
            labels.push_back(l);
        }
        auto* frame = make("Frame", {300, 0, 0})->AddComponent<UISprite>();
        frame->spriteName = "frame";
        frame->type = UISprite::Type::Sliced;
        frame->setDimensions(300, 400);
        for (int i = 0; i < 3; ++i) {
            GameObject* o = scene().CreateGameObject("Sprite" + std::to_string(i));
            o->transform().setPosition({-6.0f + 2.5f * i, -3.5f, 0});
            o->AddComponent<SpriteRenderer>()->spriteName = "monster_" + std::to_string(i);
        }
    }

    std::string path(const char* name) { return std::string(VELLMOOR_BINARY_DIR) + "/" + name; }

    // Needs the frames to have run, since it reads the saved picture. A failed ASSERT leaves only
    // this method, not the calling test, so keep it as the last call.
    void check(const std::string& file) {
        testing_support::PngImage img(file);
        ASSERT_TRUE(img.loaded()) << "no picture at " << file;
        const int w = img.width(), h = img.height();
        float scale = std::min(w / UIRoot::kWidth, h / UIRoot::kHeight);

        int differing = 0;
        uint32_t first = img.at(0, 0);
        for (int y = 0; y < h; y += 4)
            for (int x = 0; x < w; x += 4)
                if (img.at(x, y) != first) ++differing;
        // Samples every fourth pixel both ways and compares it with the top left one. At 1280 by
        // 720, more than 320 * 180 / 20 = 2880 samples must differ.
        EXPECT_GT(differing, (w / 4) * (h / 4) / 20) << "the picture is (nearly) blank";

        for (UILabel* l : labels) {
            Vec2 size = l->printedSize();
            Vec3 p = l->transform().localPosition();
            const int centreX = w / 2, centreY = h / 2;  // the centre pixel
            const float cx = static_cast<float>(centreX), cy = static_cast<float>(centreY);
            int x0 = static_cast<int>(cx + p.x * scale), x1 = static_cast<int>(cx + (p.x + size.x) * scale);
            // UI y grows upwards but image rows grow downwards, hence the subtraction. At scale 1
            // in a 720-row picture, a label 48 high at y = 200 covers rows 136 to 184.
            int y0 = static_cast<int>(cy - (p.y + size.y / 2) * scale);
            int y1 = static_cast<int>(cy - (p.y - size.y / 2) * scale);
            double glyph = img.brightShare(x0, y0, x1, y1);
            EXPECT_GT(glyph, 1.0 / 25) << "no glyphs for \"" << l->text << "\"";
            EXPECT_LT(glyph, 1.0 / 2) << "\"" << l->text << "\" is a filled block, not glyphs";
        }
    }
};

TEST_F(Screenshot, OffScreenFrameShowsTextInEveryLanguage) {
    if (!fonts().provides(U'한')) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    std::string file = path("screenshot_offscreen.png");
    // A picture left by an earlier run would otherwise satisfy check even if this run saved none.
    std::remove(file.c_str());
    RunOptions opt;
    opt.headless = true;
    opt.frames = 3;
    opt.screenshot = file;
    ASSERT_EQ(runFrames(scene(), opt), 0);
    check(file);
}

TEST_F(Screenshot, WindowFrameShowsTextInEveryLanguage) {
    if (!displayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    if (!fonts().provides(U'한')) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    // With a display the window must open: a silent fall-back to headless would test nothing.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL counts subsystem starts, so this gives back the one taken by the probe above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::string file = path("screenshot_window.png");
    std::remove(file.c_str());
    RunOptions opt;
    opt.frames = 5;
    opt.screenshot = file;
    ASSERT_EQ(runFrames(scene(), opt), 0);
    check(file);
}

}  // namespace
