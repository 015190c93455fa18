// Loading clip tables and frame lists from assets, and what a bad file says.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteFrames.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

TEST(AnimationAssetsTest, TheAuthoredClipTablesAndFrameListsLoad) {
    auto monster = SkeletonData::load("anim/monster_common.skeleton.json");
    // The assert ends the test on a failed load, because the lines below follow the value pointer.
    ASSERT_TRUE(monster) << monster.error.describe();
    ASSERT_NE(monster.value->findClip("attack"), nullptr);
    EXPECT_FLOAT_EQ(monster.value->findClip("attack")->length, 0.8f);
    EXPECT_EQ(monster.value->findClip("attack")->events.at(0).name, "hit");
    EXPECT_EQ(monster.value->defaultSkin, "default");
    // Compares pointers, not contents: loading the same path twice must give the same table
    // object.
    EXPECT_EQ(SkeletonData::load("anim/monster_common.skeleton.json").value, monster.value);  // shared

    auto effects = SpriteFrameSet::load("anim/hit_effects.frames.json");
    ASSERT_TRUE(effects) << effects.error.describe();
    EXPECT_EQ(effects.value->findClip("hit")->frames.size(), 5u);
    EXPECT_TRUE(effects.value->findClip("spark")->loop);
}

TEST(AnimationAssetsTest, ABadClipTableNamesFilePathAndField) {
    // The head opens the JSON object and ends in a comma, so each text passed to with() must add
    // at least one member and the closing brace.
    const char* head = R"({"format":"skeleton-clips","version":1,)";
    auto with = [&](const char* rest) { return std::string(head) + rest; };
    // The text is a std::string because with() returns a temporary, which a plain pointer would
    // outlive. The path is the dotted way to the object at fault, empty for the top level, and the
    // field is the key inside it.
    struct Case {
        std::string text;
        const char* path;
        const char* field;
    };
    // Event indices count from 0: in a clip of length 1, event "b" at time 2 lies past the end and
    // is reported as events[1]. An event's int must be whole and fit its range, so both 2.5 and
    // 100000000000 are refused. Text that is not JSON at all has neither path nor field to name.
    const Case cases[] = {
        {"{", "", ""},
        {R"({"format":"other","version":1,"clips":{}})", "", "format"},
        {R"({"format":"skeleton-clips","version":2,"clips":{}})", "", "version"},
        {with(R"("clips":[]})"), "", "clips"},
        {with(R"("clips":{"idle":{}}})"), "clips.idle", "length"},
        {with(R"("clips":{"idle":{"length":-1}}})"), "clips.idle", "length"},
        {with(R"("clips":{"idle":{"length":"1"}}})"), "clips.idle", "length"},
        {with(R"("clips":{"atk":{"length":1,"events":[{"name":"a","time":0.5},{"name":"b","time":2}]}}})"),
         "clips.atk.events[1]", "time"},
        {with(R"("clips":{"atk":{"length":1,"events":[{"time":0.5}]}}})"), "clips.atk.events[0]", "name"},
        {with(R"("clips":{"atk":{"length":1,"events":[{"name":"a","time":0.5,"int":100000000000}]}}})"),
         "clips.atk.events[0]", "int"},
        {with(R"("clips":{"atk":{"length":1,"events":[{"name":"a","time":0.5,"int":2.5}]}}})"),
         "clips.atk.events[0]", "int"},
        {with(R"("clips":{},"skins":["a"],"defaultSkin":"b"})"), "", "defaultSkin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is parsed from memory; the file name is passed along so that the error can
        // carry it.
        auto r = SkeletonData::parse(c.text, "anim/bad.skeleton.json");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error.file, "anim/bad.skeleton.json");
        EXPECT_EQ(r.error.path, c.path);
        EXPECT_EQ(r.error.field, c.field);
    }
    // Looks for a part of the reason only, so the rest of the wording stays free.
    EXPECT_NE(SkeletonData::parse("{", "x").error.reason.find("not JSON"), std::string::npos);
    auto r = SkeletonData::parse(with(R"("clips":{"idle":{}}})"), "anim/bad.skeleton.json");
    // Pins the whole message: file, path, field and reason in that order.
    EXPECT_EQ(r.error.describe(), "anim/bad.skeleton.json: clips.idle: field \"length\": is missing");

    auto missing = SkeletonData::load("anim/none.skeleton.json");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error.reason, "cannot be opened");
    // A path that climbs out of the asset folder gets a reason of its own, distinct from that of a
    // file that cannot be opened.
    EXPECT_EQ(SkeletonData::load("../secrets.json").error.reason, "not a path inside the asset folder");

    // The second frame is a number where a name is needed, so the path ends in the zero-based
    // index 1.
    auto frames = SpriteFrameSet::parse(
        R"({"format":"sprite-frames","version":1,"clips":{"hit":{"frames":["a",3],"duration":1}}})",
        "f.json");
    ASSERT_FALSE(frames);
    EXPECT_EQ(frames.error.path, "clips.hit.frames[1]");
    // The list of frames is empty too, but the field reported is the zero duration.
    frames = SpriteFrameSet::parse(
        R"({"format":"sprite-frames","version":1,"clips":{"hit":{"frames":[],"duration":0}}})", "f.json");
    EXPECT_EQ(frames.error.field, "duration");
}

class SkeletonAnimationTest : public testing_support::SceneTest {};

TEST_F(SkeletonAnimationTest, TheComponentLoadsByPathAndPlaysOnGameTime) {
    GameObject* o = scene().CreateGameObject("Monster");
    auto* anim = o->AddComponent<SkeletonAnimation>();
    anim->skeletonDataPath = "anim/monster_common.skeleton.json";
    anim->initialAnimation = "idle";
    // No frame has run since the path was set, so the table and the initial animation must be
    // there as soon as they are asked for.
    ASSERT_TRUE(anim->hasData());
    EXPECT_EQ(anim->skeleton().skinName(), "default");
    EXPECT_EQ(anim->state().current(0)->animationName(), "idle");

    auto e = anim->state().setAnimation(0, "dead", false);
    // One second at half game speed gives about 0.5 s of track time. The tolerance allows for time
    // advancing in whole frames.
    scene().time().timeScale = 0.5f;
    seconds(1);
    EXPECT_NEAR(e->trackTime(), 0.5f, 0.02f);
    EXPECT_FALSE(e->isComplete());
    scene().time().timeScale = 1;
    // The component's own scale multiplies game time: 0.25 s at 2 adds 0.5 s, which brings the
    // track to about 1 s and past the end of "dead".
    anim->timeScale = 2;
    seconds(0.25);
    EXPECT_TRUE(e->isComplete());

    EXPECT_TRUE(anim->skeleton().setSkin("default"));
    // A skin the table does not have is refused with false, while the custom skin set next takes a
    // name of its own.
    EXPECT_FALSE(anim->skeleton().setSkin("baseWeapon_04"));
    anim->skeleton().setCustomSkin("MixSkin");
    EXPECT_EQ(anim->skeleton().skinName(), "MixSkin");
    anim->skeleton().color = {1, 0, 0, 0.5f};
    EXPECT_EQ(anim->skeleton().color.a, 0.5f);
}

TEST_F(SkeletonAnimationTest, AMissingClipTableLeavesAnEmptySkeletonAndTheError) {
    GameObject* o = scene().CreateGameObject("Ghost");
    auto* anim = o->AddComponent<SkeletonAnimation>();
    anim->skeletonDataPath = "anim/none.skeleton.json";
    EXPECT_FALSE(anim->hasData());
    ASSERT_TRUE(anim->loadError().has_value());
    EXPECT_EQ(anim->loadError()->file, "anim/none.skeleton.json");
    // With no clips to look in, the state returns null instead of an entry, so callers must check
    // before using it.
    EXPECT_EQ(anim->state().setAnimation(0, "idle", true), nullptr);
    frames(2);  // updating nothing is fine
}

TEST_F(SkeletonAnimationTest, SpriteFramesStepOnTimeLoopOrHoldTheLastFrame) {
    GameObject* o = scene().CreateGameObject("Hit");
    auto* anim = o->AddComponent<SpriteFrameAnimator>();
    anim->framesPath = "anim/hit_effects.frames.json";
    std::vector<std::string> shown;
    // Set before play, since play itself already reports the first frame. The lambda writes to a
    // local, which has to outlive the calls that advance the animator.
    anim->onFrame = [&](const std::string& name) { shown.push_back(name); };
    ASSERT_TRUE(anim->play("hit"));  // 5 frames in 0.2 s: one per 0.04 s
    EXPECT_EQ(anim->frameName(), "hit_0");
    anim->advance(0.039f);
    EXPECT_EQ(anim->frameIndex(), 0);
    anim->advance(0.002f);
    EXPECT_EQ(anim->frameIndex(), 1);
    // The clock goes from 0.041 to 0.541 s, far past the 0.2 s of the clip. The animator jumps
    // straight to the last frame, so hit_2 and hit_3 are never reported.
    anim->advance(0.5f);
    EXPECT_TRUE(anim->isComplete());
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->frameName(), "hit_4");
    EXPECT_EQ(shown, (std::vector<std::string>{"hit_0", "hit_1", "hit_4"}));

    shown.clear();
    ASSERT_TRUE(anim->play("spark"));  // 4 frames in 0.4 s, looping, one blank
    // After frame 0 from play, six steps show frames 1, 2, 3, 0, 1 and 2, seven reports in all.
    // Frame 2 is the blank one and is reported as an empty name.
    for (int i = 0; i < 6; ++i) anim->advance(0.1f);
    EXPECT_TRUE(anim->isPlaying());
    // For a looping clip complete means that one pass is over, not that it has stopped.
    EXPECT_TRUE(anim->isComplete());
    EXPECT_EQ(shown,
              (std::vector<std::string>{"spark_0", "spark_1", "", "spark_2", "spark_0", "spark_1", ""}));
    EXPECT_FALSE(anim->play("missing"));
    EXPECT_EQ(anim->frameName(), "");  // the blank frame still shows

    GameObject* auto_ = scene().CreateGameObject("Auto");
    // Inactive while it is set up, so that the path and clip are in place before enabling starts
    // the clip.
    auto_->SetActive(false);
    auto* a = auto_->AddComponent<SpriteFrameAnimator>();
    a->framesPath = "anim/hit_effects.frames.json";
    a->clip = "hit";
    auto_->SetActive(true);  // plays on enable, on game time
    // At 0.04 s a frame, 0.1 s falls in the middle of frame 2 and leaves half a frame of slack on
    // either side.
    seconds(0.1);
    EXPECT_EQ(a->frameIndex(), 2);
}

TEST_F(SkeletonAnimationTest, ASpriteClipPlaysOnWhenItsFrameSetIsReplaced) {
    auto setWith = [](const char* clip, std::vector<std::string> frames) {
        auto set = std::make_shared<SpriteFrameSet>();
        set->clips[clip] = SpriteFrameClip{clip, std::move(frames), 0.2f, false};
        return set;
    };
    auto* anim = scene().CreateGameObject("Fx")->AddComponent<SpriteFrameAnimator>();
    anim->setFrames(setWith("burst", {"burst_0", "burst_1"}));
    ASSERT_TRUE(anim->play("burst"));
    anim->setFrames(setWith("glow", {"glow_0"}));  // the animator held the only copy of the first set
    // The burst has two frames of 0.1 s each, so 0.15 s lies in the second. The new set has no
    // such clip, so the animator must keep the playing one alive itself.
    anim->advance(0.15f);
    EXPECT_EQ(anim->frameName(), "burst_1");
    // From here names are looked up in the new set only, so the old clip can no longer be started.
    EXPECT_TRUE(anim->play("glow"));
    EXPECT_FALSE(anim->play("burst"));
}

}  // namespace
