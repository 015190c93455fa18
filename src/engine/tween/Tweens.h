#pragma once
// The tweens the game makes on transforms: moves, turns, scales, punches and
// shakes. Each returns the new tween for chaining (setEase, setDelay,
// setLoops, setUnscaled, onComplete); it runs in the target's scene.
//
// Rotation is the transform's angle about z in degrees. A punch swings the
// value `vibrato` times to alternating sides around where it started, the
// swings shrinking to rest at the end; `elasticity` (0..1) scales the swings
// to the far side. A shake jumps between `vibrato` random offsets of up to
// `strength`, each roughly opposite the last (within `randomness` degrees),
// shrinking to nothing when `fadeOut`, and ends where it started.
#include <functional>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

enum class RotateMode {
    Fast,           // the short way round
    FastBeyond360,  // exactly the given angle difference, past 360 if asked
};

Tween& moveLocal(Transform& t, Vec3 to, float duration);
Tween& moveLocalX(Transform& t, float to, float duration);
Tween& moveLocalY(Transform& t, float to, float duration);
Tween& move(Transform& t, Vec3 toWorld, float duration);
Tween& rotateLocal(Transform& t, float toDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween& scaleLocal(Transform& t, Vec3 to, float duration);
Tween& scaleLocal(Transform& t, float to, float duration);

Tween& punchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& punchRotation(Transform& t, float degrees, float duration, int vibrato = 10, float elasticity = 1);
Tween& punchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

Tween& shakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);
Tween& shakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
Tween& shakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);

// A plain float from get() to `to`; dies with `owner` when one is given.
Tween& value(Scene& scene, GameObject* owner, std::function<float()> get, std::function<void(float)> set,
             float to, float duration);

// The punch curve at progress u (0..1): 0 at both ends.
float punchCurve(float u, int vibrato, float elasticity);

}  // namespace engine::tween
