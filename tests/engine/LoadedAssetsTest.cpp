// The loaded-asset registry: backends list what they load with its name and
// size in bytes and unlist what they free; a release has the owner drop the
// asset, so the next use loads it afresh.
#include "engine/LoadedAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/ToneWave.h"
#include "engine/device/AssetRoot.h"
#include "engine/render/SdlRenderBackend.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

class LoadedAssetsTest : public ::testing::Test {
  protected:
    // Taking the old device away first removes its clips from the shared registry, so a test
    // starts with no clips listed. The old asset root is remembered because it is global and has
    // to be put back.
    void SetUp() override {
        oldRoot = assetRoot();
        setAssetRoot(dir.path().string());
        setAudioDevice(nullptr);
        dev = &useNullAudio();
    }
    void TearDown() override {
        setAudioDevice(nullptr);
        setAssetRoot(oldRoot);
    }
    // Entries come in loading order, which the tests rely on when they index the list.
    static std::vector<LoadedAsset> clips() { return loadedAssets().list(AssetType::AudioClip); }

    testing_support::TempDirectory dir;
    std::string oldRoot;
    // Points at the device installed in SetUp; not to be used once setAudioDevice has replaced
    // that one.
    NullAudioDevice* dev = nullptr;
};

TEST(AssetName, IsTheLastSegmentWithoutAKnownExtension) {
    // Only a known extension is cut off: .png and .ogg go, while the dot in "Mr. Bones" belongs to
    // the name.
    const std::pair<const char*, const char*> cases[] = {
        {"Sound/UI/sound_push_button", "sound_push_button"},
        {"atlas/Common.png", "Common"},
        {"Sound/Battle/explosion_8.ogg", "explosion_8"},
        {"Bramblekeep/Sound/BGM/Title/Tavern Lively (LOOP)", "Tavern Lively (LOOP)"},
        {"Mr. Bones", "Mr. Bones"},
        {"tone", "tone"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(assetNameOf(path), name) << path;
}

TEST(LoadedAssetRegistry, ListsByTypeInLoadingOrderAndReleasesThroughTheOwner) {
    LoadedAssets registry;
    std::vector<std::string> released;
    const int32_t a = registry.add(AssetType::Texture, "A", 10, [&] { released.emplace_back("A"); });
    const int32_t clip = registry.add(AssetType::AudioClip, "C", 5, nullptr);
    // An owner that loads the asset again while it is being released.
    int32_t again = 0;
    // This callback adds to the registry from inside release(), so release() can't rely on a
    // position in its list staying valid across the call.
    const int32_t b = registry.add(AssetType::Texture, "B", 20, [&] {
        released.emplace_back("B");
        again = registry.add(AssetType::Texture, "B", 20, nullptr);
    });
    ASSERT_EQ(registry.list(AssetType::Texture).size(), 2u);
    EXPECT_EQ(registry.list(AssetType::Texture)[0].name, "A");
    EXPECT_EQ(registry.list(AssetType::Texture)[1].instanceId, b);
    EXPECT_EQ(registry.count(AssetType::AudioClip), 1u);

    EXPECT_TRUE(registry.release(b));
    EXPECT_FALSE(registry.release(b)) << "gone once released";
    EXPECT_NE(again, b) << "ids are never reused";
    EXPECT_TRUE(registry.release(clip)) << "an owner without a release";
    // remove() is for an owner that has already freed the asset: it unlists without calling back,
    // which is why "A" is missing from the released names below.
    registry.remove(a);
    EXPECT_FALSE(registry.release(a));
    EXPECT_EQ(released, (std::vector<std::string>{"B"}));
    // Of the textures, A was removed and the first B released; what is left is the B its owner
    // added during the release.
    EXPECT_EQ(registry.count(AssetType::Texture), 1u);
}

TEST_F(LoadedAssetsTest, TheAudioCacheListsItsClipsAndForgetsOneOnRelease) {
    // One clip is declared to the device without a file and takes its size from the declaration;
    // the other is a real file in the temporary root and takes the file's size.
    dev->addClip("Sound/declared", 1, 4096);
    std::ofstream(dir / "tone.wav", std::ios::binary) << toneWave(440, 0.5f, 8000);
    const auto declared = audio().loadClip("Sound/declared");
    const auto tone = audio().loadClip("tone");
    EXPECT_FALSE(audio().loadClip("Sound/missing"));
    ASSERT_EQ(clips().size(), 2u) << "a missing path is not a loaded clip";
    EXPECT_EQ(clips()[0].name, "declared");
    EXPECT_EQ(clips()[0].bytes, 4096) << "as declared";
    EXPECT_EQ(clips()[1].bytes, static_cast<int64_t>(std::filesystem::file_size(dir / "tone.wav")));

    ASSERT_TRUE(loadedAssets().release(clips()[0].instanceId));
    EXPECT_EQ(clips().size(), 1u);
    const auto reloaded = audio().loadClip("Sound/declared");
    // The first clip is still held here, so the two can be told apart.
    EXPECT_NE(reloaded, declared) << "loaded afresh; the old holder keeps its own";
    EXPECT_EQ(clips().size(), 2u);

    audio().unloadAll();
    EXPECT_TRUE(clips().empty());
    // Gives the device an entry to take along when it goes.
    audio().loadClip("tone");
    setAudioDevice(nullptr);
    EXPECT_TRUE(clips().empty()) << "a device that goes takes its entries along";
}

TEST_F(LoadedAssetsTest, SdlTexturesAreListedWithTheirPixelBytesAndLoadAgainAfterARelease) {
    std::filesystem::create_directories(dir / "atlas");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(picture);
    SDL_FillRect(picture, nullptr, 0xff3366ccu);
    ASSERT_EQ(IMG_SavePNG(picture, (dir / "atlas" / "Avatar.png").string().c_str()), 0);
    SDL_FreeSurface(picture);

    // A software renderer draws into a plain surface, so no window is needed.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(target);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    {
        auto backend = std::make_unique<SdlRenderBackend>(renderer);
        AtlasSprite sprite;
        sprite.width = 32;
        sprite.height = 16;
        SpriteDraw draw;
        draw.sprite = &sprite;
        // The image is named without its extension, though the file on disk is Avatar.png.
        draw.atlasImage = "atlas/Avatar";
        draw.dst = {0, 0, 32, 16};
        draw.fillAlpha = 0.5f;  // the flash fill draws the image's white copy as well
        backend->beginFrame(64, 64, {0, 0, 0, 1});
        backend->drawSprite(draw);
        std::vector<LoadedAsset> textures = loadedAssets().list(AssetType::Texture);
        ASSERT_EQ(textures.size(), 2u);
        for (const LoadedAsset& t : textures) {
            EXPECT_EQ(t.name, "Avatar") << "the image and its copy go by the image's name";
            // 32 by 16 pixels at four bytes each, 2048 bytes, for the image and for its white copy
            // alike.
            EXPECT_EQ(t.bytes, 32 * 16 * 4);
        }

        // Image and copy are separate entries: releasing one leaves the other, and the next draw
        // loads just the one that is gone. The survivor then stands first and the new entry, under
        // a new id, second.
        ASSERT_TRUE(loadedAssets().release(textures[0].instanceId));
        EXPECT_EQ(loadedAssets().count(AssetType::Texture), 1u);
        backend->drawSprite(draw);
        textures = loadedAssets().list(AssetType::Texture);
        ASSERT_EQ(textures.size(), 2u) << "the next draw loads it again";
        EXPECT_NE(textures[1].instanceId, textures[0].instanceId);
        // The backend goes first, while the renderer its textures belong to still exists; the
        // renderer in turn goes before the surface it draws into.
        backend.reset();
        EXPECT_EQ(loadedAssets().count(AssetType::Texture), 0u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
