// Tweens on game and real time: progress, delays, loops, eases, punches,
// shakes, completion and death with the target.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/tween/Tweens.h"
#include "support/SceneFixture.h"

using namespace engine;
using namespace engine::tween;

namespace {

class TweenTest : public testing_support::SceneTest {
  protected:
    GameObject* obj(Vec3 at = {}) {
        GameObject* o = scene().CreateGameObject("T");
        o->transform().setLocalPosition(at);
        return o;
    }
    TweenSystem& tweens() { return TweenSystem::of(scene()); }
};

TEST_F(TweenTest, ALinearMoveReachesItsGoalOnTimeAndCallsBackOnce) {
    GameObject* o = obj({0, 0, 5});
    int done = 0;
    // The reference watches the tween without keeping it alive: it turns false once the tween is
    // gone, which is checked below.
    Ref<Tween> t = &moveLocal(o->transform(), {10, -4, 5}, 1.0f).onComplete([&] { ++done; });
    // Thirty frames are half a second here, so a linear move of 10 stands at 5 and one of -4 at
    // -2.
    frames(30);
    EXPECT_NEAR(o->transform().localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(o->transform().localPosition().y, -2.0f, 1e-4f);
    EXPECT_EQ(done, 0);
    frames(30);
    // Compared exactly: the last step must land on the goal itself, without rounding left over
    // from the steps before.
    EXPECT_EQ(o->transform().localPosition(), (Vec3{10, -4, 5}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t);  // gone once complete
    frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, TheStartValueIsTakenWhenTheDelayEnds) {
    GameObject* o = obj();
    // The delay lasts 30 frames. The object is moved to 2 after 15 of them, so the tween must read
    // its start at frame 30, not here where x is still 0.
    moveLocal(o->transform(), {4, 0, 0}, 1.0f).setDelay(0.5f);
    frames(15);
    EXPECT_EQ(o->transform().localPosition().x, 0.0f);
    o->transform().setLocalPosition({2, 0, 0});  // moved by something else meanwhile
    frames(15);                                  // delay over, the move starts from 2
    frames(30);
    // Half way from 2 to 4 is 3; a start taken at creation would give 2. The tolerance allows for
    // one frame's step, 2/60 or about 0.033.
    EXPECT_NEAR(o->transform().localPosition().x, 3.0f, 0.05f);
    frames(30);
    EXPECT_EQ(o->transform().localPosition().x, 4.0f);
}

TEST_F(TweenTest, GameTimeTweensFollowTheTimeScaleAndRealTimeOnesDoNot) {
    GameObject* a = obj();
    GameObject* b = obj();
    moveLocalX(a->transform(), 1, 1.0f);
    moveLocalX(b->transform(), 1, 1.0f).setUnscaled();
    scene().time().timeScale = 0.5f;
    // The helper counts real seconds: at half time scale the first tween has had only 0.5 s of its
    // 1 s, while the unscaled one is done.
    seconds(1);
    EXPECT_NEAR(a->transform().localPosition().x, 0.5f, 0.02f);
    EXPECT_EQ(b->transform().localPosition().x, 1.0f);
    seconds(1);
    EXPECT_EQ(a->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, RotationsGoTheShortWayOrBeyond360AndRepeatWithoutEnd) {
    GameObject* spin = obj();
    rotateLocal(spin->transform(), 365, 1.0f, RotateMode::FastBeyond360).setLoops(-1);
    seconds(1.5);
    // After 1.5 s the second round is half done: it began again from 0, so the angle is 365 / 2
    // and not 365 + 182.5.
    EXPECT_NEAR(spin->transform().localRotation(), 182.5f, 0.5f);
    seconds(10);
    EXPECT_EQ(tweens().activeCount(), 1u);

    GameObject* turn = obj();
    turn->transform().setLocalRotation(350);
    rotateLocal(turn->transform(), 10, 1.0f);
    seconds(1);
    // The angle is kept as 370 and not wrapped to 10, so code that compares rotations has to allow
    // for values beyond 360.
    EXPECT_NEAR(turn->transform().localRotation(), 370.0f, 1e-3f);  // +20, not -340
}

TEST_F(TweenTest, AYoyoLoopGoesThereAndBack) {
    GameObject* o = obj({0, 30, 0});
    moveLocalY(o->transform(), 65, 1.0f).setLoops(-1, LoopType::Yoyo);
    seconds(0.5);
    // Half way between 30 and 65 is 47.5. The same value is due at 1.5 s, and 30 again at 2 s,
    // when one trip there and back is over.
    EXPECT_NEAR(o->transform().localPosition().y, 47.5f, 0.2f);
    seconds(1);
    EXPECT_NEAR(o->transform().localPosition().y, 47.5f, 0.2f);  // on the way back
    seconds(0.5);
    EXPECT_NEAR(o->transform().localPosition().y, 30.0f, 0.2f);

    GameObject* twice = obj({0, 0, 0});
    // Each loop is one way, so two loops of 0.5 s make one trip there and back, over after 1 s.
    moveLocalY(twice->transform(), 1, 0.5f).setLoops(2, LoopType::Yoyo);
    seconds(1.1);
    EXPECT_EQ(twice->transform().localPosition().y, 0.0f);  // ends back where it began
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHitKnownPoints) {
    // The loop walks the enum by number, so it reaches each curve only while Linear stays the
    // lowest value, InOutBounce the highest and the numbers between them have no gaps.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 0), 0.0f);
        EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 1), 1.0f);
        // Just before the end the curve must already be near 1; this catches one that gets there
        // only through a special case for t = 1.
        EXPECT_NEAR(evaluateEase(static_cast<Ease>(e), 0.999f), 1.0f, 0.1f);
    }
    struct Point {
        Ease ease;
        float t, value;
    };
    // The values follow from the formulas: OutCubic is 1 - 0.5^3 = 0.875, InQuint is 0.5^5 =
    // 0.03125 and OutCirc is the square root of 1 - 0.5^2, about 0.8660254.
    for (Point p : {Point{Ease::Linear, 0.3f, 0.3f}, Point{Ease::OutCubic, 0.5f, 0.875f},
                    Point{Ease::InQuint, 0.5f, 0.03125f}, Point{Ease::InOutCubic, 0.5f, 0.5f},
                    Point{Ease::InQuad, 0.5f, 0.25f}, Point{Ease::OutCirc, 0.5f, 0.8660254f},
                    Point{Ease::InOutSine, 0.5f, 0.5f}}) {
        EXPECT_NEAR(evaluateEase(p.ease, p.t), p.value, 1e-5f);
    }
    // Back eases leave the range 0 to 1, so callers must not take an eased value for a bounded
    // fraction.
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(evaluateEase(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, APunchSwingsAroundItsStartAndComesBackToRest) {
    EXPECT_EQ(punchCurve(0, 10, 1), 0.0f);
    EXPECT_EQ(punchCurve(1, 10, 1), 0.0f);
    EXPECT_GT(punchCurve(0.05f, 10, 1), 0.9f * 0.95f);  // first swing towards the punch
    EXPECT_LT(punchCurve(0.15f, 10, 1), -0.8f);         // then as far to the other side
    // With the last argument at 0 there is no swing to the far side: the same moment that gave
    // less than -0.8 now gives 0.
    EXPECT_NEAR(punchCurve(0.15f, 10, 0), 0.0f, 1e-6f);
    int signChanges = 0;
    float last = punchCurve(0.001f, 10, 1);
    // Both ends are left out because the curve is 0 there. Ten swings of 0.1 each change sign
    // between neighbours, which makes nine changes.
    for (int i = 2; i < 1000; ++i) {
        float v = punchCurve(i / 1000.0f, 10, 1);
        if ((v < 0) != (last < 0)) ++signChanges;
        last = v;
    }
    EXPECT_EQ(signChanges, 9);  // ten swings

    GameObject* o = obj({1, 2, 0});
    punchPosition(o->transform(), {0.05f, 0, 0}, 0.5f, 10, 1).setEase(Ease::InQuint);
    float most = 0;
    // The punch lasts 30 frames, so 29 stay inside it; the two frames after the loop carry it past
    // its end, where the position must be exactly the old one.
    for (int i = 0; i < 29; ++i) {
        frames(1);
        most = std::max(most, std::fabs(o->transform().localPosition().x - 1));
        // The punch has no y part, so y must not move at all.
        EXPECT_EQ(o->transform().localPosition().y, 2.0f);
    }
    EXPECT_GT(most, 0.01f);
    EXPECT_LE(most, 0.05f);
    frames(2);
    EXPECT_EQ(o->transform().localPosition(), (Vec3{1, 2, 0}));

    GameObject* r = obj();
    punchRotation(r->transform(), 180, 1.0f, 50, 1);
    seconds(1.1);
    EXPECT_EQ(r->transform().localRotation(), 0.0f);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthFadesAndRepeatsForTheSameSeed) {
    auto run = [&](uint32_t seed, std::vector<Vec3>& path) {
        // The reset comes before the seed, since the seed belongs to the tween system of the scene
        // in which the shake then runs.
        Scene::reset();
        TweenSystem::of(scene()).setShakeSeed(seed);
        GameObject* o = obj({5, 5, 0});
        shakePosition(o->transform(), 1.0f, 0.5f, 50, 90, true);
        // The shake takes 60 frames; the 61st sample shows the object back at rest.
        for (int i = 0; i < 61; ++i) {
            frames(1);
            path.push_back(o->transform().localPosition());
        }
    };
    std::vector<Vec3> a, b, c;
    run(7, a);
    run(7, b);
    run(8, c);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (size_t i = 0; i < a.size(); ++i) {
        float d = (a[i] - Vec3{5, 5, 0}).xy().length();
        EXPECT_LE(d, 0.5f + 1e-5f);
        // From index 46 on, at least 47 of the 60 frames have passed, so less than a quarter of
        // the time is left and the offset must be under 0.15.
        if (i > 45) {
            EXPECT_LT(d, 0.5f * 0.3f);  // faded
        }
    }
    EXPECT_EQ(a.back(), (Vec3{5, 5, 0}));
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndKillCanCompleteIt) {
    GameObject* o = obj();
    int done = 0;
    moveLocalX(o->transform(), 10, 1.0f).onComplete([&] { ++done; });
    frames(10);
    scene().Destroy(o);
    // Well past the tween's one second, so a callback that was still going to come would have come
    // by now.
    frames(120);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);

    GameObject* p = obj();
    Ref<Tween> t = &scaleLocal(p->transform(), 3, 1.0f).onComplete([&] { ++done; });
    frames(10);
    // Killing with true completes the tween at once, with no frame in between: the goal is set and
    // the callback runs.
    t->kill(true);
    EXPECT_EQ(p->transform().localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(done, 1);
    moveLocalX(p->transform(), 1, 1.0f).onComplete([&] { ++done; });
    // Without the second argument the tween is dropped where it stands: x stays 0, the callback is
    // not called, and the result is the number of tweens killed.
    EXPECT_EQ(tweens().killTweensOf(*p), 1);
    frames(120);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(p->transform().localPosition().x, 0.0f);
}

TEST_F(TweenTest, CompletingAnObjectsTweensLeavesTheOnesTheirCallbacksStart) {
    // A bob that goes up and down for ever, each move starting the next from its callback.
    GameObject* o = obj();
    Transform* t = &o->transform();
    int moves = 0;
    std::function<void()> bob = [&] {
        // The limit of 1000 turns an endless chain into a failed check: if killing also completed
        // the tweens made by callbacks, each would start another and the test would hang.
        if (++moves < 1000) moveLocalY(*t, moves % 2 ? 0.0f : 1.0f, 0.5f).onComplete(bob);
    };
    moveLocalY(*t, 1, 0.5f).onComplete(bob);
    EXPECT_EQ(tweens().killTweensOf(*o, true), 1);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(t->localPosition().y, 1.0f);
    EXPECT_EQ(tweens().activeCount(), 1u);  // the next move, made by the callback
}

TEST_F(TweenTest, ACallbackMayStartTheNextTween) {
    GameObject* o = obj();
    Transform* t = &o->transform();
    // The lambda holds a copy of the pointer, not a reference to the local variable.
    moveLocalX(*t, 1, 0.5f).onComplete([t] { moveLocalX(*t, 0, 0.5f); });
    seconds(0.5);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    seconds(0.5);
    // The tolerance covers a second move that starts one frame late, as one frame's step is 1/30,
    // about 0.033.
    EXPECT_NEAR(t->localPosition().x, 0.0f, 0.04f);
}

}  // namespace
