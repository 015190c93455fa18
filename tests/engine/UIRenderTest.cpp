/*
 * Draws UI widgets and world sprites into a recording backend and checks what was drawn, in what
 * order, and with which rectangle, colour, flip and fill. The fixture connects the backend to the
 * scene's render system. drawn() runs one frame and lists the names in drawing order, and item()
 * then looks up the details of one of them. Both tell about the last frame only, so a change to a
 * widget shows after another frame has run.
 */
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {

class UIRender : public ViewTest {
  protected:
    NullRenderBackend backend;
    void SetUp() override {
        ViewTest::SetUp();
        scene().system<RenderSystem>().setBackend(&backend);
    }
    UISprite* sprite(const std::string& name, int depth, GameObject* parent = nullptr, Vec3 at = {}) {
        auto* s = make(name, at, parent)->AddComponent<UISprite>();
        // The object and its sprite share one name, so the expected lists can be written with the
        // names given here.
        s->spriteName = name;
        s->depth = depth;
        return s;
    }
    std::vector<std::string> drawn() {
        // The frame has to run first, since the list is read from what the backend recorded last.
        // Plain rectangles are left out below; for a label the recorded name is its text without
        // tags.
        frames(1);
        std::vector<std::string> names;
        for (auto& i : backend.lastFrame())
            if (i.kind != NullRenderBackend::Item::Rect) names.push_back(i.name);
        return names;
    }
    const NullRenderBackend::Item* item(const std::string& name) {
        // Gives the first match, or null if nothing of that name was drawn. The pointer leads into
        // the backend's record of the last frame, so look the item up again after each frame.
        for (auto& i : backend.lastFrame())
            if (i.name == name) return &i;
        return nullptr;
    }
};

// The panel's depth outweighs the widget's: "under" has depth 50 but sits in a panel of depth -1
// and comes first, while "popup_bg" has depth 0 in a panel of depth 5 and comes last.
TEST_F(UIRender, WidgetsDrawByPanelDepthThenWidgetDepth) {
    sprite("back_top", 9);
    sprite("back_low", 1);
    GameObject* popup = make("Popup");
    popup->AddComponent<UIPanel>()->depth = 5;
    sprite("popup_bg", 0, popup);
    GameObject* under = make("Under");
    under->AddComponent<UIPanel>()->depth = -1;
    sprite("under", 50, under);
    sprite("tie_first", 1);  // equal depths draw in walk order
    sprite("tie_second", 1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"under", "back_low", "tie_first", "tie_second", "back_top",
                                                 "popup_bg"}));
}

TEST_F(UIRender, SpriteRendererInsideTheUIDrawsInItsPanelByItsSortingOrder) {
    GameObject* cell = make("Cell");
    cell->AddComponent<UIPanel>()->depth = 3;
    sprite("cell_bg", 0, cell);
    GameObject* fx = make("Effect", {10, 0, 0}, cell);
    auto* r = fx->AddComponent<SpriteRenderer>();
    r->spriteName = "sparkle";
    r->sortingOrder = 4;  // between the widgets of depth 0 and 9
    sprite("cell_icon", 9, cell);
    // Depth 99 does not help this widget: it belongs to the root's panel, which is drawn before
    // the cell's panel of depth 3.
    sprite("screen_top", 99);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"screen_top", "cell_bg", "sparkle", "cell_icon"}));
    // No atlas knows "sparkle", so it is drawn as a placeholder 64 pixels wide.
    EXPECT_FLOAT_EQ(item("sparkle")->rect.w, 64);  // one virtual pixel per sprite pixel
}

// An empty name differs from an unknown one, which would still draw a placeholder.
TEST_F(UIRender, ASpriteWithoutASpriteNameDrawsNothing) {
    sprite("frame", 0);
    UISprite* cleared = sprite("overlay", 5);
    cleared->atlas.clear();  // a released cell's foreground frame
    cleared->spriteName.clear();
    EXPECT_EQ(drawn(), std::vector<std::string>{"frame"});
}

TEST_F(UIRender, PanelAlphaFadesItsWidgetsAndClippingHidesWhatLiesOutside) {
    GameObject* p = make("Panel");
    auto* panel = p->AddComponent<UIPanel>();
    UISprite* inside = sprite("inside", 0, p);
    UISprite* outside = sprite("outside", 0, p, {400, 0, 0});
    inside->color.a = 0.5f;
    // Without the limit the sprite would come out at 0.5 * 1.6 = 0.8.
    panel->setAlpha(1.6f);  // kept at 1
    frames(1);
    EXPECT_FLOAT_EQ(item("inside")->color.a, 0.5f);
    panel->setAlpha(0.5f);
    frames(1);
    // The panel's alpha multiplies the widget's own: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(item("inside")->color.a, 0.25f);
    EXPECT_TRUE(item("outside"));

    panel->clipping = true;
    // The region reaches 150 units to each side, and the second sprite stands at 400.
    panel->clipSize = {300, 300};
    EXPECT_EQ(drawn(), std::vector<std::string>{"inside"});
    // At alpha 0 the widgets are left out of the frame altogether, not drawn transparent.
    panel->setAlpha(0);
    EXPECT_TRUE(drawn().empty());
    (void)outside;
}

// Labels share the renderer's list of spans: each draws its own spans only,
// whatever a label before it, in this frame or an earlier one, left there.
TEST_F(UIRender, EachLabelDrawsItsOwnTextAfterLongerOnes) {
    auto label = [&](const std::string& name, const std::string& text, int depth) {
        auto* l = make(name)->AddComponent<UILabel>();
        l->width = 900;
        l->text = text;
        l->depth = depth;
        return l;
    };
    UILabel* first = label("First", "[ff0000]a long red part of the text[ffffff] and a long white tail", 1);
    UILabel* second = label("Second", "ok", 2);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"a long red part of the text and a long white tail", "ok"}));
    // The lengths now swap: the first label shrinks to two short spans and the second grows into
    // one long span. Spans left over from the earlier frame would show up in either text.
    first->text = "[b]x[/b]y";
    second->text = "a text longer than the one it follows, in one span";
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"xy", "a text longer than the one it follows, in one span"}));
}

TEST_F(UIRender, UIIsScaledToTheWindowWithItsAspectKept) {
    UISprite* s = sprite("box", 0, nullptr, {100, 50, 0});
    s->width = 200;
    s->height = 100;
    frames(1);
    ScreenRect r = item("box")->rect;
    // The middle of the 1280 by 720 screen is (640, 360). With y upwards in the UI the box is
    // centred at (740, 310), and taking off half its size gives the corner (640, 260).
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}), (std::vector<float>{640, 260, 200, 100}));

    // The width allows 1.5 and the height 2, and the smaller one wins. The box centre is then (960
    // + 150, 720 - 75) = (1110, 645), and its corner (960, 570).
    device().setScreenSize(1920, 1440);  // 4:3: 1.5 times, bands above and below
    frames(1);
    r = item("box")->rect;
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}), (std::vector<float>{960, 570, 300, 150}));
}

TEST_F(UIRender, ProgressBarFillsItsForegroundWithinZeroToOne) {
    UISprite* fg = sprite("hp_bar", 0);
    fg->width = 400;
    fg->height = 20;
    auto* bar = make("Bar")->AddComponent<UIProgressBar>();
    bar->foregroundWidget = fg;
    int changes = 0;
    bar->onChange.push_back([&] { ++changes; });
    bar->setValue(0.25f);
    EXPECT_FLOAT_EQ(fg->fillAmount, 0.25f);
    bar->setValue(1.4f);
    EXPECT_FLOAT_EQ(bar->value, 1);
    bar->setValue(-3);
    EXPECT_FLOAT_EQ(fg->fillAmount, 0);
    // Each of the three calls reports one change, including the two whose values had to be
    // limited.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(drawn().empty());  // an empty bar draws nothing
    // This fills about a quarter of a pixel of the 400. Only a fill of exactly 0 leaves the bar
    // out, so a tiny rest stays visible.
    bar->setValue(0.000667f);
    EXPECT_EQ(drawn(), std::vector<std::string>{"hp_bar"});
}

TEST_F(UIRender, PixelPerfectAndAspectLockFitAPictureToItsLongerSide) {
    Atlas a;
    a.name = "Items";
    a.sprites.push_back({"scroll", 80, 40});
    a.sprites.push_back({"key", 30, 60});
    atlases().add(a);
    for (auto [name, w, h] : {std::tuple{"scroll", 100, 50}, std::tuple{"key", 50, 100}}) {
        UISprite* s = sprite(name, 0);
        s->atlas = "Items";
        // With the ratio free, MakePixelPerfect takes the native size, 80 by 40 for "scroll". The
        // longer side then leads: setting the width to 100 makes the height follow to 50. "key"
        // does the same with its height.
        s->setKeepAspectRatio(AspectRatioSource::Free);
        s->MakePixelPerfect();
        if (s->width > s->height) {
            s->setKeepAspectRatio(AspectRatioSource::BasedOnWidth);
            s->setWidth(100);
        } else {
            s->setKeepAspectRatio(AspectRatioSource::BasedOnHeight);
            s->setHeight(100);
        }
        EXPECT_EQ(s->width, w) << name;
        EXPECT_EQ(s->height, h) << name;
    }
}

TEST_F(UIRender, WorldSpritesSortByLayerOrderAndDepth) {
    // The layer decides first, in the order listed here, then the sorting order, then z with the
    // farther sprite first. So "sky" comes first in spite of its order 9, and "fx" last in spite
    // of -5.
    SortingLayers::set({"Background", "Default", "Effect"});
    auto add = [&](const char* name, const char* layer, int order, float z) {
        GameObject* o = scene().CreateGameObject(name);
        o->transform().setPosition({0, 0, z});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->spriteName = name;
        r->sortingLayerName = layer;
        r->sortingOrder = order;
    };
    add("fx", "Effect", -5, 0);
    add("near", "Default", 0, -1);
    add("far", "Default", 0, 3);
    add("front", "Default", 2, 0);
    add("sky", "Background", 9, 0);
    std::vector<std::string> names = drawn();
    // The layer list is not part of the scene, so it is emptied again for later tests, but only
    // after the frame that needs it.
    SortingLayers::set({});
    EXPECT_EQ(names, (std::vector<std::string>{"sky", "far", "near", "front", "fx"}));
}

TEST_F(UIRender, ASpriteRendererCarriesItsFlashFillToTheBackend) {
    GameObject* world = scene().CreateGameObject("Monster");
    auto* monster = world->AddComponent<SpriteRenderer>();
    monster->spriteName = "monster";
    GameObject* inUI = make("Effect");
    auto* effect = inUI->AddComponent<SpriteRenderer>();
    effect->spriteName = "effect";

    MaterialPropertyBlock block;
    // These two properties arrive at the backend as the item's fillAlpha and fillColor.
    const int alpha = Shader::PropertyToID("_FillAlpha");
    const int color = Shader::PropertyToID("_FillColor");
    EXPECT_EQ(Shader::PropertyToID("_FillAlpha"), alpha) << "an id stays the same for a name";
    EXPECT_NE(alpha, color);
    block.SetFloat(alpha, 0.75f);
    block.SetColor(color, {1, 0, 0, 1});
    monster->SetPropertyBlock(block);
    block.SetFloat(alpha, 3);  // beyond full strength
    effect->SetPropertyBlock(block);
    block.SetFloat(alpha, 0.1f);  // the renderers keep the copies they were given

    drawn();
    ASSERT_TRUE(item("monster") && item("effect"));
    EXPECT_FLOAT_EQ(item("monster")->fillAlpha, 0.75f);
    EXPECT_EQ(item("monster")->fillColor, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(item("effect")->fillAlpha, 1.0f) << "the strength is clamped to 0 … 1";

    // Setting an empty block is how the earlier values are taken off a renderer again.
    monster->SetPropertyBlock(MaterialPropertyBlock{});
    drawn();
    EXPECT_FLOAT_EQ(item("monster")->fillAlpha, 0) << "without overrides the sprite draws unchanged";
}

// A renderer in the world and one under the UI root are both tried, with a widget beside them to
// show that the frame did draw.
TEST_F(UIRender, ASpriteRendererWithoutASpriteDrawsNothing) {
    scene().CreateGameObject("World")->AddComponent<SpriteRenderer>();
    make("InUI")->AddComponent<SpriteRenderer>();
    sprite("widget", 0);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"widget"}));
}

// Each sprite keeps its atlas entry between frames; a frame after any change
// of its names or of the atlases draws what a fresh lookup gives.
TEST_F(UIRender, SpritesDrawTheirNewSpriteAfterEveryChangeOfNameOrAtlas) {
    UISprite* widget = sprite("icon_a", 0);
    auto* inUI = make("Effect")->AddComponent<SpriteRenderer>();
    auto* world = scene().CreateGameObject("Body")->AddComponent<SpriteRenderer>();
    world->pixelsPerUnit = 72;  // the default view's: one screen pixel per sprite pixel
    inUI->spriteName = "fx_a";
    world->spriteName = "body_a";
    // Draws a frame, then gives the native widths of the three sprites as drawn.
    auto widths = [&](const char* what, const std::vector<std::string>& names) {
        EXPECT_EQ(drawn(), names) << what;
        // The widget's native width comes from MakePixelPerfect, while the other two are read off
        // their drawn rectangles. The result is in the order widget, fx, body, which is not the
        // drawing order.
        widget->MakePixelPerfect();
        std::vector<float> w{static_cast<float>(widget->width)};
        for (const char* n : {"fx", "body"})
            for (const auto& i : backend.lastFrame())
                if (i.name.starts_with(n)) w.push_back(i.rect.w);
        return w;
    };
    const std::vector<std::string> a{"body_a", "icon_a", "fx_a"}, b{"body_b", "icon_b", "fx_b"};
    EXPECT_EQ(widths("placeholders", a), (std::vector<float>{64, 64, 64}));

    widget->spriteName = "icon_b";
    inUI->spriteName = "fx_b";
    world->spriteName = "body_b";
    EXPECT_EQ(widths("renamed", b), (std::vector<float>{64, 64, 64}));

    // Naming an atlas that does not exist keeps the placeholder size of 64.
    widget->atlas = inUI->atlas = world->atlas = "KeptDraw";
    EXPECT_EQ(widths("an atlas not there", b), (std::vector<float>{64, 64, 64}));

    // No name changes in this step, so a remembered failed lookup has to be dropped when the atlas
    // arrives.
    atlases().add({"KeptDraw", "", {{"icon_b", 10, 10}, {"fx_b", 20, 20}, {"body_b", 30, 30}}});
    EXPECT_EQ(widths("the atlas added", b), (std::vector<float>{10, 20, 30}));

    // The new atlas of the same name has no "fx_b", so that sprite must fall back to 64 and not
    // keep its old 20.
    atlases().add({"KeptDraw", "", {{"icon_b", 11, 10}, {"body_b", 31, 30}}});
    EXPECT_EQ(widths("the atlas replaced", b), (std::vector<float>{11, 64, 31}));

    // Clearing takes away the entries the sprites had found, so each has to look again and ends up
    // at its placeholder.
    atlases().clear();
    EXPECT_EQ(widths("the atlases cleared", b), (std::vector<float>{64, 64, 64}));
}

TEST_F(UIRender, ATurnedBodyDrawsItsSpritesFlippedAndMirrorsTheirPlaces) {
    GameObject* body = scene().CreateGameObject("Body");
    GameObject* weapon = scene().CreateGameObject("Weapon", body);
    // The weapon stands one unit to the side of the body, so a turn of the body has to carry it to
    // the other side.
    weapon->transform().setLocalPosition({1, 0, 0});
    auto* sword = weapon->AddComponent<SpriteRenderer>();
    sword->spriteName = "sword";
    auto* shield = body->AddComponent<SpriteRenderer>();
    shield->spriteName = "shield";
    shield->flipX = true;  // drawn flipped already: a turn flips it back
    drawn();
    // The rectangle is copied, since the next frame replaces the record it comes from.
    ScreenRect right = item("sword")->rect;
    EXPECT_FALSE(item("sword")->flipX);

    body->transform().setLocalTurned(true);
    drawn();
    EXPECT_TRUE(item("sword")->flipX);
    EXPECT_FALSE(item("shield")->flipX);
    ScreenRect left = item("sword")->rect;
    ScreenRect centre = item("shield")->rect;
    // Mirrored places lie equally far from the body, so the two sword centres add up to twice the
    // shield's. Centres are compared because x is the left edge of a rectangle, which does not
    // mirror onto itself.
    EXPECT_NEAR((left.x + left.w * 0.5f) + (right.x + right.w * 0.5f), 2 * (centre.x + centre.w * 0.5f),
                1e-3f);
}

}  // namespace
