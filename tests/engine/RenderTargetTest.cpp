// Cameras that draw into textures, dynamic meshes with a material's look, and
// where a placeholder writes its sprite name: whole or not at all, and never
// on the picture of a widget that has a caption of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "ViewFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PlaceholderName.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShownObjects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {

// Draws a world scene into a backend that records items instead of showing them, so the tests can
// check rectangles, textures and clips as numbers. The screen's centre lies at pixel (640, 360)
// and one world unit is 72 pixels, with y growing downward.
class RenderTarget : public ViewTest {
  protected:
    NullRenderBackend backend;
    void SetUp() override {
        ViewTest::SetUp();
        scene().system<RenderSystem>().setBackend(&backend);
        // The UI root stays out of the way: this scene draws the world.
        root->SetActive(false);
    }
    Camera* camera(const std::string& name, Vec3 at) {
        GameObject* o = scene().CreateGameObject(name);
        o->transform().setPosition(at);
        return o->AddComponent<Camera>();
    }
    SpriteRenderer* sprite(const std::string& name, Vec3 at, int layer = 0) {
        GameObject* o = scene().CreateGameObject(name);
        o->setLayer(layer);
        o->transform().setPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        // The sprite is named after its object, so a test can look up the drawn item by the name
        // it gave here.
        r->spriteName = name;
        return r;
    }
    // A unit quad (1 × 1 world units) showing the texture, with its texture
    // coordinates as given: top left, top right, bottom right, bottom left.
    MeshRenderer* quad(std::shared_ptr<Texture> texture, std::shared_ptr<Material> material, Vec3 at,
                       std::vector<Vec2> uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
        GameObject* o = scene().CreateGameObject("Quad");
        o->transform().setPosition(at);
        auto mesh = std::make_shared<Mesh>();
        mesh->MarkDynamic();
        mesh->SetVertices({{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}});
        mesh->SetUVs(uv);
        // Both triangles share the edge from top right to bottom left and together cover the quad.
        mesh->SetTriangles({0, 1, 3, 1, 2, 3});
        o->AddComponent<MeshFilter>()->mesh = mesh;
        auto* r = o->AddComponent<MeshRenderer>();
        // This writes into the material the caller passed, so quads that share one would also
        // share the last texture set. A null texture shows up in the recorded item as texture 0.
        material->mainTexture = std::move(texture);
        r->sharedMaterial = std::move(material);
        return r;
    }
    // Returns the first item of the kind, with any name if none is given, or null. The pointer
    // refers into the list passed in, so it must not be used once that list changes.
    const NullRenderBackend::Item* find(const std::vector<NullRenderBackend::Item>& items,
                                        NullRenderBackend::Item::Kind kind, const std::string& name = "") {
        for (const auto& i : items)
            if (i.kind == kind && (name.empty() || i.name == name)) return &i;
        return nullptr;
    }
};

TEST_F(RenderTarget, ACameraWithATextureDrawsIntoItFirstAndAQuadShowsIt) {
    Camera* screen = camera("Main Camera", {0, 0, -10});
    // Bit 0 stands for layer 0, where sprite() puts its objects unless told otherwise.
    screen->cullingMask = 1u << 0;
    sprite("above", {0, 2, 0});
    Camera* mirror = camera("Mirror", {0, 0, -10});
    auto texture = std::make_shared<RenderTexture>(640, 360, 16);
    ASSERT_TRUE(texture->Create());
    mirror->targetTexture = texture;
    mirror->cullingMask = 1u << 0;
    EXPECT_EQ(Camera::main(), nullptr) << "no camera is tagged";
    EXPECT_EQ(mirror->viewport(), (PixelRect{0, 0, 640, 360})) << "its view is the texture";
    EXPECT_FLOAT_EQ(mirror->aspect(), 16.0f / 9.0f);
    // The quad samples the texture: the camera drawing it leaves it out.
    quad(texture, std::make_shared<Material>(Shader::Find("Unlit/Texture")), {3, 0, 0},
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    frames(1);

    const auto& inside = backend.lastTarget(texture->id());
    ASSERT_NE(find(inside, NullRenderBackend::Item::Sprite, "above"), nullptr);
    EXPECT_EQ(find(inside, NullRenderBackend::Item::Mesh), nullptr) << "not into its own texture";
    // 72 pixels a unit on the screen, 36 in the half-size texture.
    const ScreenRect above = find(inside, NullRenderBackend::Item::Sprite, "above")->rect;
    // The texture is 360 pixels high, so its middle is 180; two units up at 36 pixels each puts
    // the sprite's centre at 108.
    EXPECT_FLOAT_EQ(above.y + above.h * 0.5f, 180 - 2 * 36);

    const NullRenderBackend::Item* shown = find(backend.lastFrame(), NullRenderBackend::Item::Mesh);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->texture, texture->id());
    EXPECT_FLOAT_EQ(shown->rect.w, 72);
    // The quad's centre is three units right of the middle, 640 + 216 = 856, and half its width of
    // 72 is taken off, so its left edge is at 820.
    EXPECT_FLOAT_EQ(shown->rect.x, 640 + 3 * 72 - 36);
    // Upside down: the top vertices sample the texture's bottom row.
    EXPECT_FLOAT_EQ(shown->vertices[0].uv.y, 0);
    EXPECT_FLOAT_EQ(shown->vertices[3].uv.y, 1);
    EXPECT_LT(shown->vertices[0].position.y, shown->vertices[3].position.y) << "top first, y down";
}

TEST_F(RenderTarget, AMaterialsLookTintsTheMeshAndShowsPartOfItFromTheBottom) {
    camera("Main Camera", {0, 0, -10});
    // The look is worked out from the material's own values, and value_or supplies a plain look
    // for a value the material never set: white, and shown in full.
    Shader::Register("Test/HalfTinted", [](const Material& m) {
        MeshLook look;
        look.tint = m.GetColor("_Tint").value_or(Color{1, 1, 1, 1});
        look.shownFromBottom = m.GetFloat("_Shown").value_or(1);
        return look;
    });
    auto material = std::make_shared<Material>(Shader::Find("Test/HalfTinted"));
    material->SetColor("_Tint", {0.5f, 1, 1, 0.5f});
    material->SetFloat("_Shown", 0.25f);
    // Scaled by two, the unit quad is 144 pixels high on the screen and spans 288 to 432.
    quad(nullptr, material, {0, 0, 0})->transform().setLocalScale({2, 2, 1});
    frames(1);
    const NullRenderBackend::Item* m = find(backend.lastFrame(), NullRenderBackend::Item::Mesh);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->texture, 0u);
    EXPECT_EQ(m->color, (Color{0.5f, 1, 1, 0.5f}));
    ASSERT_TRUE(m->clip.has_value());
    // A quarter of 144 is 36 pixels. The clip ends at the quad's lower edge, 432, so it starts at
    // 396.
    EXPECT_FLOAT_EQ(m->clip->h, 144 * 0.25f);
    EXPECT_FLOAT_EQ(m->clip->y + m->clip->h, 360 + 72) << "kept from the bottom edge up";
    EXPECT_EQ(Shader::Find("No/SuchShader"), nullptr);
}

TEST_F(RenderTarget, ACaptionedWidgetsPictureWritesNoName) {
    // SetUp hid the UI root, and the widgets of this test live below it.
    root->SetActive(true);
    auto picture = [&](const std::string& name, GameObject* parent) {
        GameObject* o = make(name, {}, parent);
        auto* s = o->AddComponent<UISprite>();
        s->spriteName = name;
        s->width = s->height = 90;
        return o;
    };
    // The button has a caption among its children, which silences the button's own picture and the
    // icon next to the caption. The lone icon has no caption near it and keeps its name.
    GameObject* button = picture("tab_button", nullptr);
    picture("tab_icon", button);
    make("Label", {}, button)->AddComponent<UILabel>()->text = "SHOP";
    picture("lone_icon", nullptr);
    frames(1);
    EXPECT_FALSE(find(backend.lastFrame(), NullRenderBackend::Item::Sprite, "tab_icon")->showName)
        << "beside the caption";
    EXPECT_FALSE(find(backend.lastFrame(), NullRenderBackend::Item::Sprite, "tab_button")->showName)
        << "over its caption";
    EXPECT_TRUE(find(backend.lastFrame(), NullRenderBackend::Item::Sprite, "lone_icon")->showName);

    // The answer is kept between frames and follows the tree: a caption given, a caption taken away.
    GameObject* lone = button->parent()->Find("lone_icon");
    make("Label", {}, lone)->AddComponent<UILabel>()->text = "NEW";
    scene().DestroyImmediate(button->Find("Label"));
    frames(1);
    EXPECT_FALSE(find(backend.lastFrame(), NullRenderBackend::Item::Sprite, "lone_icon")->showName);
    EXPECT_TRUE(find(backend.lastFrame(), NullRenderBackend::Item::Sprite, "tab_icon")->showName);
    EXPECT_TRUE(find(backend.lastFrame(), NullRenderBackend::Item::Sprite, "tab_button")->showName);
}

TEST_F(RenderTarget, APlaceholderNameShowsWholeInASmallerSizeOrNotAtAll) {
    // Whether a name fits depends on its measured width, so the test has nothing to measure
    // without a font.
    if (!fonts().provides(U'a')) GTEST_SKIP() << "no font installed";
    AtlasSprite named;
    named.name = "skill_icon_hero_arming_sword";
    // Places the same long name in the given rectangle; the result is empty if no name is to be
    // written.
    auto draw = [&](ScreenRect dst, std::optional<ScreenRect> clip = std::nullopt) {
        SpriteDraw d;
        d.sprite = &named;
        d.dst = dst;
        d.clip = clip;
        return PlacePlaceholderName(d);
    };
    const auto wide = draw({0, 0, 400, 40});
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->pixelSize, 12);
    const auto narrow = draw({0, 0, 130, 40});
    ASSERT_TRUE(narrow) << "a smaller size fits";
    // At 130 pixels the name has to shrink below the 12 used at 400, but not past the least size,
    // and the text must still lie within the width.
    EXPECT_LT(narrow->pixelSize, wide->pixelSize);
    EXPECT_GE(narrow->pixelSize, PlaceholderName::kLeastSize);
    EXPECT_LE(narrow->rect.w, 130);
    EXPECT_FALSE(draw({0, 0, 60, 40})) << "too narrow for the least size: no name rather than a cut one";
    // The 130-pixel case shows that a smaller name would fit in 180, yet none is written here: a
    // clip that cuts the name drops it and does not shrink it.
    EXPECT_FALSE(draw({0, 0, 400, 40}, ScreenRect{0, 0, 180, 40})) << "a clip would cut it";
    // A clip equal to the rectangle cuts nothing, so the mere presence of one does not suppress
    // the name.
    EXPECT_TRUE(draw({0, 0, 400, 40}, ScreenRect{0, 0, 400, 40}));
}

// What shows is kept between frames: each change that could alter it shows
// in the next frame's picture (and, for the UI roots, in what takes touches).
TEST_F(RenderTarget, WhatShowsFollowsEveryChangeThatCouldAlterIt) {
    Camera* eye = camera("Main Camera", {0, 0, -10});
    eye->cullingMask = 1u << 0;
    SpriteRenderer* a = sprite("a", {0, 0, 0});
    // On a layer the camera leaves out: as a UI root, it hides all below it.
    GameObject* holder = scene().CreateGameObject("Holder");
    holder->setLayer(3);
    SpriteRenderer* b = sprite("b", {0, 0, 0});
    b->gameObject().setParent(holder);
    // Both are filled in by cases further down, and the lambdas capture them by reference. A case
    // that uses one must therefore stay after the case that sets it.
    SpriteRenderer* c = nullptr;
    UIRoot* ui = nullptr;
    // One change, with the sprite names expected in the next frame in alphabetical order and the
    // number of UI roots expected to be listed.
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> drawn;
        size_t uiRoots;
    };
    // The cases build on each other: each starts from the scene the one before it left. For
    // example, adding the root to the holder hides b, disabling it brings b back, and enabling it
    // hides b again. Inserting or reordering a case changes what the later ones must expect.
    const std::vector<Case> cases = {
        {"nothing yet", [] {}, {"a", "b"}, 0},
        {"a parent hidden", [&] { holder->SetActive(false); }, {"a"}, 0},
        {"and shown again", [&] { holder->SetActive(true); }, {"a", "b"}, 0},
        {"a renderer disabled", [&] { b->setEnabled(false); }, {"a"}, 0},
        {"and enabled again", [&] { b->setEnabled(true); }, {"a", "b"}, 0},
        {"an object made",
         [&] {
             c = sprite("c", {0, 0, 0});
         },
         {"a", "b", "c"},
         0},
        {"a UI root added above one", [&] { ui = holder->AddComponent<UIRoot>(); }, {"a", "c"}, 1},
        {"that root disabled", [&] { ui->setEnabled(false); }, {"a", "b", "c"}, 0},
        {"and enabled again", [&] { ui->setEnabled(true); }, {"a", "c"}, 1},
        {"an object moved below it", [&] { c->gameObject().setParent(holder); }, {"a"}, 1},
        {"the root destroyed", [&] { scene().Destroy(ui); }, {"a", "b", "c"}, 0},
        {"a layer the camera leaves out", [&] { a->gameObject().setLayer(3); }, {"b", "c"}, 0},
        {"a sprite's name cleared", [&] { b->spriteName.clear(); }, {"c"}, 0},
        {"an object destroyed", [&] { scene().DestroyImmediate(&c->gameObject()); }, {}, 0},
    };
    for (const Case& k : cases) {
        k.apply();
        // One frame runs per case, so an answer kept from the frame before would fail here.
        frames(1);
        std::vector<std::string> drawn;
        for (const auto& item : backend.lastFrame())
            if (item.kind == NullRenderBackend::Item::Sprite) drawn.push_back(item.name);
        // The items arrive in the order they were drawn, which is not under test, so the names are
        // sorted to match the table.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, k.drawn) << k.change;
        EXPECT_EQ(scene().system<ShownObjects>().uiRoots().size(), k.uiRoots) << k.change;
    }
}

}  // namespace
