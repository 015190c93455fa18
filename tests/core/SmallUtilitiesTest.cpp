/*
 * Checks the small helpers of the game core. The angle and countdown functions are called directly
 * with tables of inputs and results. The camera, frame-rate and system components are put into a
 * scene by the fixture, and the tests move its time on with seconds() and frames() before they
 * look at the outcome. Some results sit in global state, such as the touch block flag and the
 * engine device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/QVAngle.h"
#include "core/QVCameraController.h"
#include "core/QVSystem.h"
#include "core/QV_FPS_Checker.h"
#include "core/QV_Time.h"
#include "engine/GameObject.h"
#include "engine/device/Device.h"
#include "engine/ui/UILabel.h"
#include "lobby/UI_Controller.h"
#include "support/SceneFixture.h"
#include "support/UIServicesFixture.h"

namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(QVAngleTest, DirectionAnglesBetweenTwoPoints) {
    // Each target is an offset from the start point, and the first one also differs in z, which
    // must not change the angle. The two angle columns part only for directions below the x axis:
    // (0,-1,0) gives -90 in one and -90 + 360 = 270 in the other.
    struct Case {
        Vec3 to;
        float angle, angle360;
    } cases[] = {
        {{1, 0, 5}, 0, 0},      {{0, 1, 0}, 90, 90},    {{-1, 0, 0}, 180, 180},
        {{0, -1, 0}, -90, 270}, {{1, -1, 0}, -45, 315},
    };
    const Vec3 from{2, 3, -7};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const Vec3 to = from + c.to;
        EXPECT_NEAR(QVAngle::GetAngle(from, to), c.angle, 1e-4f);
        EXPECT_NEAR(QVAngle::GetAngle360(from, to), c.angle360, 1e-4f);
    }
}

TEST(QVAngleTest, EulerRotationsTurnZThenXThenY) {
    // An angle of 0 points straight up; 90 turns it to the left.
    ExpectNear(QVAngle::GetAngle(0, 0, 0), {0, 1, 0});
    ExpectNear(QVAngle::GetAngle(0, 0, 90), {-1, 0, 0});
    // ChangeAngle takes no angle, yet its result is built from the same 30 degrees, so its turn is
    // fixed: (1,0,0) becomes about (0.866, 0, -0.5).
    const float a = 30.0f * engine::kDegToRad;
    ExpectNear(QVAngle::GetAngle(0, 0, 30), {-std::sin(a), std::cos(a), 0});
    // About the vertical axis, x turns away from z.
    ExpectNear(QVAngle::ChangeAngle({1, 0, 0}), {std::cos(a), 0, -std::sin(a)});
    // A vector along the turning axis keeps both its direction and its length.
    ExpectNear(QVAngle::ChangeAngle({0, 2, 0}), {0, 2, 0});
    // z first, then x: (1,0,0) -z90-> (0,1,0) -x90-> (0,0,1) -y90-> (1,0,0).
    ExpectNear(QVAngle::GetAngleQuaternion(90, 90, 90) * Vec3(1, 0, 0), {1, 0, 0});
    // With y at 0 the vector stops at the (0,0,1) of the chain above, which shows that y is
    // applied last.
    ExpectNear(QVAngle::GetAngleQuaternion(90, 0, 90) * Vec3(1, 0, 0), {0, 0, 1});
}

TEST(QV_TimeTest, CountdownTexts) {
    // The hour field appears only from 3600 seconds on: 3599 still reads 59:59, while 3725 = 3600
    // + 2 * 60 + 5 reads 01:02:05.
    struct Case {
        int32_t seconds;
        const char* text;
    } cases[] = {{0, "00:00"},       {5, "00:05"},       {59, "00:59"},       {60, "01:00"},
                 {125, "02:05"},     {599, "09:59"},     {600, "10:00"},      {3599, "59:59"},
                 {3600, "01:00:00"}, {3725, "01:02:05"}, {35999, "09:59:59"}, {36000, "10:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(QV_Time::getTimeString(c.seconds), c.text) << c.seconds;
}

class SmallUtilitiesSceneTest : public testing_support::SceneTest {};

TEST_F(SmallUtilitiesSceneTest, CameraFilterTaskRunsItsCallbackEvenWhenTheFilterIsGone) {
    auto* camera = scene().CreateGameObject("Camera")->AddComponent<QVCameraController>();
    EXPECT_EQ(QVCameraController::Ins(), camera);
    engine::GameObject* kept = scene().CreateGameObject("Kept filter");
    engine::GameObject* gone = scene().CreateGameObject("Gone filter");
    int calls = 0;
    camera->StartCoroutine(camera->DestroyCameraFilter(kept, 1.0f, [&calls] { ++calls; }));
    camera->StartCoroutine(camera->DestroyCameraFilter(gone, 1.0f, [&calls] { ++calls; }));
    // This filter goes while its task is still waiting, so the task finds nothing to remove and
    // must still call back.
    scene().DestroyImmediate(gone);
    // The checks at 0.9 s and 1.1 s lie on either side of the 1 s delay, so they don't depend on
    // the exact frame that ends it.
    seconds(0.9);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(scene().Find("Kept filter"), nullptr);
    seconds(0.2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene().Find("Kept filter"), nullptr);
}

TEST_F(SmallUtilitiesSceneTest, NewGiftFilterGoesAfterFiveSecondsAndTheStartFilterBlocksTouches) {
    auto* ui = testing_support::MakeUIServices(scene());
    auto* camera = scene().CreateGameObject("Camera")->AddComponent<QVCameraController>();
    camera->OBJ_NEW_GIFT = scene().CreateGameObject("Gift");
    camera->ShowCameraFilter_NewGift();
    seconds(4.9);
    EXPECT_NE(scene().Find("Gift"), nullptr);
    seconds(0.2);
    EXPECT_EQ(scene().Find("Gift"), nullptr);

    camera->ShowGameStart_CameraFilter_TV_Vcr(99);
    EXPECT_TRUE(UI_TouchBlock::isTouchBlocking);
    EXPECT_FLOAT_EQ(ui->uiTouchBlock->getDelay(), 1.8f);
}

TEST_F(SmallUtilitiesSceneTest, CameraControllerIsNeverCreated) {
    // Ins() only looks a controller up; with none in the scene it returns null and, as the search
    // below shows, adds none.
    EXPECT_EQ(QVCameraController::Ins(), nullptr);
    EXPECT_EQ(scene().FindObjectOfType<QVCameraController>(true), nullptr);
}

TEST_F(SmallUtilitiesSceneTest, FrameRateLabelShowsTheFramesOfTheLastSecondButOne) {
    engine::GameObject* host = scene().CreateGameObject("FPS");
    auto* label = host->AddComponent<engine::UILabel>();
    auto* checker = host->AddComponent<QV_FPS_Checker>();
    checker->Label_FPS = label;
    frames(30);
    EXPECT_EQ(label->text, "");
    frames(40);
    // The prefix is 11 characters long, so the number starts at index 11.
    EXPECT_EQ(label->text.rfind("[ FPS ] -> ", 0), 0u);
    // 60 frames of 1/60 s make a second; the completing one is not counted.
    const int shown = std::stoi(label->text.substr(11));
    // The expected count is 59; one more or less is accepted because summed frame times are
    // rounded.
    EXPECT_GE(shown, 58);
    EXPECT_LE(shown, 60);
}

TEST_F(SmallUtilitiesSceneTest, SystemObjectKeepsTheScreenOn) {
    // The device is shared by the whole process, so it is reset first to drop an earlier setting
    // and again at the end for later tests.
    engine::device().reset();
    scene().CreateGameObject("System")->AddComponent<QVSystem>();
    EXPECT_TRUE(engine::device().screenNeverSleeps());
    engine::device().reset();
}

}  // namespace
