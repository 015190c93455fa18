// Given templates made of engine parts, when they load, then sprites are
// checked against the atlas files of the library's own folder and sound
// clips against the audio device.
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace data_test;

namespace {

class EnginePartsTest : public testing_support::SceneTest {
  protected:
    // The audio device is shared by the whole process, so it is cleared here to keep clips added
    // by one test from reaching the next.
    void TearDown() override {
        setAudioDevice(nullptr);
        SceneTest::TearDown();
    }
    // Loads a template T with the given JSON as its only component, and returns the error text or
    // "" on success. A successful load leaves T in the scene, where callers look it up afterwards.
    // Each call overwrites the same T.json, while the other files in the folder stay.
    std::string load(const std::string& component) {
        assets.write("templates/T.json",
                     R"({"version": 1, "root": {"name": "T", "components": [)" + component + "]}}");
        // A new library for each call, so the rewritten T.json is read afresh. No sprite check is
        // set on it, which leaves the lookup in the folder's atlas files in force.
        data::DataLibrary library(assets.root());
        try {
            library.instantiate("T", scene());
            return "";
        } catch (const data::DataError& e) {
            return e.what();
        }
    }
    TempAssets assets;
};

TEST_F(EnginePartsTest, SpritesAreCheckedAgainstTheAtlasFiles) {
    assets.write(
        "atlas/Common.json",
        R"({"version": 1, "name": "Common", "sprites": [{"name": "btn_ok", "width": 197, "height": 90}]})");
    // The rows go through the possible answers in turn: sprite found, sprite not in the atlas, no
    // such atlas file, and an atlas name that would climb out of the atlas folder and is refused
    // for its form.
    struct Case {
        const char* sprite;
        const char* error;  // empty: loads
    } cases[] = {
        {R"({"atlas": "Common", "sprite": "btn_ok"})", ""},
        {R"({"atlas": "Common", "sprite": "btn_no"})", "the atlas \"Common\" has no sprite \"btn_no\""},
        {R"({"atlas": "Nowhere", "sprite": "btn_ok"})",
         "no atlas \"Nowhere\" (looked for atlas/Nowhere.json)"},
        {R"({"atlas": "../Common", "sprite": "btn_ok"})", "unsafe atlas name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        std::string error = load(std::string(R"({"class": "SpriteRenderer", "sprite": )") + c.sprite + "}");
        if (*c.error == 0) {
            EXPECT_EQ(error, "");
        } else {
            // The prefix holds the file, the JSON path and the field as what() joins them. The
            // reason is checked separately below.
            EXPECT_NE(error.find("templates/T.json: /root/components/0/sprite: field \"sprite\""),
                      std::string::npos)
                << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // Only the first row loads, so the T found here is the one made with btn_ok.
    GameObject* o = scene().FindByPath("T");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetComponent<SpriteRenderer>()->spriteName, "btn_ok");
}

TEST_F(EnginePartsTest, SoundClipsMustExist) {
    // The clip has to be on the device before the load, because the clip field is checked against
    // the device while the template loads.
    useNullAudio().addClip("Sound/UI/Click", 0.2f);
    EXPECT_EQ(
        load(R"({"class": "AudioSource", "clip": "Sound/UI/Click", "volume": 0.5, "playOnAwake": false})"),
        "");
    auto* source = scene().FindByPath("T")->GetComponent<AudioSource>();
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->path, "Sound/UI/Click");
    // 0.5 is exact in binary, so comparing floats for equality holds here.
    EXPECT_EQ(source->volume, 0.5f);
    std::string error = load(R"({"class": "AudioSource", "clip": "Sound/UI/Nothing"})");
    EXPECT_NE(error.find("/root/components/0/clip: field \"clip\": no sound at \"Sound/UI/Nothing\""),
              std::string::npos)
        << error;
}

// Covers a good file, a missing one and one that exists but has a number where its clips should
// be. Both failures are blamed on the component's field in the template, and the last also names
// the animation file itself.
TEST_F(EnginePartsTest, AnimationFilesMustLoad) {
    assets.write("anim/hero.skeleton.json",
                 R"({"format": "skeleton-clips", "version": 1, "clips": {"idle": {"length": 1}}})");
    assets.write("anim/bad.skeleton.json", R"({"format": "skeleton-clips", "version": 1, "clips": 3})");
    EXPECT_EQ(load(R"({"class": "SkeletonAnimation", "skeletonDataPath": "anim/hero.skeleton.json"})"), "");
    EXPECT_EQ(scene().FindByPath("T")->GetComponent<SkeletonAnimation>()->skeletonDataPath,
              "anim/hero.skeleton.json");
    std::string missing =
        load(R"({"class": "SkeletonAnimation", "skeletonDataPath": "anim/none.skeleton.json"})");
    EXPECT_NE(missing.find("field \"skeletonDataPath\": no file anim/none.skeleton.json"), std::string::npos)
        << missing;
    std::string broken =
        load(R"({"class": "SkeletonAnimation", "skeletonDataPath": "anim/bad.skeleton.json"})");
    EXPECT_NE(broken.find("field \"skeletonDataPath\": anim/bad.skeleton.json"), std::string::npos) << broken;
}

}  // namespace
