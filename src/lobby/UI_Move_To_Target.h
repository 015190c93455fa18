#pragma once

#include "core/UNIT.h"
#include "engine/Component.h"
#include "engine/Math.h"

// Slides its object to a local position along one axis, easing by a share of
// the remaining distance each frame, then snaps the rest. A slide marked OUT
// may hide the object when it ends.
class UI_Move_To_Target : public engine::Component {
  public:
    bool isWhenOut_ActiveFalse = false;
    UNIT::WHERE where = UNIT::WHERE::NEUTRAL;
    bool isMove = false;
    UNIT::DIRECTION direction = UNIT::DIRECTION::NEUTRAL;
    engine::Vec3 TARGET_POS{1, 1, 1};
    engine::Vec3 imsiPos{0, 0, 0};
    float ERROR_RANGE = 10;
    float SPD = 0.15f;  // the share of the remaining distance moved per frame

    void Move_To_Target(engine::Vec3 TARGET) { Move_To_Target(TARGET, UNIT::WHERE::NEUTRAL); }
    void Move_To_Target(engine::Vec3 TARGET, UNIT::WHERE whereTo);
    void setWhenOut_ActiveFalse(bool B) { isWhenOut_ActiveFalse = B; }

    void Awake() override;
    void Update() override;

  private:
    // Still farther than ERROR_RANGE from the target on the side the slide comes from.
    bool StillAway(engine::Vec3 p) const;
};
