#pragma once
// Draws through an SDL renderer: a window's, or a software renderer on a
// surface for off-screen frames. Atlas images are loaded once; text runs are
// turned into textures once per text, size and gradient and tinted when drawn.
// A sprite's flash fill is a second draw of its image in white, modulated by
// the fill colour and strength, so it covers only the sprite's own pixels.
// Render textures are SDL target textures; a mesh is drawn as SDL geometry
// with the texture's picture and its vertices' colours, so a quad's texture
// coordinates flip it.
// The atlas images and their white copies are listed in the loaded-asset
// registry under the image's name; a release destroys the texture and the next
// draw loads it again. Text textures are a cache of drawn runs the backend
// bounds itself, not loaded assets, and stay out of the registry.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderBackend : public RenderBackend {
  public:
    explicit SdlRenderBackend(SDL_Renderer* renderer) : r_(renderer) {}
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void beginFrame(int width, int height, Color clear) override;
    void fillRect(const ScreenRect& rect, Color color) override;
    void drawSprite(const SpriteDraw& draw) override;
    void drawText(const TextDraw& draw) override;
    void endFrame() override {}
    void beginTarget(uint64_t texture, int width, int height, std::optional<Color> clear) override;
    void endTarget() override;
    void drawMesh(const MeshDraw& draw) override;

  private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // A loaded atlas image and its entry in the asset registry (0: missing).
    struct LoadedImage {
        SDL_Texture* texture = nullptr;
        int32_t assetId = 0;
    };
    using Images = std::map<std::string, LoadedImage>;

    SDL_Texture* image(const std::string& resourcePath);
    // The image in white with its own alpha, for the flash fill; loaded once.
    SDL_Texture* silhouette(const std::string& resourcePath);
    // Keeps a texture just made for a resource path (null: missing) and registers it.
    SDL_Texture* keep(Images& images, const std::string& resourcePath, SDL_Texture* texture);
    // Keyed by size too: one font serves every size of its face.
    const TextTexture& textTexture(TTF_Font* font, int pixelSize, const std::string& text, bool gradient,
                                   Color top, Color bottom);
    void setClip(const std::optional<ScreenRect>& clip);
    void placeholder(const SpriteDraw& d);
    void polygon(const std::vector<Vec2>& points, Vec2 center, float degrees, Color color);
    void line(float x, float y, float w, Color c, const std::optional<ScreenRect>& clip);
    void drawImage(const SpriteDraw& d, SDL_Texture* tex, Color color);
    void drawTiles(const SpriteDraw& d, SDL_Texture* tex);
    void writeName(const SpriteDraw& d);

    struct Target {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    SDL_Renderer* r_;
    int height_ = 0;
    int frameHeight_ = 0;                 // the frame's, kept while a target is drawn
    std::map<uint64_t, Target> targets_;  // render textures by id
    bool discarding_ = false;             // a target that could not be made is being drawn
    Images images_;
    Images silhouettes_;
    std::map<std::tuple<TTF_Font*, int, std::string, bool, uint32_t, uint32_t>, TextTexture> texts_;
};

}  // namespace engine
