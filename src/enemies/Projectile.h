#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

// A short-lived object that flies by itself after the frame's ordinary work and
// destroys itself when its life time has run out (game time).
//   StraightLeft  along its own right axis at `speed` units per second
//   StraightDown  along its own down axis at `speed`
//   Parabola      from the start position with the start velocities under a
//                 gravity of 9.8, at 0.7 of game time
class Projectile : public engine::Component {
  public:
    enum class PhysicMoveState : int32_t { StraightLeft = 0, Parabola = 1, StraightDown = 2 };

    float lifeTime = 1;
    float speed = 3;
    PhysicMoveState moveState = PhysicMoveState::StraightLeft;
    engine::Vec2 startPosition;
    float velocityX = 0;
    float velocityY = 0;
    float timer = 0;

    void LateUpdate() override;
};
