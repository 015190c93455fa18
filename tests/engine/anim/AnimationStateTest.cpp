// The clip runtime: track entries, completion, events, queueing and time scales.
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"

using namespace engine;

namespace {

// Builds new data on each call and keeps no reference, so a state given the result is its only
// owner. The listener test relies on this to have the old data released when it is swapped.
std::shared_ptr<const SkeletonData> clips() {
    auto d = std::make_shared<SkeletonData>();
    auto add = [&](const char* name, float length, std::vector<ClipEvent> events = {}) {
        AnimationClip c;
        c.name = name;
        c.length = length;
        c.events = std::move(events);
        d->clips.emplace(name, c);
    };
    add("idle", 1.0f);
    auto event = [](const char* name, float time) {
        ClipEvent e;
        e.name = name;
        e.time = time;
        return e;
    };
    // The events sit at the very start, in the middle and exactly at the clip's length, so both
    // boundaries of a pass are covered.
    add("attack", 0.8f, {event("swing", 0.0f), event("hit", 0.4f), event("end", 0.8f)});
    add("jump", 0.5f);
    d->skins = {"default"};
    return d;
}

TEST(AnimationStateTest, AnEntryCompletesAfterOnePassLoopingOrNot) {
    AnimationState s(clips());
    auto once = s.setAnimation(0, "attack", false);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->animationName(), "attack");
    EXPECT_FLOAT_EQ(once->duration(), 0.8f);
    s.update(0.5f);
    EXPECT_FALSE(once->isComplete());
    // The total is now exactly the length of 0.8 s, and reaching it already counts as complete.
    s.update(0.3f);
    EXPECT_TRUE(once->isComplete());
    s.update(1.0f);
    EXPECT_FLOAT_EQ(once->animationTime(), 0.8f);  // holds the last pose
    EXPECT_FLOAT_EQ(once->trackTime(), 1.8f);      // time keeps counting

    auto looped = s.setAnimation(0, "idle", true);
    EXPECT_EQ(s.current(0), looped);
    // 1.25 s in a clip of 1 s is one full pass and 0.25 s of the next.
    s.update(1.25f);
    EXPECT_TRUE(looped->isComplete());
    EXPECT_FLOAT_EQ(looped->animationTime(), 0.25f);
}

TEST(AnimationStateTest, TimeScalesStretchTrackTimeAndZeroFreezesTheClip) {
    AnimationState s(clips());
    auto e = s.setAnimation(0, "attack", false);
    // The scale is 4, so each update of 0.1 s adds 0.4 s of track time and two of them cover the
    // clip.
    e->timeScale = 0.8f / 0.2f;  // one pass in 0.2 s
    s.update(0.1f);
    EXPECT_FLOAT_EQ(e->trackTime(), 0.4f);
    s.update(0.1f);
    EXPECT_TRUE(e->isComplete());

    auto frozen = s.setAnimation(0, "idle", true);
    frozen->timeScale = 0;
    s.update(5);
    EXPECT_FALSE(frozen->isComplete());
    EXPECT_EQ(frozen->trackTime(), 0.0f);

    auto fresh = s.setAnimation(0, "idle", true);  // a new entry has its own pace again
    EXPECT_EQ(fresh->timeScale, 1.0f);
    // The state's scale applies on top of the entry's: 0.25 s times 2 times 1 gives 0.5 s.
    s.timeScale = 2;
    s.update(0.25f);
    EXPECT_FLOAT_EQ(fresh->trackTime(), 0.5f);
}

TEST(AnimationStateTest, EventsAndCompletionsFireOncePerPassInOrder) {
    AnimationState s(clips());
    std::vector<std::string> seen;
    s.onEvent = [&](TrackEntry&, const ClipEvent& e) { seen.push_back(e.name); };
    s.onComplete = [&](TrackEntry&) { seen.push_back("done"); };
    s.setAnimation(0, "attack", true);
    // The event at time 0 fires on the first update, not when the animation is set.
    s.update(0.3f);
    EXPECT_EQ(seen, (std::vector<std::string>{"swing"}));
    // The track goes from 0.3 to 1.7 s. Passes end at 0.8 and 1.6 s, so the third is 0.1 s in and
    // has fired only its "swing". At the end of a pass its last event comes before the completion.
    s.update(1.4f);  // past "hit", the end, a whole second pass and a little
    EXPECT_EQ(seen, (std::vector<std::string>{"swing", "hit", "end", "done", "swing", "hit", "end", "done",
                                              "swing"}));

    seen.clear();
    s.setAnimation(0, "attack", false);
    // Without looping, time running on past the end must not fire anything again, neither in this
    // long update nor in the next.
    s.update(5.0f);
    s.update(5.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"swing", "hit", "end", "done"}));
}

TEST(AnimationStateTest, AnUnknownClipChangesNothing) {
    AnimationState s(clips());
    auto e = s.setAnimation(0, "idle", true);
    EXPECT_EQ(s.setAnimation(0, "nope", false), nullptr);
    EXPECT_EQ(s.addAnimation(0, "nope", false, 0), nullptr);
    EXPECT_EQ(s.current(0), e);
    // A state made without data knows no clips and answers like one asked for an unknown clip.
    AnimationState empty;
    EXPECT_EQ(empty.setAnimation(0, "idle", true), nullptr);
}

TEST(AnimationStateTest, QueuedClipsStartAfterTheirDelayOrThePassBefore) {
    AnimationState s(clips());
    auto attack = s.setAnimation(0, "attack", false);
    auto idle = s.addAnimation(0, "idle", true, 0);  // when attack's pass ends
    s.update(0.7f);
    EXPECT_EQ(s.current(0), attack);
    // The total of 0.9 s is 0.1 s past the attack's end, and the idle entry must start with that
    // rest or queued clips would drift.
    s.update(0.2f);
    EXPECT_EQ(s.current(0), idle);
    EXPECT_NEAR(idle->trackTime(), 0.1f, 1e-5f);  // the time left over

    // A positive delay counts from the start of the entry before, not from now. Idle is at 0.1 s,
    // so the updates bring it to 0.25 s, still too early, and then to 0.35 s, which starts the
    // jump 0.05 s in.
    auto jump = s.addAnimation(0, "jump", false, 0.3f);  // 0.3 s after idle began
    s.update(0.15f);
    EXPECT_EQ(s.current(0), idle);
    s.update(0.1f);
    EXPECT_EQ(s.current(0), jump);

    // The jump lasts 0.5 s, so this entry is due at 0.3 s of it; the next update takes it from
    // 0.05 to 0.35 s.
    auto early = s.addAnimation(0, "idle", true, -0.2f);  // 0.2 s before jump's pass ends
    s.update(0.3f);
    EXPECT_EQ(s.current(0), early);

    AnimationState t(clips());
    auto waiting = t.addAnimation(1, "jump", false, 0.5f);  // an empty track waits the delay
    // The entry is current while it still waits, so being current does not mean its time has
    // begun.
    EXPECT_EQ(t.current(1), waiting);
    t.update(0.4f);
    EXPECT_EQ(waiting->trackTime(), 0.0f);
    t.update(0.2f);
    EXPECT_NEAR(waiting->trackTime(), 0.1f, 1e-5f);

    t.setAnimation(1, "idle", false);
    t.clearTrack(1);
    EXPECT_EQ(t.current(1), nullptr);
}

// Listeners run in the middle of an update, so the state must cope with its tracks and data
// vanishing under it.
TEST(AnimationStateTest, AListenerMayClearTheTracksOrSwapTheData) {
    enum class Act { ClearOnComplete, SwapOnComplete, SwapOnEvent };
    for (Act act : {Act::ClearOnComplete, Act::SwapOnComplete, Act::SwapOnEvent}) {
        SCOPED_TRACE(static_cast<int>(act));
        AnimationState s(clips());
        auto attack = s.setAnimation(0, "attack", false);
        s.addAnimation(0, "idle", true, 0);
        // A second track shows that the listener's act on track 0 reaches the others too.
        s.setAnimation(1, "jump", false);
        bool acted = false;
        // Acts at most once, in the callback the case asks for. The flag is set before the act, so
        // a callback fired by it would not act again.
        auto once = [&](bool wanted) {
            if (!wanted || acted) return;
            acted = true;
            if (act == Act::ClearOnComplete)
                s.clearTracks();
            else
                s.setData(clips());  // the state held the only copy of the old data
        };
        s.onComplete = [&](TrackEntry&) { once(act != Act::SwapOnEvent); };
        s.onEvent = [&](TrackEntry&, const ClipEvent&) { once(act == Act::SwapOnEvent); };
        s.update(1.0f);  // the attack ends with the idle queued behind it
        EXPECT_TRUE(acted);
        // The queued idle must not start after the tracks were cleared or the data swapped.
        EXPECT_EQ(s.current(0), nullptr);
        EXPECT_EQ(s.current(1), nullptr);
        // The test still holds this entry, so its name must not depend on data the state has let
        // go.
        EXPECT_EQ(attack->animationName(), "attack");  // a kept entry still answers
    }
}

}  // namespace
