/*
 * Draws sprites, meshes, rectangles and text, given in pixels, through one SDL renderer. Textures
 * are made on first use and kept in maps: images and their white silhouettes by path, text by
 * font, size, string and gradient, camera targets by id. beginFrame comes first, and beginTarget
 * and endTarget bracket what goes into a texture, which drawMesh can then sample by the same id. A
 * sprite with art goes through drawImage; one without it, or with a radial fill, becomes a
 * coloured placeholder. Clip, draw colour and texture tint are shared SDL state, so each draw sets
 * what it needs again.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/LoadedAssets.h"
#include "engine/device/AssetRoot.h"
#include "engine/render/PlaceholderName.h"
#include "engine/ui/Fonts.h"

namespace engine {
namespace {

// Clamps before scaling, so overbright or negative channels saturate instead of wrapping round. It
// rounds to the nearest step: 0.5 gives 127.5, which becomes 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
// Packs a colour as RGBA, red in the top byte, for use in the text cache key. Orange {1, 0.5, 0,
// 1} becomes 0xff8000ff. Colours that differ by less than a byte step can share a key, and then
// draw alike too.
uint32_t packed(Color c) {
    return (uint32_t(byte(c.r)) << 24) | (uint32_t(byte(c.g)) << 16) | (uint32_t(byte(c.b)) << 8) | byte(c.a);
}
SDL_Color sdl(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
// Alpha is left alone, so a darkened shape is as translucent as the plain one.
Color shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}
// The flash fill as it is laid over the sprite: its colour at the fill's strength,
// faded with the sprite.
Color fillOverlay(const SpriteDraw& d) {
    // A fill of strength 0.5 on a sprite at alpha 0.5 is laid on at 0.25, so the flash fades out
    // together with the sprite.
    return {d.fillColor.r, d.fillColor.g, d.fillColor.b, d.fillAlpha * d.color.a};
}

// The limit is tested only in beginFrame, so the cache may grow past it while a frame is being
// drawn.
constexpr size_t kMaxTextTextures = 2048;

// SDL_ttf puts each font's baseline its own ascent below the rendered surface's top.
// A line mixes fonts (a CJK face fills in what the Latin face lacks, and back) whose
// ascents differ by a fifth of the size, so every piece is hung from the line's one
// baseline rather than from the line's top.
float glyphTop(TTF_Font* font, float baseline) {
    // With the baseline at 30, a font of ascent 19 starts at 11 and one of ascent 23 at 7, and
    // both sets of letters stand on 30.
    return baseline - static_cast<float>(TTF_FontAscent(font));
}

}  // namespace

// The textures belong to r_, which is not destroyed here. The backend has to go before its
// renderer, since SDL frees a renderer's textures along with it.
SdlRenderBackend::~SdlRenderBackend() {
    for (Images* images : {&images_, &silhouettes_}) {
        for (auto& [path, loaded] : *images) {
            // A path whose load failed is kept with a null texture and was not registered by keep,
            // so there is nothing to withdraw or destroy.
            if (!loaded.texture) continue;
            // The registered callback refers to this backend's map, so the entry is withdrawn
            // before the map goes away.
            loadedAssets().remove(loaded.assetId);
            SDL_DestroyTexture(loaded.texture);
        }
    }
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : targets_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

void SdlRenderBackend::beginFrame(int, int height, Color clear) {
    height_ = height;
    // The whole text cache is dropped at once rather than by age; what is still on screen is
    // rendered again on its next draw. Doing this between frames means no reference handed out by
    // textTexture is in use.
    if (texts_.size() > kMaxTextTextures) {
        for (auto& [k, t] : texts_)
            if (t.texture) SDL_DestroyTexture(t.texture);
        texts_.clear();
    }
    SDL_RenderSetClipRect(r_, nullptr);
    // Rectangles, lines and untextured triangles take the renderer's blend mode, so translucent
    // placeholders and underlines depend on this. Textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // The frame is cleared opaque whatever the clear colour's alpha; beginTarget, by contrast,
    // keeps the alpha so that a texture can have a see-through background.
    SDL_SetRenderDrawColor(r_, byte(clear.r), byte(clear.g), byte(clear.b), 255);
    SDL_RenderClear(r_);
}

// Redirects drawing into the texture kept under this id until endTarget. A null clear leaves the
// existing picture in place, so a later camera can draw over an earlier one. Calls must not nest:
// there is one saved height, and endTarget goes straight back to the frame.
void SdlRenderBackend::beginTarget(uint64_t texture, int width, int height, std::optional<Color> clear) {
    Target& t = targets_[texture];
    // A target cannot be resized in place. Resetting the entry makes the block below create a new
    // texture, and the old picture is lost.
    if (t.texture && (t.w != width || t.h != height)) {
        SDL_DestroyTexture(t.texture);
        t = {};
    }
    if (!t.texture) {
        t.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      std::max(1, width), std::max(1, height));
        // The size asked for is stored, not the one raised to 1. A camera of width 0 thus matches
        // its entry next time and does not get a new texture each frame.
        t.w = width;
        t.h = height;
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    // Saved even when the target turns out to be unusable, because endTarget restores it in either
    // case.
    frameHeight_ = height_;
    height_ = height;
    // A renderer without target textures draws nothing of the camera, not the camera over the frame.
    discarding_ = !t.texture || SDL_SetRenderTarget(r_, t.texture) != 0;
    if (discarding_) return;
    SDL_RenderSetClipRect(r_, nullptr);
    if (clear) {
        SDL_SetRenderDrawColor(r_, byte(clear->r), byte(clear->g), byte(clear->b), byte(clear->a));
        SDL_RenderClear(r_);
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

// Has to follow each beginTarget, a failed one included: until it clears discarding_, the draw
// calls return without drawing.
void SdlRenderBackend::endTarget() {
    discarding_ = false;
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    height_ = frameHeight_;
}

// Draws indexed triangles whose tint lies in the vertex colours. Texture id 0 means plain coloured
// triangles; other ids name a target filled through beginTarget.
void SdlRenderBackend::drawMesh(const MeshDraw& d) {
    if (discarding_) return;
    SDL_Texture* tex = nullptr;
    if (d.texture) {
        auto it = targets_.find(d.texture);
        if (it == targets_.end() || !it->second.texture) return;  // nothing was drawn into it
        tex = it->second.texture;
        // The tint is set to neutral so that the vertex colours alone decide how the picture is
        // coloured.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(d.vertices.size());
    // SDL's texture coordinates run down from the top-left.
    for (const MeshVertex& v : d.vertices)
        vertices.push_back({{v.position.x, v.position.y}, sdl(v.color), {v.uv.x, 1.0f - v.uv.y}});
    setClip(d.clip);
    SDL_RenderGeometry(r_, tex, vertices.data(), static_cast<int>(vertices.size()), d.indices.data(),
                       static_cast<int>(d.indices.size()));
}

// Limits the following draws to a rectangle, or lifts the limit when there is none. polygon and
// placeholder set no clip and rely on drawSprite having called this.
void SdlRenderBackend::setClip(const std::optional<ScreenRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    // Rounds outwards, so partly covered pixels stay visible. The width is taken between the
    // rounded edges: x 10.8 and w 5.4 run from 10 to 17, 7 pixels, where rounding w by itself
    // would give 6 and cut the right edge.
    SDL_Rect rc{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                static_cast<int>(std::ceil(clip->x + clip->w)) - static_cast<int>(std::floor(clip->x)),
                static_cast<int>(std::ceil(clip->y + clip->h)) - static_cast<int>(std::floor(clip->y))};
    SDL_RenderSetClipRect(r_, &rc);
}

// Takes no clip and lifts the one left by the previous draw, which would otherwise cut the
// rectangle.
void SdlRenderBackend::fillRect(const ScreenRect& rect, Color color) {
    if (discarding_) return;
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    SDL_FRect fr{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(r_, &fr);
}

// Stores a load's result, failures too, in the given map and registers a real texture with the
// loaded assets. A null entry stops image and silhouette from searching for the file again on each
// draw.
SDL_Texture* SdlRenderBackend::keep(Images& images, const std::string& resourcePath, SDL_Texture* texture) {
    LoadedImage& loaded = images[resourcePath];
    loaded.texture = texture;
    if (!texture) return nullptr;
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    // Widened before multiplying, so large images do not overflow an int. A 1024 by 1024 image at
    // 4 bytes a pixel counts as 4194304.
    const int64_t bytes = static_cast<int64_t>(w) * h * SDL_BYTESPERPIXEL(format);
    // The callback destroys the texture and erases its entry, so the next draw of that path loads
    // the file again. It holds its own copy of the path and looks the entry up afresh instead of
    // keeping a pointer to it.
    loaded.assetId =
        loadedAssets().add(AssetType::Texture, assetNameOf(resourcePath), bytes, [&images, resourcePath] {
            auto it = images.find(resourcePath);
            if (it == images.end()) return;
            SDL_DestroyTexture(it->second.texture);
            images.erase(it);
        });
    return texture;
}

// Returns null for an empty path or an image that could not be loaded, which sends drawSprite to
// the placeholder.
SDL_Texture* SdlRenderBackend::image(const std::string& resourcePath) {
    if (resourcePath.empty()) return nullptr;
    if (auto it = images_.find(resourcePath); it != images_.end()) return it->second.texture;
    SDL_Texture* tex = nullptr;
    if (auto file = findAsset(resourcePath, {".png"})) tex = IMG_LoadTexture(r_, file->c_str());
    return keep(images_, resourcePath, tex);
}

// Fills a convex outline turned about c. With y running down, positive degrees turn clockwise, as
// SDL_RenderCopyExF does for real art. Fewer than three points draw nothing.
void SdlRenderBackend::polygon(const std::vector<Vec2>& pts, Vec2 c, float degrees, Color color) {
    if (pts.size() < 3) return;
    float rad = degrees * kDegToRad, cs = std::cos(rad), sn = std::sin(rad);
    SDL_Color col = sdl(color);
    auto vert = [&](Vec2 p) {
        Vec2 d = p - c;
        return SDL_Vertex{{c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs}, col, {0, 0}};
    };
    // A fan around the centre; every placeholder shape is convex. Each triangle goes
    // alone: the software renderer reads a pair of triangles as a rectangle.
    for (size_t i = 0; i < pts.size(); ++i) {
        SDL_Vertex tri[3] = {vert(c), vert(pts[i]), vert(pts[(i + 1) % pts.size()])};
        SDL_RenderGeometry(r_, nullptr, tri, 3, nullptr, 0);
    }
}

void SdlRenderBackend::placeholder(const SpriteDraw& in) {
    // Without art the sprite's own colour stands for it, tinted by the widget or renderer.
    SpriteDraw d = in;
    // The product is written into the copy, so the shape, the flash overlay's alpha and the ink
    // chosen in writeName all start from the same tinted colour.
    d.color = {in.color.r * in.sprite->color.r, in.color.g * in.sprite->color.g,
               in.color.b * in.sprite->color.b, in.color.a * in.sprite->color.a};
    const ScreenRect& r = d.dst;
    Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    std::vector<Vec2> pts;
    constexpr float kPi = 3.14159265f;
    auto ellipse = [&](float startAngle, float sweep, bool withCenter) {
        // A full turn gets about 48 steps and smaller slices proportionally fewer, but at least 8,
        // so a narrow pie still has a curved edge.
        int n = std::max(8, static_cast<int>(48 * sweep / (2 * kPi)));
        if (withCenter) pts.push_back(c);
        for (int i = 0; i <= n; ++i) {
            float a = startAngle + sweep * static_cast<float>(i) / static_cast<float>(n);
            // Sine for x and minus cosine for y put angle 0 at the top and run clockwise on a
            // y-down screen: a quarter turn lands on the right edge.
            pts.push_back({c.x + std::sin(a) * r.w * 0.5f, c.y - std::cos(a) * r.h * 0.5f});
        }
    };
    if (d.radial) {
        // A pie from twelve o'clock, clockwise (inverted fills are drawn the same way).
        ellipse(0, 2 * kPi * d.fillAmount, true);
        // The pie's outline begins with the centre itself, so the fan's first and closing
        // triangles have no area and the open part of the pie stays empty.
        polygon(pts, c, d.rotation, d.color);
        if (d.fillAlpha > 0) polygon(pts, c, d.rotation, fillOverlay(d));
        return;
    }
    switch (d.sprite->shape) {
        case SpriteShape::Circle:
            ellipse(0, 2 * kPi, false);
            break;
        case SpriteShape::Diamond:
            pts = {{c.x, r.y}, {r.x + r.w, c.y}, {c.x, r.y + r.h}, {r.x, c.y}};
            break;
        case SpriteShape::Rounded: {
            // The corner radius is a fifth of the shorter side: a 100 by 50 box gets 10.
            float rad = std::min({r.w, r.h}) * 0.2f;
            for (int corner = 0; corner < 4; ++corner) {
                float cx = corner == 0 || corner == 3 ? r.x + rad : r.x + r.w - rad;
                float cy = corner < 2 ? r.y + rad : r.y + r.h - rad;
                for (int i = 0; i <= 4; ++i) {
                    // Corners go clockwise from the top left, each sweeping a quarter turn in four
                    // steps. Corner 0 starts at pi, pointing left, and ends at one and a half pi,
                    // pointing up, where corner 1 takes over.
                    float a = kPi + corner * kPi * 0.5f + static_cast<float>(i) * kPi / 8;
                    pts.push_back({cx + std::cos(a) * rad, cy + std::sin(a) * rad});
                }
            }
            break;
        }
        case SpriteShape::Rect:
            pts = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
            break;
    }
    // Sliced placeholders show their borders: a darker shape with the centre inset by the borders.
    bool frame = d.sliced && d.sprite->hasBorder() && d.rotation == 0;
    polygon(pts, c, d.rotation, frame ? shade(d.color, 0.6f) : d.color);
    // The inset is an axis-aligned fill, which is why frame requires a rotation of 0. Borders that
    // leave no room for a centre leave just the dark shape.
    if (frame) {
        float l = d.sprite->borderLeft * d.borderScale, t = d.sprite->borderTop * d.borderScale;
        float rr = d.sprite->borderRight * d.borderScale, b = d.sprite->borderBottom * d.borderScale;
        SDL_SetRenderDrawColor(r_, byte(d.color.r), byte(d.color.g), byte(d.color.b), byte(d.color.a));
        SDL_FRect inner{r.x + l, r.y + t, r.w - l - rr, r.h - t - b};
        if (inner.w > 0 && inner.h > 0) SDL_RenderFillRectF(r_, &inner);
    }
    // The flash covers the shape, the placeholder's pixels, and leaves the name readable.
    if (d.fillAlpha > 0) polygon(pts, c, d.rotation, fillOverlay(d));
    writeName(d);
}

void SdlRenderBackend::writeName(const SpriteDraw& d) {
    std::optional<PlaceholderName> name = PlacePlaceholderName(d);
    if (!name) return;
    // The ink suits the colour shown, the flash fill included.
    const float f = d.fillAlpha;
    const Color shown{d.color.r + (d.fillColor.r - d.color.r) * f,
                      d.color.g + (d.fillColor.g - d.color.g) * f,
                      d.color.b + (d.fillColor.b - d.color.b) * f, d.color.a};
    // Green weighs most. Pure red gives 0.3 and gets white ink; under a white flash of strength
    // 0.5 it shows as {1, 0.5, 0.5}, gives 0.65 and gets dark ink.
    float lum = 0.3f * shown.r + 0.6f * shown.g + 0.1f * shown.b;
    Color ink = lum > 0.55f ? Color{0.08f, 0.08f, 0.1f, d.color.a} : Color{1, 1, 1, d.color.a};
    const int size = name->pixelSize;
    float x = name->rect.x;
    float base = std::round(name->rect.y + fonts().ascent(size));
    setClip(d.clip);
    for (auto& s : name->spans) {
        TTF_Font* font = fonts().sized(s.font, size);
        if (!font) continue;
        const TextTexture& t = textTexture(font, size, s.text, false, {}, {});
        if (!t.texture) continue;
        SDL_SetTextureColorMod(t.texture, byte(ink.r), byte(ink.g), byte(ink.b));
        SDL_SetTextureAlphaMod(t.texture, byte(ink.a));
        SDL_FRect dst{std::round(x), glyphTop(font, base), static_cast<float>(t.w), static_cast<float>(t.h)};
        SDL_RenderCopyF(r_, t.texture, nullptr, &dst);
        x += s.width;
    }
}

// Reads the image file again as a surface, because the pixels have to be changed before they
// become a texture. The result is cached apart from the image and is made only when a sprite first
// flashes.
SDL_Texture* SdlRenderBackend::silhouette(const std::string& resourcePath) {
    if (auto it = silhouettes_.find(resourcePath); it != silhouettes_.end()) return it->second.texture;
    SDL_Texture* tex = nullptr;
    SDL_Surface* raw = nullptr;
    if (auto file = findAsset(resourcePath, {".png"})) raw = IMG_Load(file->c_str());
    SDL_Surface* argb = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb) {
        // White where the image has pixels, its own alpha kept: colour-modulated by the
        // fill colour it covers exactly the sprite's pixels.
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // The pitch is in bytes and may exceed the width times 4, so rows are stepped as bytes
            // and only then read as pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) +
                                                  static_cast<ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x) row[x] |= 0x00ffffffu;
        }
        SDL_UnlockSurface(argb);
        tex = SDL_CreateTextureFromSurface(r_, argb);
        SDL_FreeSurface(argb);
    }
    if (raw) SDL_FreeSurface(raw);
    return keep(silhouettes_, resourcePath, tex);
}

// Draws the sprite's part of an atlas tiled, nine-sliced or stretched whole. The flash passes the
// silhouette through here with the same SpriteDraw, so it lands on the same pixels as the art.
void SdlRenderBackend::drawImage(const SpriteDraw& d, SDL_Texture* tex, Color color) {
    const AtlasSprite& s = *d.sprite;
    // The texture is cached and shared by the sprites of its atlas, so the tint from the previous
    // draw has to be replaced. drawTiles relies on it being set here.
    SDL_SetTextureColorMod(tex, byte(color.r), byte(color.g), byte(color.b));
    SDL_SetTextureAlphaMod(tex, byte(color.a));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    // The size and scale tests keep the tile step above zero; with a step of 0 the loops in
    // drawTiles would not end. Turned or flipped sprites fall through to the single stretched
    // copy.
    if (d.tiled && d.rotation == 0 && !flip && s.width > 0 && s.height > 0 && d.borderScale > 0) {
        drawTiles(d, tex);
        return;
    }
    if (!d.sliced || !s.hasBorder() || d.rotation != 0 || flip) {
        SDL_Rect src{s.x, s.y, s.width, s.height};
        SDL_FRect dst{d.dst.x, d.dst.y, d.dst.w, d.dst.h};
        SDL_RenderCopyExF(r_, tex, &src, &dst, d.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Nine slices: corners keep their size, edges stretch along, the middle both ways.
    int sx[4] = {s.x, s.x + s.borderLeft, s.x + s.width - s.borderRight, s.x + s.width};
    int sy[4] = {s.y, s.y + s.borderTop, s.y + s.height - s.borderBottom, s.y + s.height};
    float l = s.borderLeft * d.borderScale, rr = s.borderRight * d.borderScale;
    float t = s.borderTop * d.borderScale, b = s.borderBottom * d.borderScale;
    // For a width of 100 and borders of 10 at scale 1, the columns start at 0, 10 and 90. At a
    // width of 15 the middle column comes out as -5 and is skipped by the size test below.
    float dx[4] = {d.dst.x, d.dst.x + l, d.dst.x + d.dst.w - rr, d.dst.x + d.dst.w};
    float dy[4] = {d.dst.y, d.dst.y + t, d.dst.y + d.dst.h - b, d.dst.y + d.dst.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopyF(r_, tex, &src, &dst);
        }
}

void SdlRenderBackend::drawTiles(const SpriteDraw& d, SDL_Texture* tex) {
    const AtlasSprite& s = *d.sprite;
    const float tw = static_cast<float>(s.width) * d.borderScale;
    const float th = static_cast<float>(s.height) * d.borderScale;
    // Whole tiles from the top-left; the last column and row show the part that fits.
    for (float y = 0; y < d.dst.h; y += th) {
        const float h = std::min(th, d.dst.h - y);
        for (float x = 0; x < d.dst.w; x += tw) {
            const float w = std::min(tw, d.dst.w - x);
            // The source shrinks with the visible part. A 16 pixel sprite at scale 2 makes 32
            // pixel tiles; across 80 pixels the third tile is 16 wide and shows 8 source pixels.
            // The minimum of 1 keeps a thin sliver from having an empty source, which would draw
            // nothing.
            SDL_Rect src{s.x, s.y, std::max(1, static_cast<int>(std::lround(w / d.borderScale))),
                         std::max(1, static_cast<int>(std::lround(h / d.borderScale)))};
            SDL_FRect dst{d.dst.x + x, d.dst.y + y, w, h};
            SDL_RenderCopyF(r_, tex, &src, &dst);
        }
    }
}

void SdlRenderBackend::drawSprite(const SpriteDraw& d) {
    if (discarding_) return;
    setClip(d.clip);
    if (SDL_Texture* tex = image(d.atlasImage); tex && !d.radial) {
        drawImage(d, tex, d.color);
        if (d.fillAlpha > 0)
            if (SDL_Texture* fill = silhouette(d.atlasImage)) drawImage(d, fill, fillOverlay(d));
    } else {
        placeholder(d);
    }
}

// Returns the cached picture of a string, rendering it on first use. Letters are white, so one
// texture serves many colours through the tint. The texture may be null, a failure being cached as
// well, so callers test it. The reference points into texts_ and must not be kept past the next
// beginFrame.
const SdlRenderBackend::TextTexture& SdlRenderBackend::textTexture(TTF_Font* font, int pixelSize,
                                                                   const std::string& text, bool gradient,
                                                                   Color top, Color bottom) {
    // Without a gradient both colours count as 0, so plain text shares one entry whatever colours
    // were passed.
    auto key = std::make_tuple(font, pixelSize, text, gradient, gradient ? packed(top) : 0u,
                               gradient ? packed(bottom) : 0u);
    if (auto it = texts_.find(key); it != texts_.end()) return it->second;
    TextTexture out;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* argb = glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (argb) {
        if (gradient && argb->h > 0) {
            // The vertical gradient is baked in; the run's colour tints it when drawn.
            SDL_LockSurface(argb);
            for (int y = 0; y < argb->h; ++y) {
                // Runs from 0 on the top row to 1 on the last: three rows get 0, 0.5 and 1. A
                // single row takes the top colour and avoids dividing by zero.
                float f = argb->h > 1 ? static_cast<float>(y) / static_cast<float>(argb->h - 1) : 0;
                Color c{top.r + (bottom.r - top.r) * f, top.g + (bottom.g - top.g) * f,
                        top.b + (bottom.b - top.b) * f, top.a + (bottom.a - top.a) * f};
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) +
                                                      static_cast<ptrdiff_t>(y) * argb->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    Uint32 p = row[x];
                    // The glyph's own alpha carries its smooth edges, so the gradient's alpha
                    // scales it rather than replacing it.
                    Uint32 a = static_cast<Uint32>(((p >> 24) & 0xff) * std::clamp(c.a, 0.0f, 1.0f));
                    row[x] = (a << 24) | (Uint32(byte(c.r)) << 16) | (Uint32(byte(c.g)) << 8) | byte(c.b);
                }
            }
            SDL_UnlockSurface(argb);
        }
        out.texture = SDL_CreateTextureFromSurface(r_, argb);
        out.w = argb->w;
        out.h = argb->h;
        if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(argb);
    }
    if (glyphs) SDL_FreeSurface(glyphs);
    return texts_.emplace(key, out).first->second;
}

void SdlRenderBackend::line(float x, float y, float w, Color c, const std::optional<ScreenRect>& clip) {
    setClip(clip);
    SDL_SetRenderDrawColor(r_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    SDL_FRect fr{x, y, w, 1};
    SDL_RenderFillRectF(r_, &fr);
}

void SdlRenderBackend::drawText(const TextDraw& d) {
    if (discarding_) return;
    for (const PlacedSpan& span : d.spans) {
        setClip(d.clip);
        float x = std::round(span.x);
        // The baseline is rounded once for the span, and the pieces hang from it by whole-pixel
        // ascents, so their rows fall on whole pixels and stay sharp.
        float base = std::round(span.y + fonts().ascent(span.pixelSize));
        for (FontSpan& piece : fonts().spans(span.text, span.pixelSize, span.bold)) {
            TTF_Font* font = fonts().sized(piece.font, span.pixelSize);
            if (!font) continue;
            const TextTexture& t =
                textTexture(font, span.pixelSize, piece.text, d.gradient, d.gradientTop, d.gradientBottom);
            if (!t.texture) continue;
            SDL_SetTextureColorMod(t.texture, byte(span.color.r), byte(span.color.g), byte(span.color.b));
            SDL_SetTextureAlphaMod(t.texture, byte(span.color.a));
            SDL_FRect dst{x, glyphTop(font, base), static_cast<float>(t.w), static_cast<float>(t.h)};
            SDL_RenderCopyF(r_, t.texture, nullptr, &dst);
            x += piece.width;
        }
        // x now stands at the end of the drawn pieces, so the line is as long as the text. With
        // the baseline at 40 and size 20, the underline lies at 42 and the strike at 34.
        if (span.underline) line(span.x, base + 2, x - span.x, span.color, d.clip);
        if (span.strike) line(span.x, base - span.pixelSize * 0.3f, x - span.x, span.color, d.clip);
    }
}

}  // namespace engine
