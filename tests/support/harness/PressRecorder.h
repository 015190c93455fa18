#pragma once
// Which of the screens' controls a touch reached. A probe goes on every
// button and slider of the scene as it stands when the recorder attaches
// (the screens as loaded, before the game boots), and the input system
// tells it of a touch exactly as it tells the control's own receivers. A
// button counts once a touch that began on it while it took clicks ended on
// it as a click; a slider once a touch pressed it. Each is kept under the
// path it had when the probe went on, so a screen that moves or renames the
// object later does not hide the press.
//
//   ui_harness::PressRecorder presses;
//   presses.attach(ui.scene());       // again on every new process's scene
//   ...taps...
//   presses.pressed();                // {"UI Root/PopUpADFree/Button_Close", ...}
#include <memory>
#include <set>
#include <string>

namespace engine {
class Scene;
}

namespace ui_harness {

class PressRecorder {
  public:
    PressRecorder();
    // Probes every button and slider of the scene; the presses so far stay.
    void attach(engine::Scene& scene);
    const std::set<std::string>& pressed() const { return *pressed_; }

  private:
    // Shared with the probes, which may outlive neither the recorder nor the scene.
    std::shared_ptr<std::set<std::string>> pressed_;
};

}  // namespace ui_harness
