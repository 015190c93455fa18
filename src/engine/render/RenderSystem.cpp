/*
 * Turns the scene into backend calls once a frame. Cameras are sorted by depth; those with a
 * render texture draw first, then those of the screen, or a default view when the screen has none.
 * For each view the shown objects on its layers are collected, the world renderers sorted and
 * drawn, and the UI roots drawn over them. World and UI positions have y up and are flipped to the
 * backend's y down through View. The working lists are members reused from view to view, so one
 * view must be finished before the next begins.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShownObjects.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITree.h"

namespace engine {

// What drawing needs to know of a camera, copied out so that the default view, which has no
// camera, takes the same path.
struct RenderSystem::View {
    PixelRect viewport;  // bottom-left origin
    Vec2 eye;            // camera position (world)
    float ppu = 72;      // pixels per world unit
    uint32_t mask = 0xffffffffu;
    int screenH = 720;    // of the target: the screen or a render texture
    uint64_t target = 0;  // the render texture drawn into; 0: the screen
    // The top edge is the target's height less the viewport's upper edge: on a 720 pixel target, a
    // viewport at y 0 and 360 high starts at 360 from the top.
    ScreenRect clip() const {
        return {viewport.x, static_cast<float>(screenH) - viewport.y - viewport.height, viewport.width,
                viewport.height};
    }
    // Bottom-left-origin pixels to the backend's top-left origin.
    float flipY(float y) const { return static_cast<float>(screenH) - y; }
};

namespace {

bool inMask(uint32_t mask, int layer) {
    // The range is tested first because shifting a 32-bit value by a negative count, or by 32 or
    // more, is undefined.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// A mesh renderer draws only with a mesh beside it.
const Mesh* meshOf(const MeshRenderer& r) {
    // Null for a missing or disabled filter, or one without a mesh. collectObjects leaves such
    // renderers out, and drawMesh relies on that.
    const auto* filter = r.gameObject().GetComponent<MeshFilter>();
    return filter && filter->enabled() ? filter->mesh.get() : nullptr;
}

// The view's share of what shows: the renderers and UI roots of its layers.
void collectObjects(const std::vector<ShownObjects::Entry>& shown, uint32_t mask,
                    std::vector<Renderer*>& renderers, std::vector<UIRoot*>& roots) {
    for (const ShownObjects::Entry& e : shown) {
        if (!inMask(mask, e.component->gameObject().layer())) continue;
        // The entry's kind stands in for a type check: the static_casts below are right only while
        // it matches the component.
        switch (e.kind) {
            case ShownObjects::Entry::kUIRoot:
                roots.push_back(static_cast<UIRoot*>(e.component));
                break;
            case ShownObjects::Entry::kSprite:
                if (auto* s = static_cast<SpriteRenderer*>(e.component); !s->spriteName.empty())
                    renderers.push_back(s);
                break;
            case ShownObjects::Entry::kMesh:
                if (auto* m = static_cast<MeshRenderer*>(e.component); meshOf(*m)) renderers.push_back(m);
                break;
        }
    }
}

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// What the sprite material makes of the renderer's property overrides.
void applySpriteMaterial(const Renderer& r, SpriteDraw& d) {
    // Without a block the draw keeps its default fill strength of 0.
    if (!r.HasPropertyBlock()) return;
    // The ids are looked up on the first call and kept, so later sprites skip the search by name.
    static const int fillAlpha = Shader::PropertyToID(SpriteMaterial::kFillAlpha);
    static const int fillColor = Shader::PropertyToID(SpriteMaterial::kFillColor);
    const MaterialPropertyBlock& block = r.propertyBlock();
    // A block that sets just the colour gets strength 0 and so no fill; a strength of 1.5 counts
    // as 1.
    d.fillAlpha = std::clamp(block.GetFloat(fillAlpha).value_or(0.0f), 0.0f, 1.0f);
    d.fillColor = block.GetColor(fillColor).value_or(Color{0, 0, 0, 1});
}

}  // namespace

void RenderSystem::onRender() {
    if (backend_) renderTo(*backend_);
}

void RenderSystem::renderTo(RenderBackend& b) {
    int w = device().screenWidth(), h = device().screenHeight();
    b.beginFrame(w, h, clearColor);

    // By depth, those of one depth in the scene's order, as a stable sort would leave them.
    auto byDepth = [](Camera* a, Camera* c) { return a->depth < c->depth; };
    auto insert = [&](std::vector<Camera*>& list, Camera* c) {
        // upper_bound gives the place after cameras of equal depth: a second camera of depth 0 put
        // into depths 0, 1 lands between them.
        list.insert(std::upper_bound(list.begin(), list.end(), c, byDepth), c);
    };
    std::vector<Camera*>& cameras = cameras_;
    std::vector<Camera*>& targets = targets_;
    cameras.clear();
    targets.clear();
    for (Camera* c : scene_.ObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        // A camera whose texture is not created joins neither list and draws nowhere this frame;
        // it does not fall back to the screen.
        if (!c->targetTexture)
            insert(cameras, c);
        else if (c->targetTexture->IsCreated())
            insert(targets, c);
    }

    ShownObjects& shown = scene_.system<ShownObjects>();
    auto drawView = [&](const View& v) {
        renderers_.clear();
        roots_.clear();
        collectObjects(shown.entries(), v.mask, renderers_, roots_);
        drawWorld(b, v, renderers_);
        // The UI follows the view's whole world, so sorting layers cannot lift a renderer of the
        // world above it.
        for (UIRoot* root : roots_) drawUI(b, *root, v);
    };
    auto viewOf = [](const Camera& c, int targetHeight) {
        View v;
        v.viewport = c.viewport();
        v.eye = c.transform().position().xy();
        v.ppu = c.pixelsPerUnit();
        v.mask = c.cullingMask;
        v.screenH = targetHeight;
        return v;
    };

    // Cameras that draw into textures go first, so the screen shows this frame's pictures.
    for (Camera* c : targets) {
        const RenderTexture& tex = *c->targetTexture;
        View v = viewOf(*c, tex.height);
        // Lets drawMesh recognise and skip a mesh that shows the very texture being drawn.
        v.target = tex.id();
        b.beginTarget(tex.id(), tex.width, tex.height,
                      c->clear ? std::optional<Color>(c->backgroundColor) : std::nullopt);
        drawView(v);
        b.endTarget();
    }

    // Cameras that draw into textures do not count here: a scene with no others still gets the
    // default view on the screen.
    if (cameras.empty()) {
        View v;
        v.viewport = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        // A screen 720 pixels high gives 72 pixels a unit.
        v.ppu = static_cast<float>(h) / 10.0f;  // the default orthographic size of 5
        v.screenH = h;
        drawView(v);
    }
    for (Camera* c : cameras) {
        View v = viewOf(*c, h);
        // Fills just this camera's rectangle, so cameras side by side do not wipe each other's
        // pictures.
        if (c->clear) b.fillRect(v.clip(), c->backgroundColor);
        drawView(v);
    }
    b.endFrame();
}

void RenderSystem::drawWorld(RenderBackend& b, const View& v, std::vector<Renderer*>& renderers) {
    // The keys once per renderer, not once per comparison. The creation order
    // tells every two renderers apart, so a plain sort leaves what a stable one would.
    auto& keyed = keyed_;
    keyed.clear();
    // Keys compare by sorting layer, then order, then negated z, then creation. With the first two
    // equal, z 5 gives -5 and is drawn before z 0, so the smaller z ends up on top.
    for (Renderer* r : renderers)
        keyed.push_back({{SortingLayers::order(r->sortingLayerName), r->sortingOrder,
                          -r->transform().position().z, r->creationOrder()},
                         r});
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    for (size_t i = 0; i < keyed.size(); ++i) renderers[i] = keyed[i].second;
    for (Renderer* r : renderers) {
        // collectObjects gathers two kinds of renderer, so whatever is not a sprite here is a mesh
        // renderer. A new kind would need its own branch before the cast.
        if (IsA<SpriteRenderer>(*r))
            drawSprite(b, v, static_cast<SpriteRenderer&>(*r));
        else
            drawMesh(b, v, static_cast<MeshRenderer&>(*r));
    }
}

void RenderSystem::drawSprite(RenderBackend& b, const View& v, SpriteRenderer& s) {
    const ScreenRect viewClip = v.clip();
    const AtlasEntry entry = s.atlasEntry();
    const AtlasSprite& as = *entry.sprite;
    Vec3 scale = s.transform().lossyScale();
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
    // Source pixels become world units, then target pixels: 200 pixels at 100 a unit, scale 1 and
    // 72 pixels a unit in the view give 144. The scale's sign is dropped here and comes back as a
    // flip below.
    float ww = (s.width > 0 ? s.width : static_cast<float>(as.width)) / ppu * std::fabs(scale.x) * v.ppu;
    float wh = (s.height > 0 ? s.height : static_cast<float>(as.height)) / ppu * std::fabs(scale.y) * v.ppu;
    Vec3 p = s.transform().position();
    float cx = v.viewport.x + v.viewport.width * 0.5f + (p.x - v.eye.x) * v.ppu;
    float cy = v.flipY(v.viewport.y + v.viewport.height * 0.5f + (p.y - v.eye.y) * v.ppu);
    // Half the sum of the sides is never less than half the diagonal, so the test holds at any
    // rotation without working out corners. A 30 x 40 sprite gets a reach of 35, while its corners
    // lie 25 from the centre.
    float reach = 0.5f * (ww + wh);
    if (cx + reach < viewClip.x || cx - reach > viewClip.x + viewClip.w || cy + reach < viewClip.y ||
        cy - reach > viewClip.y + viewClip.h)
        return;
    SpriteDraw d;
    d.sprite = &as;
    d.atlasImage = entry.atlas->image;
    d.dst = {cx - ww * 0.5f, cy - wh * 0.5f, ww, wh};
    // The sign changes because the backend counts degrees clockwise.
    d.rotation = -s.transform().rotation();
    d.color = s.color;
    // Each of the sprite's flip, a negative scale and turned() reverses the picture, so two of
    // them cancel: flipX with scale -1 on an unturned object draws unflipped.
    d.flipX = s.flipX != ((scale.x < 0) != s.transform().turned());
    d.flipY = s.flipY != (scale.y < 0);
    d.clip = viewClip;
    d.borderScale = v.ppu / ppu;
    applySpriteMaterial(s, d);
    if (d.color.a > 0) b.drawSprite(d);
}

void RenderSystem::drawMesh(RenderBackend& b, const View& v, MeshRenderer& r) {
    // Dereferenced without a test, since only renderers for which meshOf found a mesh were
    // collected.
    const Mesh& mesh = *meshOf(r);
    const Material* material = r.sharedMaterial.get();
    const std::shared_ptr<Texture> texture = material ? material->mainTexture : nullptr;
    // A camera cannot sample the texture it is drawing into.
    if (texture && texture->id() == v.target) return;
    const MeshLook look = material ? material->look() : MeshLook{};
    // The draw is reused to keep its vectors' storage, so whatever the last mesh left in it,
    // texture and clip included, must be reset here.
    MeshDraw& d = mesh_;
    d.vertices.clear();
    d.indices.clear();
    d.texture = 0;
    d.clip.reset();
    // Other kinds of texture are not passed on: their id stays 0 and the mesh is drawn in plain
    // colour.
    if (texture && dynamic_cast<const RenderTexture*>(texture.get())) d.texture = texture->id();
    const std::vector<Vec3>& points = mesh.vertices();
    const std::vector<Color>& colors = mesh.colors();
    const std::vector<Vec2>& uv = mesh.uv();
    // The limits start inside out so that the first point sets all four. With no points they stay
    // so, but then there are no valid triangles and the method returns before using them.
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
    float left = top, right = bottom;
    d.vertices.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 world = r.transform().TransformPoint(points[i]);
        const Vec2 at{v.viewport.x + v.viewport.width * 0.5f + (world.x - v.eye.x) * v.ppu,
                      v.flipY(v.viewport.y + v.viewport.height * 0.5f + (world.y - v.eye.y) * v.ppu)};
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        // The uv and colour arrays may be shorter than the vertices; the missing entries take
        // default values, and the material's tint applies either way.
        d.vertices.push_back({at, i < uv.size() ? uv[i] : Vec2{},
                              multiply(i < colors.size() ? colors[i] : Color{}, look.tint)});
    }
    // Adding to i, rather than taking 2 from the unsigned size, keeps an empty list from wrapping
    // round. Leftover indices are ignored: 7 of them make two triangles.
    for (size_t i = 0; i + 2 < mesh.triangles().size(); i += 3) {
        const int* t = &mesh.triangles()[i];
        const auto n = static_cast<int>(points.size());
        // MeshDraw promises the backend that its indices lie inside the vertices, so a triangle
        // breaking that is left out and the others stay.
        if (t[0] < 0 || t[1] < 0 || t[2] < 0 || t[0] >= n || t[1] >= n || t[2] >= n) continue;
        d.indices.insert(d.indices.end(), t, t + 3);
    }
    if (d.indices.empty() || look.tint.a <= 0) return;
    ScreenRect clip = v.clip();
    if (look.shownFromBottom < 1) {
        // Here y grows downwards, so bottom is the larger number. A mesh from 100 to 300 with a
        // share of 0.25 keeps 50 pixels, from 250 to 300. A share of 0 or less leaves an empty
        // clip, and nothing is drawn.
        const float shown = (bottom - top) * std::max(0.0f, look.shownFromBottom);
        clip = clip.intersect({left, bottom - shown, right - left, shown});
    }
    if (clip.empty()) return;
    d.clip = clip;
    b.drawMesh(d);
}

void RenderSystem::drawUI(RenderBackend& b, UIRoot& root, const View& v) {
    std::vector<UIWidgetEntry>& widgets = uiEntries_;
    widgets.clear();
    collectUI(root, &widgets, nullptr);
    // The root's view is the camera's viewport (or the screen), fitted with the aspect kept.
    float s = UIRoot::scaleFor(v.viewport);
    Vec2 mid{v.viewport.x + v.viewport.width * 0.5f, v.viewport.y + v.viewport.height * 0.5f};
    auto toScreen = [&](const UIRect& r) {
        // UI units are measured from the middle of the viewport with y up. With the middle at
        // (640, 360), scale 1 and a 720 pixel target, a rectangle with left edge -50 and top 20
        // starts at (590, 340).
        return ScreenRect{mid.x + r.x * s, v.flipY(mid.y + r.top() * s), r.w * s, r.h * s};
    };
    ScreenRect viewClip = v.clip();
    for (const UIWidgetEntry& e : widgets) {
        const UIPlacement& pl = e.place;
        // An entry without a widget must carry a renderer, which is read unchecked here. The
        // colour's own alpha is already multiplied in: 0.5 on a placement of 0.5 gives 0.25.
        float alpha = (e.widget ? e.widget->color.a : e.renderer->color.a) * pl.alpha;
        if (alpha <= 0.001f) continue;
        ScreenRect clip = viewClip;
        if (pl.clipped) clip = clip.intersect(toScreen(pl.clip));
        if (clip.empty()) continue;
        ScreenRect dst = toScreen(pl.rect());
        // A rotated entry skips this test, because dst is its unrotated rectangle and the turned
        // picture may still reach into the clip.
        if (pl.rotation == 0 && dst.intersect(clip).empty()) continue;  // wholly clipped away

        if (SpriteRenderer* sr = e.renderer) {
            if (sr->spriteName.empty()) continue;
            const AtlasEntry entry = sr->atlasEntry();
            SpriteDraw d;
            d.sprite = entry.sprite;
            d.atlasImage = entry.atlas->image;
            d.dst = dst;
            d.rotation = -pl.rotation;
            d.color = sr->color;
            // Replaces the alpha instead of multiplying it, which would count the colour's own
            // alpha twice.
            d.color.a = alpha;
            // A flip of the placement and one of the sprite cancel out.
            d.flipX = sr->flipX != pl.flipX;
            d.flipY = sr->flipY != pl.flipY;
            d.borderScale = s;
            d.clip = clip;
            applySpriteMaterial(*sr, d);
            b.drawSprite(d);
        } else if (e.widget && IsA<UISprite>(*e.widget)) {
            auto* sp = static_cast<UISprite*>(e.widget);
            if (sp->spriteName.empty()) continue;  // no sprite: nothing to draw, as in the world
            const AtlasEntry entry = sp->atlasEntry();
            SpriteDraw d;
            d.sprite = entry.sprite;
            d.atlasImage = entry.atlas->image;
            d.dst = dst;
            d.rotation = -pl.rotation;
            d.color = sp->color;
            d.color.a = alpha;
            bool fx = sp->flip == UISprite::Flip::Horizontally || sp->flip == UISprite::Flip::Both;
            bool fy = sp->flip == UISprite::Flip::Vertically || sp->flip == UISprite::Flip::Both;
            d.flipX = fx != pl.flipX;
            d.flipY = fy != pl.flipY;
            d.sliced = sp->type == UISprite::Type::Sliced;
            d.tiled = sp->type == UISprite::Type::Tiled;
            // A placeholder frame or panel would write its name over what it frames,
            // and a captioned widget's picture under (or over) its caption.
            d.showName = !d.sliced && !sp->captioned();
            d.borderScale = s;
            float fill = std::clamp(sp->fillAmount, 0.0f, 1.0f);
            if (fill <= 0) continue;
            if (sp->type == UISprite::Type::Filled &&
                sp->fillDirection == UISprite::FillDirection::Radial360) {
                // The backend cuts the radial shape itself, so the rectangle and clip stay whole.
                d.radial = true;
                d.fillAmount = fill;
            } else if (fill < 1) {
                // A linear fill shows part of the sprite: a clip on the filled side.
                ScreenRect part = dst;
                if (sp->fillDirection == UISprite::FillDirection::Horizontal) {
                    // At fill 0.25 a sprite 200 wide shows its left 50 pixels, or its right 50
                    // when inverted.
                    part.w = dst.w * fill;
                    if (sp->invert) part.x = dst.x + dst.w - part.w;
                } else {
                    part.h = dst.h * fill;
                    if (!sp->invert) part.y = dst.y + dst.h - part.h;  // from the bottom up
                }
                // Narrowing the clip and leaving dst alone cuts the picture; a smaller dst would
                // squash it.
                clip = clip.intersect(part);
                if (clip.empty()) continue;
            }
            d.clip = clip;
            b.drawSprite(d);
        } else if (e.widget && IsA<UILabel>(*e.widget)) {
            auto* label = static_cast<UILabel*>(e.widget);
            const TextBlock& block = label->ProcessText();
            if (block.spans.empty()) continue;
            // Target pixels per label unit, with the placement's own scaling included: a label of
            // height 40 placed 80 high at s = 1.5 gives 3. A label without height takes s alone.
            // Width has its own factor, so uneven scaling spreads the spans differently in x and
            // y.
            float k = s * (label->height > 0 ? pl.height / static_cast<float>(label->height) : 1.0f);
            float kx = s * (label->width > 0 ? pl.width / static_cast<float>(label->width) : 1.0f);
            // The block sits in the rectangle by the pivot's vertical place.
            float spare = dst.h - block.height * k;
            float top = dst.y;
            Vec2 po = pivotOffset(label->pivot);
            // With 20 pixels to spare, a middle pivot moves the text down 10 and a bottom pivot
            // 20; other pivots leave it at the top. Text taller than its rectangle makes the spare
            // negative, so a middle pivot lets it overhang equally at both ends.
            if (po.y == 0.5f) top += spare * 0.5f;
            if (po.y == 0.0f) top += spare;
            TextDraw t;
            size_t spanCount = 0;
            t.tint = label->color;
            t.tint.a = alpha;
            t.gradient = label->applyGradient;
            t.gradientTop = label->gradientTop;
            t.gradientBottom = label->gradientBottom;
            t.clip = clip;
            // The buffer grows but is not cut back, so it may hold spans of earlier labels beyond
            // spanCount.
            if (spans_.size() < block.spans.size()) spans_.resize(block.spans.size());
            for (const PlacedSpan& from : block.spans) {
                PlacedSpan& span = spans_[spanCount++];
                // Scaling is done on a copy, since the label's block is in label units and must
                // stay so.
                span = from;
                span.x = dst.x + span.x * kx;
                span.y = top + span.y * k;
                span.width *= kx;
                span.height *= k;
                // Font sizes are whole pixels, rounded to the nearest and never below 1: 11.6
                // becomes 12 and 0.3 becomes 1.
                span.pixelSize = std::max(1, static_cast<int>(std::lround(span.pixelSize * k)));
                // A span that ignores the tint keeps its own colour but still fades with the
                // label.
                span.color = span.ignoreTint
                                 ? Color{span.color.r, span.color.g, span.color.b, span.color.a * alpha}
                                 : multiply(span.color, t.tint);
            }
            // This is a view into spans_, not a copy. The next label overwrites it, so a backend
            // that needs the spans after drawText returns must copy them.
            t.spans = std::span<const PlacedSpan>(spans_.data(), spanCount);
            b.drawText(t);
        }
    }
}

}  // namespace engine
