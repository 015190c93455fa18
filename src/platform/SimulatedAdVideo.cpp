/*
 * Shows a video by instantiating the overlay and handing it the network's controls, which it keeps
 * until it is closed. Each frame takes time off the countdown, and reaching zero reports the
 * reward once while the overlay stays up. Closing reports through the same controls and destroys
 * the object.
 */
#include "platform/SimulatedAdVideo.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "lobby/UI_Controller.h"

namespace {

const auto kSimulatedAdVideoData = engine::data::ComponentClass<SimulatedAdVideo>("SimulatedAdVideo")
                                       .required("Label_Time", &SimulatedAdVideo::Label_Time)
                                       .handler("Close", &SimulatedAdVideo::Close);

}  // namespace

void SimulatedAdVideo::Present(SimulatedAdNetwork::VideoControls controls) {
    engine::Scene& scene = engine::Scene::current();
    UI_Controller* ui = UI_Controller::Ins();
    engine::GameObject* made = scene.Instantiate(TEMPLATE, ui ? ui->GetUI_Root() : nullptr);
    SimulatedAdVideo* video = made ? made->GetComponent<SimulatedAdVideo>() : nullptr;
    if (!video) {
        // Without its overlay the video cannot be watched: it closes at once.
        if (controls.closed) controls.closed();
        return;
    }
    video->Play(std::move(controls));
}

void SimulatedAdVideo::Play(SimulatedAdNetwork::VideoControls controls) {
    controls_ = std::move(controls);
    remainingSeconds = static_cast<float>(controls_.seconds);
    watched = false;
    gameObject().SetActive(true);
    ShowTime();
}

void SimulatedAdVideo::Update() {
    // Stops the countdown once the end is reached, so the reward is reported a single time.
    if (watched) return;
    remainingSeconds -= engine::Time::unscaledDeltaTime();
    if (remainingSeconds <= 0) {
        watched = true;
        if (controls_.watchedToEnd) controls_.watchedToEnd();
    }
    ShowTime();
}

void SimulatedAdVideo::Close() {
    if (controls_.closed) controls_.closed();
    // Emptied after the report, so a further Close or Update on this object finds no callback to
    // call.
    controls_ = {};
    scene().Destroy(&gameObject());
}

void SimulatedAdVideo::ShowTime() {
    engine::UILabel* label = Label_Time.get();
    if (!label) return;
    if (watched) {
        label->text = "Reward earned: close the video";
        return;
    }
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 still reads 1.
    const int seconds = static_cast<int>(std::ceil(remainingSeconds));
    label->text = "Reward in " + std::to_string(seconds) + " s";
}
