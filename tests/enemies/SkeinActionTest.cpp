// The skeletal player of the animation facade, on the engine's clip runtime.
#include <gtest/gtest.h>

#include <memory>

#include "enemies/SkeinAction.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SceneFixture.h"

using engine::Color;

namespace {

// One fighter with a sprite renderer, a skeleton and the action under test. The clip lengths
// matter: the time scales, completion frames and track times expected below are worked out from
// them.
class SkeinActionTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto data = std::make_shared<engine::SkeletonData>();
        for (auto [name, length] : {std::pair{"idle", 1.5f}, {"walk", 0.8f}, {"attack", 1.0f}, {"hit", 0.3f}})
            data->clips[name] = engine::AnimationClip{name, length, false, {}};
        fighter = scene().CreateGameObject("Fighter");
        renderer = fighter->AddComponent<engine::SpriteRenderer>();
        renderer->spriteName = "body";
        // The skeleton gets its clips before the action is added, so SetAnimation() finds them
        // from the first call on.
        fighter->AddComponent<engine::SkeletonAnimation>()->setData(data);
        action = fighter->AddComponent<SkeinAction>();
    }
    // Frames until the clip reports completion (at most `limit`).
    int framesToComplete(int limit = 600) {
        // Counts from 1 and steps before it asks, so the result is the number of frames run since
        // the clip was set. A clip that never completes gives -1, which matches no expected frame.
        for (int f = 1; f <= limit; ++f) {
            frames(1);
            if (action->IsComplete()) return f;
        }
        return -1;
    }

    engine::GameObject* fighter = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    SkeinAction* action = nullptr;
};

TEST_F(SkeinActionTest, SpeedIsTheSecondsOfOnePass) {
    // Time scale = clip length / speed; the completion frame at 60 frames a
    // second is the first on which the track time reaches one pass. Where the
    // pass ends on a frame boundary in exact decimals, float32 sums of 1/60
    // land just short of it and the pass completes one frame later.
    struct Row {
        const char* clip;
        float speed;
        float timeScale;
        int completionFrame;
    } rows[] = {
        {"idle", 0.5f, 3.0f, 31},   // 1.5 s clip in 0.5 s: 30 frames exactly, float32 31
        {"idle", 3.0f, 0.5f, 181},  // 180 frames exactly, float32 181
        {"walk", 0.8f, 1.0f, 49},   // its own length: 48 frames exactly, float32 49
        {"attack", 0.25f, 4.0f, 15}, {"hit", 0.1f, 3.0f, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.clip) + " in " + std::to_string(r.speed) + " s");
        // Setting a clip starts its track time at 0, so no row inherits time from the one before.
        action->SetAnimation(r.clip, false, r.speed);
        // Must stop the test on failure, since the next line reads through the entry.
        ASSERT_TRUE(action->getTrackEntry());
        EXPECT_FLOAT_EQ(action->getTrackEntry()->timeScale, r.timeScale);
        EXPECT_EQ(framesToComplete(), r.completionFrame);
    }
}

// Length / speed would divide by zero for 0 and give -1.5 for -1; both have to end as a scale of 0
// instead.
TEST_F(SkeinActionTest, ASpeedOfZeroOrLessFreezesTheClip) {
    for (float speed : {0.0f, -1.0f}) {
        action->SetAnimation("idle", true, speed);
        EXPECT_EQ(action->getTrackEntry()->timeScale, 0);
        // 120 frames are 2 s, longer than the 1.5 s clip, so a clip running at its own pace would
        // have completed.
        frames(120);
        EXPECT_EQ(action->GetTrackTime(), 0);
        EXPECT_FALSE(action->IsComplete());
    }
}

TEST_F(SkeinActionTest, WithoutASpeedTheClipKeepsItsOwnPace) {
    action->SetAnimation("walk", true, 0.2f);
    EXPECT_FLOAT_EQ(action->getTrackEntry()->timeScale, 4.0f);
    // The scale of 4 (0.8 / 0.2) belongs to the entry before; setting the same clip without a
    // speed goes back to 1.
    action->SetAnimation("walk", true);
    EXPECT_EQ(action->getTrackEntry()->timeScale, 1.0f);
    frames(30);
    EXPECT_NEAR(action->GetTrackTime(), 0.5f, 1e-4f);
}

TEST_F(SkeinActionTest, TrackTimeRunsOnAcrossLoopsAndReSettingRestarts) {
    action->SetAnimation("hit", true);
    frames(60);
    // The time is not wrapped at the end of a pass: wrapped, it would read 1.0 - 0.9 = 0.1.
    // IsComplete() likewise stays true between passes of a looping clip.
    EXPECT_NEAR(action->GetTrackTime(), 1.0f, 1e-4f) << "three passes and more of a 0.3 s clip";
    EXPECT_TRUE(action->IsComplete());
    // Naming the clip that is already playing starts it afresh; it is not ignored as a repeat.
    action->SetAnimation(action->GetAnimationName(), true);
    EXPECT_EQ(action->GetTrackTime(), 0);
    EXPECT_FALSE(action->IsComplete());
    EXPECT_EQ(action->GetAnimationName(), "hit");
}

TEST_F(SkeinActionTest, AClipThatDoesNotExistChangesNothing) {
    action->SetAnimation("walk", true, 0.4f);
    frames(10);
    // Kept to compare identity: an entry rebuilt with the same clip and speed would fail the check
    // below.
    auto entry = action->getTrackEntry();
    action->SetAnimation("fly", false);
    action->SetAnimation("fly", false, 0.1f);
    action->AddAnimation("fly", false, 0.1f, 0);
    EXPECT_EQ(action->getTrackEntry(), entry);
    EXPECT_EQ(action->GetAnimationName(), "walk");
    EXPECT_EQ(entry->timeScale, 2.0f);
    frames(1);
    // 11 frames at scale 2 (0.8 / 0.4), so the failed calls neither restarted the clip nor cost it
    // any time.
    EXPECT_NEAR(action->GetTrackTime(), 11 * 2 / 60.0f, 1e-4f) << "the current clip plays on";
}

TEST_F(SkeinActionTest, NoClipAndAClearedEntryAnswerNothing) {
    EXPECT_FALSE(action->hasTrackEntry);
    EXPECT_FALSE(action->IsComplete());
    EXPECT_EQ(action->GetTrackTime(), 0);
    EXPECT_EQ(action->GetAnimationName(), "");
    action->SetAnimation("idle", false);
    EXPECT_TRUE(action->hasTrackEntry);
    // A null entry is a valid state: hasTrackEntry goes false and the name reads as empty, as
    // before the first clip.
    action->setTrackEntry(nullptr);
    EXPECT_FALSE(action->hasTrackEntry);
    EXPECT_EQ(action->GetAnimationName(), "");
}

TEST_F(SkeinActionTest, AddedClipsQueueBehindTheCurrentOneWithTheirOwnPace) {
    action->SetAnimation("hit", false);
    action->AddAnimation("attack", true, 0.5f, 0);
    ASSERT_TRUE(action->hasTrackEntry);
    // From here the action reports on the queued entry although "hit" is still the clip being
    // played.
    EXPECT_EQ(action->GetAnimationName(), "attack") << "the queued entry is kept at once";
    EXPECT_FLOAT_EQ(action->getTrackEntry()->timeScale, 2.0f);
    frames(30);  // 0.3 s of "hit", then 0.2 s of "attack" at twice its pace
    auto* skeleton = fighter->GetComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(skeleton->state().current(0), action->getTrackEntry());
    // 30 frames less the 18 of "hit" leave 12, and 12 / 60 s at scale 2 is 0.4.
    EXPECT_NEAR(action->GetTrackTime(), 0.4f, 1e-3f);
}

// The action adds the missing skeleton component itself. That one has no data and so no clips,
// which makes "idle" an unknown name and leaves no entry.
TEST_F(SkeinActionTest, AnObjectWithoutASkeletonGetsAnEmptyOne) {
    engine::GameObject* bare = scene().CreateGameObject("Bare");
    auto* a = bare->AddComponent<SkeinAction>();
    a->SetAnimation("idle", true);
    ASSERT_TRUE(bare->GetComponent<engine::SkeletonAnimation>());
    EXPECT_FALSE(a->hasTrackEntry);
    EXPECT_EQ(a->GetAnimationName(), "");
}

TEST_F(SkeinActionTest, ColourTintsTheSkeletonAndTheFlashNeedsTheStartStep) {
    action->SetColor({1, 0.5f, 0.5f, 0.25f});
    EXPECT_EQ(action->GetRendererColor(), (Color{1, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(fighter->GetComponent<engine::SkeletonAnimation>()->skeleton().color,
              (Color{1, 0.5f, 0.5f, 0.25f}));

    action->SetShaderColor({1, 1, 1, 1}, 1);
    EXPECT_FALSE(renderer->HasPropertyBlock()) << "before the start step the flash does nothing";
    // One frame lets the start step run; only then does SetShaderColor() reach the renderer.
    frames(1);
    action->SetShaderColor({1, 1, 1, 1}, 0.6f);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat(action->fillAlpha), 0.6f);
    EXPECT_EQ(block.GetColor(action->fillColor), (Color{1, 1, 1, 1}));
    // An amount of 0 is written into the block like any other value, and the block has to be
    // fetched again to see it.
    action->SetShaderColor({1, 1, 1, 1}, 0);
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat(action->fillAlpha), 0.0f);
}

}  // namespace
