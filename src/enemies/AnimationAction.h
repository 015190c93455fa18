#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Renderer;
}

// The picture of an animated fighter, bullet or attack effect: clips played
// by name, their completion and play time, a tint over the whole picture and
// a flat flash colour laid over it. It sits on the object itself or on one of
// its children; the body of every fighter forwards its animation requests
// here. Two players implement it: SkeinAction (clips of the skeletal runtime)
// and AtlasAction (named lists of atlas sprites).
//
// `speed` is always a duration: the seconds one pass of the clip lasts. An
// operation that names a clip the player does not have changes nothing; no
// clip has the empty name, which stands for "no clip".
class AnimationAction : public engine::Component {
  public:
    // One clip as a template describes it; an empty name means no clip.
    struct AnimationSetting {
        std::string animation;
        bool loop = false;
        float speed = 0;  // seconds for one pass
    };

    int fillAlpha = 0;  // id of "_FillAlpha", the strength of the flash fill
    int fillColor = 0;  // id of "_FillColor", the flash fill colour
    // The renderer's property overrides; made by the start step, absent before it.
    std::optional<engine::MaterialPropertyBlock> blockMaterial;

    virtual void SetRendererColor(engine::Color color) = 0;
    // Lays `color` over the picture with strength `opacity` (0: the picture unchanged).
    virtual void SetShaderColor(engine::Color color, float opacity) = 0;
    virtual void SetAnimation(const std::string& animation, bool loop) = 0;
    virtual void SetAnimation(const std::string& animation, bool loop, float speed) = 0;
    virtual void AddAnimation(const std::string& animation, bool loop, float speed, float delay) = 0;
    virtual bool IsComplete() = 0;
    // Seconds the current clip has played, across loops.
    virtual float GetTrackTime() = 0;
    // The current clip; empty before the first.
    virtual std::string GetAnimationName() = 0;
    virtual engine::Color GetRendererColor() = 0;

    void SetColor(engine::Color color) { SetRendererColor(color); }

    void Start() override;

  protected:
    // The flash of both players: writes the fill into the block and hands the
    // whole block to the renderer; nothing before the start step.
    void ApplyShaderColor(engine::Renderer* renderer, engine::Color color, float opacity);
};
