#pragma once
// The movement kind of rooted monsters: they never move, only turn toward
// the point (the concrete class's MoveLeft/MoveRight turn it and change its
// clip) and stand still while the point lies within their own width.
#include "enemies/Monster.h"

class Planting_Monster : public Monster {
  public:
    virtual void MoveLeft(float speed) = 0;
    virtual void MoveRight(float speed) = 0;
    using Monster::MoveLeft;
    using Monster::MoveRight;
    void Trace(engine::Vec2 position) override;
    MONSTER_MOVE_TYPE GetMoveType() const override { return MONSTER_MOVE_TYPE::PLANTING; }
};
