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
// mirrored by side: the touch effect of the UI services and the effect
// controller's sparks.
//
// A step falls due whenever the time gathered reaches the step's delay; the
// delay is subtracted and the rest carries over. Every entry lasts
// `fSameDelayTimeA` (same-delay mode) or the entry about to be shown waits its
// own delay (own-delay mode). The end of the list is handled one step after
// the last entry, a step that shows nothing new; in own-delay mode that step
// waits the last entry's delay. A list that loops then starts again at entry
// 0, one that does not ends by deactivating the object (or, with
// `bFinish_ActiveFalse` off, disabling this component).
class SA_SpriteAnimation : public engine::Component {
  public:
    struct SASpriteAnimationData {
        std::string strSpriteName;
        float fSpriteAnimationDelay = 0;  // seconds
    };
    enum class AnimationTimeScaleType : int32_t { Scale = 0, UnScale = 1 };

    engine::Ref<engine::UISprite> SpriteTarget;  // the own sprite unless set
    bool isFixPosDiff = false;
    float FIX_POS_DIFF_X = 0;  // added after placement; x mirrored by side
    float FIX_POS_DIFF_Y = 0;
    bool bLoop = true;
    bool bSameDelay = true;
    float fSameDelayTimeA = 0.03f;
    bool bFinish_ActiveFalse = true;
    // Holds the sprite name "null" after the list before it loops or ends.
    bool bAfterDelay = false;
    float fSameAfterDelayTimeA = 0.03f;
    std::vector<SASpriteAnimationData> arSpriteAnimationData;
    int32_t iSpriteOrderLimit = 0;  // the number of entries, set before the first frame
    int32_t iSpriteOrder = -1;      // the next entry to show
    float fAnimationDelay = 0;
    float fAnimationAfterDelay = 0;
    AnimationTimeScaleType timeScaleType = AnimationTimeScaleType::Scale;

    // Places the widget at the world position, adds the fixed offset when set, then DoAction.
    void PlayFromBeginning(UNIT::SIDE SIDE, engine::Vec2 TARGET_POS);
    void PlayFromBeginning(UNIT::SIDE SIDE);
    // Starts again at entry 0 (shown at once), mirrored when SIDE is LEFT.
    void DoAction(UNIT::SIDE SIDE);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::UISprite* Target();
    float frameTime() const;
    void showEntry(int32_t index);
    void endOfList();
};
