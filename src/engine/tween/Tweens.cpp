/*
 * Builds tweens as pairs of callbacks for the scene's TweenSystem: one reads the start value when
 * the tween begins, the other writes the value for a given progress. Moves, turns and scales blend
 * from that start to a goal, while punches and shakes add an offset that is zero again at progress
 * 1. Values found at the begin live in shared storage held by the callbacks. The target transform
 * is held by plain pointer, and its object is passed along as the tween's owner.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <vector>

namespace engine::tween {

namespace {

constexpr float kPi = 3.14159265358979f;

TweenSystem& systemOf(Transform& t) {
    return TweenSystem::of(t.gameObject().scene());
}

Vec3 lerp(Vec3 a, Vec3 b, float u) {
    return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
}
float lerp(float a, float b, float u) {
    return a + (b - a) * u;
}

// From a start value taken at begin() to a fixed goal.
template <class V, class Get, class Set>
Tween& fromTo(Transform& t, V to, float duration, Get get, Set set) {
    // Both callbacks capture by value, so the start value sits behind a shared pointer: what the
    // first one stores, the second one reads.
    auto from = std::make_shared<V>();
    Transform* tr = &t;
    return systemOf(t).add(&t.gameObject(), duration,
                           {[=] { *from = get(*tr); }, [=](float u) { set(*tr, lerp(*from, to, u)); }});
}

}  // namespace

Tween& moveLocal(Transform& t, Vec3 to, float duration) {
    return fromTo(
        t, to, duration, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vec3 v) { x.setLocalPosition(v); });
}

Tween& moveLocalX(Transform& t, float to, float duration) {
    return fromTo(
        t, to, duration, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            // The position is read afresh at each step and just x is replaced, so a tween on y can
            // run beside this one.
            Vec3 p = x.localPosition();
            x.setLocalPosition({v, p.y, p.z});
        });
}

Tween& moveLocalY(Transform& t, float to, float duration) {
    return fromTo(
        t, to, duration, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, float v) {
            Vec3 p = x.localPosition();
            x.setLocalPosition({p.x, v, p.z});
        });
}

Tween& move(Transform& t, Vec3 toWorld, float duration) {
    return fromTo(
        t, toWorld, duration, [](Transform& x) { return x.position(); },
        [](Transform& x, Vec3 v) { x.setPosition(v); });
}

// Has its own callbacks because in Fast mode the goal depends on the start angle, which is known
// only at the begin. In the other mode the goal stays at toDegrees.
Tween& rotateLocal(Transform& t, float toDegrees, float duration, RotateMode mode) {
    auto from = std::make_shared<float>();
    auto goal = std::make_shared<float>(toDegrees);
    Transform* tr = &t;
    return systemOf(t).add(&t.gameObject(), duration,
                           {[=] {
                                *from = tr->localRotation();
                                if (mode == RotateMode::Fast) {
                                    // Brings the turn into the range above -180 and up to 180.
                                    // From 350 to 10 the difference is -340, which becomes 20, so
                                    // the goal is 370 and the angle runs forward through 360. A
                                    // half turn either way comes out as +180.
                                    float d = std::fmod(toDegrees - *from, 360.0f);
                                    if (d > 180) d -= 360;
                                    if (d <= -180) d += 360;
                                    *goal = *from + d;
                                }
                            },
                            [=](float u) { tr->setLocalRotation(lerp(*from, *goal, u)); }});
}

Tween& scaleLocal(Transform& t, Vec3 to, float duration) {
    return fromTo(
        t, to, duration, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vec3 v) { x.setLocalScale(v); });
}

Tween& scaleLocal(Transform& t, float to, float duration) {
    return scaleLocal(t, Vec3{to, to, to}, duration);
}

// This is n half sine waves under a line falling from 1 to 0. With two swings and elasticity 0.5,
// u = 0.25 gives 1 * 0.75 = 0.75, and u = 0.75 gives -0.5 * 0.25 = -0.125. Elasticity 0 leaves the
// swings to one side only.
float punchCurve(float u, int vibrato, float elasticity) {
    // Progress outside the range gives no offset; past 1 the falling line would turn negative and
    // swing the value again.
    if (u <= 0 || u >= 1) return 0;
    int n = vibrato < 1 ? 1 : vibrato;
    float s = std::sin(kPi * static_cast<float>(n) * u);
    if (s < 0) s *= elasticity;
    return s * (1 - u);
}

namespace {
// The offset is added to the value read at the begin, not to the current one, so steps do not pile
// up and the last one lands back on the start.
template <class Get, class Set>
Tween& punch(Transform& t, Vec3 amount, float duration, int vibrato, float elasticity, Get get, Set set) {
    auto base = std::make_shared<Vec3>();
    Transform* tr = &t;
    return systemOf(t).add(&t.gameObject(), duration,
                           {[=] { *base = get(*tr); },
                            [=](float u) { set(*tr, *base + amount * punchCurve(u, vibrato, elasticity)); }});
}

// Waypoint offsets of a shake, the last one at rest.
std::vector<Vec3> shakePath(TweenSystem& sys, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    int n = vibrato < 1 ? 1 : vibrato;
    std::vector<Vec3> path;
    path.reserve(static_cast<size_t>(n) + 1);
    float angle = sys.nextRandom() * 360.0f;
    for (int i = 0; i < n; ++i) {
        // Turns about half a circle from the last offset: with draws from 0 to 1 and randomness
        // 90, the turn lies between 90 and 270 degrees.
        if (i > 0) angle += 180.0f + (sys.nextRandom() * 2 - 1) * randomness;
        // Fades by waypoint: four offsets get 1, 0.75, 0.5 and 0.25 of the strength.
        float m = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        float r = angle * kPi / 180.0f;
        path.push_back({std::cos(r) * strength.x * m, std::sin(r) * strength.y * m, 0});
    }
    path.push_back({0, 0, 0});
    return path;
}

Vec3 along(const std::vector<Vec3>& path, float u) {
    // Moves out to the first waypoint and through the others, back to rest.
    float f = u * static_cast<float>(path.size());
    // The whole part of f picks the leg and the remainder is the way along it. With 11 waypoints,
    // progress 0.5 gives 5.5, which is halfway from path[4] to path[5].
    size_t i = static_cast<size_t>(f);
    // At progress 1 the index equals the size, and reading path[i] would run past the end.
    if (i >= path.size()) return path.back();
    Vec3 from = i == 0 ? Vec3{} : path[i - 1];
    return lerp(from, path[i], f - static_cast<float>(i));
}

template <class Get, class Set>
Tween& shake(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
             Get get, Set set) {
    auto base = std::make_shared<Vec3>();
    auto path = std::make_shared<std::vector<Vec3>>();
    Transform* tr = &t;
    // The random path is drawn in the begin callback, so that callback needs the system itself.
    TweenSystem* sys = &systemOf(t);
    return sys->add(&t.gameObject(), duration,
                    {[=] {
                         *base = get(*tr);
                         *path = shakePath(*sys, strength, vibrato, randomness, fadeOut);
                     },
                     [=](float u) { set(*tr, *base + along(*path, u)); }});
}
}  // namespace

Tween& punchPosition(Transform& t, Vec3 amount, float duration, int vibrato, float elasticity) {
    return punch(
        t, amount, duration, vibrato, elasticity, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vec3 v) { x.setLocalPosition(v); });
}

// The angle travels in the x of a vector so that rotation can share the punch code; y and z stay
// zero at the start and are ignored on writing.
Tween& punchRotation(Transform& t, float degrees, float duration, int vibrato, float elasticity) {
    return punch(
        t, Vec3{degrees, 0, 0}, duration, vibrato, elasticity,
        [](Transform& x) {
            return Vec3{x.localRotation(), 0, 0};
        },
        [](Transform& x, Vec3 v) { x.setLocalRotation(v.x); });
}

Tween& punchScale(Transform& t, Vec3 amount, float duration, int vibrato, float elasticity) {
    return punch(
        t, amount, duration, vibrato, elasticity, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vec3 v) { x.setLocalScale(v); });
}

Tween& shakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                     bool fadeOut) {
    return shake(
        t, duration, strength, vibrato, randomness, fadeOut, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vec3 v) { x.setLocalPosition(v); });
}

Tween& shakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    return shakePosition(t, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween& shakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    // The x part of the planar path is the angle offset.
    return shake(
        t, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut,
        [](Transform& x) {
            return Vec3{x.localRotation(), 0, 0};
        },
        [](Transform& x, Vec3 v) { x.setLocalRotation(v.x); });
}

// Works without a transform: get supplies the start when the tween begins, and set receives the
// blended value at each step. Whatever the two functions refer to must live as long as the tween
// may call them.
Tween& value(Scene& scene, GameObject* owner, std::function<float()> get, std::function<void(float)> set,
             float to, float duration) {
    auto from = std::make_shared<float>();
    return TweenSystem::of(scene).add(owner, duration,
                                      {[=] { *from = get(); }, [=](float u) { set(lerp(*from, to, u)); }});
}

}  // namespace engine::tween
