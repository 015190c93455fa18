// The floating damage number: its five styles, and its rise, pop and fade
// frame by frame, at play speed and under a pause.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GControl.h"
#include "enemies/DamageLebel.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "support/SceneFixture.h"

using engine::Color;
using engine::Vec3;

namespace {

class DamageLebelTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        host = scene().CreateGameObject("Prefab_Dmg_Label");
        label = host->AddComponent<engine::UILabel>();
        backdrop = scene().CreateGameObject("Backdrop", host)->AddComponent<engine::UISprite>();
        auto clips = std::make_shared<engine::SkeletonData>();
        clips->clips["DmgLabel"] = engine::AnimationClip{"DmgLabel", 0.2f, false, {}};
        anim = host->AddComponent<engine::SkeletonAnimation>();
        anim->setData(clips);
        number = host->AddComponent<DamageLebel>();
        number->label = label;
        number->alphaTarget = {label, backdrop};
        number->anim = anim;
    }
    void TearDown() override {
        GControl::TimeScalePlay();
        SceneTest::TearDown();
    }
    float scale() const { return host->transform().localScale().x; }
    float y() const { return host->transform().position().y; }

    engine::GameObject* host = nullptr;
    engine::UILabel* label = nullptr;
    engine::UISprite* backdrop = nullptr;
    engine::SkeletonAnimation* anim = nullptr;
    DamageLebel* number = nullptr;
};

TEST_F(DamageLebelTest, EachKindOfValueHasItsTextGradientTintAndScale) {
    const Color white{1, 1, 1, 1};
    const Color healing = DamageLebel::rgba(64, 255, 74, 255);
    struct Row {
        int value;
        bool isCritical, isDamage, isInstantKill;
        const char* text;
        bool gradient;
        Color tint;
        float scale;
    } rows[] = {
        {0, false, true, false, "[b]MISS", true, white, 1.5f},
        {0, true, false, true, "[b]MISS", true, white, 1.5f},  // 0 is a miss, whatever the flags
        {500, false, true, true, "[b]Head Shot", true, white, 1.5f},
        {35, false, false, false, "[b]35", false, healing, 1.5f},
        {35, true, false, false, "[b]35", false, healing, 1.5f},  // a heal before a critical
        {1234, true, true, false, "[b]1234", true, white, 1.5f},
        {1234, false, true, false, "[b]1234", false, white, 0.6f},
        {-7, false, true, false, "[b]-7", false, white, 0.6f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // Each show takes over the label from whatever the last one left.
        label->applyGradient = !r.gradient;
        label->color = {0, 0, 1, 1};
        number->Show(r.value, r.isCritical, {0, 0, 0}, r.isDamage, r.isInstantKill);
        EXPECT_EQ(label->text, r.text);
        EXPECT_EQ(label->applyGradient, r.gradient);
        if (r.gradient) {
            EXPECT_EQ(label->gradientTop, (Color{1, 0, 0, 1}));
            EXPECT_EQ(label->gradientBottom, DamageLebel::rgba(255, 168, 0, 255));
        }
        EXPECT_EQ(label->color, r.tint);
        EXPECT_EQ(host->transform().localScale(), (Vec3{r.scale, r.scale, r.scale}));
    }
}

TEST_F(DamageLebelTest, TheTextFormReadsHeadShotAsACriticalAndLeavesThePlaceAlone) {
    host->transform().setPosition({3, 4, 0});
    host->setLayer(0);
    number->Show("LEVEL UP", false, true, true);
    EXPECT_EQ(label->text, "Head Shot");
    EXPECT_TRUE(label->applyGradient);
    EXPECT_EQ(scale(), 1.5f);
    EXPECT_EQ(host->layer(), 5) << "the label is moved to the UI layer";
    EXPECT_EQ(host->transform().position(), (Vec3{3, 4, 0}));
    number->Show("0", false, true, false);
    EXPECT_EQ(label->text, "0") << "no MISS and no bold markup";
    EXPECT_EQ(scale(), 0.6f);
    number->Show("+12", false, false, false);
    EXPECT_EQ(label->color, DamageLebel::rgba(64, 255, 74, 255));
}

TEST_F(DamageLebelTest, ItRisesPopsAndFadesFrameByFrame) {
    host->SetActive(false);
    number->Show(1234, false, {2, 1, 0}, true, false);
    EXPECT_TRUE(host->activeSelf());
    EXPECT_EQ(host->transform().position(), (Vec3{2, 1.1f, 0})) << "0.1 above the point";
    // Rise: frames 1 and 2 (wait 0.1, then 0.033). Pop: frames 3 to 13, while
    // -0.7 <= wait <= 0; the scale grows by the frame time on each, 11/60 in all.
    for (int f = 1; f <= 13; ++f) {
        const float before = scale();
        frames(1);
        if (f <= 2) {
            EXPECT_EQ(scale(), before) << "rise, frame " << f;
        } else {
            EXPECT_NEAR(scale(), before + 1 / 60.0f, 1e-6f) << "pop, frame " << f;
        }
        EXPECT_EQ(label->alpha(), 1) << "frame " << f;
    }
    EXPECT_NEAR(scale(), 0.6f + 11 / 60.0f, 1e-5f);
    ASSERT_TRUE(anim->state().current(0));
    EXPECT_EQ(anim->state().current(0)->animationName(), "DmgLabel") << "the pop plays its clip";
    // Fade: 0.025 a frame, the widgets taking the value before each step. Forty steps
    // empty it in exact decimals; in float32 forty leave 3.9e-7, so the label goes on
    // the 41st fade frame, frame 54.
    const float popped = scale();
    for (int f = 14; f <= 53; ++f) {
        frames(1);
        EXPECT_TRUE(host->activeSelf()) << "frame " << f;
        EXPECT_EQ(scale(), popped);
        EXPECT_NEAR(backdrop->alpha(), 1 - 0.025f * static_cast<float>(f - 14), 1e-5f) << "frame " << f;
    }
    EXPECT_GT(number->alpha, 0);
    EXPECT_LT(number->alpha, 1e-6f);
    frames(1);
    EXPECT_FALSE(host->activeSelf());
    // The rise adds up to 0.1 in all, most of it in the first frames.
    EXPECT_NEAR(y(), 1.2f, 1e-3f);
    EXPECT_GT(y(), 1.19f);
}

TEST_F(DamageLebelTest, ADoubleSpeedFadeTakesTwentyFrames) {
    number->speed = 2;
    number->Show(9, false, {0, 0, 0}, true, false);
    frames(13);  // rise and pop
    int fadeFrames = 0;
    while (host->activeSelf() && fadeFrames < 100) {
        frames(1);
        ++fadeFrames;
    }
    EXPECT_EQ(fadeFrames, 20);
}

TEST_F(DamageLebelTest, UnderAPauseTheRiseAndThePopHoldWhileMovementAndFadeGoOn) {
    // In the rise: the phase stands still, the movement still counts frames.
    number->Show(10, false, {0, 0, 0}, true, false);
    GControl::TimeScalePause();
    frames(120);
    EXPECT_GT(number->wait, 0.099f);
    EXPECT_EQ(scale(), 0.6f) << "still rising";
    EXPECT_NEAR(y(), 0.2f, 1e-4f) << "the rise's movement is done";

    // In the pop: it stays there, growing only by the paused frame time.
    GControl::TimeScalePlay();
    frames(5);
    const float popScale = scale();
    GControl::TimeScalePause();
    frames(600);
    EXPECT_TRUE(host->activeSelf());
    EXPECT_NEAR(scale(), popScale, 1e-3f);
    EXPECT_GT(scale(), popScale);
    EXPECT_EQ(label->alpha(), 1);

    // In the fade: it goes on frame by frame and ends in the pause.
    GControl::TimeScalePlay();
    frames(14);
    ASSERT_LT(label->alpha(), 1);
    GControl::TimeScalePause();
    frames(45);
    EXPECT_FALSE(host->activeSelf());
}

TEST_F(DamageLebelTest, AShowTakesOverALabelInAnyStateAndMakesItVisibleAgain) {
    number->Show(10, true, {0, 0, 0}, true, false);
    frames(60);
    ASSERT_FALSE(host->activeSelf());
    ASSERT_LT(backdrop->alpha(), 0.1f);
    number->Show(20, false, {5, 5, 0}, true, false);
    EXPECT_EQ(label->alpha(), 1) << "a faded slot shows its rise and pop";
    EXPECT_EQ(backdrop->alpha(), 1);
    EXPECT_EQ(number->wait, 0.1f);
    EXPECT_EQ(number->vSpd, 0.01f);
    EXPECT_EQ(number->hSpd, 0);
    EXPECT_EQ(number->phase, 1);
    EXPECT_EQ(scale(), 0.6f);
    frames(20);
    number->Show(30, false, {-5, 0, 0}, true, false);  // mid-fade
    EXPECT_EQ(number->alpha, 1);
    EXPECT_EQ(label->text, "[b]30");
    EXPECT_EQ(host->transform().position(), (Vec3{-5, 0.1f, 0}));
}

TEST_F(DamageLebelTest, TheOffsetAndTheRiseAreLengthsOfTheUICamerasWorld) {
    // The UI camera shows the 720-high root as two units, whatever the root's scale.
    struct Row {
        float rootScale;
        float unit;  // world units per unit of the UI camera
    } rows[] = {{1, 360}, {0.5f, 180}, {1 / 360.0f, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rootScale);
        engine::GameObject* ui = scene().CreateGameObject("UI Root");
        ui->AddComponent<engine::UIRoot>();
        ui->transform().setLocalScale({r.rootScale, r.rootScale, 1});
        engine::GameObject* panel = scene().CreateGameObject("OBJ_PANEL_DAMAGE", ui);
        host->setParent(panel);
        EXPECT_NEAR(number->UICameraUnit(), r.unit, r.unit * 1e-6f);
        number->Show(5, false, {10, 20, 0}, true, false);
        EXPECT_NEAR(y(), 20 + 0.1f * r.unit, r.unit * 1e-5f);
        frames(120);
        EXPECT_NEAR(y(), 20 + 0.2f * r.unit, r.unit * 1e-3f) << "the rise adds about 0.1 more";
        host->setParent(nullptr);
        scene().DestroyImmediate(ui);
    }
    EXPECT_EQ(number->UICameraUnit(), 1) << "outside a UI root the lengths are world units";
}

}  // namespace
