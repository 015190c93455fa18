#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UISprite;
}

// Grows a tiled UI sprite from nothing to its native width, height or both over
// `animationPlayTotalTime` seconds of game time, once or over and over.
class SC_SpriteTiledAnimation : public engine::Component {
  public:
    enum class TiledAnimationType : int32_t { Width = 0, Height = 1, Width_Height = 2 };

    TiledAnimationType animationType = TiledAnimationType::Width;
    engine::Ref<engine::UISprite> targetSprite;  // the own sprite unless set
    bool isLoop = false;
    float animationPlayTotalTime = 0;
    engine::Vec2 spirteBasicSize;  // the sprite's native size, taken before the first frame
    float animationPlayTime = 0;
    engine::Vec3 targetScale;  // a local scale for the sprite, unless (0, 0, 0)

    void Start() override;
    void Update() override;

  private:
    bool running_ = false;  // only with a sprite, and until a list that does not loop is through
};
