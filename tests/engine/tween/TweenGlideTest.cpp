// A glide set in a layout: restarted, it jumps to its start pose, waits out
// its delay and reaches its end pose on time; hidden, it holds, and a glide
// restarted while hidden plays once its object shows.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/tween/TweenGlide.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

class TweenGlideTest : public testing_support::SceneTest {
  protected:
    TweenGlide& glide(GameObject*& object) {
        object = scene().CreateGameObject("Button");
        object->transform().setLocalPosition({5, 5, 0});
        TweenGlide* g = object->AddComponent<TweenGlide>();
        g->glidePosition = true;
        g->positionFrom = {0, -60, 0};
        g->positionTo = {0, 0, 0};
        g->glideScale = true;
        g->scaleFrom = {0.5f, 0.5f, 1};
        g->scaleTo = {1, 1, 1};
        g->duration = 0.5f;
        g->delay = 0.25f;
        return *g;
    }
};

TEST_F(TweenGlideTest, ARestartJumpsToTheStartWaitsOutTheDelayAndEndsExactlyAtTheEndPose) {
    GameObject* o = nullptr;
    TweenGlide& g = glide(o);
    frames(5);
    EXPECT_EQ(o->transform().localPosition(), (Vec3{5, 5, 0})) << "nothing moves before a restart";

    g.Restart();
    EXPECT_EQ(o->transform().localPosition(), (Vec3{0, -60, 0}));
    EXPECT_EQ(o->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
    frames(15);  // the delay
    EXPECT_NEAR(o->transform().localPosition().y, -60.0f, 1e-3f);
    frames(15);  // half way, linear
    EXPECT_NEAR(o->transform().localPosition().y, -30.0f, 1e-3f);
    EXPECT_NEAR(o->transform().localScale().x, 0.75f, 1e-4f);
    EXPECT_TRUE(g.isPlaying());
    frames(15);
    EXPECT_EQ(o->transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(o->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(g.isPlaying());

    // Restarted part way, it begins again from the start.
    g.Restart();
    frames(30);
    g.Restart();
    EXPECT_EQ(o->transform().localPosition().y, -60.0f);
}

TEST_F(TweenGlideTest, RestartedWhileHiddenItShowsInItsStartPoseAndPlaysFromThere) {
    GameObject* o = nullptr;
    TweenGlide& g = glide(o);
    g.delay = 0;
    o->SetActive(false);
    g.Restart();
    frames(60);
    EXPECT_EQ(o->transform().localPosition().y, -60.0f) << "a hidden glide holds";
    o->SetActive(true);
    frames(15);
    EXPECT_NEAR(o->transform().localPosition().y, -30.0f, 1e-3f);
    frames(15);
    EXPECT_EQ(o->transform().localPosition().y, 0.0f);
}

TEST_F(TweenGlideTest, OnlyThePartsSwitchedOnMove) {
    GameObject* o = nullptr;
    TweenGlide& g = glide(o);
    g.glidePosition = false;
    g.Restart();
    frames(60);
    EXPECT_EQ(o->transform().localPosition(), (Vec3{5, 5, 0}));
    EXPECT_EQ(o->transform().localScale(), (Vec3{1, 1, 1}));
}

}  // namespace
