// The UI sprite frame animator: its two delay modes, the blank hold, its end
// and its placement by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GControl.h"
#include "enemies/SA_SpriteAnimation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UISprite.h"
#include "support/SceneFixture.h"

using Side = UNIT::SIDE;

namespace {

class SA_SpriteAnimationTest : public testing_support::SceneTest {
  protected:
    SA_SpriteAnimation* make(std::vector<SA_SpriteAnimation::SASpriteAnimationData> entries) {
        engine::GameObject* o = scene().CreateGameObject("Spark");
        sprite = o->AddComponent<engine::UISprite>();
        auto* a = o->AddComponent<SA_SpriteAnimation>();
        a->arSpriteAnimationData = std::move(entries);
        return a;
    }
    static std::vector<SA_SpriteAnimation::SASpriteAnimationData> three() {
        return {{"s0", 0}, {"s1", 0}, {"s2", 0}};
    }
    // What each step (a frame on which the gathered time reaches a delay) leaves shown,
    // until `steps` have happened or the animator stops.
    std::vector<std::string> steps(SA_SpriteAnimation* a, int count) {
        std::vector<std::string> out;
        for (int frame = 0; frame < 600 && static_cast<int>(out.size()) < count; ++frame) {
            const int before = a->iSpriteOrder;
            frames(1);
            if (a->iSpriteOrder != before)
                out.push_back(a->gameObject().activeSelf() && a->enabled() ? sprite->spriteName : "(ended)");
            if (!a->gameObject().activeSelf() || !a->enabled()) break;
        }
        return out;
    }

    engine::UISprite* sprite = nullptr;
};

TEST_F(SA_SpriteAnimationTest, AListThatDoesNotLoopEndsOneStepAfterItsLastEntry) {
    SA_SpriteAnimation* a = make(three());
    a->bLoop = false;
    frames(1);  // the start step counts the entries
    a->DoAction(Side::RIGHT);
    EXPECT_EQ(sprite->spriteName, "s0") << "entry 0 shows at once";
    // A step every 0.03 s of game time; the fourth deactivates the object.
    EXPECT_EQ(steps(a, 4), (std::vector<std::string>{"s0", "s1", "s2", "(ended)"}));
    EXPECT_FALSE(a->gameObject().activeSelf());
}

TEST_F(SA_SpriteAnimationTest, WithoutDeactivationTheEndOnlyDisablesTheComponent) {
    SA_SpriteAnimation* a = make(three());
    a->bLoop = false;
    a->bFinish_ActiveFalse = false;
    frames(1);
    a->DoAction(Side::RIGHT);
    steps(a, 4);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_FALSE(a->enabled());
    a->DoAction(Side::RIGHT);
    EXPECT_TRUE(a->enabled()) << "DoAction starts it again";
}

TEST_F(SA_SpriteAnimationTest, ALoopShowsItsLastEntryForTwoStepsOnEveryLaterPass) {
    SA_SpriteAnimation* a = make(three());
    frames(1);
    a->DoAction(Side::RIGHT);
    EXPECT_EQ(steps(a, 9), (std::vector<std::string>{"s0", "s1", "s2", "s2", "s0", "s1", "s2", "s2", "s0"}));
}

TEST_F(SA_SpriteAnimationTest, TheBlankHoldShowsNullUntilItIsReached) {
    SA_SpriteAnimation* a = make(three());
    a->bAfterDelay = true;
    frames(1);
    a->DoAction(Side::RIGHT);
    // The hold gathers only on frames on which a step falls due: one frame's time
    // (1/60 s) is short of 0.03 s, two are not.
    EXPECT_EQ(steps(a, 6), (std::vector<std::string>{"s0", "s1", "s2", "null", "null", "s0"}));
}

TEST_F(SA_SpriteAnimationTest, TheOwnDelayModeWaitsEachEntrysDelayAndTheLastOnceMoreBeforeTheEnd) {
    SA_SpriteAnimation* a = make({{"s0", 0.05f}, {"s1", 0.1f}, {"s2", 0.2f}});
    a->bSameDelay = false;
    a->bLoop = false;
    frames(1);
    a->DoAction(Side::RIGHT);
    std::vector<int> stepFrames;
    for (int f = 1; f <= 60 && a->gameObject().activeSelf(); ++f) {
        const int before = a->iSpriteOrder;
        frames(1);
        if (a->iSpriteOrder != before || !a->gameObject().activeSelf()) stepFrames.push_back(f);
    }
    // 0.05 s, then 0.1 s, then 0.2 s (each gathered to at least the delay, the
    // rest carried), and the end after the last entry's 0.2 s once more.
    EXPECT_EQ(stepFrames, (std::vector<int>{3, 9, 21, 33}));
    EXPECT_FALSE(a->gameObject().activeSelf());
}

TEST_F(SA_SpriteAnimationTest, PlacementAddsTheFixedOffsetMirroredBySide) {
    SA_SpriteAnimation* a = make(three());
    a->isFixPosDiff = true;
    a->FIX_POS_DIFF_X = 0.2f;
    a->FIX_POS_DIFF_Y = 0.1f;
    a->PlayFromBeginning(Side::RIGHT, {1, 2});
    EXPECT_EQ(a->transform().position(), (engine::Vec3{1.2f, 2.1f, 0}));
    EXPECT_EQ(sprite->flip, engine::UISprite::Flip::Nothing);
    a->PlayFromBeginning(Side::LEFT, {1, 2});
    EXPECT_EQ(a->transform().position(), (engine::Vec3{0.8f, 2.1f, 0}));
    EXPECT_EQ(sprite->flip, engine::UISprite::Flip::Horizontally);
    a->isFixPosDiff = false;
    a->PlayFromBeginning(Side::N, {-3, 0});
    EXPECT_EQ(a->transform().position(), (engine::Vec3{-3, 0, 0}));
    EXPECT_EQ(sprite->flip, engine::UISprite::Flip::Nothing);
}

TEST_F(SA_SpriteAnimationTest, UnscaledTimeRunsThroughAPause) {
    SA_SpriteAnimation* scaled = make(three());
    engine::UISprite* scaledSprite = sprite;
    SA_SpriteAnimation* unscaled = make(three());
    unscaled->timeScaleType = SA_SpriteAnimation::AnimationTimeScaleType::UnScale;
    frames(1);
    scaled->DoAction(Side::RIGHT);
    unscaled->DoAction(Side::RIGHT);
    GControl::TimeScalePause();
    frames(5);  // two steps of 0.03 s of real time
    GControl::TimeScalePlay();
    EXPECT_EQ(scaled->iSpriteOrder, 0);
    EXPECT_EQ(scaledSprite->spriteName, "s0");
    EXPECT_EQ(unscaled->iSpriteOrder, 2);
    EXPECT_EQ(sprite->spriteName, "s1");
}

}  // namespace
