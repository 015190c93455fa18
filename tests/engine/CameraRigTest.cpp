/*
 * Drives a camera through a virtual camera that follows a hero, stays inside a confining polygon
 * and can be shaken by noise. The tests move the hero or change a setting, let frames run, and
 * then read the real camera's position, since the rig moves it during a frame. The last test
 * converts points between screen and world.
 */
#include "engine/render/CameraRig.h"

#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class Rig : public ViewTest {
  protected:
    Camera* cam = nullptr;
    VirtualCamera* rig = nullptr;
    GameObject* hero = nullptr;
    void SetUp() override {
        ViewTest::SetUp();
        GameObject* c = scene().CreateGameObject("Main Camera");
        c->transform().setLocalPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();  // 16:9, half height 5: half width 8.89
        GameObject* r = scene().CreateGameObject("Lensrig");
        rig = r->AddComponent<VirtualCamera>();
        hero = scene().CreateGameObject("Hero");
        rig->follow = hero;
    }
};

TEST_F(Rig, FollowsItsTargetInsideTheConfiningShape) {
    hero->transform().setPosition({3, 1, 0});
    frames(1);
    // The camera takes x and y from the hero and keeps its own depth of -10.
    EXPECT_EQ(cam->transform().position(), (Vec3{3, 1, -10}));

    GameObject* room = scene().CreateGameObject("Confiner");
    room->transform().setPosition({10, 0, 0});
    auto* poly = room->AddComponent<ConfinerPolygon>();
    poly->points = {{-10, -5}, {30, -5}, {30, 8}, {-10, 8}};  // world x 0 … 40, y -5 … 8
    rig->confiner = poly;
    // The hero is beyond the left and lower edges. The centre can go no further than x = 0 + 8.89
    // and y = -5 + 5 = 0.
    hero->transform().setPosition({1, -20, 0});
    frames(1);
    Vec3 p = cam->transform().position();
    EXPECT_NEAR(p.x, 16.0f / 9.0f * 5, 1e-4);  // the view's left edge on the shape's
    EXPECT_FLOAT_EQ(p.y, 0);                   // the shape's height is the view's: centred
    hero->transform().setPosition({100, 0, 0});
    frames(1);
    // On the right the centre stops half a view before the edge, at 40 - 8.89 = 31.11.
    EXPECT_NEAR(cam->transform().position().x, 40 - 16.0f / 9.0f * 5, 1e-4);
}

TEST_F(Rig, NoiseShakesWhileItsGainIsOnAndTheCameraReturns) {
    auto* noise = rig->gameObject().AddComponent<CameraNoise>();
    hero->transform().setPosition({2, 2, 0});
    frames(3);
    EXPECT_EQ(cam->transform().position(), (Vec3{2, 2, -10}));
    noise->amplitudeGain = 2;
    float moved = 0;
    // The largest of ten offsets is kept, because the shake may pass close to its centre in a
    // single frame. No offset may exceed 2 * 0.3 * 1.5 = 0.9.
    for (int i = 0; i < 10; ++i) {
        frames(1);
        moved = std::max(moved, (cam->transform().position().xy() - Vec2{2, 2}).length());
        EXPECT_LE((cam->transform().position().xy() - Vec2{2, 2}).length(), 2 * 0.3f * 1.5f);
    }
    EXPECT_GT(moved, 0.05f);
    noise->amplitudeGain = 0;
    frames(1);
    EXPECT_EQ(cam->transform().position(), (Vec3{2, 2, -10}));
}

TEST_F(Rig, ScreenAndWorldPointsConvertBothWays) {
    cam->transform().setPosition({4, 0, -10});
    Vec2 centre{640, 360};
    EXPECT_EQ(cam->ScreenToWorldPoint(centre).xy(), (Vec2{4, 0}));
    Vec2 s = cam->WorldToScreenPoint({5, 1, 0});
    // The view is 10 units high on 720 pixels, so a unit is 72 pixels. The point lies one unit
    // right of the camera and one above it, and screen y grows upwards.
    EXPECT_FLOAT_EQ(s.x, 640 + 72);
    EXPECT_FLOAT_EQ(s.y, 360 + 72);
}

}  // namespace
