// Given the game's scene, when the first finger goes down, then the touch
// effect plays where it touched, through the UI camera and on real time; and
// given a screen with a notch, the UI camera draws only inside the safe area.
#include <gtest/gtest.h>

#include "core/GControl.h"
#include "enemies/SA_SpriteAnimation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "lobby/UISafeAreaOffsetController.h"
#include "lobby/UI_TouchEffect.h"

using namespace engine;
using ui_harness::UIHarness;

namespace {

constexpr const char* kEffect = "UI Root/saSpriteAnimation_TouchEffect";

// The world position the UI camera gives a point of the virtual UI space.
Vec3 worldOf(UIHarness& ui, Vec2 point) {
    auto& root = ui.get<UIRoot>("UI Root");
    return root.ScreenToWorldPoint(UIRoot::uiToScreen(point, root.view()));
}

TEST(TouchEffectTest, TheFirstFingerDownPlaysTheEffectWhereItTouched) {
    UIHarness ui;
    ASSERT_NE(UI_TouchEffect::Ins(), nullptr) << "the UI root's touch effect registers itself";
    EXPECT_FALSE(ui.activeSelf(kEffect));

    ui.touchDown({300, -200});
    ASSERT_TRUE(ui.active(kEffect));
    EXPECT_EQ(ui.find(kEffect).transform().position(), worldOf(ui, {300, -200}));
    EXPECT_EQ(UI_TouchEffect::Ins()->mouseButtonPos, worldOf(ui, {300, -200}));
    EXPECT_EQ(ui.spriteName(kEffect), "touch_0");
    EXPECT_EQ(ui.get<UISprite>(kEffect).flip, UISprite::Flip::Nothing) << "it faces right";

    // A second finger is not the first: the effect stays where it is.
    ui.touchDown({-400, 100}, 1);
    EXPECT_EQ(ui.position(kEffect), Vec2(300, -200));
    ui.touchUp({300, -200});
    ui.touchUp({-400, 100}, 1);

    // The list plays on real time through a pause and ends by hiding the effect.
    ui.touchDown({-500, 250});
    EXPECT_EQ(ui.position(kEffect), Vec2(-500, 250)) << "each new first touch plays it again";
    GControl::TimeScalePause();
    std::vector<std::string> shown{ui.spriteName(kEffect)};
    EXPECT_TRUE(ui.framesUntil(
        [&] {
            if (ui.active(kEffect) && ui.spriteName(kEffect) != shown.back())
                shown.push_back(ui.spriteName(kEffect));
            return !ui.active(kEffect);
        },
        60));
    EXPECT_EQ(shown, (std::vector<std::string>{"touch_0", "touch_1", "touch_2", "touch_3", "touch_4"}));
    GControl::TimeScalePlay();
}

TEST(TouchEffectTest, TheEffectSizeScalesTheAnimation) {
    UIHarness ui;
    UI_TouchEffect::Ins()->SetTouchEffectSize(1.5f);
    EXPECT_EQ(ui.localPosition(kEffect), Vec3(0, 0, 0));
    EXPECT_EQ(ui.find(kEffect).transform().localScale(), Vec3(1.5f, 1.5f, 1));
}

TEST(SafeAreaTest, ANotchNarrowsTheUICameraAndTheUIStaysInside) {
    ui_harness::HarnessOptions phone;
    phone.screenWidth = 2340;
    phone.screenHeight = 1080;
    phone.safeArea = PixelRect{132, 0, 2208, 1080};  // a notch at the left edge
    UIHarness ui(phone);
    auto& controller = ui.get<UISafeAreaOffsetController>("UI Root");
    ASSERT_TRUE(controller.uiCamera);
    EXPECT_EQ(controller.uiCamera.get(), &ui.get<Camera>("UI Root/Camera")) << "the camera of the UI's layer";
    EXPECT_EQ(controller.m_cUIRoot.get(), &ui.get<UIRoot>("UI Root"));
    EXPECT_EQ(ui.get<Camera>("UI Root/Camera").viewport(), phone.safeArea);
    EXPECT_EQ(ui.get<Camera>("Main Camera").viewport(), (PixelRect{0, 0, 2340, 1080}))
        << "the world still fills the screen";

    // The root's left edge lands right of the notch.
    Vec2 left = UIRoot::uiToScreen({-UIRoot::kWidth / 2, 0}, ui.get<UIRoot>("UI Root").view());
    EXPECT_GE(left.x, 132.0f);
    // Touches map through the narrowed view too.
    ui.touchDown({-600, 300});
    EXPECT_EQ(ui.position(kEffect), Vec2(-600, 300));
}

TEST(SafeAreaTest, AWindowThatChangesSizeKeepsTheUIOnTheWholeWindow) {
    UIHarness ui;
    device().setScreenSize(1920, 1080);  // a desktop window made larger
    ui.frames(1);
    EXPECT_EQ(ui.get<Camera>("UI Root/Camera").viewport(), (PixelRect{0, 0, 1920, 1080}));
}

}  // namespace
