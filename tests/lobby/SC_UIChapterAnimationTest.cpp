// A planet of the chapter screen starts its next sequence only when none runs:
// one that waits out its first delay runs too, though no clip is set yet.
#include <gtest/gtest.h>

#include <memory>

#include "enemies/SkeinAction.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "lobby/SC_UIChapterAnimation.h"
#include "support/SceneFixture.h"

namespace {

using SC_UIChapterAnimationTest = testing_support::SceneTest;

TEST_F(SC_UIChapterAnimationTest, ASequenceWaitingOutItsFirstDelayIsNotStartedAgain) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->clips["spin"] = engine::AnimationClip{"spin", 0.5f, false, {}};
    engine::GameObject* planet = scene().CreateGameObject("Planet");
    planet->AddComponent<engine::SkeletonAnimation>()->setData(data);
    auto* action = planet->AddComponent<SkeinAction>();
    auto* screen = planet->AddComponent<SC_UIChapterAnimation>();
    screen->SkeinAction = action;
    SkeinAnimationSetting first, second;
    first.loop = second.loop = 1;
    first.playSkeinAni = {{"spin", 1.0f, 0.5f}};
    second.playSkeinAni = {{"spin", 0, 0.5f}};
    screen->chapterAnimation = {first, second};

    frames(1);
    EXPECT_EQ(screen->playIndex, 1) << "the first sequence started";
    seconds(0.9);
    EXPECT_FALSE(action->hasTrackEntry) << "still in its first delay";
    EXPECT_EQ(screen->playIndex, 1) << "and not restarted meanwhile";
    ASSERT_TRUE(framesUntil([&] { return action->hasTrackEntry; }, 10));
    // Its clip ends, the second sequence follows.
    ASSERT_TRUE(framesUntil([&] { return screen->playIndex == 0; }, 60));
}

}  // namespace
