#pragma once
// The one scale between world units and Box2D metres.
//
// World positions, sizes and speeds are in the game's world units (a fighter is
// about one unit wide; ranges run 2 to 10 units; speeds stay well under 30
// units per second). Box2D is tuned for objects of 0.1 to 10 metres and moves
// a body at most b2_maxTranslation (2 m) per step, 120 m/s at 60 steps a
// second, so one world unit is one metre. Every value that crosses into or out
// of Box2D goes through these helpers, so changing the scale is one edit.
#include <box2d/b2_common.h>
#include <box2d/b2_math.h>

#include "engine/Math.h"

namespace engine::physics {

inline constexpr float kMetresPerUnit = 1.0f;

inline b2Vec2 toB2(Vec2 v) {
    return {v.x * kMetresPerUnit, v.y * kMetresPerUnit};
}
inline float toB2(float length) {
    return length * kMetresPerUnit;
}
inline Vec2 fromB2(b2Vec2 v) {
    return {v.x / kMetresPerUnit, v.y / kMetresPerUnit};
}
inline float fromB2(float length) {
    return length / kMetresPerUnit;
}

// The fastest a body may move without Box2D clamping it, in units per second.
inline float maxSpeed(float fixedDeltaTime) {
    return fromB2(b2_maxTranslation) / fixedDeltaTime;
}

}  // namespace engine::physics
