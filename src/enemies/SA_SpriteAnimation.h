#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/UNIT.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UISprite;
}

// Plays a list of sprite names on a UI sprite, placed at a position and
// mirrored by side; each entry shows for the same delay. The touch feedback of
// the UI plays through it.
class SA_SpriteAnimation : public engine::Component {
  public:
    struct SASpriteAnimationData {
        std::string strSpriteName;
        float fSpriteAnimationDelay = 0;
    };
    enum class AnimationTimeScaleType : int32_t { Scale = 0, UnScale = 1 };

    engine::Ref<engine::UISprite> SpriteTarget;  // the sprite on the same object when not set
    bool isFixPosDiff = false;
    float FIX_POS_DIFF_X = 0;
    float FIX_POS_DIFF_Y = 0;
    bool bLoop = true;
    float fSameDelayTimeA = 0.03f;
    // At the end of a list that does not loop: deactivate the object, else only disable this.
    bool bFinish_ActiveFalse = true;
    std::vector<SASpriteAnimationData> arSpriteAnimationData;
    int32_t iSpriteOrderLimit = 0;
    int32_t iSpriteOrder = -1;  // the next entry to show
    float fAnimationDelay = 0;  // time gathered towards the next step
    AnimationTimeScaleType timeScaleType = AnimationTimeScaleType::Scale;

    // Places the object at the world position (z 0), adds the fixed offset
    // (its x mirrored for LEFT) when isFixPosDiff is set, then DoAction.
    void PlayFromBeginning(UNIT::SIDE SIDE, engine::Vec2 TARGET_POS);
    void PlayFromBeginning(UNIT::SIDE SIDE) { DoAction(SIDE); }
    // Restarts the list at its first entry, mirrored for LEFT, and shows the object.
    void DoAction(UNIT::SIDE SIDE);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::UISprite* Target();
    void ShowEntry(int32_t index);
};
