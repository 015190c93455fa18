// The game's own album player of the animation facade, and the two-list map
// its albums are stored in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "enemies/AtlasAction.h"
#include "engine/GameObject.h"
#include "engine/data/DataError.h"
#include "engine/data/DataLibrary.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SceneFixture.h"
#include "support/TempDirectory.h"

namespace {

// Each test gets an object with a sprite renderer and an album player, over an atlas of six
// sprites. Two albums are ordinary; "still" has no pages, and "gappy" mixes a real page with an
// empty name and one the atlas does not hold.
class AtlasActionTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Atlas atlas{"Slime", "", {}};
        for (const char* name : {"jump_0", "jump_1", "jump_2", "jump_3", "idle_0", "idle_1"}) {
            engine::AtlasSprite s;
            s.name = name;
            atlas.sprites.push_back(s);
        }
        engine::atlases().add(atlas);
        engine::GameObject* o = scene().CreateGameObject("Slime");
        renderer = o->AddComponent<engine::SpriteRenderer>();
        action = o->AddComponent<AtlasAction>();
        action->spriteAtlas = "Slime";
        action->albums["jump"] = Album{{"jump_0", "jump_1", "jump_2", "jump_3"}};
        action->albums["idle"] = Album{{"idle_0", "idle_1"}};
        action->albums["still"] = Album{};
        action->albums["gappy"] = Album{{"idle_0", "", "ghost"}};
    }
    void TearDown() override {
        // The atlas registry is reached through a global function and outlives the scene, so it is
        // emptied here to keep one test's sprites out of the next.
        engine::atlases().clear();
        SceneTest::TearDown();
    }
    // Both components belong to the scene's object; these pointers are only borrowed and are set
    // anew in each SetUp.
    engine::SpriteRenderer* renderer = nullptr;
    AtlasAction* action = nullptr;
};

TEST_F(AtlasActionTest, AFourPageClipStepsAQuarterOfItsPassAtATimeAndHoldsItsLastPage) {
    action->SetAnimation("jump", false, 1.0f);
    EXPECT_EQ(renderer->spriteName, "jump_0") << "page 0 shows when the clip is set";
    // A step falls due once the time since the last one exceeds 0.25 s: on the
    // 16th frame of 1/60 s (15 frames make 0.25 exactly in decimals, and in
    // float32 they do not exceed it), and the time beyond is dropped.
    std::vector<int> stepFrames;
    std::vector<std::string> shown;
    for (int f = 1; f <= 70; ++f) {
        const int before = action->frameIndex;
        const bool wasComplete = action->complete;
        frames(1);
        // The last step leaves frameIndex at 3 and only sets complete, so watching the index alone
        // would miss frame 64.
        if (action->frameIndex != before || action->complete != wasComplete) {
            stepFrames.push_back(f);
            shown.push_back(renderer->spriteName);
        }
        if (f < 64) {
            EXPECT_FALSE(action->IsComplete()) << "frame " << f;
        }
    }
    EXPECT_EQ(stepFrames, (std::vector<int>{16, 32, 48, 64}));
    // A step shows the page at frameIndex and then advances the index. The first step therefore
    // shows page 0 again, which keeps it up for 32 frames in total, and page 3 appears at the
    // fourth step.
    EXPECT_EQ(shown, (std::vector<std::string>{"jump_0", "jump_1", "jump_2", "jump_3"}));
    EXPECT_TRUE(action->IsComplete());
    EXPECT_EQ(action->frameIndex, 3);
    frames(60);
    EXPECT_EQ(renderer->spriteName, "jump_3") << "a clip that does not loop holds its last page";
    // 70 frames in the loop and 60 after it make 130.
    EXPECT_NEAR(action->GetTrackTime(), 130 / 60.0f, 1e-4f) << "the track time keeps growing";
}

TEST_F(AtlasActionTest, ALoopingClipCyclesItsPagesAndStaysComplete) {
    action->SetAnimation("jump", true, 1.0f);
    // Four steps of 16 frames finish the first pass. The index wraps to 0 and complete stays set
    // through the later passes.
    frames(64);
    EXPECT_TRUE(action->IsComplete());
    EXPECT_EQ(action->frameIndex, 0);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        frames(16);
        shown.push_back(renderer->spriteName);
        EXPECT_TRUE(action->IsComplete());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"jump_0", "jump_1", "jump_2", "jump_3", "jump_0"}));
    // 64 frames for the first pass and 5 x 16 = 80 more make 144.
    EXPECT_NEAR(action->GetTrackTime(), 144 / 60.0f, 1e-4f);
}

TEST_F(AtlasActionTest, AClipSetWithoutASpeedTakesTheLastDuration) {
    action->SetAnimation("jump", true);
    EXPECT_EQ(action->frameDuration, 1.0f) << "1 s before any duration was set";
    // The duration given here is kept by the player, not by the clip, so the next call without one
    // uses 0.4 for "jump" as well.
    action->SetAnimation("idle", true, 0.4f);
    action->SetAnimation("jump", true);
    EXPECT_EQ(action->frameDuration, 0.4f);
    frames(6);  // 0.1 s is one quarter of 0.4 s: not yet exceeded
    EXPECT_EQ(action->frameIndex, 0);
    // Four pages in 0.4 s are due every 0.1 s. Six frames only reach that limit, and the seventh
    // exceeds it.
    frames(1);
    EXPECT_EQ(action->frameIndex, 1);
}

TEST_F(AtlasActionTest, ReSettingTheCurrentClipRestartsIt) {
    action->SetAnimation("jump", false, 1.0f);
    // Steps have fallen on frames 16 and 32, so the clip is in mid-pass and the restart has an
    // index and a track time to reset.
    frames(40);
    action->SetAnimation(action->GetAnimationName(), false, 1.0f);
    EXPECT_EQ(action->frameIndex, 0);
    EXPECT_EQ(action->GetTrackTime(), 0);
    EXPECT_FALSE(action->IsComplete());
    EXPECT_EQ(renderer->spriteName, "jump_0");
}

TEST_F(AtlasActionTest, AnAlbumWithoutPagesIsCurrentButNeverSteps) {
    action->SetAnimation("idle", false, 1.0f);
    // Two pages in 1 s change every 0.5 s, so after five frames the renderer still holds idle_0.
    // The empty album has no page to replace it with, and that sprite stays.
    frames(5);
    action->SetAnimation("still", false, 1.0f);
    EXPECT_EQ(action->GetAnimationName(), "still");
    EXPECT_EQ(action->GetTrackTime(), 0);
    frames(120);
    EXPECT_EQ(renderer->spriteName, "idle_0") << "nothing is shown";
    EXPECT_EQ(action->frameIndex, 0);
    EXPECT_FALSE(action->IsComplete());
}

TEST_F(AtlasActionTest, AClipThatDoesNotExistChangesNothing) {
    EXPECT_EQ(action->GetAnimationName(), "");
    action->SetAnimation("jump", false, 1.0f);
    frames(20);
    action->SetAnimation("fly", true);
    // The lookup has to fail before the duration is stored: frameDuration must still be 1.0 and
    // not 0.1.
    action->SetAnimation("fly", true, 0.1f);
    action->AddAnimation("fly", true, 0.1f, 0);
    EXPECT_EQ(action->GetAnimationName(), "jump");
    EXPECT_EQ(action->frameDuration, 1.0f);
    // Twenty frames contain one step, at frame 16, and the failed calls did not reset it.
    EXPECT_EQ(action->frameIndex, 1);
    EXPECT_NEAR(action->GetTrackTime(), 20 / 60.0f, 1e-4f);
}

TEST_F(AtlasActionTest, AnAddedClipStartsAfterItsDelayOfGameTime) {
    action->SetAnimation("jump", true, 1.0f);
    action->AddAnimation("idle", false, 0.5f, 0.5f);
    // The 0.5 s delay is 30 frames, while a pass of "jump" takes 64. The switch between frames 29
    // and 31 therefore falls in the middle of the current clip.
    frames(29);
    EXPECT_EQ(action->GetAnimationName(), "jump") << "the delay does not wait for the current clip";
    frames(2);
    EXPECT_EQ(action->GetAnimationName(), "idle");
    EXPECT_EQ(action->frameDuration, 0.5f);
}

TEST_F(AtlasActionTest, APageTheAtlasLacksShowsNoSpriteAndPlayGoesOn) {
    action->SetAnimation("gappy", true, 0.3f);
    EXPECT_EQ(renderer->spriteName, "idle_0");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // Runs up to the next step, however many frames it takes. The clip loops over three pages,
        // so each step changes the index and the loop ends.
        while (true) {
            const int before = action->frameIndex;
            frames(1);
            if (action->frameIndex != before) break;
        }
        shown.push_back(renderer->spriteName);
    }
    // The first step shows page 0 again, then come the empty name and the page missing from the
    // atlas, both as no sprite, and the fourth step wraps round.
    EXPECT_EQ(shown, (std::vector<std::string>{"idle_0", "", "", "idle_0"}));
}

TEST_F(AtlasActionTest, TheFlashWaitsForTheStartStepAndTintsTheSpriteRenderer) {
    // No frame has run yet, so the player's start step has not happened and the call leaves the
    // renderer without a property block.
    action->SetShaderColor({1, 1, 1, 1}, 1);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    frames(1);
    action->SetShaderColor({1, 0, 0, 1}, 0.5f);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat(action->fillAlpha), 0.5f);
    EXPECT_EQ(block.GetColor(action->fillColor), (engine::Color{1, 0, 0, 1}));
    // The plain colour goes to the renderer's own field, apart from the flash values in the
    // property block.
    action->SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(renderer->color, (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(action->GetRendererColor(), renderer->color);
}

TEST_F(AtlasActionTest, ValidationDropsPagesTheAtlasLacksAndKeepsEmptyOnes) {
    action->OnValidate();
    EXPECT_EQ(action->sprites.size(), 6u);
    // "ghost" is dropped because the atlas has no such sprite, while the empty name stays as a
    // deliberate blank page.
    EXPECT_EQ(action->albums["gappy"].pages, (std::vector<std::string>{"idle_0", ""}));
    EXPECT_EQ(action->albums["jump"].Length(), 4);
    action->spriteAtlas.clear();
    action->OnValidate();
    EXPECT_TRUE(action->albums.empty()) << "without an atlas there are no albums";
}

TEST(SerializableDictionaryTest, ListsOfDifferentLengthsNameBothCounts) {
    AlbumDictionary d;
    d.keys = {"a", "b", "c"};
    d.values = {Album{{"x"}}, Album{}};
    // The message is checked as well as the type, hence the explicit try; FAIL leaves the test if
    // nothing is thrown.
    try {
        d.OnAfterDeserialize();
        FAIL() << "three keys and two values loaded";
    } catch (const SerializationException& e) {
        EXPECT_NE(std::string(e.what()).find("3 keys and 2 values"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("serializable"), std::string::npos) << e.what();
    }
    // Two keys now match the two values in number, so the exception can only come from the
    // repeated key.
    d.keys = {"a", "a"};
    EXPECT_THROW(d.OnAfterDeserialize(), SerializationException) << "a repeated key";
}

TEST(SerializableDictionaryTest, TheListsCarryTheMapBothWays) {
    AlbumDictionary d;
    d["walk"] = Album{{"w0", "w1"}};
    d["idle"] = Album{{"i0"}};
    d.OnBeforeSerialize();
    // The keys come out in sorted order, not in the order of insertion.
    EXPECT_EQ(d.keys, (std::vector<std::string>{"idle", "walk"}));
    AlbumDictionary back;
    back.keys = d.keys;
    back.values = d.values;
    // Loading must replace the map's contents: the stale entry has to go, which leaves 2 entries
    // and not 3.
    back["stale"] = Album{};
    back.OnAfterDeserialize();
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(back["walk"].pages, (std::vector<std::string>{"w0", "w1"}));
}

TEST_F(AtlasActionTest, ATemplateGivesItsAlbumsAsKeysAndValues) {
    testing_support::TempDirectory dir;
    std::filesystem::create_directories(dir / "templates");
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // on disk before the library reads it.
    auto write = [&](const char* name, const char* albums) {
        std::ofstream(dir / "templates" / (std::string(name) + ".json"))
            << R"({ "version": 1, "root": { "name": "Slime", "components": [ { "class": "AtlasAction", )"
            << R"("spriteAtlas": "Slime", "albums": )" << albums << " } ] } }";
    };
    write("Good",
          R"({ "keys": ["jump", "idle"], "values": [ { "pages": ["jump_0", ""] }, { "pages": [] } ] })");
    write("Short", R"({ "keys": ["a", "b", "c"], "values": [ { "pages": [] }, { "pages": [] } ] })");
    engine::data::DataLibrary library(dir.path().string());

    engine::GameObject* slime = library.instantiate("Good", scene());
    auto* made = slime->GetComponent<AtlasAction>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->albums.size(), 2u);
    EXPECT_EQ(made->albums["jump"].pages, (std::vector<std::string>{"jump_0", ""}));

    try {
        // Reading the template is enough to fail; no object has to be made. The error names the
        // file relative to the library's folder and the field that holds the lists.
        library.templateTree("Short");
        FAIL() << "three keys and two values loaded";
    } catch (const engine::data::DataError& e) {
        EXPECT_EQ(e.file(), "templates/Short.json");
        EXPECT_EQ(e.field(), "albums");
        EXPECT_NE(e.message().find("3 keys and 2 values"), std::string::npos) << e.what();
    }
}

}  // namespace
