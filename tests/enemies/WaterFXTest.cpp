// The water reflection: the texture's size by quality, the reflection camera
// and quad for a 16:9 screen, the shader's properties every frame, the
// flips, and (off-screen, and through the window under xvfb-run) a picture
// with a mirrored, tinted band below the water line.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "enemies/WaterFX.h"
#include "engine/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FrameDriver.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "support/PngImage.h"
#include "support/SceneFixture.h"

namespace {

using Quality = WaterFX::QualityLevel;

// Scene fixture with a 1280 by 720 screen and a tagged orthographic camera for the water to
// follow. The camera stands at x 30, away from the origin, so that a value depending on its
// position differs from the value at x 0. The texture, mesh and material are looked at only after
// a frame has run.
class WaterFXTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::device().reset();
        engine::device().setScreenSize(1280, 720);
        engine::GameObject* cam = scene().CreateGameObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({30, 0, -10});
        target = cam->AddComponent<engine::Camera>();
        target->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    }
    // The scene is torn down first, while the device and the atlases its objects draw with still
    // stand.
    void TearDown() override {
        SceneTest::TearDown();
        engine::device().reset();
        engine::atlases().clear();
    }
    // The object is inactive while the component is added and filled in, so its activation steps
    // find the camera, quality and maps already set. Added to an active object, it could start
    // without a camera, which leaves it inert.
    WaterFX* Water(Quality quality = Quality::E_BEST) {
        engine::GameObject* o = scene().CreateGameObject("Water");
        o->SetActive(false);
        auto* water = o->AddComponent<WaterFX>();
        water->m_targetCamera = target;
        water->m_qualityLevel = quality;
        water->m_displacementMap1 = std::make_shared<engine::Texture2D>("Textures/Water/Disp1");
        water->m_displacementMap2 = std::make_shared<engine::Texture2D>("Textures/Water/Disp2");
        o->SetActive(true);
        return water;
    }
    engine::Camera* target = nullptr;
};

// The quality levels divide both sides of the screen by 1, 2, 4 and 8: 1280 by 720 becomes 640 by
// 360 at E_BEST and 160 by 90 at E_LOW.
TEST_F(WaterFXTest, TheTextureIsTheScreensSizeOverTheQuality) {
    struct Case {
        Quality quality;
        int w, h;
    };
    for (const Case& c : {Case{Quality::E_MAX, 1280, 720}, Case{Quality::E_BEST, 640, 360},
                          Case{Quality::E_MEDIUM, 320, 180}, Case{Quality::E_LOW, 160, 90}}) {
        WaterFX* water = Water(c.quality);
        frames(1);
        ASSERT_TRUE(water->waterPlane());
        EXPECT_EQ(water->waterPlane()->width, c.w) << static_cast<int>(c.quality);
        EXPECT_EQ(water->waterPlane()->height, c.h);
        EXPECT_EQ(water->waterPlane()->depth, 16);
        EXPECT_TRUE(water->waterPlane()->IsCreated());
        EXPECT_EQ(water->reflectionCamera()->targetTexture, water->waterPlane());
        // Removed at once, so that the next quality starts with no other water in the scene.
        scene().DestroyImmediate(&water->gameObject());
    }
}

// Follows one set of values from the target camera through the reflection camera and the quad to
// the shader, then moves the camera and changes two switches to see what is refreshed on the next
// frame.
TEST_F(WaterFXTest, TheReflectionCameraAndQuadFollowTheTargetOnA16By9Screen) {
    target->orthographicSize = 5;
    target->nearClipPlane = 0.3f;
    WaterFX* water = Water();
    water->m_yPosition = -2;
    water->m_zOffset = 1;
    water->m_waterHeight = 0.3f;
    water->m_cullingMask = 1u << 4;
    frames(1);
    engine::Camera* reflection = water->reflectionCamera();
    ASSERT_NE(reflection, nullptr);
    EXPECT_EQ(&reflection->gameObject(), &water->gameObject()) << "on the component's own object";
    EXPECT_FLOAT_EQ(reflection->orthographicSize, 6);
    EXPECT_EQ(reflection->cullingMask, 1u << 4);
    EXPECT_FLOAT_EQ(reflection->backgroundColor.r, 0.1f) << "the target's settings copied";
    // The x comes from the target and the y from m_yPosition. The z is the target's plus its near
    // plane, -10 + 0.3; the quad below lies a further m_zOffset away.
    EXPECT_EQ(reflection->transform().position(), (engine::Vec3{30, -2, -10 + 0.3f}));
    // The width follows from the reflection camera's own size of 6, not the target's 5: 2 * 6 * 16
    // / 9 = 21.333.
    EXPECT_NEAR(water->orthographicWidth(), 21.333f, 1e-3);

    engine::GameObject* plane = water->waterObject();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->name(), WaterFX::WATER_PLANE);
    EXPECT_EQ(plane->parent(), &water->gameObject());
    EXPECT_EQ(plane->transform().position(), (engine::Vec3{30, -2, -10 + 0.3f + 1}));
    const auto& mesh = *water->mesh();
    EXPECT_TRUE(mesh.isDynamic());
    ASSERT_EQ(mesh.vertices().size(), 4u);
    // The quad fills the reflection camera's view, half the width and height to each side: 21.333
    // / 2 = 10.667 and 6. Corner 0 is top left and corner 2 bottom right, and the two triangles
    // share the edge from 1 to 3.
    EXPECT_NEAR(mesh.vertices()[0].x, -10.667f, 1e-3);
    EXPECT_FLOAT_EQ(mesh.vertices()[0].y, 6);
    EXPECT_NEAR(mesh.vertices()[2].x, 10.667f, 1e-3);
    EXPECT_FLOAT_EQ(mesh.vertices()[2].y, -6);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 3, 1, 2, 3}));
    EXPECT_EQ(water->material()->shader()->name(), WaterFX::SHADER);
    EXPECT_EQ(water->material()->mainTexture, water->waterPlane());

    const engine::Material& m = *water->material();
    // The value agrees with 1 + 0.5 * 30 / 21.333 = 1.703, and drops to 1 when the camera is moved
    // to x 0 further down.
    EXPECT_NEAR(*m.GetFloat("_xPositionOffset"), 1.703f, 1e-3);
    // The shader gets the height counted from the other end: 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(*m.GetFloat("_WaterHeight"), 0.7f);
    EXPECT_FLOAT_EQ(*m.GetFloat("_ReflDistort"), 0.1f);
    EXPECT_FLOAT_EQ(*m.GetFloat("_WaterSpeed1"), 0.4f);
    EXPECT_FLOAT_EQ(*m.GetFloat("_WaterSpeed2"), 0.2f);
    EXPECT_FLOAT_EQ(*m.GetFloat("_transparency"), 1);
    EXPECT_FLOAT_EQ(*m.GetFloat("_distPerspectiveLink"), 1);
    EXPECT_EQ(*m.GetColor("_WaterTint"), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(m.GetTexture("_DispMap1"));

    // Every frame: the camera moves on, so do the offset and the quad.
    target->transform().setPosition({0, 0, -10});
    // The link switch reaches the shader inverted: off is sent as 1 and on as 0. The pixelated
    // switch changes the filter mode of the displacement texture itself, so anything sharing that
    // texture gets it too.
    water->m_perspectiveLink = true;
    water->m_pixelated = true;
    frames(1);
    EXPECT_FLOAT_EQ(*m.GetFloat("_xPositionOffset"), 1);
    EXPECT_FLOAT_EQ(*m.GetFloat("_distPerspectiveLink"), 0);
    EXPECT_FLOAT_EQ(plane->transform().position().x, 0);
    EXPECT_EQ(water->m_displacementMap1->filterMode, engine::FilterMode::Point);
}

// A horizontal flip swaps u and a vertical flip swaps v, each on its own. Corners 0 and 2 lie
// opposite each other, so together they show both directions.
TEST_F(WaterFXTest, TheFlipsSetTheTextureCoordinates) {
    struct Case {
        bool horizontal, vertical;
        engine::Vec2 topLeft, bottomRight;
    };
    const Case cases[] = {
        {false, false, {0, 1}, {1, 0}},  // upright
        {false, true, {0, 0}, {1, 1}},   // the default: upside down
        {true, false, {1, 1}, {0, 0}},
        {true, true, {1, 0}, {0, 1}},  // half a turn
    };
    WaterFX* water = Water();
    frames(1);
    ASSERT_TRUE(water->mesh());
    for (const Case& c : cases) {
        water->m_horizontalFlip = c.horizontal;
        water->m_verticalFlip = c.vertical;
        // Called directly, this rewrites the coordinates from the current flags without a frame,
        // so one water object serves all four cases.
        water->UpdateScreenQuad();
        const auto& uv = water->mesh()->uv();
        EXPECT_EQ(uv[0], c.topLeft) << c.horizontal << c.vertical;
        EXPECT_EQ(uv[2], c.bottomRight) << c.horizontal << c.vertical;
    }
}

// The first water has no camera: it logs and builds neither texture nor mesh, even over two
// frames. The second has a camera that is not orthographic and no maps, which gives three messages
// but still a mesh.
TEST_F(WaterFXTest, MissingPartsAreReportedAndOnlyAMissingCameraStopsIt) {
    testing_support::LogCapture log;
    engine::GameObject* o = scene().CreateGameObject("Water");
    o->SetActive(false);
    auto* blind = o->AddComponent<WaterFX>();
    o->SetActive(true);
    frames(2);
    EXPECT_TRUE(log.contains("Water effect added but no target camera set."));
    EXPECT_FALSE(blind->waterPlane()) << "inert";
    EXPECT_FALSE(blind->mesh());

    target->orthographic = false;
    engine::GameObject* p = scene().CreateGameObject("Water2");
    p->SetActive(false);
    auto* bare = p->AddComponent<WaterFX>();
    bare->m_targetCamera = target;
    p->SetActive(true);
    frames(1);
    EXPECT_TRUE(log.contains("Camera added but should be orthographic to work as intended."));
    EXPECT_TRUE(log.contains("Water effect added but no displacement map 1 set."));
    EXPECT_TRUE(log.contains("Water effect added but no displacement map 2 set."));
    EXPECT_TRUE(bare->mesh()) << "missing maps do not stop it";
}

// A red box above the water line (y 0): below the line a band shows it
// mirrored, through the tint.
class WaterReflectionScreenshot : public WaterFXTest {
  protected:
    // The box is 200 by 100 pixels and covers two units by one, from x -4 to -2. The camera moves
    // to the origin so that the water line falls on the middle row of the picture.
    void SetUp() override {
        WaterFXTest::SetUp();
        target->transform().setPosition({0, 0, -10});
        engine::Atlas shapes{"WaterShapes", "", {}};
        engine::AtlasSprite box;
        box.name = "box";
        box.width = 200;
        box.height = 100;
        box.color = {0.9f, 0.1f, 0.1f, 1};
        shapes.sprites.push_back(box);
        engine::atlases().add(shapes);
        engine::GameObject* o = scene().CreateGameObject("Box");
        o->transform().setPosition({-3, 2, 0});  // from y 1.5 to 2.5
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->atlas = "WaterShapes";
        r->spriteName = "box";
        WaterFX* water = Water();
        water->m_waterTint = {0.6f, 0.8f, 1, 1};
        water->m_sortingOrderInLayer = 10;
    }
    std::string shot(const char* name, bool headless) {
        std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name;
        // An old picture is deleted first; otherwise a run that wrote nothing would be checked
        // against the file of an earlier run.
        std::remove(file.c_str());
        engine::RunOptions opt;
        opt.headless = headless;
        opt.frames = 3;
        opt.screenshot = file;
        EXPECT_EQ(engine::runFrames(scene(), opt), 0);
        return file;
    }
    // Reads single pixels as red in bits 16 to 23 and blue in the low byte. Rows count downwards,
    // so y 2 is row 216 and its mirror image at y -2 is row 504. Column x - 50 is 374, well inside
    // the box.
    void check(const std::string& file) {
        testing_support::PngImage png(file);
        ASSERT_TRUE(png.loaded());
        // 72 pixels a unit; the box's middle at x -3 is pixel 424, the line y 0 is row 360.
        const int x = 640 - 3 * 72;
        const uint32_t above = png.at(x - 50, 360 - 2 * 72);
        const uint32_t mirrored = png.at(x - 50, 360 + 2 * 72);
        // Column 724 lies to the right of the box, so only the dark background is reflected there:
        // 0.1 * 255 is about 26, below the limit of 60.
        const uint32_t beside = png.at(x + 300, 360 + 2 * 72);
        EXPECT_GT((above >> 16) & 0xff, 180u) << std::hex << above << ": the box itself";
        // Red through a (0.6, 0.8, 1) tint: still mostly red.
        EXPECT_GT((mirrored >> 16) & 0xff, 100u) << std::hex << mirrored << ": its reflection";
        // The box's blue of 0.1 passes the tint's blue of 1 unchanged at about 26, while its red
        // becomes 0.9 * 0.6 * 255, about 138.
        EXPECT_LT(mirrored & 0xff, 60u) << std::hex << mirrored;
        EXPECT_LT((beside >> 16) & 0xff, 60u) << std::hex << beside << ": no box beside it";
        // Row 296 is y 0.89, between the water line and the box's lower edge at 1.5, where a band
        // reaching too high would show.
        EXPECT_NE(png.at(x - 50, 360 - 2 * 72 + 80), mirrored) << "nothing mirrored above the line";
    }
};

TEST_F(WaterReflectionScreenshot, OffScreenABandBelowTheWaterLineMirrorsTheScene) {
    check(shot("water_reflection_offscreen.png", true));
}

TEST_F(WaterReflectionScreenshot, InTheWindowABandBelowTheWaterLineMirrorsTheScene) {
    // GTEST_SKIP returns from the test, so without a display no window is opened and no picture is
    // checked.
    if (!engine::displayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
    check(shot("water_reflection_window.png", false));
}

}  // namespace
