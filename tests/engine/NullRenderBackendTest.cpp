/*
 * Checks that the recording backend, which stores draws as items instead of painting them, never
 * lets an earlier frame show through in a later one. Small helpers issue sprite, text and mesh
 * draws with chosen values, and frame() wraps a set of them between beginFrame and endFrame. One
 * backend draws a full frame and then another, a second draws just the latter, and their item
 * lists must agree. Render textures are recorded in lists of their own, read through lastTarget,
 * and are checked the same way for leftovers.
 */
#include "engine/render/NullRenderBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Item = NullRenderBackend::Item;
using Draws = std::function<void(NullRenderBackend&)>;

// Long names, so that each lives in storage of its own.
const AtlasSprite kBanner{"a_banner_with_a_long_sprite_name"};
const AtlasSprite kIcon{"an_icon_also_named_at_some_length"};

// One flag drives both flips and, inverted, showName, so a flipped sprite followed by an unflipped
// one in the same place differs in all three fields.
void sprite(NullRenderBackend& b, const AtlasSprite& s, bool flipped, float fill) {
    SpriteDraw d;
    d.sprite = &s;
    d.dst = {1, 2, 30, 40};
    d.flipX = d.flipY = flipped;
    d.fillColor = {1, 0, 0, 1};
    d.fillAlpha = fill;
    d.showName = !flipped;
    b.drawSprite(d);
}

// Spans are set 10 apart: two parts land at x 0 and 10. With no parts the draw has no spans at
// all, which is a case of its own below.
void text(NullRenderBackend& b, const std::vector<std::string>& parts) {
    std::vector<PlacedSpan> spans;
    float x = 0;
    for (const std::string& part : parts) {
        PlacedSpan s;
        s.text = part;
        s.x = x;
        s.width = 10;
        s.height = 12;
        x += 10;
        spans.push_back(s);
    }
    TextDraw d;
    d.spans = spans;
    d.tint = {0, 1, 0, 1};
    b.drawText(d);
}

// Corner i lies at (i, i*i), so five corners give (0,0), (1,1), (2,4), (3,9) and (4,16). The count
// also serves as the texture number, so meshes of different size differ there too.
void mesh(NullRenderBackend& b, int corners) {
    MeshDraw d;
    for (int i = 0; i < corners; ++i)
        d.vertices.push_back({{static_cast<float>(i), static_cast<float>(i * i)}, {}, {0, 0, 1, 1}});
    d.texture = static_cast<uint64_t>(corners);
    d.clip = ScreenRect{0, 0, 5, 5};
    b.drawMesh(d);
}

void frame(NullRenderBackend& b, const Draws& draws) {
    b.beginFrame(100, 100, {});
    draws(b);
    b.endFrame();
}

void expectSame(const std::vector<Item>& got, const std::vector<Item>& want) {
    // An ASSERT leaves this helper at once, which keeps the loop from indexing past the end of the
    // shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        const Item &g = got[i], &w = want[i];
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ(g.kind, w.kind);
        EXPECT_EQ(g.name, w.name);
        EXPECT_EQ(g.rect.x, w.rect.x);
        EXPECT_EQ(g.rect.y, w.rect.y);
        EXPECT_EQ(g.rect.w, w.rect.w);
        EXPECT_EQ(g.rect.h, w.rect.h);
        EXPECT_EQ(g.color, w.color);
        EXPECT_EQ(g.flipX, w.flipX);
        EXPECT_EQ(g.flipY, w.flipY);
        EXPECT_EQ(g.fillColor, w.fillColor);
        EXPECT_EQ(g.fillAlpha, w.fillAlpha);
        EXPECT_EQ(g.showName, w.showName);
        EXPECT_EQ(g.texture, w.texture);
        ASSERT_EQ(g.vertices.size(), w.vertices.size());
        for (size_t v = 0; v < g.vertices.size(); ++v)
            EXPECT_EQ(g.vertices[v].position, w.vertices[v].position);
        EXPECT_EQ(g.clip.has_value(), w.clip.has_value());
    }
}

}  // namespace

// The backend overwrites the items of earlier frames in place: a frame must
// read exactly as it would from a backend that drew nothing before it,
// whatever the frames before it left in those places.
TEST(NullRenderBackend, AFrameShowsOnlyItsOwnDrawsWhateverCameBefore) {
    // Leaves long names, flips, fills, vertices and a clip behind, so that the next frame has
    // something in each of these to overwrite.
    const Draws full = [](NullRenderBackend& b) {
        sprite(b, kBanner, true, 0.5f);
        text(b, {"a long first part of the text", " and its long second part"});
        mesh(b, 5);
        b.fillRect({0, 0, 9, 9}, {1, 1, 1, 1});
        sprite(b, kIcon, true, 1);
    };
    const struct {
        const char* what;
        Draws next;
    } cases[] = {
        {"nothing", [](NullRenderBackend&) {}},
        {"fewer, in other places",
         [](NullRenderBackend& b) {
             b.fillRect({1, 1, 2, 2}, {0, 0, 0, 1});
             sprite(b, kIcon, false, 0);
         }},
        {"a short text where a long one was, a mesh of fewer corners where a sprite was",
         [](NullRenderBackend& b) {
             mesh(b, 3);
             text(b, {"ok"});
             sprite(b, kBanner, false, 0);
         }},
        {"more than before",
         [full](NullRenderBackend& b) {
             full(b);
             text(b, {});
             mesh(b, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both are made anew for each case, so no case inherits items from the one before.
        NullRenderBackend reused, fresh;
        frame(reused, full);
        frame(reused, full);  // both lists of the double buffer once filled
        frame(reused, c.next);
        frame(fresh, c.next);
        expectSame(reused.lastFrame(), fresh.lastFrame());
        // The lists take turns: the two full frames filled both, the first following frame
        // overwrote one, and this one overwrites the other, which still held a full frame.
        frame(reused, c.next);
        expectSame(reused.lastFrame(), fresh.lastFrame());
    }
}

TEST(NullRenderBackend, ARenderTextureKeepsOnlyWhatItsLastDrawingPutInIt) {
    NullRenderBackend b;
    b.beginFrame(100, 100, {});
    b.beginTarget(7, 20, 10, Color{0, 0, 0, 1});
    sprite(b, kBanner, true, 1);
    text(b, {"a long text drawn into the picture"});
    b.endTarget();
    b.endFrame();
    // The clear colour is recorded as an item too, which makes three with the sprite and the text.
    ASSERT_EQ(b.lastTarget(7).size(), 3u);

    b.beginFrame(100, 100, {});
    // Without a clear colour nothing is recorded for the start, so the text is the single item.
    // The three from the earlier drawing must be gone.
    b.beginTarget(7, 20, 10, std::nullopt);
    text(b, {"short"});
    b.endTarget();
    sprite(b, kIcon, false, 0);
    b.endFrame();
    ASSERT_EQ(b.lastTarget(7).size(), 1u);
    EXPECT_EQ(b.lastTarget(7)[0].kind, Item::Text);
    EXPECT_EQ(b.lastTarget(7)[0].name, "short");
    ASSERT_EQ(b.lastFrame().size(), 1u) << "what went into the picture is not on the screen";
    EXPECT_EQ(b.lastFrame()[0].name, kIcon.name);
    EXPECT_FALSE(b.lastFrame()[0].flipX);
}
