// A skeleton without bone data drawn as one sprite per pose: the UI sprite on
// its object follows the skin and the clip on track 0, the first matching
// pose winning, an empty skin or clip matching any.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPoseSprite.h"
#include "engine/ui/UISprite.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

std::shared_ptr<SkeletonData> BoxData() {
    auto data = std::make_shared<SkeletonData>();
    for (const char* name : {"idle", "open", "open_after", "shake"}) {
        AnimationClip clip;
        clip.name = name;
        clip.length = 0.5f;
        data->clips[name] = clip;
    }
    data->skins = {"normal", "premium"};
    data->defaultSkin = "normal";
    return data;
}

class SkeletonPoseSpriteTest : public testing_support::SceneTest {};

TEST_F(SkeletonPoseSpriteTest, TheSpriteFollowsTheSkinAndTheClipOnTrackZero) {
    GameObject* box = scene().CreateGameObject("Box");
    UISprite* sprite = box->AddComponent<UISprite>();
    sprite->spriteName = "laid_out";
    SkeletonAnimation* skeleton = box->AddComponent<SkeletonAnimation>();
    skeleton->setData(BoxData());
    SkeletonPoseSprite* poses = box->AddComponent<SkeletonPoseSprite>();
    poses->poses = {{"normal", "open", "normal_open"},
                    {"", "open", "any_open"},
                    {"normal", "", "normal_any"},
                    {"premium", "idle", "premium_idle"}};

    frames(1);
    EXPECT_EQ(sprite->spriteName, "normal_any") << "no clip yet: the skin's pose with any clip";

    struct Case {
        const char* skin;
        const char* clip;
        int track;
        const char* shown;
    };
    const Case cases[] = {
        {"normal", "open", 0, "normal_open"},    {"premium", "open", 0, "any_open"},
        {"normal", "shake", 0, "normal_any"},    {"premium", "idle", 0, "premium_idle"},
        {"premium", "shake", 0, "premium_idle"},  // no match: the sprite stays
        {"premium", "open", 1, "premium_idle"},   // another track is not drawn
    };
    skeleton->state().setAnimation(0, "idle", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " " + c.clip);
        ASSERT_TRUE(skeleton->skeleton().setSkin(c.skin));
        if (c.track == 0) skeleton->state().setAnimation(0, c.clip, true);
        if (c.track != 0) skeleton->state().setAnimation(c.track, c.clip, true);
        frames(1);
        EXPECT_EQ(sprite->spriteName, c.shown);
    }
}

}  // namespace
