#pragma once
// The picture of an animated fighter, bullet or attack effect: clips played
// by name, their completion and play time, a tint over the whole picture and
// a flat flash colour laid over it. It sits on the object itself or on one of
// its children; the body of every fighter forwards its animation requests
// here. `speed` is always a duration: the seconds one pass of the clip lasts.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

class AnimationAction : public engine::Component {
  public:
    // Tint of the whole picture.
    virtual void SetRendererColor(engine::Color color) = 0;
    // Flash fill colour and its strength (0 is off).
    virtual void SetShaderColor(engine::Color color, float opacity) = 0;
    // Plays a clip at its own pace.
    virtual void SetAnimation(const std::string& animation, bool loop) = 0;
    // Plays a clip so that one pass lasts `speed` seconds.
    virtual void SetAnimation(const std::string& animation, bool loop, float speed) = 0;
    // Plays a clip later.
    virtual void AddAnimation(const std::string& animation, bool loop, float speed, float delay) = 0;
    virtual bool IsComplete() = 0;
    // Seconds the current clip has played so far.
    virtual float GetTrackTime() = 0;
    virtual std::string GetAnimationName() = 0;
    virtual engine::Color GetRendererColor() = 0;

    void SetColor(engine::Color color) { SetRendererColor(color); }
};
