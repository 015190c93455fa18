#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/SimulatedAdNetwork.h"

namespace engine {
class UILabel;
}

// The simulated network's rewarded video in the window: a labelled overlay
// over the whole screen that counts the video down on real time and has a close
// button. Played to the end it reports the reward; the close button reports
// the close and removes the overlay, so closing early earns nothing.
class SimulatedAdVideo : public engine::Component {
  public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/SimulatedAdVideo";

    engine::Ref<engine::UILabel> Label_Time;

    // The network's presenter: the overlay, under the UI root, playing the video.
    static void Present(SimulatedAdNetwork::VideoControls controls);

    void Play(SimulatedAdNetwork::VideoControls controls);
    // The close button.
    void Close();
    void Update() override;

    float remainingSeconds = 0;
    bool watched = false;

  private:
    void ShowTime();

    SimulatedAdNetwork::VideoControls controls_;
};
