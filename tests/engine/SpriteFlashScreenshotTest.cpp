// Renders sprites plain and flashed, off-screen and (with a display, as under
// xvfb-run) through the desktop window, and compares the pictures: the flash
// changes every pixel the sprites show and nothing else, not even the
// transparent corners of an image sprite's rectangle.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "ViewFixture.h"
#include "engine/device/AssetRoot.h"
#include "engine/device/FrameDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PngImage.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

// Holds a scene with two sprites and takes a picture before and after the flash. The order
// matters: the property block stays on the renderers once set, so the plain shot has to be taken
// before flash() is called.
class SpriteFlashScreenshot : public ViewTest {
  protected:
    testing_support::TempDirectory dir;
    std::string oldRoot;
    std::vector<SpriteRenderer*> sprites;
    Uint32 background = 0;

    void SetUp() override {
        ViewTest::SetUp();
        // The asset root is not part of the scene, so the old value is kept here and put back in
        // TearDown; otherwise later tests would look for assets in a deleted folder.
        oldRoot = assetRoot();
        setAssetRoot(dir.path().string());
        writeDiscImage();
        Atlas image{"FlashImage", "atlas/FlashImage.png", {}};
        AtlasSprite disc;
        disc.name = "disc";
        disc.width = disc.height = 64;
        image.sprites.push_back(disc);
        atlases().add(image);
        Atlas shapes{"FlashShapes", "", {}};
        AtlasSprite circle;
        circle.name = "circle";
        circle.width = circle.height = 96;
        circle.shape = SpriteShape::Circle;
        circle.color = {0.2f, 0.5f, 0.3f, 1};
        shapes.sprites.push_back(circle);
        atlases().add(shapes);

        GameObject* cam = scene().CreateGameObject("Camera");
        cam->transform().setPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = {0.05f, 0.05f, 0.08f, 1};
        // The camera's colour as packed 8-bit red, green and blue: 0.05 * 255 = 12.75 rounds to
        // 13, and 0.08 * 255 = 20.4 rounds to 20. It must follow backgroundColor, because
        // compare() tells sprite from background by this exact value.
        background = (13u << 16) | (13u << 8) | 20u;
        sprites.push_back(sprite("FlashImage", "disc", {-3, 0, 0}));
        sprites.push_back(sprite("FlashShapes", "circle", {3, 0, 0}));
    }
    void TearDown() override {
        setAssetRoot(oldRoot);
        ViewTest::TearDown();
    }

    // A dark red disc on a transparent square.
    void writeDiscImage() {
        std::filesystem::create_directories(dir / "atlas");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(s);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int dx = x - 32, dy = y - 32;
                // The pitch is a row's length in bytes and may exceed 64 * 4, so the row is found
                // with byte arithmetic before the pointer is treated as 32-bit pixels. A pixel at
                // offset (27, 7) gives 778, under 784, and is opaque; (28, 0) gives 784 and is
                // transparent.
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * s->pitch)[x] =
                    dx * dx + dy * dy < 28 * 28 ? 0xff801818u : 0x00000000u;
            }
        ASSERT_EQ(IMG_SavePNG(s, (dir / "atlas" / "FlashImage.png").string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    SpriteRenderer* sprite(const char* atlas, const char* name, Vec3 at) {
        GameObject* o = scene().CreateGameObject(name);
        o->transform().setPosition(at);
        o->transform().setLocalScale({2, 2, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->atlas = atlas;
        r->spriteName = name;
        return r;
    }

    // Sets a white fill at the given opacity on both sprites; it stays in force for later shots.
    void flash(float opacity) {
        MaterialPropertyBlock block;
        block.SetFloat(Shader::PropertyToID("_FillAlpha"), opacity);
        block.SetColor(Shader::PropertyToID("_FillColor"), {1, 1, 1, 1});
        for (SpriteRenderer* r : sprites) r->SetPropertyBlock(block);
    }

    std::string shot(const char* name, bool headless) {
        std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name;
        // A picture left by an earlier run must not stand in for one that this run failed to
        // write.
        std::remove(file.c_str());
        RunOptions opt;
        opt.headless = headless;
        opt.frames = 2;
        opt.screenshot = file;
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a string.
        EXPECT_EQ(runFrames(scene(), opt), 0);
        return file;
    }

    void compare(const std::string& plainFile, const std::string& flashedFile) {
        testing_support::PngImage plain(plainFile), flashed(flashedFile);
        ASSERT_TRUE(plain.loaded() && flashed.loaded());
        ASSERT_EQ(plain.width(), flashed.width());
        int spritePixels = 0, changedSpritePixels = 0, changedElsewhere = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                // Sprite pixels are found in the plain picture alone, so a flash that spills onto
                // the background is counted as a change elsewhere.
                const bool hasSprite = plain.at(x, y) != background;
                const bool changed = plain.at(x, y) != flashed.at(x, y);
                spritePixels += hasSprite;
                changedSpritePixels += hasSprite && changed;
                changedElsewhere += !hasSprite && changed;
            }
        EXPECT_GT(spritePixels, 2 * 3000) << "both sprites are drawn";
        EXPECT_EQ(changedElsewhere, 0) << "the flash reaches beyond the sprites' own pixels";
        // Up to about one pixel in twenty may stay the same: of 8000 sprite pixels, more than 7600
        // must change.
        EXPECT_GT(changedSpritePixels, spritePixels * 95 / 100) << "the flash leaves sprite pixels unchanged";
        // Outside the disc the image is transparent: its rectangle's corners stay background.
        const int cx = plain.width() / 2 - 3 * 72, cy = plain.height() / 2;
        // The disc's centre is taken as 216 pixels left of the middle. A step of 40 pixels both
        // left and up ends about 57 pixels away along the diagonal, where only the image's
        // transparent part can be.
        EXPECT_EQ(flashed.at(cx - 40, cy - 40), background);
        EXPECT_NE(flashed.at(cx, cy), plain.at(cx, cy));
    }
};

TEST_F(SpriteFlashScreenshot, OffScreenFlashChangesOnlyTheSpritesPixels) {
    std::string plain = shot("flash_plain_offscreen.png", true);
    flash(0.8f);
    compare(plain, shot("flash_lit_offscreen.png", true));
}

TEST_F(SpriteFlashScreenshot, WindowFlashChangesOnlyTheSpritesPixels) {
    if (!displayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    // Starting the video system once here makes an unusable display fail with SDL's own message
    // before any frame is run.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::string plain = shot("flash_plain_window.png", false);
    flash(0.8f);
    compare(plain, shot("flash_lit_window.png", false));
}

}  // namespace
