#pragma once
// A shake set in a layout: Play swings its object's rotation `vibrato` times to
// alternating sides of where it rests, `strength` degrees at first and shrinking
// to rest at the end of `duration` seconds. Play while it runs starts it again
// from the rest angle, so repeated presses never tilt the object.
#include "engine/Component.h"

namespace engine {

class TweenShake : public Component {
  public:
    float strength = 12;  // degrees of the first swing
    float duration = 0.5f;
    int vibrato = 6;
    bool ignoreTimeScale = true;  // real time, so a pause does not hold it

    void Play();
    bool isPlaying() const { return playing_; }

    void Update() override;
    void OnDisable() override;  // a hidden shake ends at rest

  private:
    void Stop();
    bool playing_ = false;
    float elapsed_ = 0;
    float rest_ = 0;
};

}  // namespace engine
