#pragma once
// The root of a UI tree: a virtual 1280 × 720 screen, origin at the centre,
// y up, scaled to the camera's view (or the window) with its aspect kept.
// Positions of objects below it are in virtual pixels relative to it.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/device/Device.h"

namespace engine {

struct UIWalkRecord;

class UIRoot : public Component {
  public:
    UIRoot();
    ~UIRoot() override;
    UIRoot(const UIRoot&) = delete;
    UIRoot& operator=(const UIRoot&) = delete;

    static constexpr float kWidth = 1280, kHeight = 720;

    // Virtual pixels to screen pixels for a view rectangle.
    static float scaleFor(const PixelRect& view);
    // A screen point (pixels, bottom-left origin) in the root's virtual space.
    static Vec2 screenToUI(Vec2 screen, const PixelRect& view);
    static Vec2 uiToScreen(Vec2 ui, const PixelRect& view);
    // The view the root is drawn into: the viewport of the first camera (by depth)
    // that draws the root's layer, else the whole screen.
    PixelRect view() const;
    // A screen point as a world position on the UI plane (where touch feedback is shown).
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    // The first active root of the current scene whose object is on the layer; null when none.
    static UIRoot* forLayer(int layer);

    // The drawing walk's last result, kept for the next frame (see UITree.h).
    UIWalkRecord& walkRecord() { return *walk_; }

  private:
    std::unique_ptr<UIWalkRecord> walk_;
};

}  // namespace engine
