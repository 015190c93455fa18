#pragma once
// A glide set in a layout: Restart moves and scales its object from a start
// pose to an end pose over `duration` seconds after `delay`, with an ease.
// Only the parts switched on (glidePosition, glideScale) move. Restart puts
// the object in its start pose at once, so a glide restarted while its object
// is hidden shows from its start when the object is shown, and plays from
// there; a hidden glide holds where it is. Restart while it runs begins again.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenGlide : public Component {
  public:
    bool glidePosition = false;
    Vec3 positionFrom{}, positionTo{};  // local positions
    bool glideScale = false;
    Vec3 scaleFrom{1, 1, 1}, scaleTo{1, 1, 1};
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = true;  // real time, so a pause does not hold it

    void Restart();
    bool isPlaying() const { return playing_; }

    void Update() override;

  private:
    void apply(float progress);
    bool playing_ = false;
    double elapsed_ = 0;  // summed like the scene clock, so it ends when a wait would
};

}  // namespace engine
