#pragma once
// The movement kind of monsters that walk on the ground under gravity. It
// moves the body by its horizontal velocity at the record's moveSpeed, and
// reaches a point within one frame's step exactly: it stops and, once idle,
// stands on the point's x. The height of a point is ignored.
#include <string>

#include "enemies/Monster.h"

class Walking_Monster : public Monster {
  public:
    std::string walk_Animation = "walk";

    // The body's set-up, a solid hit collider and normal gravity.
    void Start() override;
    // Walks at `speed` (0 turns and plays the walk in place); nothing once dead.
    virtual void MoveLeft(float speed);
    virtual void MoveRight(float speed);
    using Monster::MoveLeft;  // the turn alone
    using Monster::MoveRight;
    // Idle and no horizontal speed; nothing while dead or attacking.
    void MoveStop() override;
    void Trace(engine::Vec2 position) override;
    MONSTER_MOVE_TYPE GetMoveType() const override { return MONSTER_MOVE_TYPE::WALKING; }

  protected:
    // A walker turns by walking at speed 0.
    void TurnToward(DIRECTION side) override;
    void SetHorizontalVelocity(float x);
    // Faces `side` and moves that way at `speed`; the clip is not touched.
    void FaceAndRun(DIRECTION side, float speed);
    // Reached within a step: stop, and stand on `x` once idle.
    void StopAt(float x);

  private:
    void Walk(DIRECTION side, float speed);
};
