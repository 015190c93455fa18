#pragma once
// A progress bar the player drags: a press or drag on its touch area sets the
// value from the touch's place along the bar. The thumb, if any, follows.
#include "engine/input/Touch.h"
#include "engine/ui/UIProgressBar.h"

namespace engine {

class GameObject;

class UISlider : public UIProgressBar, public TouchReceiver {
  public:
    Ref<GameObject> thumb;

    void OnPress(const TouchEvent& e, bool down) override;
    void OnDrag(const TouchEvent& e) override;
    void LateUpdate() override;

  private:
    bool barRect(UIRect& out, const GameObject*& frame) const;
    void setFromTouch(const TouchEvent& e);
};

}  // namespace engine
