#pragma once
// Draws the scene at the end of each frame: first the cameras that draw into
// render textures, then the screen's cameras, each by depth: the world
// renderers (sprites and meshes) of its layers in sorting order (sorting
// layer, order in layer, then farther z first), then the UI roots of its
// layers (widgets by panel depth and widget depth). A mesh shows through its
// material's look (Shader.h); one that samples the texture being drawn into
// is left out of that picture. Everything is turned into pixels here, so a
// backend only draws. Without a backend nothing is drawn.
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UITree.h"

namespace engine {

class Camera;
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class UIRoot;

class RenderSystem : public SceneSystem {
  public:
    explicit RenderSystem(Scene& scene) : scene_(scene) {}
    int order() const override { return 1000; }
    void onRender() override;

    // Not owned; null stops drawing.
    void setBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* backend() const { return backend_; }
    // Draws the current state of the scene into a backend now.
    void renderTo(RenderBackend& backend);

    Color clearColor{0, 0, 0, 1};

  private:
    struct View;
    // Sorts the view's world renderers into drawing order and draws them.
    void drawWorld(RenderBackend& b, const View& v, std::vector<Renderer*>& renderers);
    void drawSprite(RenderBackend& b, const View& v, SpriteRenderer& s);
    void drawMesh(RenderBackend& b, const View& v, MeshRenderer& r);
    void drawUI(RenderBackend& b, UIRoot& root, const View& v);

    Scene& scene_;
    RenderBackend* backend_ = nullptr;
    // Lists filled afresh for each frame or view, kept to spare their storage a frame.
    std::vector<UIWidgetEntry> uiEntries_;  // one UI root's
    std::vector<Camera*> cameras_, targets_;
    std::vector<Renderer*> renderers_;
    std::vector<UIRoot*> roots_;
    std::vector<std::pair<std::tuple<int, int, float, uint64_t>, Renderer*>> keyed_;
    MeshDraw mesh_;
    // A label's spans, only the first `spanCount` of a draw being its; the rest
    // keep their text's storage for the next label.
    std::vector<PlacedSpan> spans_;
};

}  // namespace engine
