#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/device/Device.h"

namespace engine {
class Camera;
class UIRoot;
}  // namespace engine

// Keeps the UI inside the screen's safe area (clear of a notch or rounded
// corners): the camera that draws the UI draws only into that rectangle.
class UISafeAreaOffsetController : public engine::Component {
  public:
    engine::Ref<engine::UIRoot> m_cUIRoot;  // the UI root among its parents when not set
    engine::Ref<engine::Camera> uiCamera;   // found: the camera that draws this object's layer
    // Kept for the layout; the UI is not moved within the root.
    std::vector<engine::Ref<engine::GameObject>> m_listOffsetList_Top;
    std::vector<engine::Ref<engine::GameObject>> m_listOffsetList_Bottom;

    void Awake() override;
    // A desktop window that changes size changes the safe area with it.
    void LateUpdate() override;

  private:
    void Apply();
    engine::PixelRect applied_{};
    int screenWidth_ = 0, screenHeight_ = 0;
};
