#pragma once
// The movement kind of monsters that fly: the hit collider is a trigger and
// gravity is off (vertical position frozen), so the kind sets the height
// itself, one step a frame toward the point, keeping the collider's bottom at
// the point's height (it bobs by one step around it; there is no dead band).
// Sideways it moves like a walker, turning with MoveLeft()/MoveRight().
#include "enemies/Monster.h"

class Flying_Monster : public Monster {
  public:
    // The body's set-up, a trigger hit collider and no gravity.
    void Start() override;
    // The idle clip (played directly) and no horizontal speed; nothing while dead or attacking.
    void MoveStop() override;
    void Trace(engine::Vec2 position) override;
    MONSTER_MOVE_TYPE GetMoveType() const override { return MONSTER_MOVE_TYPE::FLYING; }

  private:
    void Fly(DIRECTION side, float speed);
    void StopAt(float x);
};
