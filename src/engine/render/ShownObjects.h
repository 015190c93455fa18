#pragma once
// What the drawing and the touch handling look for in the whole tree each
// frame: the UI roots that show (a UI tree draws and takes touches as UI, so
// the walk goes no deeper than its root) and the enabled world renderers on
// shown objects. The renderer asks once per camera and the input system
// several times a frame, and most frames change nothing of it, so the walk's
// answer is kept until an object is made, moved, destroyed, shown or hidden,
// or a component is added, destroyed, enabled or disabled. What may change
// without those (an object's layer, a sprite's name, a mesh) the askers check.
#include <cstdint>
#include <vector>

#include "engine/Scene.h"

namespace engine {

class UIRoot;

class ShownObjects : public SceneSystem {
  public:
    explicit ShownObjects(Scene& scene) : scene_(scene) {}

    struct Entry {
        enum Kind : uint8_t { kUIRoot, kSprite, kMesh };
        Component* component;
        Kind kind;
    };
    // In the order a depth-first walk of the scene meets them.
    const std::vector<Entry>& entries();
    const std::vector<UIRoot*>& uiRoots();

  private:
    void walk(GameObject& obj);
    void refresh();

    Scene& scene_;
    bool walked_ = false;
    uint64_t activityAt_ = 0;  // the clocks' ticks at the last walk
    uint64_t enabledAt_ = 0;
    std::vector<Entry> entries_;
    std::vector<UIRoot*> uiRoots_;
};

}  // namespace engine
