// The world-sprite frame animator: its play types, its follow types and the
// way a show restarts it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "enemies/SC_SpriteRenderer_Animation.h"
#include "engine/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SceneFixture.h"

using Animation = SC_SpriteRenderer_Animation;
using Direction = ObjectBody::DIRECTION;

namespace {

// Every test works on the object that make() built last: make() overwrites `renderer`, and
// shownEachFrame() reads through it. `target` is the object that shows are placed on. The atlas
// "Fx" holds the four names make() lists by default.
class SpriteRendererAnimationTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Atlas atlas{"Fx", "", {}};
        for (const char* name : {"f0", "f1", "f2", "f3"}) {
            engine::AtlasSprite s;
            s.name = name;
            atlas.sprites.push_back(s);
        }
        engine::atlases().add(atlas);
        target = scene().CreateGameObject("Target");
    }
    void TearDown() override {
        // The atlas registry is not reached through the scene, so it is emptied by hand; SetUp()
        // adds "Fx" again for each test.
        engine::atlases().clear();
        SceneTest::TearDown();
    }
    // An animator on a new object, set up as a template is before it wakes, then
    // left active or (like a pooled effect) deactivated.
    Animation* make(Animation::PLAY_TYPE play, std::vector<std::string> names = {"f0", "f1", "f2", "f3"},
                    bool active = true, std::function<void(Animation&)> setup = nullptr) {
        engine::GameObject* o = scene().CreateGameObject("Effect");
        // The object sleeps while it is put together, so the animator's enable step first runs at
        // SetActive(true) below, with every field already filled in.
        o->SetActive(false);
        renderer = o->AddComponent<engine::SpriteRenderer>();
        auto* a = o->AddComponent<Animation>();
        a->animationPlay = play;
        // `setup` runs after the play type is set, so it may change that, but before the atlas,
        // the names and the total time, which the lines below overwrite.
        if (setup) setup(*a);
        a->m_Atlas = "Fx";
        a->targetAnimaiontName = std::move(names);
        a->animationTotalPlaySec = 0.2f;
        // Even an object meant to end up inactive is woken once, so a pooled effect has already
        // been through one enable before its first Show().
        o->SetActive(true);
        o->SetActive(active);
        return a;
    }
    // The sprite shown after each of `count` frames.
    std::vector<std::string> shownEachFrame(int count) {
        std::vector<std::string> out;
        // The name is read after the frame has run, so the first entry is the sprite after one
        // frame, not the one shown by enabling.
        for (int i = 0; i < count; ++i) {
            frames(1);
            out.push_back(renderer->spriteName);
        }
        return out;
    }

    engine::GameObject* target = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(SpriteRendererAnimationTest, ALoopShowsEachFrameForAStepAndNeverStops) {
    Animation* a = make(Animation::PLAY_TYPE::LOOP);
    EXPECT_EQ(renderer->spriteName, "f0") << "enabling shows the first frame";
    // 0.2 s over 4 names: a step once 0.05 s have gathered, every third frame.
    EXPECT_EQ(shownEachFrame(18),
              (std::vector<std::string>{"f0", "f0", "f1", "f1", "f1", "f2", "f2", "f2", "f3", "f3", "f3",
                                        "f0", "f0", "f0", "f1", "f1", "f1", "f2"}));
    // 600 frames are 10 s, or 50 passes through the 0.2 s list.
    frames(600);
    EXPECT_TRUE(a->isPlaying);
}

TEST_F(SpriteRendererAnimationTest, EachPlayTypeEndsTheListItsOwnWay) {
    // `hideAtEnd` goes into isPlayEndActive; the other three fields are the state expected once
    // the list has run out. The flag only hides under ONCE, where the sprite name is emptied too;
    // ONCE_OBJECT_TRUE stays active with its last frame although the flag is set.
    struct Row {
        Animation::PLAY_TYPE play;
        bool hideAtEnd;
        bool playingAfter;
        bool activeAfter;
        std::string shownAfter;
    } rows[] = {
        {Animation::PLAY_TYPE::ONCE, false, false, true, "f3"},
        {Animation::PLAY_TYPE::ONCE, true, false, false, ""},
        {Animation::PLAY_TYPE::ONCE_OBJECT_TRUE, true, false, true, "f3"},
        // No back-and-forth play: the last frame stays and the counter runs on.
        {Animation::PLAY_TYPE::PINGPONG, false, true, true, "f3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.play));
        Animation* a = make(r.play);
        // Set after make() has already enabled the object, which still works because the flag
        // matters only when the list ends.
        a->isPlayEndActive = r.hideAtEnd;
        // 60 frames are 1 s, five times the length of the list, so each row is well past its end.
        frames(60);
        EXPECT_EQ(a->isPlaying, r.playingAfter);
        EXPECT_EQ(a->gameObject().activeSelf(), r.activeAfter);
        EXPECT_EQ(renderer->spriteName, r.shownAfter);
        if (r.play == Animation::PLAY_TYPE::PINGPONG) {
            // Four names have the indexes 0 to 3, so a counter above 4 has gone past the list
            // without wrapping or being held at the last one.
            EXPECT_GT(a->aniFrameCount, 4);
        }
        // Removed at once, so that no animator of an earlier row runs on during the next.
        scene().DestroyImmediate(&a->gameObject());
    }
}

TEST_F(SpriteRendererAnimationTest, AShowRestartsFromTheFirstFrameAndPlacesItselfOnTheTarget) {
    // The follow type is set inside `setup`, before the first enable, and the object is left
    // inactive, so the Show() below has to activate it as well as place it.
    Animation* a = make(Animation::PLAY_TYPE::ONCE, {"f0", "f1", "f2", "f3"}, false,
                        [](Animation& x) { x.followType = Animation::FOLLOW_TYPE::ONCE; });
    a->isPlayEndActive = true;
    target->transform().setPosition({2, 1, 5});
    a->Show(&target->transform(), Direction::RIGHT);
    EXPECT_TRUE(a->gameObject().activeSelf());
    // Only x and y come from the target: its z of 5 becomes 0.
    EXPECT_EQ(a->transform().position(), (engine::Vec3{2, 1, 0}));
    // A step falls on every third frame, so frames 3 and 6 have brought f1 and f2, and the seventh
    // still shows f2.
    frames(7);
    EXPECT_EQ(renderer->spriteName, "f2");
    // A second hit while the first still plays: back to frame 0 at the new place.
    target->transform().setPosition({4, 0, 0});
    a->Show(&target->transform(), Direction::RIGHT);
    EXPECT_EQ(renderer->spriteName, "f0");
    EXPECT_EQ(a->aniFrameCount, 0);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{4, 0, 0}));
    // ONCE is placed at a show only: the moving target is not followed in between.
    target->transform().setPosition({9, 9, 0});
    frames(3);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{4, 0, 0}));
    // Placing uses up ONCE and leaves END behind, which is what stops the following. END left this
    // way does not block the next Show(), as the last check proves.
    EXPECT_EQ(a->followType, Animation::FOLLOW_TYPE::END);
    frames(60);
    EXPECT_FALSE(a->gameObject().activeSelf()) << "the hit effect hides at its end";
    a->Show(&target->transform(), Direction::RIGHT);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{9, 9, 0})) << "placed once again at the next show";
}

// The side of the offset comes from the direction given to the last Show(), not from the target's
// turned flag. With x offset 0.5, LEFT puts x at 3 - 0.5 = 2.5, and after the move at -1 - 0.5 =
// -1.5. The closing Show() with RIGHT gives -1 + 0.5 = -0.5 although the target is still turned.
TEST_F(SpriteRendererAnimationTest, AlwaysFollowsTheTargetWithTheOffsetMirroredByFacing) {
    Animation* a = make(Animation::PLAY_TYPE::LOOP);
    a->followType = Animation::FOLLOW_TYPE::ALWAYS;
    a->FollowOffset = {0.5f, 1};
    target->transform().setPosition({3, 2, 7});
    target->transform().setRotation(30);
    a->Show(&target->transform(), Direction::LEFT);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{2.5f, 3, 0}));
    // The rotation is copied but does not swing the offset: at 30 degrees the object still sits
    // exactly 0.5 to the side and 1 up.
    EXPECT_EQ(a->transform().rotation(), 30);
    EXPECT_FALSE(a->transform().turned());
    target->transform().setPosition({-1, 0, 0});
    target->transform().setRotation(-45);
    target->transform().setLocalTurned(true);  // the fighter faces left: its effect mirrors too
    frames(1);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{-1.5f, 1, 0}));
    EXPECT_EQ(a->transform().rotation(), -45);
    EXPECT_TRUE(a->transform().turned());
    a->Show(&target->transform(), Direction::RIGHT);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{-0.5f, 1, 0}));
    EXPECT_EQ(a->followType, Animation::FOLLOW_TYPE::ALWAYS);
}

TEST_F(SpriteRendererAnimationTest, EndIsNeverPlacedAndNoTargetLeavesTheObjectWhereItIs) {
    Animation* a = make(Animation::PLAY_TYPE::LOOP);
    a->transform().setPosition({1, 1, 0});
    a->Show(Direction::RIGHT);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{1, 1, 0}));
    a->followType = Animation::FOLLOW_TYPE::END;
    // Both fields are written, so that no other follow type is left for the show to go back to.
    a->beforeFollowType = Animation::FOLLOW_TYPE::END;
    a->Show(&target->transform(), Direction::RIGHT);
    // Frames are run as well, because following could also happen in the per-frame step and not
    // just in Show().
    frames(2);
    EXPECT_EQ(a->transform().position(), (engine::Vec3{1, 1, 0}));
}

TEST_F(SpriteRendererAnimationTest, AListOfOneNameNeverPlays) {
    Animation* a = make(Animation::PLAY_TYPE::LOOP, {"f2"});
    // A marker that is no atlas name, written after enabling, so any later write to the sprite by
    // Show() or a frame would be noticed.
    renderer->spriteName = "before";
    a->Show(Direction::RIGHT);
    EXPECT_FALSE(a->isPlaying);
    frames(30);
    EXPECT_FALSE(a->isPlaying);
    EXPECT_EQ(renderer->spriteName, "before") << "nothing new is shown";
}

TEST_F(SpriteRendererAnimationTest, WithoutStartPlayTheObjectsActivationDecides) {
    // Shown while inactive: the activation's enable step clears the play again.
    auto noStart = [](Animation& x) { x.startPlay = false; };
    // make() has already enabled and disabled this object once; the Show() below activates it a
    // second time.
    Animation* idle = make(Animation::PLAY_TYPE::LOOP, {"f0", "f1", "f2", "f3"}, false, noStart);
    idle->Show(Direction::RIGHT);
    EXPECT_TRUE(idle->gameObject().activeSelf());
    EXPECT_FALSE(idle->isPlaying);

    // Shown while active: it plays on the last computed frame time, none (0) yet,
    // so it steps on every frame.
    Animation* a = make(Animation::PLAY_TYPE::LOOP, {"f0", "f1", "f2", "f3"}, true, noStart);
    a->Show(Direction::RIGHT);
    EXPECT_TRUE(a->isPlaying);
    EXPECT_EQ(a->framePlaySec, 0);
    // Four steps in four frames, the fourth wrapping from f3 back to f0.
    EXPECT_EQ(shownEachFrame(4), (std::vector<std::string>{"f1", "f2", "f3", "f0"}));
}

TEST_F(SpriteRendererAnimationTest, TrapResetShowsTheFirstFrameAndRestarts) {
    Animation* a = make(Animation::PLAY_TYPE::ONCE);
    // Runs the ONCE list to its end first, so the play seen below can only come from TrapReset().
    frames(60);
    a->TrapReset();
    EXPECT_EQ(renderer->spriteName, "f0");
    EXPECT_TRUE(a->isPlaying);
    EXPECT_EQ(a->aniFrameCount, 0);
}

}  // namespace
