/*
 * Walks the scene's object tree and puts a probe on each button or slider, all of them writing
 * into one shared set of paths. A slider's path goes in on the press; a button's waits for the
 * click and needs the press to have found it enabled.
 */
#include "harness/PressRecorder.h"

#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Touch.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISlider.h"

namespace ui_harness {

namespace {

// Told after the control's own receivers (it is added last), so it reads
// whether the button took the press before the click can change that.
class PressProbe final : public engine::Component, public engine::TouchReceiver {
  public:
    PressProbe(std::shared_ptr<std::set<std::string>> pressed, std::string path)
        : pressed_(std::move(pressed)), path_(std::move(path)) {}

    void OnPress(const engine::TouchEvent&, bool down) override {
        if (!down) return;
        if (gameObject().GetComponent<engine::UISlider>()) {
            pressed_->insert(path_);
            return;
        }
        const auto* button = gameObject().GetComponent<engine::UIButton>();
        // Set afresh on each press, so pressing a disabled button also clears what an earlier
        // press without a click left armed.
        armed_ = button && button->isEnabled && button->isActiveAndEnabled();
    }
    void OnClick(const engine::TouchEvent&) override {
        if (armed_) pressed_->insert(path_);
        armed_ = false;
    }

  private:
    std::shared_ptr<std::set<std::string>> pressed_;
    std::string path_;
    bool armed_ = false;
};

void Probe(engine::GameObject& o, const std::shared_ptr<std::set<std::string>>& pressed) {
    // An object already probed keeps its probe and first path, so attaching again to the same
    // scene only adds what is new.
    if (!o.GetComponent<PressProbe>() &&
        (o.GetComponent<engine::UIButton>() || o.GetComponent<engine::UISlider>()))
        o.AddComponent<PressProbe>(pressed, o.path());
    // Hidden children are visited too, so a popup not yet opened gets its probes.
    for (const auto& child : o.children()) Probe(*child, pressed);
}

}  // namespace

PressRecorder::PressRecorder() : pressed_(std::make_shared<std::set<std::string>>()) {}

void PressRecorder::attach(engine::Scene& scene) {
    for (const auto& root : scene.roots()) Probe(*root, pressed_);
}

}  // namespace ui_harness
