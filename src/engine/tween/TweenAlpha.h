#pragma once
// A fade set in a layout: the alpha of the widget (else the panel) on its
// object goes from `from` to `to` over `duration` seconds after `delay`, each
// time the component is enabled. Once stops at `to`, Loop starts again from
// `from`, PingPong turns back at each end. A duration changed while it runs
// takes effect at once.
#include "engine/Component.h"

namespace engine {

class TweenAlpha : public Component {
  public:
    enum class Style { Once, Loop, PingPong };

    float from = 1;
    float to = 1;
    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    bool ignoreTimeScale = true;  // real time, so a pause does not hold it

    // How far the fade is, 0 … 1, before the ease (linear).
    float tweenFactor() const { return factor_; }
    // Back to the start and on again, as when the component is enabled.
    void ResetToBeginning();
    float value() const;

    void OnEnable() override { ResetToBeginning(); }
    void Update() override;

  private:
    void apply();
    float waited_ = 0;
    float factor_ = 0;
    bool backwards_ = false;
    bool finished_ = false;
};

}  // namespace engine
